#pragma once

#include <QString>
#include <QStringList>

#include <vector>

namespace cvn {

// What the desktop may do with three items of its own (an application menu,
// a preferences item, a quit item). The program relies on none of it: the
// three behave as plain items that run their own commands.
enum class MenuRole { Plain, ApplicationMenu, Preferences, Quit };

// One entry of the menu bar as plain data: a menu, whose items are its
// children, or an item of a menu. The Qt menu bars of the windows only show
// it; the program finds entries by name anywhere in the bar.
struct MenuItem {
    QString name;
    QString caption;   // "&" marks the mnemonic letter; "-" is a separator line
    QString shortcut;  // "Ctrl+O", "Ctrl+Shift+W"; empty for none
    bool autoEnable = true;
    bool visible = true;
    bool enabled = true;
    bool checked = false;
    MenuRole role = MenuRole::Plain;
    std::vector<MenuItem> items;

    bool isSeparator() const { return caption == QStringLiteral("-"); }
    friend bool operator==(const MenuItem&, const MenuItem&) = default;
};

// The program's one menu bar: App, File, Edit, Window and Help with their
// items, shared by every window that shows a menu bar. Built once at
// start-up with every menu hidden; changed only in place afterwards.
class MenuCvn {
public:
    MenuCvn();

    // The menus in bar order.
    std::vector<MenuItem> menus;

    // The entry of that name anywhere in the bar (a menu or an item), or
    // null; an item moved into another menu is found there.
    MenuItem* find(const QString& name);
    const MenuItem* find(const QString& name) const;
    // As find, for names the program itself built: a missing one is an
    // internal error ("Nil object").
    MenuItem& item(const QString& name);
    const MenuItem& item(const QString& name) const;
    // A menu of the bar by name.
    MenuItem& menu(const QString& name);
    const MenuItem& menu(const QString& name) const;

    // Before every enabling pass each item is enabled exactly when its
    // AutoEnable flag is on.
    void autoEnable();

    // At every scenario start: the first call puts copies of About,
    // Preferences and Quit (captioned "Exit"), with two new separators, into
    // the App menu, takes the originals and the separator ahead of them off
    // the File menu and shows every menu. Later calls find the bar arranged
    // and leave it as it is.
    void App11Menuitems();
    bool arranged() const;

    // The Window menu lists at most this many windows, as the items
    // MenuWindow0 to MenuWindow9: a window item's name ends in one digit.
    static constexpr int kWindowItems = 10;

    // Every name that a command is bound to, in binding order: the 21 items
    // with a command and the window items MenuWindow0 to MenuWindow9.
    static const QStringList& commandNames();

    friend bool operator==(const MenuCvn&, const MenuCvn&) = default;
};

}  // namespace cvn
