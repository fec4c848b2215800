#pragma once

#include "ui/menu/menu_bar_view.h"
#include "ui/menu/menu_commands.h"
#include "ui/main/window_routings.h"
#include "ui/prefs/window_prefs.h"
#include "ui_fixture.h"

#include <QAction>
#include <QMenu>

namespace cvn::testing {

// The desktop application with its menu bar and commands, as the program
// starts it.
class MenuTest : public UiTest {
protected:
    MenuTest() {
        WindowPrefs::install(application);
        WindowRoutings::install(application);
    }
    // The application keeps them, and ends them after every window.
    MenuCommands& menus = application.installMenus();

    static MenuBarView* viewOf(QMainWindow& window) { return dynamic_cast<MenuBarView*>(window.menuWidget()); }
    // An item of the main window's menu bar as it shows it.
    QAction* shown(const char* name) {
        MenuBarView* view = viewOf(window());
        return view == nullptr ? nullptr : view->actionNamed(QString::fromLatin1(name));
    }
    // Whether an item is enabled after the pass that opening a menu runs.
    bool enabled(const char* name) {
        menus.Event_EnableMenuItems();
        return menus.bar().item(QString::fromLatin1(name)).enabled;
    }
    bool restarted() const {
        for (const auto& change : platform.viewChanges) {
            if (change.first == ViewChange::Restart) return true;
        }
        return false;
    }
    // Texts of the window items of the Window menu, in order.
    QStringList windowItems() {
        QStringList captions;
        const std::vector<MenuItem>& items = menus.bar().menu(QStringLiteral("MenuWindow")).items;
        for (std::size_t k = 5; k < items.size(); ++k) captions << items[k].caption;
        return captions;
    }
};

}  // namespace cvn::testing
