/*
 * Checks the hooks by which menu bar, preferences and view listeners are attached to the
 * application, and the guard that the desktop application keeps. The tests set their hooks before
 * startUp(), because the start already asks for a menu bar and sends notices; a hook set later
 * would miss them.
 */
#include "ui/main/guarded_application.h"
#include "ui/main/window_hints.h"
#include "ui_fixture.h"

#include <QMenuBar>
#include <QTest>

namespace cvn::testing {
namespace {

using Hooks = UiTest;

TEST_F(Hooks, WindowsWithTheMenuBarAskForIt) {
    std::vector<QString> asked;
    application.installMenuBar = [&](QMainWindow& window) {
        asked.push_back(window.windowTitle().isEmpty() ? QStringLiteral("?") : window.windowTitle());
        window.setMenuBar(new QMenuBar(&window));
        window.menuBar()->addMenu(QStringLiteral("File"));
    };
    startUp();
    ASSERT_EQ(asked.size(), 1u);
    // The content keeps its size below the menu bar.
    EXPECT_EQ(window().Content->size(), QSize(1230, 780));
    application.MenuHelpHints_Action();
    // The second request comes from the hints window, so the count goes from 1 to 2.
    EXPECT_EQ(asked.size(), 2u);
    EXPECT_EQ(application.windowHints()->centralWidget()->size(), QSize(610, 500));
}

TEST_F(Hooks, PreferencesButtonSuspendsARunThenAsksForTheWindow) {
    int opened = 0;
    bool breakWhenOpened = false;
    application.preparePreferences = [&] {
        ++opened;
        // Read inside the hook, because it has to be known whether the run was suspended before
        // the window was asked for, not merely afterwards.
        breakWhenOpened = app().fBreak;
    };
    startUp();
    QTest::mouseClick(window().PushPrefs, Qt::LeftButton);
    EXPECT_EQ(opened, 1);
    EXPECT_FALSE(breakWhenOpened) << "nothing to suspend before a run";
    QTest::mouseClick(window().PushRunBrkCont, Qt::LeftButton);
    QTest::mouseClick(window().PushPrefs, Qt::LeftButton);
    EXPECT_EQ(opened, 2);
    EXPECT_TRUE(breakWhenOpened);
    // The run is suspended, yet the button does not change to "Continue" as it does when the user
    // presses Break.
    EXPECT_EQ(runCaption(), QStringLiteral("Break"));
    const qint64 cycles = app().ctrcycle;
    tick();
    EXPECT_EQ(app().ctrcycle, cycles);
    app().resumeRun();
    tick();
    EXPECT_EQ(app().ctrcycle, cycles + 1);
}

TEST_F(Hooks, ListenersHearEveryNoticeAfterTheMainWindow) {
    std::vector<ViewChange> heard;
    bool windowFirst = true;
    application.addViewListener([&](ViewChange change, qint64) {
        heard.push_back(change);
        // A restart notice heard without a main window would mean that the listener was served too
        // early.
        if (change == ViewChange::Restart && !application.hasWindowMain()) windowFirst = false;
    });
    startUp();
    EXPECT_NE(std::find(heard.begin(), heard.end(), ViewChange::Restart), heard.end());
    EXPECT_NE(std::find(heard.begin(), heard.end(), ViewChange::FlightRow), heard.end());
    EXPECT_TRUE(windowFirst);
    // The platform records the notices too, so equal counts mean that none was lost on the way to
    // the listener.
    EXPECT_EQ(heard.size(), platform.viewChanges.size());
}

TEST_F(Hooks, TheDesktopGuardsItsEventsWithTheLivingApplication) {
    auto* desktop = dynamic_cast<GuardedApplication*>(QCoreApplication::instance());
    ASSERT_NE(desktop, nullptr);
    EXPECT_EQ(desktop->guard(), &application);
    {
        // A second one takes over while it lives and hands nothing back.
        Application other(platform);
        EXPECT_EQ(desktop->guard(), &other);
    }
    // The fixture's application is still alive here, but the guard is cleared and not given back
    // to it.
    EXPECT_EQ(desktop->guard(), nullptr);
}

}  // namespace
}  // namespace cvn::testing
