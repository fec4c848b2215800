#include "ui/main/guarded_application.h"
#include "ui/main/window_about.h"
#include "ui/main/window_hints.h"
#include "ui/main/window_intro.h"
#include "ui/main/window_routings.h"
#include "ui/menu/menu_bar_view.h"
#include "ui/menu/menu_commands.h"
#include "ui/prefs/window_prefs.h"
#include "ui_fixture.h"

#include <QKeyEvent>
#include <QPointer>

namespace cvn::testing {
namespace {

GuardedApplication& desktop() { return dynamic_cast<GuardedApplication&>(*QCoreApplication::instance()); }

// The program's objects built as the program builds them, with every kind of
// window open, minimised or closing, and then destroyed. The menu commands
// once died before the windows whose menu bars call them, and the
// preferences and routings windows outlived the application they reach.
TEST(Teardown, EveryWindowGoesWithTheApplicationBeforeItsMenuCommands) {
    UiTestPlatform platform;
    std::vector<QPointer<QWidget>> windows;
    std::vector<QPointer<MenuBarView>> bars;
    QPointer<MenuCommands> commands;
    {
        Application application(platform);
        platform.onViewChanged = [&application](ViewChange change, qint64 index) {
            application.viewChanged(change, index);
        };
        WindowPrefs::install(application);
        WindowRoutings::install(application);
        MenuCommands& menus = application.installMenus();
        commands = &menus;
        application.Event_Open();
        application.timerFired(TimerId::Intro);
        QCoreApplication::processEvents();

        menus.choose(QStringLiteral("MenuWindowRoutings"));
        WindowRoutings* routings = application.windowRoutings();
        ASSERT_NE(routings, nullptr);
        menus.choose(QStringLiteral("MenuHelpHints"));
        menus.choose(QStringLiteral("MenuAppAbout"));
        ASSERT_NE(application.windowHints(), nullptr);
        application.windowHints()->showMinimized();
        // The preferences window closes the routings window: it is left
        // closing, its deletion still pending.
        menus.choose(QStringLiteral("MenuAppPrefs"));
        ASSERT_NE(application.windowPrefs(), nullptr);
        EXPECT_EQ(application.windowRoutings(), nullptr);

        windows = {&application.windowMain(), application.windowIntro(), application.windowHints(),
                   application.windowAbout(), application.windowPrefs(), routings};
        for (const QPointer<QWidget>& window : windows) {
            if (auto* shown = qobject_cast<QMainWindow*>(window.data())) {
                if (auto* bar = dynamic_cast<MenuBarView*>(shown->menuWidget())) bars.emplace_back(bar);
            }
        }
        EXPECT_GE(bars.size(), 3u) << "the main, hints and preferences windows show the menu bar";
        EXPECT_EQ(desktop().guard(), &application);
        platform.onViewChanged = nullptr;
    }
    EXPECT_EQ(desktop().guard(), nullptr);
    EXPECT_TRUE(commands.isNull());
    for (const QPointer<QWidget>& window : windows) {
        EXPECT_TRUE(window.isNull()) << window->windowTitle().toStdString() << " outlived the application";
    }
    for (const QPointer<MenuBarView>& bar : bars) EXPECT_TRUE(bar.isNull());

    // What the event loop still holds (a deferred deletion, a shortcut on
    // its way to a window) reaches nothing of the program any more.
    for (QWidget* window : QApplication::topLevelWidgets()) {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_I, Qt::ControlModifier);
        QCoreApplication::sendEvent(window, &press);
    }
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}

}  // namespace
}  // namespace cvn::testing
