#include "prefs_window_support.h"

#include <functional>

namespace cvn::testing {
namespace {

struct Buttons {
    bool newOn, deleteOn, saveOn;
};

Buttons buttonsOf(const Corvane& app) {
    return {app.prefsWin.PushNewEnabled, app.prefsWin.PushDeleteEnabled, app.prefsWin.PushSaveEnabled};
}

void expectButtons(const Corvane& app, Buttons expected) {
    const Buttons shown = buttonsOf(app);
    EXPECT_EQ(shown.newOn, expected.newOn) << "New";
    EXPECT_EQ(shown.deleteOn, expected.deleteOn) << "Delete";
    EXPECT_EQ(shown.saveOn, expected.saveOn) << "Save";
}

// Save after an edit and after the menu-enabling pass that follows it: only
// edits of the lists keep it on through the pass.
TEST(PrefsWindowButtons, ThePassKeepsSaveOnlyForEditsOfTheLists) {
    struct Case {
        const char* what;
        std::function<void(PrefsWindowRun&)> edit;
        bool saveAfterEdit;
        bool saveAfterPass;
    };
    const Case cases[] = {
        {"a settings field typed into", [](PrefsWindowRun& r) { r.typeField(Field::Turn, "45"); }, true, false},
        {"the speed field typed into", [](PrefsWindowRun& r) { r.typeField(Field::Speed, "90"); }, true, false},
        {"another rule chosen",
         [](PrefsWindowRun& r) { r.app.PrefsPopup_Change(Corvane::PrefsPopup::Rules, 2); }, true, false},
        {"another scenario chosen",
         [](PrefsWindowRun& r) { r.app.PrefsPopup_Change(Corvane::PrefsPopup::Scenarios, 1); }, true, false},
        {"the update box cleared", [](PrefsWindowRun& r) { r.app.PrefsCheckUpdate_Action(false); }, false, false},
        {"a cell typed into",
         [](PrefsWindowRun& r) {
             r.selectTab(kAerodromes);
             r.edit(1, 4, "900");
         },
         true, true},
        {"a row added", [](PrefsWindowRun& r) {
             r.selectTab(kNavaids);
             r.app.PrefsPushNew_Action();
         },
         true, true},
        {"a row deleted", [](PrefsWindowRun& r) {
             r.selectTab(kAircraft);
             r.app.PrefsListbox_CellClick(kAircraft, 2, 0);
             r.t.platform.boxAnswers = {kButtonOk};
             r.app.PrefsPushDelete_Action();
         },
         false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        PrefsWindowRun r;
        r.open();
        ASSERT_FALSE(r.app.prefsWin.PushSaveEnabled);
        c.edit(r);
        EXPECT_EQ(r.app.prefsWin.PushSaveEnabled, c.saveAfterEdit);
        r.app.PrefsEnableButtons();
        EXPECT_EQ(r.app.prefsWin.PushSaveEnabled, c.saveAfterPass);
    }
}

// The fill leaves the buttons as a new window has them, whichever tab it
// shows: only the handlers and the menu-enabling pass switch them.
TEST(PrefsWindowButtons, TheFillSwitchesNoButton) {
    for (qint64 remembered = Corvane::kTabGeneral; remembered <= Corvane::kTabRestrictions; ++remembered) {
        SCOPED_TRACE(remembered);
        PrefsWindowRun r;
        r.app.pPanel = remembered;
        r.open();
        expectButtons(r.app, {false, false, false});
    }
}

// List edits that a close keeps show again when the window reopens, and
// Save with them; edits taken or dropped since leave Save off.
TEST(PrefsWindowButtons, AReopenedWindowOffersToSaveTheListEditsItShowsAgain) {
    using Step = std::function<void(PrefsWindowRun&)>;
    const Step nothing = [](PrefsWindowRun&) {};
    const Step typeField = [](PrefsWindowRun& r) { r.typeField(Field::Turn, "45"); };
    const Step typeCell = [](PrefsWindowRun& r) {
        r.selectTab(kAerodromes);
        r.edit(1, 4, "900");
    };
    const Step addRow = [](PrefsWindowRun& r) {
        r.selectTab(kNavaids);
        r.app.PrefsPushNew_Action();
    };
    const Step cancel = [](PrefsWindowRun& r) { r.app.PrefsPushCancel_Action(); };
    const Step save = [](PrefsWindowRun& r) { r.app.PrefsPushSave_Action(); };
    const Step resetThenCancel = [](PrefsWindowRun& r) {
        r.app.PrefsPushReset_Action();
        r.app.PrefsPushCancel_Action();
    };
    const Step cancelThenRestart = [](PrefsWindowRun& r) {
        r.app.PrefsPushCancel_Action();
        r.app.App10Start();
    };
    struct Case {
        const char* what;
        Step edit;
        Step close;
        bool saveOn;
    };
    const Case cases[] = {
        {"nothing edited, then Cancel", nothing, cancel, false},
        {"a field typed into, then Cancel", typeField, cancel, false},
        {"a cell typed into, then Cancel", typeCell, cancel, true},
        {"a row added, then Cancel", addRow, cancel, true},
        {"a cell typed into, then Save", typeCell, save, false},
        {"a cell typed into, then Reset and Cancel", typeCell, resetThenCancel, false},
        {"a cell typed into, Cancel, then the scenario started again", typeCell, cancelThenRestart, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        PrefsWindowRun r;
        r.open();
        c.edit(r);
        c.close(r);
        ASSERT_FALSE(r.app.wPrefs);
        r.open();
        expectButtons(r.app, {false, false, c.saveOn});
    }
}

// Reset fills the open window again and leaves every button as it was.
TEST(PrefsWindowButtons, ResetLeavesEveryButtonAsItWas) {
    const Buttons states[] = {{true, false, false}, {false, true, true}, {true, true, false}, {false, false, true}};
    for (const Buttons& state : states) {
        SCOPED_TRACE(::testing::Message() << state.newOn << state.deleteOn << state.saveOn);
        PrefsWindowRun r;
        r.open();
        r.selectTab(kAircraft);
        r.app.PrefsListbox_CellClick(kAircraft, 1, 1);
        r.app.prefsWin.PushNewEnabled = state.newOn;
        r.app.prefsWin.PushDeleteEnabled = state.deleteOn;
        r.app.prefsWin.PushSaveEnabled = state.saveOn;
        r.app.PrefsPushReset_Action();
        expectButtons(r.app, state);
    }
}

// The update box leaves every button as it finds it, on or off.
TEST(PrefsWindowButtons, TheUpdateBoxTouchesNoButton) {
    PrefsWindowRun r;
    Corvane& app = r.app;
    r.open();
    for (const bool on : {false, true}) {
        SCOPED_TRACE(on);
        app.prefsWin.PushNewEnabled = on;
        app.prefsWin.PushDeleteEnabled = !on;
        app.prefsWin.PushSaveEnabled = on;
        app.PrefsCheckUpdate_Action(!app.prefsWin.CheckUpdate);
        expectButtons(app, {on, !on, on});
    }
}

// The pass turns New off only while the remembered tab is "Emergencies" or
// "Restrictions", whichever tab is shown.
TEST(PrefsWindowButtons, ThePassTurnsNewOffOnlyForTheRememberedTabsWithoutRows) {
    for (qint64 remembered = Corvane::kTabGeneral; remembered <= Corvane::kTabRestrictions; ++remembered) {
        PrefsWindowRun r;
        r.app.pPanel = remembered;
        r.open();
        const bool newOn = remembered != Corvane::kTabEmergencies && remembered != Corvane::kTabRestrictions;
        for (qint64 shown = Corvane::kTabGeneral; shown <= Corvane::kTabRestrictions; ++shown) {
            SCOPED_TRACE(::testing::Message() << "remembered " << remembered << ", shown " << shown);
            r.selectTab(shown);
            r.app.prefsWin.PushNewEnabled = !newOn;
            r.app.PrefsEnableButtons();
            EXPECT_EQ(r.app.prefsWin.PushNewEnabled, newOn);
        }
    }
}

// An accepted switch to any tab from "Aircraft" on, the two tabs of lists
// without rows included, turns New on and Delete off; a switch to the first
// three tabs leaves both as they are.
TEST(PrefsWindowButtons, ASwitchToATabFromAircraftOnTurnsNewOn) {
    for (qint64 tab = Corvane::kTabGeneral; tab <= Corvane::kTabRestrictions; ++tab) {
        SCOPED_TRACE(tab);
        PrefsWindowRun r;
        r.app.pPanel = tab == Corvane::kTabGeneral ? Corvane::kTabAsas : Corvane::kTabGeneral;
        r.open();
        r.app.prefsWin.PushNewEnabled = false;
        r.app.prefsWin.PushDeleteEnabled = true;
        r.selectTab(tab);
        const bool listTab = tab >= Corvane::kTabAircraft;
        EXPECT_EQ(r.app.prefsWin.PushNewEnabled, listTab);
        EXPECT_EQ(r.app.prefsWin.PushDeleteEnabled, !listTab);
    }
}

}  // namespace
}  // namespace cvn::testing
