/*
 * Checks what opening the preferences window shows, where it puts the window, and what opening and
 * closing do to the rest of the program. The tests set the application's variables first and call
 * open() after that, because the fill copies them into prefsWin at that moment. The expectations
 * then read prefsWin and the flags beside it. Later tests go on to close, move or save, to see
 * which state outlives the window.
 */
#include "prefs_window_support.h"

namespace cvn::testing {
namespace {

// The settings differ from one another so that a value landing in the wrong field shows up. The
// tab comes from pPanel, and listtab follows it, while listrow and listcol stay at -1 because no
// cell is being edited yet.
TEST(PrefsWindowFill, ShowsTheSettingsAndTheTables) {
    PrefsWindowRun r;
    Corvane& app = r.app;
    app.pTurn = 45;
    app.pLvlch = 700;
    app.pAhead = 8;
    app.pAside = 4;
    app.pRule = 2;
    app.pOrder = 0;
    app.pPanel = 4;
    app.pUpgrade = false;
    app.simspeed = 90;
    r.open();

    const Corvane::PrefsWindowData& w = app.prefsWin;
    EXPECT_TRUE(app.wPrefs);
    EXPECT_FALSE(app.fFill);
    EXPECT_EQ(w.TabPrefs, 4);
    EXPECT_EQ(app.listtab, 4);
    EXPECT_EQ(app.listrow, -1);
    EXPECT_EQ(app.listcol, -1);
    EXPECT_EQ(w.FieldTurn, "45");
    EXPECT_EQ(w.FieldLvlch, "700");
    EXPECT_EQ(w.FieldAhead, "8");
    EXPECT_EQ(w.FieldAside, "4");
    EXPECT_EQ(w.FieldSpeed, "90");
    // 90 simulated seconds split into one minute and a rest of 30 seconds, with the singular used
    // for the one minute.
    EXPECT_EQ(w.LabelSimSpeed, "times  (1 simulated second = 1 flight minute and 30 seconds)");
    EXPECT_FALSE(w.CheckUpdate);
    EXPECT_EQ(w.PopupRules.rows, QStringList({"First", "Both", "Smaller"}));
    EXPECT_EQ(w.PopupRules.index, 2);
    EXPECT_EQ(w.PopupOrder.rows, QStringList({"RLCD", "CDRL", "CRLD"}));
    EXPECT_EQ(w.PopupOrder.index, 0);
    ASSERT_EQ(w.PopupScenarios.rows.size(), app.popupSceneText.count());
    for (qint64 i = 0; i < app.popupSceneText.count(); ++i) EXPECT_EQ(w.PopupScenarios.rows[i], app.popupSceneText[i]);
    EXPECT_EQ(w.PopupScenarios.text(), "Switzerland");
    // The focus goes to the speed field even though tab 4 is the one shown.
    EXPECT_EQ(app.fld, "FieldSpeed");
    EXPECT_EQ(w.focusField, "FieldSpeed");

    // Row i of a list is row i of its table, numbered from 1.
    const Corvane::TextList& aircraft = w.ListboxAircraft;
    ASSERT_EQ(aircraft.rowCount(), app.actype.count());
    // The row is looked up by name, so the test doesn't depend on where the A320 stands in the
    // table. The expected number in column 0 is that row plus 1.
    const qint64 a320 = r.rowNamed(Corvane::kTabAircraft, "A320");
    ASSERT_GE(a320, 0);
    const QStringList a320Cells = {QString::number(a320 + 1), "A320", "250", "450", "250", "39000", "2000", "3000", "73500"};
    for (qint64 k = 0; k < 9; ++k) EXPECT_EQ(aircraft.cell(a320, k), a320Cells[k]) << k;

    const Corvane::TextList& aerodromes = w.ListboxAD;
    ASSERT_EQ(aerodromes.rowCount(), 4);
    EXPECT_EQ(aerodromes.cell(0, 0), "1");
    EXPECT_EQ(aerodromes.cell(0, 1), "LSGG");
    // Latitudes have two digits for the degrees and longitudes three, with minutes and seconds
    // padded by zeros and one decimal on the seconds.
    EXPECT_EQ(aerodromes.cell(0, 2), "46\u00b014'00.0\"N");
    EXPECT_EQ(aerodromes.cell(0, 3), "006\u00b007'00.0\"E");
    EXPECT_EQ(aerodromes.cell(0, 4), "1411");
    EXPECT_EQ(aerodromes.cell(3, 0), "4");

    const Corvane::TextList& flights = w.ListboxFlights;
    ASSERT_EQ(flights.rowCount(), 6);
    // The cruise altitude as the initial route set it.
    const QStringList first = {"1", "HB-LEL", "PA34", "LFSB", "LSZB", "00:02:20", QString::number(app.flightcrzalt[0]),
                               "(direct)", ""};
    for (qint64 k = 0; k < 9; ++k) EXPECT_EQ(flights.cell(0, k), first[k]) << k;

    const Corvane::TextList& navaids = w.ListboxNavaids;
    ASSERT_EQ(navaids.rowCount(), 6);
    EXPECT_EQ(navaids.cell(4, 1), "TRA");
    EXPECT_EQ(navaids.cell(4, 2), "47\u00b041'20.4\"N");
    EXPECT_EQ(navaids.cell(4, 3), "008\u00b026'13.2\"E");
}

TEST(PrefsWindowFill, SpeedLabelAndOutOfRangeSelections) {
    struct Case {
        qint64 speed;
        const char* tail;
    };
    // The cases cover singular and plural, and leave out a part that is zero: 60 gives only a
    // minute, while 121 is 2 * 60 + 1 and 999 is 16 * 60 + 39.
    for (const Case& c : {Case{1, "1 flight second)"}, Case{2, "2 flight seconds)"}, Case{60, "1 flight minute)"},
                          Case{121, "2 flight minutes and 1 second)"}, Case{999, "16 flight minutes and 39 seconds)"}}) {
        SCOPED_TRACE(c.speed);
        PrefsWindowRun r;
        r.app.simspeed = c.speed;
        r.open();
        EXPECT_EQ(r.app.prefsWin.LabelSimSpeed, QStringLiteral("times  (1 simulated second = ") + c.tail);
    }

    // Values that name no tab or row select the first one.
    PrefsWindowRun r;
    r.app.pPanel = 12;
    r.app.pRule = -1;
    // The order pop-up has three rows, 0 to 2, so 3 is the first index past its end; the rule's -1
    // tries the other side.
    r.app.pOrder = 3;
    r.open();
    EXPECT_EQ(r.app.prefsWin.TabPrefs, 0);
    EXPECT_EQ(r.app.prefsWin.PopupRules.index, 0);
    EXPECT_EQ(r.app.prefsWin.PopupOrder.index, 0);
}

// A remembered top of zero or less centres the window in both directions: (1080 - 370) / 2 = 355
// and (1920 - 750) / 2 = 585. Otherwise top and left are judged separately. A top under 50, or one
// that pushes the bottom off the screen, becomes 50; a left that is negative or pushes the right
// edge off becomes 0. So 710 + 370 = 1080 still fits, but 1500 + 750 = 2250 doesn't fit in 1920.
TEST(PrefsWindowFill, PlacesTheWindowOnTheMainScreen) {
    struct Case {
        int width, height;
        qint64 wpt, wpl;
        qint64 top, left;
    };
    const Case cases[] = {
        {1920, 1080, 0, 0, 355, 585},     // centred
        {1366, 768, 0, 0, 199, 308},
        {1280, 1025, 0, 0, 327, 265},     // 327.5 cut toward zero
        {700, 400, 0, 0, 50, 0},          // a screen smaller than the window
        {1920, 1080, -5, 400, 355, 585},  // no remembered top: centred
        {1920, 1080, 30, 100, 50, 100},
        {1920, 1080, 900, 100, 50, 100},   // the bottom would leave the screen
        {1920, 1080, 710, 100, 710, 100},  // the bottom on the screen's edge
        {1920, 1080, 100, 1500, 100, 0},   // the right edge would leave the screen
        {1920, 1080, 100, -200, 100, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.width << "x" << c.height << " at " << c.wpt << "/" << c.wpl);
        PrefsWindowRun r;
        r.t.platform.screen = QSize(c.width, c.height);
        r.app.wpt = c.wpt;
        r.app.wpl = c.wpl;
        r.open();
        EXPECT_EQ(r.app.prefsWin.top, c.top);
        EXPECT_EQ(r.app.prefsWin.left, c.left);
        // The corrected position replaces the remembered one, so a position that didn't fit is not
        // tried again.
        EXPECT_EQ(r.app.wpt, c.top);
        EXPECT_EQ(r.app.wpl, c.left);
        EXPECT_EQ(r.app.wph, 370);
        EXPECT_EQ(r.app.wpw, 750);
    }

    // A move while the window is open is where it opens next time.
    PrefsWindowRun r;
    r.open();
    r.app.PrefsEvent_Moved(200, 300);
    r.app.PrefsPushCancel_Action();
    r.app.PrefsEvent_Moved(400, 400);  // closed: not recorded
    r.open();
    EXPECT_EQ(r.app.prefsWin.top, 200);
    EXPECT_EQ(r.app.prefsWin.left, 300);
}

// fBreak alone can't tell who paused the run, so both origins are tried on the same application:
// first a pause made by opening during a run, then one already set while fRun is off.
TEST(PrefsWindowFill, ClosingResumesARunThatTheOpeningPaused) {
    PrefsWindowRun r;
    Corvane& app = r.app;
    app.fRun = true;
    r.open();
    EXPECT_TRUE(app.fBreak);
    app.PrefsPushCancel_Action();
    EXPECT_FALSE(app.wPrefs);
    EXPECT_TRUE(app.prefsWin.closeRequested);
    EXPECT_FALSE(app.fBreak);
    EXPECT_TRUE(app.fCancel);

    // A pause of the user's own stays.
    app.fRun = false;
    app.fBreak = true;
    r.open();
    app.PrefsEvent_Close();
    EXPECT_TRUE(app.fBreak);
}

TEST(PrefsWindowFill, ThePrefsButtonOnAnOpenWindowKeepsWhatIsTyped) {
    PrefsWindowRun r;
    r.open();
    r.selectTab(Corvane::kTabAsas);
    r.typeField(Field::Turn, "45");
    // A second fill here would bring back the stored turn and the remembered tab, and lose the 45
    // just typed.
    r.app.PrefsOpen();
    EXPECT_EQ(r.app.prefsWin.FieldTurn, "45");
    EXPECT_EQ(r.app.prefsWin.TabPrefs, Corvane::kTabAsas);
    EXPECT_TRUE(r.app.prefsWin.PushSaveEnabled);
}

TEST(PrefsWindowFill, ClosesTheRoutingsWindow) {
    PrefsWindowRun r;
    r.app.routingsDisplay(true);
    r.app.showRoutings();
    ASSERT_TRUE(r.app.wRoutings);
    // Emptied so that the first entry afterwards is a change caused by opening the preferences,
    // not by showing the routings.
    r.t.platform.viewChanges.clear();
    r.open();
    EXPECT_FALSE(r.app.fRoutings);
    EXPECT_FALSE(r.app.wRoutings);
    ASSERT_FALSE(r.t.platform.viewChanges.empty());
    EXPECT_EQ(r.t.platform.viewChanges.front().first, ViewChange::Routings);
}

// A run paused in the middle of a manoeuvre has turn waypoints in its
// navaid table and a route that is no longer direct; neither is part of the
// scenario that the window edits.
TEST(PrefsWindowFill, GeneratedTurnWaypointsAreNeverListed) {
    PrefsWindowRun r("Box");
    Corvane& app = r.app;
    app.fRun = true;
    qint64 generated = -1;
    // The run goes on until a turn waypoint appears, with 400 ticks as the limit so that a
    // scenario without one fails instead of looping forever.
    for (int tick = 0; tick < 400 && generated < 0; ++tick) {
        app.TimerSim_Action();
        for (qint64 i = 0; i <= app.navgenerated.ubound(); ++i) {
            if (app.navgenerated[i]) generated = i;
        }
    }
    ASSERT_GE(generated, 0) << "Box made no turn waypoint";
    // Counted before the window opens, to compare with both the rows listed and the table left
    // after saving.
    qint64 scenarioNavaids = 0;
    for (qint64 i = 0; i <= app.navid.ubound(); ++i) scenarioNavaids += app.navgenerated[i] ? 0 : 1;
    qint64 turned = -1;
    for (qint64 f = 0; f <= app.routectr.ubound(); ++f) {
        if (app.routectr[f] > 5) turned = f;
    }

    r.open();
    const Corvane::TextList& navaids = app.prefsWin.ListboxNavaids;
    EXPECT_EQ(navaids.rowCount(), scenarioNavaids);
    for (qint64 row = 0; row < navaids.rowCount(); ++row) EXPECT_NE(navaids.cell(row, 1), app.navid[generated]);
    // No flight may qualify at the moment the run stops, so the check of the route column is
    // conditional. An altered route shows as an empty cell, not as "(direct)".
    if (turned >= 0) {
        EXPECT_EQ(app.prefsWin.ListboxFlights.cell(turned, 7), "");
    }

    // Saving takes no turn waypoint into the scenario.
    app.PrefsPushSave_Action();
    EXPECT_FALSE(app.wPrefs);
    for (qint64 i = 0; i <= app.navid.ubound(); ++i) EXPECT_FALSE(app.navgenerated[i]);
    EXPECT_EQ(app.navid.count(), scenarioNavaids);
}

}  // namespace
}  // namespace cvn::testing
