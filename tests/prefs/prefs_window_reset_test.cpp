#include "prefs_window_support.h"

#include <functional>
#include <vector>

namespace cvn::testing {
namespace {

// Every cell of the four lists, to compare what the window shows.
std::vector<QStringList> cellsOfLists(PrefsWindowRun& r) {
    std::vector<QStringList> rows;
    for (const qint64 tab : {kAircraft, kAerodromes, kFlights, kNavaids}) {
        const Corvane::TextList& list = r.list(tab);
        for (qint64 row = 0; row < list.rowCount(); ++row) {
            QStringList cells{QString::number(tab)};
            for (qint64 column = 0; column < list.columnCount(); ++column) cells << list.cell(row, column);
            rows.push_back(cells);
        }
    }
    return rows;
}

// Typing, New and Delete on three lists, none of them saved.
void editTheLists(PrefsWindowRun& r) {
    r.selectTab(kFlights);
    r.edit(0, 6, "12000");
    r.selectTab(kAircraft);
    r.t.app.PrefsPushNew_Action();
    r.selectTab(kNavaids);
    r.t.app.PrefsListbox_CellClick(kNavaids, 2, 1);
    r.t.platform.boxAnswers = {kButtonOk};
    r.t.app.PrefsPushDelete_Action();
}

// Reset once kept the list edits that were not saved yet.
TEST(PrefsWindowReset, ShowsTheDefaultsAndTheTablesAgainAndDropsUnsavedListEdits) {
    PrefsWindowRun r;
    Corvane& app = r.app;
    app.simspeed = 90;
    app.pTurn = 45;
    app.pAhead = 5;
    app.pUpgrade = false;
    r.open();
    const std::vector<QStringList> tables = cellsOfLists(r);
    const QString scenario = app.prefsWin.PopupScenarios.text();
    editTheLists(r);
    r.typeField(Field::Turn, "50");
    ASSERT_NE(cellsOfLists(r), tables);
    ASSERT_TRUE(app.fListsEdited);
    const int beeps = r.t.platform.beeps;

    app.PrefsPushReset_Action();
    EXPECT_EQ(r.t.platform.beeps, beeps + 1);
    EXPECT_EQ(app.pTurn, 30);
    EXPECT_EQ(app.prefsWin.FieldTurn, "30");
    EXPECT_EQ(app.prefsWin.FieldLvlch, "1000");
    EXPECT_EQ(app.prefsWin.FieldAhead, "10");
    EXPECT_EQ(app.prefsWin.FieldAside, "3");
    EXPECT_TRUE(app.prefsWin.CheckUpdate);
    EXPECT_EQ(app.prefsWin.FieldSpeed, "90");
    EXPECT_EQ(app.prefsWin.PopupScenarios.text(), scenario);
    EXPECT_EQ(app.prefsWin.TabPrefs, Corvane::kTabAsas);
    EXPECT_EQ(cellsOfLists(r), tables);
    EXPECT_EQ(app.listrow, -1);
    EXPECT_EQ(app.listcol, -1);
    EXPECT_FALSE(app.fListsEdited);
    EXPECT_FALSE(app.fCellChange);

    // The dropped edits do not come back with the next opening, and the
    // scenario is not taken as changed.
    app.PrefsPushCancel_Action();
    r.open();
    EXPECT_EQ(cellsOfLists(r), tables);
    EXPECT_FALSE(app.fCellChange);
}

// Reset leaves Save as it found it; the menu-enabling pass that follows
// sets it from the list edits, which Reset has dropped.
TEST(PrefsWindowReset, LeavesSaveEnabledOrDisabledAsItWas) {
    struct Case {
        const char* what;
        std::function<void(PrefsWindowRun&)> edits;
        bool saveEnabled;
    };
    const Case cases[] = {
        {"nothing edited", [](PrefsWindowRun&) {}, false},
        {"a settings field typed into", [](PrefsWindowRun& r) { r.typeField(Field::Aside, "4"); }, true},
        {"list edits only", editTheLists, true},
        {"a refused cell", [](PrefsWindowRun& r) {
             r.selectTab(kAerodromes);
             r.edit(2, 4, "2001");
         },
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        PrefsWindowRun r;
        r.open();
        c.edits(r);
        ASSERT_EQ(r.app.prefsWin.PushSaveEnabled, c.saveEnabled);
        r.app.PrefsPushReset_Action();
        EXPECT_EQ(r.app.prefsWin.PushSaveEnabled, c.saveEnabled);
        r.app.PrefsEnableButtons();
        EXPECT_FALSE(r.app.prefsWin.PushSaveEnabled);
    }
}

// Tables that an earlier Save took stay the scenario's own: after a Reset
// that drops newer edits, a Save keeps them instead of loading the file.
TEST(PrefsWindowReset, KeepsTheTablesThatAnEarlierSaveTook) {
    PrefsWindowRun r;
    Corvane& app = r.app;
    r.open();
    r.selectTab(kFlights);
    r.edit(0, 6, "12000");
    app.PrefsPushSave_Action();
    ASSERT_FALSE(app.wPrefs);
    ASSERT_EQ(app.flightcrzalt[0], 4000);  // capped on its short route
    ASSERT_TRUE(app.fCellChange);

    r.open();
    r.selectTab(kFlights);
    const QString saved = r.list(kFlights).cell(1, 6);
    r.edit(1, 6, "11000");
    app.PrefsPushReset_Action();
    EXPECT_EQ(r.list(kFlights).cell(1, 6), saved);
    EXPECT_TRUE(app.fCellChange);
    EXPECT_EQ(r.list(kFlights).cell(0, 6), "4000");
}

}  // namespace
}  // namespace cvn::testing
