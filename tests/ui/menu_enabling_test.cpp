/*
 * Checks which menu items are enabled, marked or renamed for a given front window, run caption,
 * application state, text selection and clipboard. A pass has two steps in a fixed order:
 * autoEnable() sets the starting state, then enableMenuItems() adjusts it from the open windows
 * and the application's flags. The Edit items have a step of their own, enableEditItems(), which
 * turns items on but not off. Expected results are written as one line of item names in bar order.
 */
#include "test_platform.h"
#include "ui/menu/menu_enabling.h"

#include <gtest/gtest.h>

#include <functional>

namespace cvn::testing {
namespace {

// The front window stands first in each list, and the order matters: FileRun and the Edit items
// depend on which window is in front.
const OpenWindows kMain = {{QStringLiteral("Corvane"), false}};
const OpenWindows kPrefsFront = {{QStringLiteral("Preferences"), false}, {QStringLiteral("Corvane"), false}};
const OpenWindows kHintsFront = {{QStringLiteral("Hints"), false}, {QStringLiteral("Corvane"), false}};
const OpenWindows kRoutingsFront = {{QStringLiteral("Routings"), false}, {QStringLiteral("Corvane"), false}};
const OpenWindows kAboutFront = {{QStringLiteral("About Corvane"), false}, {QStringLiteral("Corvane"), false}};

// The items of the App, File, Edit and Help menus that are enabled, in bar order.
QString enabledItems(const MenuCvn& bar) {
    QStringList on;
    for (const MenuItem& menu : bar.menus) {
        if (menu.name == QStringLiteral("MenuWindow")) continue;
        for (const MenuItem& item : menu.items) {
            // mid(4) cuts the leading "Menu", so MenuFileOpen is listed as FileOpen.
            if (!item.isSeparator() && item.enabled) on << item.name.mid(4);
        }
    }
    return on.join(u' ');
}

class MenuEnabling : public ::testing::Test {
protected:
    MenuEnabling() {
        // The scenario must not be a random one here, since that would switch FileRandom on. The
        // bar is arranged before the first pass, so the App items come first in the expected
        // texts.
        app.pScenario = QStringLiteral("Switzerland");
        bar.App11Menuitems();
    }

    void pass(const OpenWindows& windows, const QString& runCaption = QStringLiteral("Run"),
              const TextSelection* target = nullptr, bool clipboardHasText = false) {
        // Without this reset, Edit items enabled by an earlier pass would stay on.
        bar.autoEnable();
        enableMenuItems(bar, app, windows, runCaption, target, clipboardHasText);
    }

    // The reference below binds to t.app, so t must be declared first: members are initialised in
    // the order of their declaration.
    TestApp t;
    Corvane& app = t.app;
    MenuCvn bar;
};

TEST_F(MenuEnabling, ItemsFollowTheFrontWindowAndTheRunState) {
    struct Case {
        const char* what;
        OpenWindows windows;
        const char* runCaption;
        std::function<void(Corvane&)> state;
        const char* enabled;
    };
    const auto idle = [](Corvane&) {};
    const auto running = [](Corvane& app) { app.fRun = true; };
    const Case cases[] = {
        {"main window, ready to run", kMain, "Run", idle,
         "AppAbout AppPrefs AppQuit FileOpen FileRun FileImport FileExport HelpHints HelpFeedback"},
        {"main window after a stop", kMain, "Re-Run", idle,
         "AppAbout AppPrefs AppQuit FileOpen FileImport FileExport HelpHints HelpFeedback"},
        {"random scenario stopped", kMain, "Another Run",
         [](Corvane& app) { app.pScenario = QStringLiteral("Random"); },
         "AppAbout AppPrefs AppQuit FileOpen FileImport FileExport FileRandom HelpHints HelpFeedback"},
        {"running", kMain, "Break", running, "AppAbout AppPrefs AppQuit FileExport HelpHints HelpFeedback"},
        {"paused", kMain, "Continue", [](Corvane& app) { app.fBreak = true; },
         "AppAbout AppPrefs AppQuit FileOpen FileImport FileExport HelpHints HelpFeedback"},
        {"random scenario running", kMain, "Break",
         [](Corvane& app) {
             app.fRun = true;
             // A random scenario keeps FileRandom on during a run, while FileOpen, FileRun and
             // FileImport are off as in the plain running case.
             app.pScenario = QStringLiteral("Random");
         },
         "AppAbout AppPrefs AppQuit FileExport FileRandom HelpHints HelpFeedback"},
        {"random scenario just imported", kMain, "Run",
         [](Corvane& app) {
             app.pScenario = QStringLiteral("Random");
             // With fImp set, the name Random no longer enables FileRandom.
             app.fImp = true;
         },
         "AppAbout AppPrefs AppQuit FileOpen FileRun FileImport FileExport HelpHints HelpFeedback"},
        {"exported random scenario, name typed in other letters", kMain, "Run",
         [](Corvane& app) { app.pScenario = QStringLiteral("random 2026-12-17.txt"); },
         "AppAbout AppPrefs AppQuit FileOpen FileRun FileImport FileExport FileRandom HelpHints HelpFeedback"},
        {"hints window in front", kHintsFront, "Run", idle,
         "AppAbout AppPrefs AppQuit FileOpen FileImport FileExport HelpHints HelpFeedback"},
        {"routings window in front", kRoutingsFront, "Run", idle,
         "AppAbout AppPrefs AppQuit FileOpen FileImport FileExport HelpHints HelpFeedback"},
        {"about window open", kAboutFront, "Run", [](Corvane& app) { app.wAbout = true; },
         "AppPrefs AppQuit FileOpen FileImport FileExport HelpHints HelpFeedback"},
        {"preferences window open", kPrefsFront, "Run", [](Corvane& app) { app.wPrefs = true; },
         "AppAbout AppQuit FileOpen FileSave FileImport FileExport HelpHints HelpFeedback"},
        {"preferences window open behind the main window", kMain, "Run", [](Corvane& app) { app.wPrefs = true; },
         "AppAbout AppQuit FileOpen FileSave FileRun FileImport FileExport HelpHints HelpFeedback"},
        {"a newer version is published", kMain, "Break",
         [](Corvane& app) {
             app.fRun = true;
             app.fNewVers = true;
         },
         "AppAbout AppPrefs AppQuit FileExport HelpHints HelpUpgrade HelpFeedback"},
        {"administrator mode", kMain, "Run", [](Corvane& app) { app.fAdmin = true; },
         "AppAbout AppPrefs AppQuit FileOpen FileRun FileImport FileExport HelpHints HelpFeedback HelpDebug"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The state functions set flags and do not clear them, so each case needs an application
        // of its own. The bar is shared, and autoEnable() resets it.
        TestApp fresh;
        fresh.app.pScenario = QStringLiteral("Switzerland");
        c.state(fresh.app);
        bar.autoEnable();
        // The clipboard holds text, yet no case expects an Edit item: without a target there is
        // nothing to paste into, even with Preferences in front.
        enableMenuItems(bar, fresh.app, c.windows, QString::fromLatin1(c.runCaption), nullptr, true);
        EXPECT_EQ(enabledItems(bar), QString::fromLatin1(c.enabled));
        // Exit comes from the arrangement and must survive the pass. Delete is set by the pass
        // itself and replaces Clear.
        EXPECT_EQ(bar.item(QStringLiteral("MenuAppQuit")).caption, QStringLiteral("Exit"));
        EXPECT_EQ(bar.item(QStringLiteral("MenuEditClear")).caption, QStringLiteral("Delete"));
    }
}

TEST_F(MenuEnabling, DebugIsMarkedOnlyInAdministratorMode) {
    app.pDebug = true;
    pass(kMain);
    // pDebug alone is not enough: the mark needs fAdmin as well, which also enables the item.
    EXPECT_FALSE(bar.item(QStringLiteral("MenuHelpDebug")).enabled);
    EXPECT_FALSE(bar.item(QStringLiteral("MenuHelpDebug")).checked);
    app.fAdmin = true;
    pass(kMain);
    EXPECT_TRUE(bar.item(QStringLiteral("MenuHelpDebug")).checked);
    app.pDebug = false;
    pass(kMain);
    EXPECT_FALSE(bar.item(QStringLiteral("MenuHelpDebug")).checked);
}

TEST_F(MenuEnabling, WithNoWindowOpenNothingChanges) {
    bar.autoEnable();
    bar.item(QStringLiteral("MenuFileOpen")).enabled = false;
    const MenuCvn before = bar;
    app.fRun = true;
    // With an empty window list the pass leaves the bar as it was, the caption Clear included, and
    // adds nothing to wintab.
    enableMenuItems(bar, app, {}, QStringLiteral("Run"), nullptr, true);
    EXPECT_TRUE(bar == before);
    EXPECT_EQ(bar.item(QStringLiteral("MenuEditClear")).caption, QStringLiteral("Clear"));
    EXPECT_EQ(app.wintab.count(), 0);
}

TEST_F(MenuEnabling, EditItemsFollowTheTargetsTextSelectionAndTheClipboard) {
    struct Case {
        const char* what;
        TextSelection target;
        bool clipboard;
        const char* enabled;
    };
    // A target is a text, the start of its selection and the length: {"1000", 1, 2} selects the
    // two middle digits, {"1000", 0, 4} selects everything. Cut and Copy need a selection, Paste
    // needs clipboard text, Clear needs a text that is not empty, and Select All needs one not yet
    // wholly selected.
    const Case cases[] = {
        {"empty text", {QString(), 0, 0}, true, "EditPaste"},
        {"empty text, empty clipboard", {QString(), 0, 0}, false, ""},
        {"insertion point only", {QStringLiteral("30"), 1, 0}, true, "EditPaste EditClear EditAll"},
        {"insertion point, empty clipboard", {QStringLiteral("30"), 2, 0}, false, "EditClear EditAll"},
        {"part selected", {QStringLiteral("1000"), 1, 2}, true, "EditCut EditCopy EditPaste EditClear EditAll"},
        {"all selected", {QStringLiteral("1000"), 0, 4}, true, "EditCut EditCopy EditPaste EditClear"},
        {"all selected, empty clipboard", {QStringLiteral("1000"), 0, 4}, false, "EditCut EditCopy EditClear"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        pass(kPrefsFront, QStringLiteral("Run"), &c.target, c.clipboard);
        QStringList edit;
        for (const QString& item : enabledItems(bar).split(u' ')) {
            if (item.startsWith(QStringLiteral("Edit"))) edit << item;
        }
        EXPECT_EQ(edit.join(u' '), QString::fromLatin1(c.enabled));
    }
    // The same target with another window in front enables none of them.
    const TextSelection part{QStringLiteral("1000"), 1, 2};
    // This selection and clipboard would enable all five items with Preferences in front, so here
    // the front window alone rules them out.
    for (const OpenWindows& windows : {kMain, kHintsFront, kRoutingsFront}) {
        pass(windows, QStringLiteral("Run"), &part, true);
        EXPECT_FALSE(enabledItems(bar).contains(QStringLiteral("Edit")));
    }
    // Undo and Redo never come on.
    EXPECT_FALSE(bar.item(QStringLiteral("MenuEditUndo")).enabled);
    EXPECT_FALSE(bar.item(QStringLiteral("MenuEditRedo")).enabled);
}

TEST_F(MenuEnabling, TheEditStepOnlyEverEnables) {
    bar.autoEnable();
    for (const char* name : {"MenuEditCut", "MenuEditCopy", "MenuEditPaste", "MenuEditClear", "MenuEditAll"}) {
        bar.item(QString::fromLatin1(name)).enabled = true;
    }
    const TextSelection empty;
    // Neither an empty text nor a missing target switches off what is on. Turning these items off
    // is left to autoEnable(), which pass() therefore calls first.
    enableEditItems(bar, &empty, false);
    enableEditItems(bar, nullptr, false);
    for (const char* name : {"MenuEditCut", "MenuEditCopy", "MenuEditPaste", "MenuEditClear", "MenuEditAll"}) {
        EXPECT_TRUE(bar.item(QString::fromLatin1(name)).enabled) << name;
    }
}

}  // namespace
}  // namespace cvn::testing
