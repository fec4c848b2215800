/*
 * Builds the menu bar as plain data and gives access to it by name. The constructor fills the
 * menus from two tables and leaves them hidden; App11Menuitems() later moves the application items
 * from the File menu to the App menu and makes the menus visible. Lookups go through find(), which
 * may return null, or through item() and menu(), which raise an error for an unknown name.
 * autoEnable() gives every entry its basic state, on which the enabling pass builds.
 */
#include "ui/menu/menu_cvn.h"

#include "core/errors.h"

namespace cvn {

namespace {

// One top-level menu; the row order is the order in the bar and so also the order in which lookups
// and shortcuts go through it.
struct MenuRow {
    const char* name;
    const char* caption;
};

// The menus in bar order. "Help " keeps its trailing blank.
constexpr MenuRow kMenus[] = {
    {"MenuApp", "App"}, {"MenuFile", "&File"}, {"MenuEdit", "&Edit"}, {"MenuWindow", "Window"}, {"MenuHelp", "Help "},
};

// One item of a menu. The menu field must name a row of kMenus, or menu() raises an error in the
// constructor. Rows of the same menu appear in table order.
struct ItemRow {
    const char* menu;
    const char* name;
    const char* caption;
    const char* shortcut;
    bool autoEnable;
    MenuRole role;
};

constexpr bool kOn = true;
// An item marked so is disabled by each autoEnable() and stays so until a later step enables it.
constexpr bool kOff = false;
constexpr MenuRole kPlain = MenuRole::Plain;

// The items of each menu as built, in order. The App menu starts empty.
constexpr ItemRow kItems[] = {
    {"MenuFile", "MenuFileOpen", "Open", "Ctrl+O", kOff, kPlain},
    {"MenuFile", "MenuFileSave", "Save", "Ctrl+S", kOff, kPlain},
    {"MenuFile", "Separator1", "-", "", kOn, kPlain},
    {"MenuFile", "MenuFileRun", "Run Simulation", "Ctrl+R", kOff, kPlain},
    {"MenuFile", "Separator2", "-", "", kOn, kPlain},
    {"MenuFile", "MenuFileImport", "Import Scenario", "Ctrl+M", kOn, kPlain},
    {"MenuFile", "MenuFileExport", "Export Scenario", "Ctrl+E", kOn, kPlain},
    {"MenuFile", "Separator3", "-", "", kOn, kPlain},
    {"MenuFile", "MenuFileRandom", "New Random Scenario", "Ctrl+N", kOn, kPlain},
    {"MenuFile", "Separator4", "-", "", kOn, kPlain},
    {"MenuFile", "MenuAppAbout", "About Corvane...", "Ctrl+I", kOn, MenuRole::ApplicationMenu},
    {"MenuFile", "MenuAppPrefs", "Preferences...", "Ctrl+,", kOff, MenuRole::Preferences},
    {"MenuFile", "MenuAppQuit", "Quit", "Ctrl+Q", kOn, MenuRole::Quit},
    {"MenuEdit", "MenuEditUndo", "&Undo", "Ctrl+Z", kOff, kPlain},
    {"MenuEdit", "MenuEditRedo", "Redo", "Ctrl+Z", kOff, kPlain},
    {"MenuEdit", "Separator5", "-", "", kOn, kPlain},
    {"MenuEdit", "MenuEditCut", "Cu&t", "Ctrl+X", kOff, kPlain},
    {"MenuEdit", "MenuEditCopy", "&Copy", "Ctrl+C", kOff, kPlain},
    {"MenuEdit", "MenuEditPaste", "&Paste", "Ctrl+V", kOff, kPlain},
    {"MenuEdit", "MenuEditClear", "Clear", "Ctrl+D", kOff, kPlain},
    {"MenuEdit", "MenuEditAll", "Select &All", "Ctrl+A", kOff, kPlain},
    {"MenuWindow", "MenuWindowClose", "Close", "Ctrl+W", kOff, kPlain},
    {"MenuWindow", "MenuWindowShow", "Show", "Ctrl+Shift+W", kOn, kPlain},
    {"MenuWindow", "Separator6", "-", "", kOn, kPlain},
    {"MenuWindow", "MenuWindowRoutings", "Show Routings", "Ctrl+R", kOff, kPlain},
    {"MenuWindow", "Separator7", "-", "", kOn, kPlain},
    {"MenuHelp", "MenuHelpHints", "Hints...", "Ctrl+?", kOff, kPlain},
    {"MenuHelp", "Separator8", "-", "", kOn, kPlain},
    {"MenuHelp", "MenuHelpUpgrade", "Upgrade...", "Ctrl+U", kOff, kPlain},
    {"MenuHelp", "MenuHelpFeedback", "Feedback...", "Ctrl+F", kOn, kPlain},
    {"MenuHelp", "Separator9", "-", "", kOn, kPlain},
    {"MenuHelp", "MenuHelpDebug", "Debug", "Ctrl+B", kOn, kPlain},
};

// The File menu ends with these four, which the arrangement takes off it.
constexpr int kFileTailMoved = 4;

// The arrangement's own separators have no name.
MenuItem newSeparator() {
    // The name stays empty, so find() cannot reach it and no command can be bound to it.
    MenuItem made;
    made.caption = QStringLiteral("-");
    return made;
}

// Searches depth first: an entry is compared before its own items, and the first match in bar
// order wins. A menu's name is found as well as an item's. An empty items list ends the recursion.
template <typename Item>
Item* findIn(std::vector<Item>& entries, const QString& name) {
    for (Item& entry : entries) {
        if (entry.name == name) return &entry;
        if (Item* found = findIn(entry.items, name)) return found;
    }
    return nullptr;
}

template <typename Item>
const Item* findIn(const std::vector<Item>& entries, const QString& name) {
    for (const Item& entry : entries) {
        if (entry.name == name) return &entry;
        if (const Item* found = findIn(entry.items, name)) return found;
    }
    return nullptr;
}

}  // namespace

// The menus have to be in place before the items, because each item is added through menu(). Menus
// take no autoEnable value from the table and keep the default of MenuItem.
MenuCvn::MenuCvn() {
    for (const MenuRow& row : kMenus) {
        MenuItem made;
        made.name = QString::fromLatin1(row.name);
        made.caption = QString::fromLatin1(row.caption);
        // Hidden until App11Menuitems() has arranged the bar.
        made.visible = false;
        menus.push_back(made);
    }
    for (const ItemRow& row : kItems) {
        MenuItem made;
        made.name = QString::fromLatin1(row.name);
        made.caption = QString::fromLatin1(row.caption);
        made.shortcut = QString::fromLatin1(row.shortcut);
        made.autoEnable = row.autoEnable;
        made.role = row.role;
        menu(QString::fromLatin1(row.menu)).items.push_back(made);
    }
}

// The pointer leads into the vectors of the bar, so adding or removing items can make it invalid;
// do not keep it across such a change.
MenuItem* MenuCvn::find(const QString& name) {
    // Entries without a name (the arrangement's separators) are never found.
    return name.isEmpty() ? nullptr : findIn(menus, name);
}

const MenuItem* MenuCvn::find(const QString& name) const { return name.isEmpty() ? nullptr : findIn(menus, name); }

MenuItem& MenuCvn::item(const QString& name) {
    MenuItem* found = find(name);
    // Callers get a valid reference or an error, never null.
    if (found == nullptr) raiseNilObject("menu item");
    return *found;
}

const MenuItem& MenuCvn::item(const QString& name) const {
    const MenuItem* found = find(name);
    if (found == nullptr) raiseNilObject("menu item");
    return *found;
}

// Looks at the top level only, so an item's name is not accepted here.
MenuItem& MenuCvn::menu(const QString& name) {
    for (MenuItem& entry : menus) {
        if (entry.name == name) return entry;
    }
    // No return follows, so raiseNilObject() must not come back to this point.
    raiseNilObject("menu");
}

const MenuItem& MenuCvn::menu(const QString& name) const {
    for (const MenuItem& entry : menus) {
        if (entry.name == name) return entry;
    }
    raiseNilObject("menu");
}

void MenuCvn::autoEnable() {
    for (MenuItem& entry : menus) {
        // Overwrites whatever the last pass decided, so this has to run before the rules that
        // depend on the program's state. It covers the menus and their direct items, not deeper
        // levels.
        entry.enabled = entry.autoEnable;
        for (MenuItem& child : entry.items) child.enabled = child.autoEnable;
    }
}

// Reads the answer from the bar itself instead of a separate flag. The search stays inside the
// File menu, because find() would meet the copy in the App menu and could not tell the two states
// apart.
bool MenuCvn::arranged() const {
    // The originals leave the File menu when the copies join the App menu.
    for (const MenuItem& entry : menu(QStringLiteral("MenuFile")).items) {
        if (entry.name == QStringLiteral("MenuAppAbout")) return false;
    }
    return true;
}

void MenuCvn::App11Menuitems() {
    // Every scenario start calls this. A second run would add the copies again and take four more
    // items off the File menu.
    if (arranged()) return;
    // The reference stays valid below because menus itself does not grow; only the items inside
    // its entries change.
    MenuItem& app = menu(QStringLiteral("MenuApp"));
    // Copies keep the originals' names, so they run the same commands.
    app.items.push_back(item(QStringLiteral("MenuAppAbout")));
    app.items.push_back(newSeparator());
    app.items.push_back(item(QStringLiteral("MenuAppPrefs")));
    app.items.push_back(newSeparator());
    // Renamed before it is copied, so the copy carries "Exit". After the copy, the same lookup
    // would find the App menu's entry first.
    item(QStringLiteral("MenuAppQuit")).caption = QStringLiteral("Exit");
    app.items.push_back(item(QStringLiteral("MenuAppQuit")));

    std::vector<MenuItem>& file = menu(QStringLiteral("MenuFile")).items;
    // Takes off Separator4, MenuAppAbout, MenuAppPrefs and MenuAppQuit. This has to follow the
    // copying, and the four must remain the last File rows in kItems; a row added after them would
    // be removed in place of Separator4.
    for (int k = 0; k < kFileTailMoved; ++k) file.pop_back();

    app.visible = true;
    // Covers the three copies and the two new separators, whatever visibility they came with.
    for (MenuItem& entry : app.items) entry.visible = true;
    for (const char* name : {"MenuFile", "MenuEdit", "MenuWindow", "MenuHelp"}) {
        menu(QString::fromLatin1(name)).visible = true;
    }
}

// Built once on the first call and shared afterwards, so the returned reference stays valid. The
// names match those bound in MenuCommands::bindCommands(); a command added there needs its name
// here too.
const QStringList& MenuCvn::commandNames() {
    static const QStringList names = [] {
        QStringList all = {
            QStringLiteral("MenuFileOpen"),       QStringLiteral("MenuFileSave"),     QStringLiteral("MenuFileRun"),
            QStringLiteral("MenuFileImport"),     QStringLiteral("MenuFileExport"),   QStringLiteral("MenuFileRandom"),
            QStringLiteral("MenuAppAbout"),       QStringLiteral("MenuAppPrefs"),     QStringLiteral("MenuAppQuit"),
            QStringLiteral("MenuEditCut"),        QStringLiteral("MenuEditCopy"),     QStringLiteral("MenuEditPaste"),
            QStringLiteral("MenuEditClear"),      QStringLiteral("MenuEditAll"),      QStringLiteral("MenuWindowClose"),
            QStringLiteral("MenuWindowShow"),     QStringLiteral("MenuWindowRoutings"), QStringLiteral("MenuHelpHints"),
            QStringLiteral("MenuHelpUpgrade"),    QStringLiteral("MenuHelpFeedback"), QStringLiteral("MenuHelpDebug"),
        };
        // Every window item that the Window menu can list has its command.
        for (int position = 0; position < kWindowItems; ++position) {
            // The + binds tighter than <<, so one joined name such as "MenuWindow0" is appended.
            // These names have no row in kItems.
            all << QStringLiteral("MenuWindow") + QString::number(position);
        }
        return all;
    }();
    return names;
}

}  // namespace cvn
