#include "menu_fixture.h"
#include "ui/main/window_hints.h"

#include <QApplication>
#include <QTest>

namespace cvn::testing {
namespace {

// What the user does between leaving a menu with Esc and pressing Esc in
// the main window.
enum class Between { HintsOpenedAndClosed, ClickInTheWindow };

struct EscapeCase {
    const char* name;
    Between between;
    friend void PrintTo(const EscapeCase& c, std::ostream* os) { *os << c.name; }
};

class EscapeAfterMenu : public MenuTest, public ::testing::WithParamInterface<EscapeCase> {
protected:
    void SetUp() override { startUp(); }

    bool activate(QWidget& shown) {
        shown.activateWindow();
        return QTest::qWaitForWindowActive(&shown);
    }
};

TEST_P(EscapeAfterMenu, EscapeStillQuits) {
    ASSERT_TRUE(activate(window()));
    MenuBarView* bar = viewOf(window());
    ASSERT_NE(bar, nullptr);

    // The Window menu, opened with the mouse, left with Esc: the bar goes on
    // by keys, with the focus.
    QMenu* menu = bar->menuNamed(QStringLiteral("MenuWindow"));
    QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier, bar->actionGeometry(menu->menuAction()).center());
    ASSERT_TRUE(QTest::qWaitForWindowExposed(menu));
    QTest::keyClick(menu, Qt::Key_Escape);
    ASSERT_FALSE(menu->isVisible());
    ASSERT_EQ(QApplication::focusWidget(), bar);

    if (GetParam().between == Between::HintsOpenedAndClosed) {
        menus.MenuHelpHints_Action();
        WindowHints* hints = application.windowHints();
        ASSERT_NE(hints, nullptr);
        ASSERT_TRUE(activate(*hints));
        QTest::mouseClick(hints->PushClose, Qt::LeftButton);
        QCoreApplication::processEvents();
        ASSERT_EQ(application.windowHints(), nullptr);
        ASSERT_TRUE(activate(window()));
    }
    QTest::mouseClick(window().LabelTitle, Qt::LeftButton);

    // Esc as the desktop delivers it: to whatever has the focus.
    QTest::keyClick(window().windowHandle(), Qt::Key_Escape);
    EXPECT_TRUE(application.quitting()) << "the focus is on "
                                        << (QApplication::focusWidget() != nullptr
                                                ? QApplication::focusWidget()->metaObject()->className()
                                                : "nothing");
}

INSTANTIATE_TEST_SUITE_P(, EscapeAfterMenu,
                         ::testing::Values(EscapeCase{"HintsOpenedAndClosed", Between::HintsOpenedAndClosed},
                                           EscapeCase{"ClickInTheWindow", Between::ClickInTheWindow}),
                         [](const ::testing::TestParamInfo<EscapeCase>& info) { return info.param.name; });

}  // namespace
}  // namespace cvn::testing
