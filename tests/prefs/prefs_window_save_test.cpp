/*
 * Drives Save in the preferences window from the user's edits to the state the program holds
 * afterwards. A test builds a PrefsWindowRun on one scenario, opens the window, edits through its
 * handlers or straight into a list, saves, and then reads the Corvane members. A refused Save
 * leaves tables and settings as they were and points at the fault; an accepted one closes the
 * window and starts the scenario again. The flag fCellChange links the later tests: while it is
 * set, a start keeps the edited tables, and an import clears it.
 */
#include "prefs_window_support.h"

#include <QFile>

#include <functional>

namespace cvn::testing {
namespace {

// Every scenario as it loads passes the check of Save unedited.
TEST(PrefsWindowSave, EveryBuiltInScenarioPassesUnedited) {
    for (const char* scenario :
         {"Switzerland", "Fan", "Crossing", "Box", "Star", "Opposite", "Formation", "Random", "Test"}) {
        SCOPED_TRACE(scenario);
        PrefsWindowRun r(scenario);
        r.open();
        r.t.platform.boxes.clear();  // the random scenario's notice
        // The check is called by itself, so a pass shows in its return value as well as in the
        // absence of a beep or box.
        EXPECT_TRUE(r.app.PrefsCheck());
        EXPECT_EQ(r.t.platform.beeps, 0);
        EXPECT_TRUE(r.t.platform.boxes.empty());
    }
}

// What Save refuses, and where it takes the user: the tab, and the field or
// cell at fault. Nothing is taken and the window stays open.
TEST(PrefsWindowSave, RefusesWithTheTabAndCellSelected) {
    // A spoil runs on a freshly opened window and should leave one reportable fault. The field
    // member picks the branch of the expectations below: with a field name, row and column stay at
    // -1 and are not looked at; with nullptr they name the cell that Save must open.
    struct Case {
        const char* what;
        std::function<void(PrefsWindowRun&)> spoil;
        qint64 tab;
        const char* field;  // the field at fault, or nullptr for a cell
        qint64 row, column;
        const char* notice;  // nullptr: no notice
    };
    const Case cases[] = {
        {"turn-off below 5", [](PrefsWindowRun& r) { r.typeField(Field::Turn, "3"); }, Corvane::kTabAsas,
         "FieldTurn", -1, -1, "Sorry - turn-off less then 5\u00b0! "},
        {"only the first field fails",
         [](PrefsWindowRun& r) {
             // Both values are out of range, 3 against a minimum of 5 and 0 against a minimum of
             // 1. The expected notice is the one for the speed, so the speed is tested before the
             // turn-off and the first failure ends the check.
             r.typeField(Field::Turn, "3");
             r.typeField(Field::Speed, "0");
         },
         Corvane::kTabScenarios, "FieldSpeed", -1, -1, "Sorry - speed is less than 1! "},
        {"speed against the look-ahead typed with it",
         [](PrefsWindowRun& r) {
             // Each value is in range alone, and 100 would pass against the default look-ahead of
             // 10 minutes. Together they fail: two cycles fly 200 s, but 2 minutes are only 120 s.
             // The refusal shows that Save compares the two typed values.
             r.typeField(Field::Speed, "100");
             r.typeField(Field::Ahead, "2");
         },
         Corvane::kTabScenarios, "FieldSpeed", -1, -1,
         "Sorry - interval distance with this speed is more than half of hotzone ahead distance! "},
        {"a look-ahead out of range is its own fault",
         [](PrefsWindowRun& r) { r.typeField(Field::Ahead, "0"); }, Corvane::kTabAsas, "FieldAhead", -1, -1,
         "Sorry - hotzone ahead less than 1 min! "},
        {"a refused type on a tab not shown",
         [](PrefsWindowRun& r) {
             r.selectTab(kAircraft);
             // setCell writes into the list without the editor, so no check on leaving the cell
             // sees the value and Save is the first to meet it. Save also has to switch back from
             // Flights to Aircraft.
             r.list(kAircraft).setCell(2, 1, QStringLiteral("S34"));
             r.selectTab(kFlights);
         },
         kAircraft, nullptr, 2, 1, nullptr},
        {"a type code ending in a blank",
         [](PrefsWindowRun& r) { r.list(kAircraft).setCell(2, 1, QStringLiteral("S34 ")); }, kAircraft, nullptr, 2, 1,
         nullptr},
        {"an aerodrome code with a blank inside",
         [](PrefsWindowRun& r) { r.list(kAerodromes).setCell(3, 1, QStringLiteral("LS B")); }, kAerodromes, nullptr,
         3, 1, nullptr},
        {"a mark left by an earlier refusal",
         [](PrefsWindowRun& r) {
             // The refusal on leaving the first cell puts a mark there. The valid edit of another
             // cell afterwards must not hide it: Save still stops at row 3, column 2.
             r.selectTab(kNavaids);
             r.edit(3, 2, "4799N");
             r.edit(1, 1, "FRX");
         },
         kNavaids, nullptr, 3, 2, nullptr},
        {"a new row left empty",
         [](PrefsWindowRun& r) {
             // The new row lands behind the four existing aerodromes, at index 4, and its empty
             // name in column 1 is the first fault found.
             r.selectTab(kAerodromes);
             r.app.PrefsPushNew_Action();
         },
         kAerodromes, nullptr, 4, 1, nullptr},
        {"a flight whose aircraft type was deleted",
         [](PrefsWindowRun& r) {
             // The aircraft list itself stays valid after the deletion. The fault appears only
             // when a flight's type in column 2 is looked up there, so Save shows the Flights tab.
             r.selectTab(kAircraft);
             r.app.PrefsListbox_CellClick(kAircraft, r.rowNamed(kAircraft, "PA34"), 1);
             r.app.PrefsPushDelete_Action();
         },
         kFlights, nullptr, 0, 2, nullptr},
        {"a flight whose origin was renamed",
         [](PrefsWindowRun& r) {
             // Renaming an aerodrome is not carried over to the flights, so the origin in column 3
             // of flight 0 names a code that no longer exists.
             r.selectTab(kAerodromes);
             r.edit(1, 1, "LFSX");
         },
         kFlights, nullptr, 0, 3, nullptr},
        {"an origin below 0 ft",
         [](PrefsWindowRun& r) {
             r.selectTab(kAerodromes);
             r.edit(2, 4, "-10");
         },
         kFlights, nullptr, 0, 4, nullptr},
        {"two flights of one name",
         [](PrefsWindowRun& r) {
             r.selectTab(kFlights);
             // The name is written into row 4, yet the mark belongs on row 1, the earlier flight
             // of the pair.
             r.list(kFlights).setCell(4, 1, QStringLiteral("HB-LEU"));
         },
         kFlights, nullptr, 1, 1, nullptr},
        {"origin equal to the destination",
         [](PrefsWindowRun& r) {
             r.selectTab(kFlights);
             // Here the destination is what changes, but the origin in column 3 of the same row
             // gets the mark.
             r.list(kFlights).setCell(3, 4, QStringLiteral("LSZB"));
         },
         kFlights, nullptr, 3, 3, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        PrefsWindowRun r;
        Corvane& app = r.app;
        r.open();
        c.spoil(r);
        // Spoiling a cell can itself beep or open the editor. Clearing these traces makes sure
        // that what is found afterwards comes from Save.
        r.t.platform.boxes.clear();
        r.t.platform.beeps = 0;
        app.prefsWin.editTab = -1;
        // A restart would change epoch, so an equal value after Save proves that the scenario was
        // not started again.
        const qint64 restarts = app.epoch;

        app.PrefsPushSave_Action();

        EXPECT_TRUE(app.wPrefs);
        EXPECT_EQ(app.epoch, restarts);
        // These are values of the untouched scenario and the defaults. Some spoils alter just
        // these in the window, such as the turn-off typed as 3 or LFSB renamed to LFSX, so a
        // partial Save would show here.
        EXPECT_EQ(app.flightname.count(), 6);
        EXPECT_EQ(app.pTurn, 30);
        EXPECT_EQ(app.adname[1], "LFSB");
        EXPECT_GE(r.t.platform.beeps, 1);
        EXPECT_EQ(app.prefsWin.TabPrefs, c.tab);
        if (c.field != nullptr) {
            EXPECT_EQ(app.prefsWin.focusField, c.field);
            EXPECT_EQ(app.fld, c.field);
            EXPECT_EQ(app.prefsWin.editTab, -1);
        } else {
            // For a cell, the editor opens on it, the selection follows, and the text is replaced
            // by the mark. Save stays disabled while the fault stands.
            r.expectEditorOn(c.tab, c.row, c.column);
            EXPECT_EQ(app.listtab, c.tab);
            EXPECT_EQ(app.listrow, c.row);
            EXPECT_EQ(app.listcol, c.column);
            EXPECT_EQ(r.list(c.tab).cell(c.row, c.column), "?");
            EXPECT_FALSE(app.prefsWin.PushSaveEnabled);
        }
        if (c.notice != nullptr) {
            EXPECT_EQ(r.t.platform.boxTexts(), std::vector<QString>{QString::fromUtf8(c.notice)});
        } else {
            EXPECT_TRUE(r.t.platform.boxes.empty());
        }
    }
}

// The look-ahead is held against the speed that will be saved, not the
// running one.
TEST(PrefsWindowSave, SpeedAndLookAheadAreHeldAgainstEachOther) {
    PrefsWindowRun r;
    Corvane& app = r.app;
    // Against the running 300, a look-ahead of 2 minutes would fail, as two cycles fly 600 s.
    // Against the typed 60 they fly 120 s, exactly 2 minutes, and equality passes.
    app.simspeed = 300;
    r.open();
    r.typeField(Field::Speed, "60");
    r.typeField(Field::Ahead, "2");
    app.PrefsPushSave_Action();
    EXPECT_FALSE(app.wPrefs);
    EXPECT_EQ(app.pAhead, 2);
    EXPECT_EQ(app.simspeed, 60);
    EXPECT_TRUE(r.t.platform.boxes.empty());
}

// Save takes the settings and the edited tables, and the scenario starts
// again with them and runs to its end.
TEST(PrefsWindowSave, TakesTheEditsAndRestartsWithThem) {
    PrefsWindowRun r;
    Corvane& app = r.app;
    // With the scenario running, open() sets fBreak first. Save has to clear both flags, which is
    // checked further down.
    app.fRun = true;
    r.open();
    r.selectTab(Corvane::kTabAsas);
    // The fraction is accepted but cut off on saving: 45.7 becomes 45.
    r.typeField(Field::Turn, "45.7");
    r.typeField(Field::Lvlch, "500");
    app.PrefsPopup_Change(Corvane::PrefsPopup::Rules, 2);
    app.PrefsPopup_Change(Corvane::PrefsPopup::Order, 0);
    r.selectTab(Corvane::kTabScenarios);
    r.typeField(Field::Speed, "30");

    // A slower A320, a new aerodrome and a new flight to it, one flight less.
    r.selectTab(kAircraft);
    r.edit(r.rowNamed(kAircraft, "A320"), 3, "400");
    r.selectTab(kAerodromes);
    app.PrefsPushNew_Action();
    // Pairs of column and text for the new row 4. The code is typed in small letters and must
    // arrive as LSME.
    const std::pair<qint64, const char*> aerodrome[] = {{1, "lsme"}, {2, "4701.0N"}, {3, "00817.0E"}, {4, "1490"}};
    for (const auto& [column, text] : aerodrome) r.edit(4, column, text);
    r.selectTab(kFlights);
    // Deleting row 2 of six moves the later flights up by one, so F-SENE takes index 2 and the new
    // flight gets index 5.
    app.PrefsListbox_CellClick(kFlights, 2, 0);
    app.PrefsPushDelete_Action();
    app.PrefsPushNew_Action();
    const std::pair<qint64, const char*> flight[] = {{1, "hb-new"}, {2, "a320"}, {3, "LSGG"}, {4, "lsme"},
                                                     {5, "3:00"},   {6, "9000"}, {7, ""},     {8, ""}};
    for (const auto& [column, text] : flight) r.edit(5, column, text);
    // Two parts are read as minutes and seconds, not hours and minutes: 3:00 gives 180 s in
    // flightstd.
    ASSERT_EQ(r.list(kFlights).cell(5, 5), "00:03:00");

    app.PrefsPushSave_Action();

    EXPECT_FALSE(app.wPrefs);
    EXPECT_TRUE(app.prefsWin.closeRequested);
    EXPECT_EQ(app.pPanel, kFlights);
    EXPECT_EQ(app.pTurn, 45);
    EXPECT_EQ(app.pLvlch, 500);
    EXPECT_EQ(app.pRule, 2);
    EXPECT_EQ(app.pOrder, 0);
    EXPECT_EQ(app.pSpeed, 30);
    EXPECT_EQ(app.simspeed, 30);
    EXPECT_EQ(app.pScenario, "Switzerland");
    // The scenario stands at its start, not running, with the edited tables.
    EXPECT_FALSE(app.fRun);
    EXPECT_FALSE(app.fBreak);
    EXPECT_EQ(app.tmr, 0);
    EXPECT_TRUE(app.fCellChange);
    ASSERT_EQ(app.adname.count(), 5);
    EXPECT_EQ(app.adname[4], "LSME");
    EXPECT_EQ(app.adalt[4], 1490);
    ASSERT_EQ(app.flightname.count(), 6);
    EXPECT_EQ(app.flightname[2], "F-SENE");  // LX123B is gone
    EXPECT_EQ(app.flightname[5], "HB-NEW");
    EXPECT_EQ(app.flightorig[5], "LSGG");
    EXPECT_EQ(app.flightdest[5], "LSME");
    EXPECT_EQ(app.flightstd[5], 180);
    EXPECT_EQ(app.flightcrzalt[5], 9000);
    EXPECT_EQ(app.flightcrzspd[5], 400);  // the performance of the edited type
    EXPECT_EQ(app.flightcrzspd[4], 400);  // LX789W, an A320 as well
    // The per-flight run state must match the edited flight table, or the ticks below would index
    // past it.
    EXPECT_EQ(app.flightphase.count(), 6);
    EXPECT_EQ(app.routectr.count(), 6);

    // The restarted scenario runs to its end with the new flight.
    app.fRun = true;
    // The limit of 5000 ticks keeps a scenario that never finishes from hanging the test; fRun
    // would then still be true and the next check fail.
    for (int tick = 0; tick < 5000 && app.fRun; ++tick) app.TimerSim_Action();
    EXPECT_FALSE(app.fRun);
    for (qint64 f = 0; f < app.flightname.count(); ++f) EXPECT_EQ(app.flightphase[f], "landed") << f;

    // A later start keeps the edited scenario too.
    app.App10Start();
    EXPECT_EQ(app.flightname[5], "HB-NEW");
}

// The edited scenario stays for every later start, without the turn
// waypoints that a run added to its navaids.
TEST(PrefsWindowSave, LaterStartsKeepTheEditsButNotTheRunsWaypoints) {
    PrefsWindowRun r("Box");
    Corvane& app = r.app;
    r.open();
    r.selectTab(kFlights);
    r.edit(0, 1, "EDIT1");
    app.PrefsPushSave_Action();
    ASSERT_EQ(app.flightname[0], "EDIT1");
    // Counted after the restart but before any tick, so the number holds no generated waypoint.
    const qint64 navaids = app.navid.count();

    app.fRun = true;
    bool generated = false;
    for (int tick = 0; tick < 400 && !generated; ++tick) {
        app.TimerSim_Action();
        // ubound() is the last valid index, hence the comparison with <=.
        for (qint64 i = 0; i <= app.navgenerated.ubound(); ++i) generated = generated || app.navgenerated[i];
    }
    ASSERT_TRUE(generated) << "Box made no turn waypoint";
    app.App10Start();
    EXPECT_EQ(app.flightname[0], "EDIT1");
    EXPECT_EQ(app.navid.count(), navaids);
    for (qint64 i = 0; i <= app.navgenerated.ubound(); ++i) EXPECT_FALSE(app.navgenerated[i]);
}

// An imported scenario is loaded, not the edited one before it.
TEST(PrefsWindowSave, AnImportReplacesTheEditedScenario) {
    PrefsWindowRun other("Fan");
    const QString file = other.t.platform.desktopFolder() + QStringLiteral("/Fan export.txt");
    // The answer must be queued before the export, which asks for a file name through the dialog.
    other.t.platform.saveDialogAnswers.push_back(file);
    other.app.App80Export();
    ASSERT_TRUE(QFile::exists(file));

    PrefsWindowRun r;
    r.open();
    r.selectTab(kFlights);
    r.edit(0, 1, "EDIT1");
    // This Save sets the state the import has to override; without it, the cleared fCellChange
    // below would prove nothing.
    r.app.PrefsPushSave_Action();
    ASSERT_EQ(r.app.flightname[0], "EDIT1");
    r.t.platform.openDialogAnswers.push_back(file);
    r.app.App81Import();
    EXPECT_TRUE(r.app.fImp);
    EXPECT_FALSE(r.app.fCellChange);
    ASSERT_EQ(r.app.flightname.count(), other.app.flightname.count());
    EXPECT_EQ(r.app.flightname[0], other.app.flightname[0]);
}

// A deletion alone is an edit that Save keeps, also after a tab switch.
TEST(PrefsWindowSave, ADeletionAloneIsKept) {
    PrefsWindowRun r;
    Corvane& app = r.app;
    r.open();
    r.selectTab(kNavaids);
    // No cell is typed into, so the deletion alone must count as a table edit, even once another
    // tab is shown.
    app.PrefsListbox_CellClick(kNavaids, 0, 0);
    app.PrefsPushDelete_Action();
    r.selectTab(Corvane::kTabGeneral);
    app.PrefsPushSave_Action();
    EXPECT_FALSE(app.wPrefs);
    ASSERT_EQ(app.navid.count(), 5);
    EXPECT_EQ(app.navid[0], "FRI");
}

// With the lists untouched, Save restarts the scenario chosen in the window.
TEST(PrefsWindowSave, WithoutTableEditsTheChosenScenarioLoads) {
    PrefsWindowRun r;
    Corvane& app = r.app;
    r.open();
    // indexOf gives -1 for a missing name, and the assertion stops the test before that is used as
    // a row.
    const qint64 fan = app.prefsWin.PopupScenarios.rows.indexOf(QStringLiteral("Fan"));
    ASSERT_GE(fan, 0);
    app.PrefsPopup_Change(Corvane::PrefsPopup::Scenarios, fan);
    app.PrefsPushSave_Action();
    EXPECT_EQ(app.pScenario, "Fan");
    EXPECT_EQ(app.selectedSceneText(), "Fan");
    EXPECT_FALSE(app.fCellChange);
    // A different first flight shows that the tables were loaded again, not just the scenario's
    // name changed.
    EXPECT_NE(app.flightname[0], "HB-LEL");
}

// The usage log hears of the update option only from the Save button, and
// only when the Save changes the option.
TEST(PrefsWindowSave, UsageLogStepOnlyWhenTheOptionChanges) {
    // Since pUpgrade starts as false, tick serves both as the action and as the expected value
    // after Save. The third case changes the option too, but through the menu, so logOK stays
    // empty.
    struct Case {
        const char* what;
        bool fromMenu;
        bool tick;
        const char* logOK;
    };
    for (const Case& c : {Case{"option switched on", false, true, "X"}, Case{"untouched", false, false, ""},
                          Case{"File menu's Save", true, true, ""}}) {
        SCOPED_TRACE(c.what);
        PrefsWindowRun r;
        Corvane& app = r.app;
        app.pUpgrade = false;
        app.logOK.clear();
        r.open();
        if (c.tick) app.PrefsCheckUpdate_Action(true);
        if (c.fromMenu) {
            app.PrefsMenuFileSave_Action();
        } else {
            app.PrefsPushSave_Action();
        }
        EXPECT_FALSE(app.wPrefs);
        EXPECT_EQ(app.pUpgrade, c.tick);
        EXPECT_EQ(app.logOK, c.logOK);
    }
}

// PrefsSave is called without the check before it, so it meets marks that a normal Save would
// refuse. The row named with the mark is left out, which turns six navaids into five and moves SPR
// to index 1. A mark in a number cell reads as 0, and 250.7 is cut to 250.
TEST(PrefsWindowSave, TakeBackSkipsRowsNamedWithTheMark) {
    PrefsWindowRun r;
    Corvane& app = r.app;
    r.open();
    r.list(kNavaids).setCell(1, 1, QStringLiteral("?"));
    r.list(kNavaids).setCell(2, 3, QStringLiteral("?"));
    r.list(kAircraft).setCell(0, 2, QStringLiteral("250.7"));
    app.PrefsSave();
    ASSERT_EQ(app.navid.count(), 5);
    EXPECT_EQ(app.navid[1], "SPR");
    EXPECT_EQ(app.navlong[1], 0.0);
    EXPECT_EQ(app.acclbspd[0], 250);
    // Taking the lists back leaves the run state empty; the start that follows a normal Save fills
    // it again.
    EXPECT_EQ(app.flightphase.count(), 0);
}

}  // namespace
}  // namespace cvn::testing
