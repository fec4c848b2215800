/*
 * Lets an error escape from an event handler, a main window command and a timer tick in turn. Each
 * test runs the failing step inside exitCodeOf, expects the exit code -1 and then reads the
 * message box the platform recorded, whose text names the subroutine that failed.
 */
#include "ui/main/row_list.h"
#include "ui_fixture.h"

#include <QEvent>

namespace cvn::testing {
namespace {

// A window whose own event handling fails inside the program's code.
class FailingWidget : public QWidget {
protected:
    bool event(QEvent* event) override {
        if (event->type() == QEvent::User) {
            // This name is what the box must quote. Events other than QEvent::User take the normal
            // path below.
            CVN_METHOD("WindowMain.FailingHandler");
            raiseOutOfBounds(7, 3);
        }
        return QWidget::event(event);
    }
};

using UnhandledErrors = UiTest;

TEST_F(UnhandledErrors, AnErrorEscapingAnEventHandlerIsReportedAndEndsTheProgram) {
    app().App02Definitions();
    FailingWidget widget;
    QEvent event(QEvent::User);
    // sendEvent delivers on this call stack, so the error arises while exitCodeOf is still waiting
    // for it; a posted event would run later.
    const auto code = exitCodeOf([&] { QCoreApplication::sendEvent(&widget, &event); });
    ASSERT_EQ(code, -1);
    ASSERT_EQ(platform.boxes.size(), 1u);
    EXPECT_TRUE(platform.boxes[0].text.startsWith(
        QStringLiteral("Corvane bug in the subroutine 'WindowMain.FailingHandler':\r")))
        << platform.boxes[0].text.toStdString();
    EXPECT_EQ(platform.boxes[0].icon, MsgIcon::Stop);
}

TEST_F(UnhandledErrors, AFailingHandlerOfTheMainWindowIsReported) {
    startUp();
    // No list has a column 20: sorting by it fails in the logic.
    const auto code = exitCodeOf([&] { window().ListboxFlights_HeaderPressed(20); });
    ASSERT_EQ(code, -1);
    ASSERT_FALSE(platform.boxes.empty());
    EXPECT_TRUE(platform.boxes.back().text.startsWith(QStringLiteral("Corvane bug in the subroutine 'Corvane.sortFlightColumn'")))
        << platform.boxes.back().text.toStdString();
}

TEST_F(UnhandledErrors, ATimerTickIsGuardedToo) {
    startUp();
    app().fRun = true;
    // Routes for one flight only: the cycle reads beyond them.
    app().forEachRouteGrid([](auto& grid) { grid.resize(0, 0); });
    // fire() calls the timer's handler directly, without asking whether the timer runs as tick()
    // does.
    const auto code = exitCodeOf([&] { fire(TimerId::Sim); });
    EXPECT_EQ(code, -1);
    ASSERT_FALSE(platform.boxes.empty());
    EXPECT_TRUE(platform.boxes.back().text.startsWith(QStringLiteral("Corvane bug in the subroutine '")));
}

}  // namespace
}  // namespace cvn::testing
