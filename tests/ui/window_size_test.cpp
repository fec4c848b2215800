#include "menu_fixture.h"
#include "ui/main/window_hints.h"

#include <QApplication>

namespace cvn::testing {
namespace {

// A fixed-size window keeps its content area at the layout's size, with the
// menu bar above it, however high the bar becomes once its menus are filled.
class WindowSize : public MenuTest {
protected:
    static void expectFixedAroundContent(QMainWindow& window, QSize content) {
        QCoreApplication::processEvents();
        EXPECT_EQ(window.centralWidget()->size(), content);
        EXPECT_EQ(window.minimumSize(), window.maximumSize());
        EXPECT_EQ(window.size(), window.minimumSize());
        const int bar = window.menuWidget() != nullptr && window.menuWidget()->isVisible()
                            ? window.menuWidget()->height()
                            : 0;
        EXPECT_EQ(window.size(), QSize(content.width(), content.height() + bar));
    }
};

// The main window's minimum (content and filled menu bar) used to exceed the
// maximum fixed while the bar was still empty.
TEST_F(WindowSize, MainWindowMinimumAndMaximumAgree) {
    startUp();
    ASSERT_NE(window().menuWidget(), nullptr);
    ASSERT_GT(window().menuWidget()->height(), 0);
    expectFixedAroundContent(window(), QSize(1230, 780));
}

TEST_F(WindowSize, HintsWindowMinimumAndMaximumAgree) {
    startUp();
    menus.choose(QStringLiteral("MenuHelpHints"));
    QCoreApplication::processEvents();
    WindowHints* hints = nullptr;
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (auto* found = dynamic_cast<WindowHints*>(widget); found != nullptr && found->isVisible()) hints = found;
    }
    ASSERT_NE(hints, nullptr);
    expectFixedAroundContent(*hints, hints->centralWidget()->size());
    hints->close();
}

// The preferences window used to fix only its content: the window itself
// could be resized and maximised around it.
TEST_F(WindowSize, PreferencesWindowMinimumAndMaximumAgree) {
    startUp();
    menus.choose(QStringLiteral("MenuAppPrefs"));
    QCoreApplication::processEvents();
    WindowPrefs* prefs = application.windowPrefs();
    ASSERT_NE(prefs, nullptr);
    ASSERT_NE(prefs->menuWidget(), nullptr);
    expectFixedAroundContent(*prefs, QSize(750, 370));
    EXPECT_FALSE(prefs->windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
    prefs->close();
}

}  // namespace
}  // namespace cvn::testing
