#include "ui/main/row_list.h"
#include "ui/main/window_routings.h"
#include "ui/prefs/window_prefs.h"
#include "ui_fixture.h"

#include <QApplication>
#include <QPushButton>
#include <QTest>

namespace cvn::testing {
namespace {

// The program started on a scenario, with the routings display at hand.
class RoutingsWindowUi : public UiTest {
protected:
    RoutingsWindowUi() {
        WindowPrefs::install(application);
        WindowRoutings::install(application);
    }
    ~RoutingsWindowUi() override {
        if (WindowRoutings* routings = application.windowRoutings()) routings->close();
        settle();
    }

    void start(const char* scenario) {
        startUp();
        if (QString::fromUtf8(scenario) != app().selectedSceneText()) choose(QString::fromUtf8(scenario));
        window().activateWindow();
        settle();
    }

    static void settle() {
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();
    }

    // The rows the window shows, as texts.
    static QStringList shownRow(const WindowRoutings& routings, int row) {
        QStringList cells;
        const QAbstractItemModel* model = routings.Listing->model();
        for (int column = 0; column < model->columnCount(); ++column) {
            cells.append(model->index(row, column).data().toString());
        }
        return cells;
    }
};

TEST_F(RoutingsWindowUi, FollowsTheRunWithoutTakingTheFocus) {
    start("Box");
    ASSERT_EQ(QApplication::activeWindow(), &window());

    app().routingsDisplay(true);
    settle();
    WindowRoutings* routings = application.windowRoutings();
    ASSERT_NE(routings, nullptr);
    EXPECT_TRUE(routings->isVisible());
    EXPECT_EQ(routings->windowTitle(), "Routings");
    EXPECT_EQ(routings->windowType(), Qt::Tool);
    EXPECT_EQ(routings->geometry().topLeft(), QPoint(1920 - 465, 38));  // the content area
    EXPECT_EQ(routings->centralWidget()->width(), 465);
    EXPECT_EQ(routings->Listing->model()->rowCount(), app().routingsWin.rows.count());
    EXPECT_EQ(shownRow(*routings, 0), app().routingsWin.rows[0]);
    // It is shown without being activated (the offscreen test platform
    // activates every window it shows; a desktop does not).
    EXPECT_TRUE(routings->testAttribute(Qt::WA_ShowWithoutActivating));
    window().activateWindow();
    settle();
    ASSERT_EQ(QApplication::activeWindow(), &window());

    // A run with a turn-off: the list follows every cycle, the focus stays.
    window().PushRunBrkCont->click();
    bool turned = false;
    for (int cycle = 0; cycle < 400 && !turned; ++cycle) {
        tick();
        settle();
        for (qint64 i = 0; i <= app().navgenerated.ubound(); ++i) turned = turned || app().navgenerated[i];
    }
    ASSERT_TRUE(turned) << "Box made no turn waypoint";
    ASSERT_EQ(application.windowRoutings(), routings);
    const int rows = routings->Listing->model()->rowCount();
    ASSERT_EQ(rows, app().routingsWin.rows.count());
    for (int row = 0; row < rows; ++row) EXPECT_EQ(shownRow(*routings, row), app().routingsWin.rows[row]) << row;
    EXPECT_EQ(QApplication::activeWindow(), &window());
    // The main window's coming to the front leaves the floating list open.
    window().activateWindow();
    settle();
    EXPECT_EQ(application.windowRoutings(), routings);
}

// A list too long for the screen: the window, with the menu bar inside it
// and the frame around it, ends inside the screen, so that its last row and
// the scroll bar's lower arrow show.
TEST_F(RoutingsWindowUi, ATallListKeepsTheWholeWindowOnTheScreen) {
    application.installMenus();
    platform.screen = QSize(1600, 1200);
    start("Random");
    app().routingsDisplay(true);
    settle();
    WindowRoutings* routings = application.windowRoutings();
    ASSERT_NE(routings, nullptr);
    ASSERT_TRUE(app().routingsWin.scrollBar) << "the list fits the screen";
    ASSERT_NE(routings->menuWidget(), nullptr);
    ASSERT_GT(routings->menuWidget()->height(), 0);
    const auto expectOnTheScreen = [&] {
        EXPECT_LE(routings->frameGeometry().bottom(), 1199);
        EXPECT_LE(routings->Listing->geometry().bottom(), routings->centralWidget()->height() - 1);
    };
    expectOnTheScreen();
    // Shown, the window has its own frame, which every refill counts.
    window().PushRunBrkCont->click();
    tick();
    settle();
    ASSERT_EQ(application.windowRoutings(), routings);
    expectOnTheScreen();
}

TEST_F(RoutingsWindowUi, AClickChoosesAFlightAndEscClosesTheList) {
    start("Switzerland");
    app().routingsDisplay(true);
    settle();
    WindowRoutings* routings = application.windowRoutings();
    ASSERT_NE(routings, nullptr);

    const QRect cell = routings->Listing->visualRect(routings->Listing->model()->index(9, 1));
    QTest::mouseClick(routings->Listing->viewport(), Qt::LeftButton, {}, cell.center());
    EXPECT_EQ(app().flightnbr, 2);
    EXPECT_EQ(app().flightwpt, 3);
    window().PushRunBrkCont->click();
    tick();
    settle();
    EXPECT_EQ(routings->Listing->currentIndex().row(), 9);

    QPointer<WindowRoutings> closing = routings;
    QTest::keyClick(routings, Qt::Key_Escape);
    settle();
    EXPECT_TRUE(closing.isNull());
    EXPECT_FALSE(app().fRoutings);
    EXPECT_FALSE(app().wRoutings);
    // The next cycle does not open it again.
    tick();
    settle();
    EXPECT_EQ(application.windowRoutings(), nullptr);
}

TEST_F(RoutingsWindowUi, OpeningThePreferencesClosesTheList) {
    start("Switzerland");
    app().routingsDisplay(true);
    settle();
    ASSERT_NE(application.windowRoutings(), nullptr);
    window().PushPrefs->click();
    settle();
    EXPECT_NE(application.windowPrefs(), nullptr);
    EXPECT_EQ(application.windowRoutings(), nullptr);
    EXPECT_FALSE(app().fRoutings);
    application.windowPrefs()->close();
    settle();
    EXPECT_EQ(application.windowRoutings(), nullptr);
}

}  // namespace
}  // namespace cvn::testing
