/*
 * Drives the menu bar as a user would, through start-up, restart, clicks, popups and key presses,
 * and checks both the items on screen and the application state behind them. MenuTest supplies the
 * running application. The tests read menu and item texts into string lists through two helpers,
 * so that a whole bar or menu is compared in one step. Except for the first test, which steps
 * through the start itself, they call startUp() before touching a menu, because the bar shows none
 * until a scenario has started.
 */
#include "menu_fixture.h"

#include "ui/main/window_hints.h"
#include "ui/main/window_intro.h"

#include <QTest>

namespace cvn::testing {
namespace {

using MenuView = MenuTest;

// Hidden menus are skipped and bar order is kept, so an empty list means that no menu is visible,
// not that the bar holds no actions. The view must not be null.
QStringList visibleMenus(MenuBarView* view) {
    QStringList titles;
    for (QAction* action : view->actions()) {
        if (action->isVisible()) titles << action->text();
    }
    return titles;
}

// Separators become "-", so their number and position are compared too. Texts keep the tab and
// shortcut, as in "Exit\tCtrl+Q", and hidden items are not filtered out.
QStringList shownItems(QMenu* menu) {
    QStringList texts;
    for (QAction* action : menu->actions()) texts << (action->isSeparator() ? QStringLiteral("-") : action->text());
    return texts;
}

TEST_F(MenuView, MenusAppearAtTheFirstScenarioStart) {
    application.Event_Open();
    ASSERT_NE(application.windowIntro(), nullptr);
    EXPECT_EQ(application.windowIntro()->findChild<QMenuBar*>(), nullptr);
    // The main window is built before the scenario starts: its bar shows no menu yet.
    MenuBarView* view = viewOf(window());
    ASSERT_NE(view, nullptr);
    EXPECT_TRUE(visibleMenus(view).isEmpty());

    fire(TimerId::Intro);
    QCoreApplication::processEvents();
    EXPECT_EQ(visibleMenus(view), QStringList({"App", "&File", "&Edit", "Window", "Help "}));
    EXPECT_EQ(shownItems(view->menuNamed(QStringLiteral("MenuApp"))),
              QStringList({"About Corvane...\tCtrl+I", "-", "Preferences...\tCtrl+,", "-", "Exit\tCtrl+Q"}));
    EXPECT_EQ(shownItems(view->menuNamed(QStringLiteral("MenuFile"))).last(),
              QStringLiteral("New Random Scenario\tCtrl+N"));
    // The bar takes its own room: the window's content keeps its size.
    EXPECT_EQ(window().Content->size(), QSize(1230, 780));
    EXPECT_GE(window().centralWidget()->geometry().top(), view->geometry().bottom());
    // QRect::bottom() is top + height - 1, so adding 1 gives the height at which the content ends:
    // nothing lies below it in the window.
    EXPECT_EQ(window().size().height(), window().centralWidget()->geometry().bottom() + 1);
}

TEST_F(MenuView, RestartsLeaveTheBarAsAfterTheFirstStart) {
    startUp();
    MenuBarView* view = viewOf(window());
    // A copy, not a reference: the restart changes the live bar, and comparing that with itself
    // would prove nothing.
    const MenuCvn first = menus.bar();
    QStringList before;
    for (const char* menu : {"MenuApp", "MenuFile", "MenuEdit", "MenuWindow", "MenuHelp"}) {
        before << shownItems(view->menuNamed(QString::fromLatin1(menu)));
    }
    choose(QStringLiteral("Fan"));
    app().App10Start();
    menus.App11Menuitems();
    QStringList after;
    for (const char* menu : {"MenuApp", "MenuFile", "MenuEdit", "MenuWindow", "MenuHelp"}) {
        after << shownItems(view->menuNamed(QString::fromLatin1(menu)));
    }
    EXPECT_EQ(after, before);
    // Compares the bar's own data as well, since the lists above hold only the texts shown.
    EXPECT_TRUE(menus.bar() == first);
}

TEST_F(MenuView, EveryWindowWithABarShowsTheSameOne) {
    startUp();
    menus.MenuHelpHints_Action();
    ASSERT_NE(application.windowHints(), nullptr);
    MenuBarView* hints = viewOf(*application.windowHints());
    ASSERT_NE(hints, nullptr);
    EXPECT_EQ(visibleMenus(hints), visibleMenus(viewOf(window())));
    // A change through the bar shows in both.
    app().fAdmin = true;
    menus.choose(QStringLiteral("MenuHelpDebug"));
    EXPECT_TRUE(hints->actionNamed(QStringLiteral("MenuHelpDebug"))->isChecked());
    EXPECT_TRUE(shown("MenuHelpDebug")->isChecked());
}

TEST_F(MenuView, OpeningAMenuRunsTheEnablingPass) {
    startUp();
    QMenu* file = viewOf(window())->menuNamed(QStringLiteral("MenuFile"));
    window().PushRunBrkCont->click();
    // popup() returns at once, unlike exec(), so the test can look at the items while the menu is
    // open.
    file->popup(QPoint(0, 0));
    EXPECT_FALSE(shown("MenuFileRun")->isEnabled()) << "Break on the run button";
    EXPECT_FALSE(shown("MenuFileOpen")->isEnabled());
    EXPECT_TRUE(shown("MenuFileExport")->isEnabled());
    // This item belongs to the Edit menu although File was opened: the pass reaches beyond the
    // menu being shown.
    EXPECT_EQ(shown("MenuEditClear")->text(), QStringLiteral("Delete\tCtrl+D"));
    // Hidden first, so that the next popup counts as a new opening and runs the pass on the
    // stopped state.
    file->hide();

    window().PushStop->click();
    file->popup(QPoint(0, 0));
    EXPECT_FALSE(shown("MenuFileRun")->isEnabled()) << "Re-Run on the run button";
    EXPECT_TRUE(shown("MenuFileOpen")->isEnabled());
    file->hide();
}

TEST_F(MenuView, ChoosingAnItemRunsItsCommand) {
    startUp();
    // A disabled QAction ignores trigger(), so this also shows that the item is enabled after the
    // start.
    shown("MenuFileRun")->trigger();
    EXPECT_EQ(runCaption(), QStringLiteral("Break"));
    EXPECT_TRUE(app().fRun);
    // An item without a command does nothing.
    EXPECT_FALSE(menus.choose(QStringLiteral("MenuEditUndo")));
    EXPECT_FALSE(menus.choose(QStringLiteral("Separator1")));
}

TEST_F(MenuView, ShortcutsActOnlyOnEnabledItems) {
    startUp();
    QTest::keyClick(&window(), Qt::Key_R, Qt::ControlModifier);
    EXPECT_EQ(runCaption(), QStringLiteral("Break")) << "Ctrl+R chose Run Simulation";
    // Run Simulation is off while running and Show Routings is for the
    // administrator: Ctrl+R does nothing now.
    QTest::keyClick(&window(), Qt::Key_R, Qt::ControlModifier);
    EXPECT_EQ(runCaption(), QStringLiteral("Break"));
    EXPECT_FALSE(app().fRoutings);

    // Ctrl+I opens the About window; Ctrl+Z has no command.
    QTest::keyClick(&window(), Qt::Key_Z, Qt::ControlModifier);
    // Sent straight after Ctrl+Z, so it also shows that a key without a command does not block the
    // next one.
    QTest::keyClick(&window(), Qt::Key_I, Qt::ControlModifier);
    EXPECT_TRUE(app().wAbout);
    EXPECT_TRUE(app().fBreak) << "the run waits while the About window is open";
}

TEST_F(MenuView, TheSameKeyPressTwiceActsTwice) {
    startUp();
    app().fAdmin = true;
    QTest::keyClick(&window(), Qt::Key_B, Qt::ControlModifier);
    EXPECT_TRUE(app().pDebug);
    // Sent to a button this time: the shortcut must work whichever widget of the window gets the
    // key. The second press switches the flag back off.
    QTest::keyClick(window().PushRunBrkCont, Qt::Key_B, Qt::ControlModifier);
    EXPECT_FALSE(app().pDebug);
    EXPECT_EQ(platform.beeps, 2);
}

}  // namespace
}  // namespace cvn::testing
