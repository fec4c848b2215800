/*
 * Drives the Window menu of the started application against real top-level windows.
 * Event_EnableMenuItems rebuilds the window items from the windows now open, and choosing an item
 * then acts on the window at that item's position. An item's digit is the window's place counted
 * from the front, 0 being the front one, while the items themselves stand in sorted order with the
 * main window first. Opening, closing or raising a window therefore makes the digits out of date
 * until the items are rebuilt.
 */
#include "menu_fixture.h"

#include "ui/main/window_hints.h"

#include <memory>

namespace cvn::testing {
namespace {

class WindowCommands : public MenuTest {
protected:
    void SetUp() override { startUp(); }

    // Goes through the Help command as a user would. The result can be null, so the tests assert
    // on it before they use the window.
    WindowHints* openHints() {
        menus.choose(QStringLiteral("MenuHelpHints"));
        return application.windowHints();
    }
    QString frontTitle() { return menus.windowList().front()->windowTitle(); }
    // Finds the item for a caption in the menu as last rebuilt, so call Event_EnableMenuItems
    // first. An unlisted caption gives an empty name, and of two equal captions the first wins.
    QString itemName(const QString& caption) {
        for (const MenuItem& item : menus.bar().menu(QStringLiteral("MenuWindow")).items) {
            // The final digit tells a window item such as MenuWindow0 from a fixed command such as
            // MenuWindowClose.
            if (item.caption == caption && item.name.back().isDigit()) return item.name;
        }
        return QString();
    }
};

TEST_F(WindowCommands, TheMenuListsTheOpenWindowsAndMarksTheFrontOne) {
    menus.Event_EnableMenuItems();
    EXPECT_EQ(windowItems(), QStringList({"Corvane"}));
    EXPECT_EQ(itemName(QStringLiteral("Corvane")), QStringLiteral("MenuWindow0"));
    EXPECT_TRUE(menus.bar().item(QStringLiteral("MenuWindow0")).checked);
    EXPECT_TRUE(menus.bar().item(QStringLiteral("MenuWindowClose")).enabled);
    EXPECT_FALSE(menus.bar().item(QStringLiteral("MenuWindowShow")).enabled);

    ASSERT_NE(openHints(), nullptr);
    menus.Event_EnableMenuItems();
    EXPECT_EQ(windowItems(), QStringList({"Corvane", "Hints"}));
    // The hints window opened in front and took position 0, which moved the main window to 1. The
    // captions keep their order all the same.
    EXPECT_EQ(itemName(QStringLiteral("Hints")), QStringLiteral("MenuWindow0"));
    EXPECT_EQ(itemName(QStringLiteral("Corvane")), QStringLiteral("MenuWindow1"));
    // The view shows the same list, the front window checked.
    QMenu* menu = viewOf(window())->menuNamed(QStringLiteral("MenuWindow"));
    // Five fixed entries and two windows make seven, so the window items start at index 5.
    ASSERT_EQ(menu->actions().size(), 7);
    EXPECT_EQ(menu->actions()[5]->text(), QStringLiteral("Corvane"));
    EXPECT_FALSE(menu->actions()[5]->isChecked());
    EXPECT_TRUE(menu->actions()[6]->isChecked());
}

TEST_F(WindowCommands, AWindowItemBringsItsWindowToTheFront) {
    WindowHints* hints = openHints();
    ASSERT_NE(hints, nullptr);
    menus.Event_EnableMenuItems();
    ASSERT_EQ(frontTitle(), QStringLiteral("Hints"));
    // The main window coming to the front closes the hints window.
    menus.choose(itemName(QStringLiteral("Corvane")));
    EXPECT_EQ(frontTitle(), QStringLiteral("Corvane"));
    // A position without a window any more does nothing.
    menus.choose(QStringLiteral("MenuWindow5"));
    EXPECT_EQ(frontTitle(), QStringLiteral("Corvane"));
}

// Items past the sixth window once had no command and did nothing.
TEST_F(WindowCommands, EveryListedWindowItemBringsItsWindowToTheFront) {
    std::vector<std::unique_ptr<QWidget>> extras;
    // Counting from 1 leaves one place for the main window, so the extras and it together fill the
    // items exactly.
    for (int k = 1; k < MenuCvn::kWindowItems; ++k) {
        const std::unique_ptr<QWidget>& extra = extras.emplace_back(std::make_unique<QWidget>());
        extra->setWindowTitle(QStringLiteral("Extra ") + QChar(u'a' + k));
        extra->show();
    }
    menus.Event_EnableMenuItems();
    // The captions are taken once, as a fixed list to walk through; the names behind them change
    // with every choice and are looked up anew in the loop.
    const QStringList captions = windowItems();
    ASSERT_EQ(captions.size(), MenuCvn::kWindowItems);
    QStringList chosen;
    for (const QString& caption : captions) {
        SCOPED_TRACE(caption.toStdString());
        // Every choice reorders the windows: the items follow each time.
        menus.Event_EnableMenuItems();
        const QString name = itemName(caption);
        chosen << name;
        // choose() reports whether the name has a command, which tells a missing command from one
        // that raised the wrong window.
        EXPECT_TRUE(menus.choose(name)) << name.toStdString() << " has no command";
        EXPECT_EQ(frontTitle(), caption);
    }
    // The main window was shown first, so it stood last.
    EXPECT_EQ(chosen.front(), QStringLiteral("MenuWindow9"));
}

TEST_F(WindowCommands, ShowRestoresTheMinimisedWindowFurthestBackFirst) {
    WindowHints* hints = openHints();
    ASSERT_NE(hints, nullptr);
    QWidget extra;
    extra.setWindowTitle(QStringLiteral("Extra"));
    extra.show();
    hints->showMinimized();
    extra.showMinimized();
    menus.Event_EnableMenuItems();
    EXPECT_EQ(windowItems(), QStringList({"Corvane", "Extra", "Hints"}));
    for (const char* caption : {"Corvane", "Extra", "Hints"}) {
        // The main window is checked because it is in front, the other two because they are
        // minimised.
        EXPECT_TRUE(menus.bar().item(itemName(QString::fromLatin1(caption))).checked) << caption;
    }
    EXPECT_TRUE(menus.bar().item(QStringLiteral("MenuWindowShow")).enabled);
    EXPECT_TRUE(menus.bar().item(QStringLiteral("MenuWindowClose")).enabled);

    const std::vector<QWidget*> before = menus.windowList();
    // The test takes the order from the window list rather than assuming which of the two
    // minimised windows ends up last.
    QWidget* furthestBack = before.back();
    ASSERT_TRUE(furthestBack->isMinimized());
    menus.choose(QStringLiteral("MenuWindowShow"));
    EXPECT_FALSE(furthestBack->isMinimized());
    EXPECT_EQ(menus.windowList().front(), furthestBack);
    QWidget* other = furthestBack == hints ? static_cast<QWidget*>(&extra) : hints;
    // One Show restores one window, so the second stays minimised until the command is chosen
    // again.
    EXPECT_TRUE(other->isMinimized());
    menus.choose(QStringLiteral("MenuWindowShow"));
    EXPECT_FALSE(other->isMinimized());
    menus.Event_EnableMenuItems();
    EXPECT_FALSE(menus.bar().item(QStringLiteral("MenuWindowShow")).enabled);
}

TEST_F(WindowCommands, CloseClosesTheFrontWindowByItsOwnClosing) {
    WindowHints* hints = openHints();
    ASSERT_NE(hints, nullptr);
    // Starts a run, so that opening the hints window next has something to interrupt: fBreak must
    // be set before Close can be seen to clear it.
    window().PushRunBrkCont->click();
    menus.choose(QStringLiteral("MenuHelpHints"));
    ASSERT_TRUE(app().fBreak);
    menus.choose(QStringLiteral("MenuWindowClose"));
    QCoreApplication::processEvents();
    EXPECT_FALSE(app().wHints);
    EXPECT_FALSE(app().fBreak) << "the hints window's closing lets the run go on";
    EXPECT_EQ(frontTitle(), QStringLiteral("Corvane"));

    // With the main window in front, Close starts the program's shut-down.
    menus.choose(QStringLiteral("MenuWindowClose"));
    EXPECT_TRUE(application.quitting());
    EXPECT_FALSE(app().wMain);
    EXPECT_FALSE(app().fRun);
}

}  // namespace
}  // namespace cvn::testing
