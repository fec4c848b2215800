/*
 * Checks how a list of open windows becomes the Window menu, with plain title and minimised pairs
 * in place of real windows. windowListStep turns each pair into a key, sorts the keys into
 * app.wintab and writes one menu item per key after the fixed entries. The input runs from front
 * to back, and an item's name keeps the input position however the sorting moves it.
 */
#include "test_platform.h"
#include "ui/menu/menu_enabling.h"

#include <gtest/gtest.h>

namespace cvn::testing {
namespace {

class WindowList : public ::testing::Test {
protected:
    // The fixed menu entries must exist before the first step, since the window items are added
    // behind them.
    WindowList() { bar.App11Menuitems(); }

    // The window items as "caption=name" with "*" for a check mark.
    QString items() const {
        QStringList shown;
        const std::vector<MenuItem>& all = bar.menu(QStringLiteral("MenuWindow")).items;
        // Indexes 0 to 4 are the fixed entries, the last of them a separator.
        for (std::size_t k = 5; k < all.size(); ++k) {
            const MenuItem& item = all[k];
            EXPECT_TRUE(item.enabled);
            shown << item.caption + u'=' + item.name + (item.checked ? QStringLiteral("*") : QString());
        }
        return shown.join(u' ');
    }
    bool on(const char* name) const { return bar.item(QString::fromLatin1(name)).enabled; }

    TestApp t;
    Corvane& app = t.app;
    MenuCvn bar;
};

TEST_F(WindowList, KeysSortTheMainWindowFirstAndTheOthersByTitle) {
    const OpenWindows windows = {{QStringLiteral("Preferences"), false},
                                 {QStringLiteral("Corvane"), false},
                                 {QStringLiteral("Routings"), false},
                                 {QStringLiteral("Hints"), false}};
    windowListStep(bar, app, windows);
    QStringList keys;
    // ubound() is the last valid index, hence <=. Element 0 is an empty string and the keys start
    // at 1.
    for (qint64 k = 0; k <= app.wintab.ubound(); ++k) keys << app.wintab[k];
    // A key is a class digit, the title and the input position. Corvane, second in the input,
    // gives 0Corvane1 and sorts before every key that starts with 9.
    EXPECT_EQ(keys, QStringList({QString(), QStringLiteral("0Corvane1"), QStringLiteral("9Hints3"),
                                 QStringLiteral("9Preferences0"), QStringLiteral("9Routings2")}));
    // Only Preferences has the mark: it is at position 0, the front, and no window is minimised.
    EXPECT_EQ(items(), QStringLiteral("Corvane=MenuWindow1 Hints=MenuWindow3 Preferences=MenuWindow0* "
                                      "Routings=MenuWindow2"));
    EXPECT_TRUE(on("MenuWindowClose"));
    EXPECT_FALSE(on("MenuWindowShow"));
}

TEST_F(WindowList, FrontAndMinimisedWindowsAreMarked) {
    struct Case {
        const char* what;
        OpenWindows windows;
        const char* items;
        bool close;
        bool show;
    };
    // Close needs a window that is not minimised, Show one that is. The check mark goes to
    // position 0 and to each minimised window. An untitled window at position 1 has the key 91,
    // which sorts before 9Hints0 because a digit comes before a letter; equal titles are decided
    // by the position at the end, 9Hints0 before 9Hints1.
    const Case cases[] = {
        {"main window alone", {{"Corvane", false}}, "Corvane=MenuWindow0*", true, false},
        {"hints minimised behind the main window",
         {{"Corvane", false}, {"Hints", true}},
         "Corvane=MenuWindow0* Hints=MenuWindow1*",
         true,
         true},
        {"every window minimised", {{"Corvane", true}, {"Hints", true}}, "Corvane=MenuWindow0* Hints=MenuWindow1*",
         false, true},
        {"the intro window has no title",
         {{"Hints", false}, {"", false}, {"Corvane", false}},
         "Corvane=MenuWindow2 =MenuWindow1 Hints=MenuWindow0*",
         true,
         false},
        {"equal titles follow their positions",
         {{"Hints", false}, {"Hints", false}, {"Corvane", false}},
         "Corvane=MenuWindow2 Hints=MenuWindow0* Hints=MenuWindow1*",
         true,
         false},
        {"titles in other letters sort together", {{"b", false}, {"A", false}, {"c", false}},
         "A=MenuWindow1 b=MenuWindow0* c=MenuWindow2", true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        windowListStep(bar, app, c.windows);
        EXPECT_EQ(items(), QString::fromUtf8(c.items));
        EXPECT_EQ(on("MenuWindowClose"), c.close);
        EXPECT_EQ(on("MenuWindowShow"), c.show);
    }
}

TEST_F(WindowList, EveryPassReplacesTheItemsOfTheLastOne) {
    const OpenWindows three = {{"Corvane", false}, {"Hints", false}, {"Routings", false}};
    windowListStep(bar, app, three);
    // A copy of the whole menu bar, so the comparison below also catches changes outside the
    // Window menu.
    const MenuCvn once = bar;
    windowListStep(bar, app, three);
    EXPECT_TRUE(bar == once);
    windowListStep(bar, app, {{"Corvane", false}});
    EXPECT_EQ(items(), QStringLiteral("Corvane=MenuWindow0*"));
    // The empty element 0 and one key: the keys of the two windows now gone were dropped too.
    EXPECT_EQ(app.wintab.count(), 2);
    // The fixed part of the menu stays.
    EXPECT_EQ(bar.menu(QStringLiteral("MenuWindow")).items.size(), 6u);
    EXPECT_EQ(bar.menu(QStringLiteral("MenuWindow")).items[4].name, QStringLiteral("Separator7"));
}

TEST_F(WindowList, ShowRoutingsIsForTheAdministratorOnly) {
    windowListStep(bar, app, {{"Corvane", false}});
    EXPECT_FALSE(on("MenuWindowRoutings"));
    app.fAdmin = true;
    // The item follows fAdmin only when the step runs again.
    windowListStep(bar, app, {{"Corvane", false}});
    EXPECT_TRUE(on("MenuWindowRoutings"));
}

TEST_F(WindowList, AtMostTenWindowsAreListed) {
    OpenWindows many;
    for (int k = 0; k < 12; ++k) many.push_back({QStringLiteral("W") + QChar(u'a' + k), false});
    windowListStep(bar, app, many);
    // Ten keys and the empty element 0. The windows Wa to Wj have positions 0 to 9, so the last
    // item is MenuWindow9 and each position stays a single digit.
    EXPECT_EQ(app.wintab.count(), 11);
    EXPECT_EQ(bar.menu(QStringLiteral("MenuWindow")).items.back().name, QStringLiteral("MenuWindow9"));
}

TEST(WindowKey, ClassTitleAndPosition) {
    EXPECT_EQ(windowKey(QStringLiteral("Corvane"), 3), QStringLiteral("0Corvane3"));
    EXPECT_EQ(windowKey(QStringLiteral("Routings"), 0), QStringLiteral("9Routings0"));
    // With no title only the class 9 and the position 2 are left.
    EXPECT_EQ(windowKey(QString(), 2), QStringLiteral("92"));
}

}  // namespace
}  // namespace cvn::testing
