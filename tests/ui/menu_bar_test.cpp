/*
 * Checks the menu model MenuCvn as plain data, without a window: its captions, shortcuts, names,
 * roles and flags. A new bar has its menus hidden and keeps About, Preferences and Quit in the
 * File menu; App11Menuitems() moves those three into the App menu and shows the menus.
 * autoEnable() gives the items their default enabled state. Lookup by name comes in two kinds:
 * find() answers null for an unknown name, while item() and menu() throw.
 */
#include "test_platform.h"
#include "ui/menu/menu_cvn.h"

#include <gtest/gtest.h>

#include <QSet>

namespace cvn::testing {
namespace {

// The field is passed as a pointer to member, so one function serves captions and shortcuts. Items
// without a shortcut still take a place: in "Ctrl+S||Ctrl+R" the empty part is the separator
// between the two.
QString joined(const MenuItem& menu, QString MenuItem::*field) {
    QStringList parts;
    for (const MenuItem& item : menu.items) parts << item.*field;
    return parts.join(u'|');
}

QString captions(const MenuCvn& bar, const char* menu) { return joined(bar.menu(QString::fromLatin1(menu)), &MenuItem::caption); }
QString shortcuts(const MenuCvn& bar, const char* menu) {
    return joined(bar.menu(QString::fromLatin1(menu)), &MenuItem::shortcut);
}

TEST(MenuBar, BuiltWithFiveHiddenMenusAndTheirItems) {
    const MenuCvn bar;
    QStringList menus;
    for (const MenuItem& menu : bar.menus) {
        menus << menu.name + u'=' + menu.caption;
        EXPECT_FALSE(menu.visible) << menu.name.toStdString();
        EXPECT_TRUE(menu.autoEnable);
        EXPECT_TRUE(menu.shortcut.isEmpty());
    }
    // join adds spaces only between the menus, so the space that ends the expected text belongs to
    // the caption of the Help menu.
    EXPECT_EQ(menus.join(u' '),
              QStringLiteral("MenuApp=App MenuFile=&File MenuEdit=&Edit MenuWindow=Window MenuHelp=Help "));

    EXPECT_TRUE(bar.menu(QStringLiteral("MenuApp")).items.empty());
    EXPECT_EQ(captions(bar, "MenuFile"),
              QStringLiteral("Open|Save|-|Run Simulation|-|Import Scenario|Export Scenario|-|New Random Scenario|-|"
                             "About Corvane...|Preferences...|Quit"));
    EXPECT_EQ(shortcuts(bar, "MenuFile"),
              QStringLiteral("Ctrl+O|Ctrl+S||Ctrl+R||Ctrl+M|Ctrl+E||Ctrl+N||Ctrl+I|Ctrl+,|Ctrl+Q"));
    EXPECT_EQ(captions(bar, "MenuEdit"), QStringLiteral("&Undo|Redo|-|Cu&t|&Copy|&Paste|Clear|Select &All"));
    EXPECT_EQ(shortcuts(bar, "MenuEdit"), QStringLiteral("Ctrl+Z|Ctrl+Z||Ctrl+X|Ctrl+C|Ctrl+V|Ctrl+D|Ctrl+A"));
    EXPECT_EQ(captions(bar, "MenuWindow"), QStringLiteral("Close|Show|-|Show Routings|-"));
    EXPECT_EQ(shortcuts(bar, "MenuWindow"), QStringLiteral("Ctrl+W|Ctrl+Shift+W||Ctrl+R|"));
    EXPECT_EQ(captions(bar, "MenuHelp"), QStringLiteral("Hints...|-|Upgrade...|Feedback...|-|Debug"));
    EXPECT_EQ(shortcuts(bar, "MenuHelp"), QStringLiteral("Ctrl+?||Ctrl+U|Ctrl+F||Ctrl+B"));

    // Every name once; separators numbered in bar order; all shown, none marked.
    QSet<QString> names;
    QStringList separators;
    for (const MenuItem& menu : bar.menus) {
        for (const MenuItem& item : menu.items) {
            EXPECT_FALSE(names.contains(item.name)) << item.name.toStdString();
            names.insert(item.name);
            if (item.isSeparator()) separators << item.name;
            EXPECT_TRUE(item.visible);
            EXPECT_FALSE(item.checked);
        }
    }
    // The nine separators are four in File, one in Edit, two in Window and two in Help.
    EXPECT_EQ(separators.join(u' '),
              QStringLiteral("Separator1 Separator2 Separator3 Separator4 Separator5 Separator6 Separator7 Separator8 "
                             "Separator9"));
    EXPECT_EQ(bar.item(QStringLiteral("MenuAppAbout")).role, MenuRole::ApplicationMenu);
    EXPECT_EQ(bar.item(QStringLiteral("MenuAppPrefs")).role, MenuRole::Preferences);
    EXPECT_EQ(bar.item(QStringLiteral("MenuAppQuit")).role, MenuRole::Quit);
}

TEST(MenuBar, AutoEnableDecidesTheItemsThatThePassLeavesAlone) {
    MenuCvn bar;
    for (const MenuItem& menu : bar.menus) {
        // Each item starts opposite to its autoEnable flag, so one that autoEnable() did not write
        // would show up in the wrong state. The loop variable is const, and bar.menu() gives the
        // writable menu.
        for (MenuItem& item : bar.menu(menu.name).items) item.enabled = !item.autoEnable;
    }
    bar.autoEnable();
    QStringList off;
    for (const MenuItem& menu : bar.menus) {
        for (const MenuItem& item : menu.items) {
            if (!item.enabled) off << item.name;
        }
    }
    EXPECT_EQ(off.join(u' '),
              QStringLiteral("MenuFileOpen MenuFileSave MenuFileRun MenuAppPrefs MenuEditUndo MenuEditRedo MenuEditCut "
                             "MenuEditCopy MenuEditPaste MenuEditClear MenuEditAll MenuWindowClose MenuWindowRoutings "
                             "MenuHelpHints MenuHelpUpgrade"));
    EXPECT_TRUE(bar.item(QStringLiteral("MenuHelpFeedback")).enabled);
}

TEST(MenuBar, EveryCommandNameIsAnItemOrAWindowItem) {
    const MenuCvn bar;
    // 21 items and the ten window items.
    EXPECT_EQ(MenuCvn::commandNames().size(), 31);
    for (const QString& name : MenuCvn::commandNames()) {
        SCOPED_TRACE(name.toStdString());
        // The window items are not part of a newly built bar. The digit at the end tells them from
        // fixed items such as MenuWindowClose, which must be found.
        if (name.startsWith(QStringLiteral("MenuWindow")) && name.back().isDigit()) {
            EXPECT_EQ(bar.find(name), nullptr);
            continue;
        }
        ASSERT_NE(bar.find(name), nullptr);
        EXPECT_FALSE(bar.find(name)->isSeparator());
    }
    // The items without a command: Undo, Redo and the separators.
    for (const MenuItem& menu : bar.menus) {
        // The loop above goes from command to item. This one goes the other way, so an item added
        // without a command fails too.
        for (const MenuItem& item : menu.items) {
            if (!item.isSeparator() && item.name != QStringLiteral("MenuEditUndo") &&
                item.name != QStringLiteral("MenuEditRedo")) {
                EXPECT_TRUE(MenuCvn::commandNames().contains(item.name)) << item.name.toStdString();
            }
        }
    }
}

TEST(MenuBar, ArrangementMovesAboutPreferencesAndExitIntoTheAppMenuAndShowsTheMenus) {
    MenuCvn bar;
    // The separator that stood before About leaves the File menu as well: File drops from 13
    // entries to 9, and App gets three items and two separators.
    bar.App11Menuitems();

    EXPECT_EQ(captions(bar, "MenuApp"), QStringLiteral("About Corvane...|-|Preferences...|-|Exit"));
    EXPECT_EQ(shortcuts(bar, "MenuApp"), QStringLiteral("Ctrl+I||Ctrl+,||Ctrl+Q"));
    EXPECT_EQ(captions(bar, "MenuFile"),
              QStringLiteral("Open|Save|-|Run Simulation|-|Import Scenario|Export Scenario|-|New Random Scenario"));
    for (const MenuItem& menu : bar.menus) {
        EXPECT_TRUE(menu.visible) << menu.name.toStdString();
        for (const MenuItem& item : menu.items) EXPECT_TRUE(item.visible);
    }
    // Each moved name stands once, in the App menu, and is found there.
    for (const char* name : {"MenuAppAbout", "MenuAppPrefs", "MenuAppQuit"}) {
        // Counting the entries reveals a copy left behind in File, which a lookup by name could
        // hide.
        int seen = 0;
        for (const MenuItem& menu : bar.menus) {
            for (const MenuItem& item : menu.items) seen += item.name == QString::fromLatin1(name) ? 1 : 0;
        }
        EXPECT_EQ(seen, 1) << name;
    }
    const MenuItem& app = bar.menu(QStringLiteral("MenuApp"));
    // Comparing addresses shows that item() returns the App menu's own entry and not a copy. Exit
    // is the fifth entry, index 4, after separators at 1 and 3.
    EXPECT_EQ(&bar.item(QStringLiteral("MenuAppQuit")), &app.items[4]);
    EXPECT_EQ(app.items[0].autoEnable, true);
    EXPECT_EQ(app.items[2].autoEnable, false);
}

TEST(MenuBar, ArrangingAgainLeavesTheBarAsAfterTheFirstTime) {
    MenuCvn bar;
    bar.App11Menuitems();
    const MenuCvn first = bar;
    // Later calls find nothing left to move and must not add the App menu's separators again.
    for (int k = 0; k < 3; ++k) bar.App11Menuitems();
    EXPECT_TRUE(bar == first);
    EXPECT_EQ(bar.menu(QStringLiteral("MenuApp")).items.size(), 5u);
    EXPECT_EQ(bar.menu(QStringLiteral("MenuFile")).items.size(), 9u);
}

TEST(MenuBar, AMissingItemIsAnInternalError) {
    MenuCvn bar;
    EXPECT_EQ(bar.find(QStringLiteral("MenuFileNothing")), nullptr);
    EXPECT_EQ(bar.find(QString()), nullptr);
    EXPECT_THROW(bar.item(QStringLiteral("MenuFileNothing")), CorvaneError);
    // menu() looks among the menus and not their items, so the name of an existing item throws
    // too.
    EXPECT_THROW(bar.menu(QStringLiteral("MenuFileOpen")), CorvaneError);
}

}  // namespace
}  // namespace cvn::testing
