#include "prefs_window_support.h"

namespace cvn::testing {
namespace {

TEST(PrefsWindowCells, AnEditIsCheckedWhenTheEditorLeavesTheCell) {
    PrefsWindowRun r;
    Corvane& app = r.app;
    r.open();
    r.selectTab(kAerodromes);
    EXPECT_TRUE(app.prefsWin.PushNewEnabled);
    EXPECT_FALSE(app.prefsWin.PushDeleteEnabled);

    // A click on a data cell opens the editor there.
    EXPECT_FALSE(app.PrefsListbox_CellClick(kAerodromes, 1, 1));
    r.expectEditorOn(kAerodromes, 1, 1);
    EXPECT_TRUE(app.prefsWin.PushDeleteEnabled);
    EXPECT_FALSE(app.prefsWin.PushSaveEnabled);
    app.PrefsListbox_CellGotFocus(kAerodromes, 1, 1);
    EXPECT_EQ(app.listrow, 1);
    EXPECT_EQ(app.listcol, 1);
    EXPECT_EQ(app.listcell, "LFSB");

    // Typing edits the tables; the code comes back in capitals.
    r.type("lfsx");
    EXPECT_TRUE(app.fCellChange);
    EXPECT_TRUE(app.fListsEdited);
    EXPECT_TRUE(app.prefsWin.PushSaveEnabled);
    app.PrefsListbox_CellLostFocus(kAerodromes, 1, 1);
    EXPECT_EQ(r.list(kAerodromes).cell(1, 1), "LFSX");
    EXPECT_EQ(r.t.platform.beeps, 0);

    // A refused value: two beeps, the mark, Save off; the cell stays named.
    r.edit(2, 4, "2001");
    EXPECT_EQ(r.list(kAerodromes).cell(2, 4), "?");
    EXPECT_EQ(r.t.platform.beeps, 2);
    EXPECT_FALSE(app.prefsWin.PushSaveEnabled);
    EXPECT_EQ(app.listrow, 2);
    EXPECT_EQ(app.listcol, 4);
    EXPECT_TRUE(r.t.platform.boxes.empty());

    // A good cell elsewhere in the list leaves Save off while the mark stays...
    app.PrefsListbox_CellGotFocus(kAerodromes, 0, 4);
    app.PrefsListbox_CellLostFocus(kAerodromes, 0, 4);
    EXPECT_FALSE(app.prefsWin.PushSaveEnabled);
    // ... and a mended cell brings it back.
    r.edit(2, 4, "1500");
    EXPECT_EQ(r.list(kAerodromes).cell(2, 4), "1500");
    EXPECT_TRUE(app.prefsWin.PushSaveEnabled);

    // The "#" column opens no editor but counts as a click on the row.
    app.prefsWin.editTab = -1;
    app.fCellClick = false;
    app.PrefsListbox_CellClick(kAerodromes, 3, 0);
    EXPECT_EQ(app.prefsWin.editTab, -1);
    EXPECT_TRUE(app.fCellClick);
    EXPECT_TRUE(app.prefsWin.PushDeleteEnabled);

    // Once the window is being closed, a cell that the editor leaves is not checked.
    r.openCell(kAerodromes, 0, 1);
    r.type("xx");
    app.PrefsPushCancel_Action();
    app.PrefsListbox_CellLostFocus(kAerodromes, 0, 1);
    EXPECT_EQ(r.list(kAerodromes).cell(0, 1), "xx");
}

TEST(PrefsWindowCells, SwitchingTabsChecksTheCellBeingEdited) {
    PrefsWindowRun r;
    Corvane& app = r.app;
    r.open();
    r.selectTab(kAircraft);
    r.edit(0, 1, "C17");  // refused when the editor left it
    const int beeps = r.t.platform.beeps;
    app.fCellClick = true;

    // Leaving the list with a refused cell: back to it, the editor open on it.
    r.selectTab(kNavaids);
    EXPECT_EQ(app.prefsWin.TabPrefs, kAircraft);
    EXPECT_EQ(app.listtab, kAircraft);
    r.expectEditorOn(kAircraft, 0, 1);
    EXPECT_GT(r.t.platform.beeps, beeps);
    EXPECT_FALSE(app.fCellClick);
    // The edits are not forgotten by the switch.
    EXPECT_TRUE(app.fCellChange);
    EXPECT_TRUE(app.fListsEdited);

    r.edit(0, 1, "c172x");
    EXPECT_EQ(r.list(kAircraft).cell(0, 1), "?");
    r.edit(0, 1, "c150");
    EXPECT_EQ(r.list(kAircraft).cell(0, 1), "C150");

    // To a field tab: the focus goes to its first field; the list tab is kept.
    r.selectTab(Corvane::kTabAsas);
    EXPECT_EQ(app.prefsWin.focusField, "FieldTurn");
    EXPECT_EQ(app.fld, "FieldTurn");
    EXPECT_EQ(app.listtab, kAircraft);
    r.selectTab(Corvane::kTabScenarios);
    EXPECT_EQ(app.prefsWin.focusField, "FieldSpeed");

    // To another list tab: accepted, New on and Delete off.
    app.prefsWin.PushDeleteEnabled = true;
    r.selectTab(kNavaids);
    EXPECT_EQ(app.prefsWin.TabPrefs, kNavaids);
    EXPECT_EQ(app.listtab, kNavaids);
    EXPECT_TRUE(app.prefsWin.PushNewEnabled);
    EXPECT_FALSE(app.prefsWin.PushDeleteEnabled);

    // The tab already shown: nothing changes.
    app.fCellClick = true;
    r.selectTab(kNavaids);
    EXPECT_TRUE(app.fCellClick);
}

TEST(PrefsWindowCells, NewAndDelete) {
    PrefsWindowRun r;
    Corvane& app = r.app;
    r.open();
    r.selectTab(kAerodromes);

    app.PrefsPushNew_Action();
    Corvane::TextList& aerodromes = r.list(kAerodromes);
    ASSERT_EQ(aerodromes.rowCount(), 5);
    EXPECT_EQ(aerodromes.cell(4, 0), "5");
    EXPECT_EQ(aerodromes.cell(4, 1), "");
    r.expectEditorOn(kAerodromes, 4, 1);
    EXPECT_FALSE(app.prefsWin.PushNewEnabled);
    EXPECT_TRUE(app.prefsWin.PushDeleteEnabled);
    EXPECT_TRUE(app.prefsWin.PushSaveEnabled);
    EXPECT_TRUE(app.fListsEdited);

    struct Case {
        qint64 row;
        int answer;
        const char* question;
        bool removed;
    };
    const Case cases[] = {
        {4, kButtonOk, "Confirm deleting the empty row?", true},
        {1, kButtonCancel, "Confirm deleting the row with 'LFSB'", false},
        {1, kButtonOk, "Confirm deleting the row with 'LFSB'", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.question);
        app.PrefsListbox_CellClick(kAerodromes, c.row, 1);
        app.PrefsListbox_CellGotFocus(kAerodromes, c.row, 1);
        const qint64 rows = aerodromes.rowCount();
        r.t.platform.boxes.clear();
        r.t.platform.boxAnswers = {c.answer};
        app.PrefsPushDelete_Action();
        ASSERT_EQ(r.t.platform.boxes.size(), 1u);
        EXPECT_EQ(r.t.platform.boxes[0].text, c.question);
        EXPECT_EQ(r.t.platform.boxes[0].buttons, MsgButtons::OkCancel);
        EXPECT_EQ(r.t.platform.boxes[0].icon, MsgIcon::Question);
        EXPECT_EQ(r.t.platform.boxes[0].defaultButton, kButtonOk);
        EXPECT_EQ(r.t.platform.boxes[0].title, QString());
        EXPECT_EQ(aerodromes.rowCount(), c.removed ? rows - 1 : rows);
        EXPECT_EQ(app.listrow, c.removed ? -1 : c.row);
        EXPECT_EQ(app.fCellClick, !c.removed);
    }
    // The numbers of the rows left stand as they were.
    ASSERT_EQ(aerodromes.rowCount(), 3);
    EXPECT_EQ(aerodromes.cell(0, 0), "1");
    EXPECT_EQ(aerodromes.cell(1, 0), "3");
    EXPECT_EQ(aerodromes.cell(2, 0), "4");
    EXPECT_EQ(aerodromes.cell(1, 1), "LSZB");

    // A refused name asks about an empty row too.
    r.edit(0, 1, "GG");
    r.t.platform.boxes.clear();
    r.t.platform.boxAnswers = {kButtonCancel};
    app.PrefsPushDelete_Action();
    ASSERT_EQ(r.t.platform.boxes.size(), 1u);
    EXPECT_EQ(r.t.platform.boxes[0].text, "Confirm deleting the empty row?");

    // On a tab without a list New adds nothing.
    r.edit(0, 1, "LSGG");
    r.selectTab(Corvane::kTabGeneral);
    app.PrefsPushNew_Action();
    EXPECT_EQ(aerodromes.rowCount(), 3);
}

TEST(PrefsWindowCells, TheTabKeyWalksTheCellsRowByRow) {
    PrefsWindowRun r;
    Corvane& app = r.app;
    r.open();
    r.selectTab(kNavaids);
    Corvane::TextList& navaids = r.list(kNavaids);
    while (navaids.rowCount() > 3) navaids.removeRow(3);

    r.openCell(kNavaids, 0, 1);
    const std::pair<qint64, qint64> walk[] = {{0, 2}, {0, 3}, {1, 1}, {1, 2}, {1, 3}, {2, 1}, {2, 2}, {2, 3}, {0, 1}};
    for (const auto& [row, column] : walk) {
        EXPECT_TRUE(app.PrefsEvent_KeyDown(app.tb, false));
        r.expectEditorOn(kNavaids, row, column);
        app.PrefsListbox_CellGotFocus(kNavaids, row, column);
    }

    // A refused cell opens again, marked, and the walk waits for it.
    r.type("NAVAID");
    EXPECT_TRUE(app.PrefsEvent_KeyDown(app.tb, true));
    r.expectEditorOn(kNavaids, 0, 1);
    EXPECT_EQ(navaids.cell(0, 1), "?");
    EXPECT_EQ(app.listrow, 0);
    EXPECT_EQ(app.listcol, 1);

    // On a field tab, or with no cell being edited, Tab moves nothing.
    app.prefsWin.editTab = -1;
    r.selectTab(Corvane::kTabAsas);
    app.PrefsEvent_KeyDown(app.tb, false);
    EXPECT_EQ(app.prefsWin.editTab, -1);
}

TEST(PrefsWindowKeys, EscAndControlDotCloseReturnKeepsTheEdits) {
    {
        PrefsWindowRun r;
        r.open();
        EXPECT_TRUE(r.app.PrefsEvent_KeyDown(r.app.esc, false));
        EXPECT_FALSE(r.app.wPrefs);
        EXPECT_TRUE(r.app.fCancel);
    }
    {
        PrefsWindowRun r;
        r.open();
        EXPECT_TRUE(r.app.PrefsEvent_KeyDown(QStringLiteral("."), false));
        EXPECT_TRUE(r.app.wPrefs);
        EXPECT_TRUE(r.app.PrefsEvent_KeyDown(QStringLiteral("."), true));
        EXPECT_FALSE(r.app.wPrefs);
    }
    {
        // Return closes nothing: it checks the field being typed in.
        PrefsWindowRun r;
        r.open();
        r.selectTab(Corvane::kTabAsas);
        r.typeField(Field::Turn, "70");
        EXPECT_TRUE(r.app.PrefsEvent_KeyDown(r.app.cr, false));
        EXPECT_TRUE(r.app.wPrefs);
        EXPECT_EQ(r.t.platform.boxTexts(), std::vector<QString>{"Sorry - turn-off more than 60\u00b0! "});
        EXPECT_EQ(r.app.prefsWin.FieldTurn, "30");
        EXPECT_EQ(r.app.prefsWin.focusField, "FieldTurn");
        r.typeField(Field::Turn, "45");
        r.app.PrefsEvent_KeyDown(r.app.cr, false);
        EXPECT_EQ(r.app.prefsWin.FieldTurn, "45");
        EXPECT_EQ(r.app.fld, "");
        EXPECT_TRUE(r.app.wPrefs);
    }
}

TEST(PrefsWindowFields, FieldsPopupsAndTheUpdateBox) {
    PrefsWindowRun r;
    Corvane& app = r.app;
    r.open();
    EXPECT_FALSE(app.prefsWin.PushSaveEnabled);

    // Leaving a field with a refused value: the stored value, the focus back.
    r.typeField(Field::Lvlch, "750");
    EXPECT_TRUE(app.prefsWin.PushSaveEnabled);
    EXPECT_EQ(app.PrefsField_LostFocus(Field::Lvlch), -12);
    EXPECT_EQ(app.prefsWin.FieldLvlch, "1000");
    EXPECT_EQ(app.fld, "FieldLvlch");
    EXPECT_EQ(app.prefsWin.focusField, "FieldLvlch");
    r.typeField(Field::Lvlch, "700");
    EXPECT_EQ(app.PrefsField_LostFocus(Field::Lvlch), 0);
    EXPECT_EQ(app.fld, "");

    // A click on a list cell runs the menu-enabling pass, which turns Save
    // off again after settings edits alone.
    r.selectTab(kFlights);
    app.PrefsListbox_CellClick(kFlights, 0, 0);
    EXPECT_FALSE(app.prefsWin.PushSaveEnabled);

    // The separator of the scenario pop-up returns to the row chosen before.
    app.popupSceneText.append(QStringLiteral("-"));
    app.popupSceneText.append(QStringLiteral("Mine.txt"));
    r.open();  // open already: nothing is refilled
    EXPECT_EQ(app.prefsWin.PopupScenarios.rows.size(), app.popupSceneText.count() - 2);
    app.PrefsPushCancel_Action();
    r.open();
    Corvane::PrefsWindowData::Popup& scenarios = app.prefsWin.PopupScenarios;
    const qint64 separator = scenarios.rows.indexOf(QStringLiteral("-"));
    ASSERT_GT(separator, 0);
    app.PrefsPopup_Change(Corvane::PrefsPopup::Scenarios, separator);
    EXPECT_EQ(scenarios.index, 0);
    app.PrefsPopup_Change(Corvane::PrefsPopup::Scenarios, 3);
    app.PrefsPopup_Change(Corvane::PrefsPopup::Scenarios, separator);
    EXPECT_EQ(scenarios.index, 3);
    EXPECT_TRUE(app.prefsWin.PushSaveEnabled);

    // The update box notes whether it now differs from the stored option.
    app.pUpgrade = true;
    app.PrefsCheckUpdate_Action(false);
    EXPECT_TRUE(app.fUpgrade);
    app.PrefsCheckUpdate_Action(true);
    EXPECT_FALSE(app.fUpgrade);
}

// Edits of the tables are kept until the scenario starts again: closing
// the window, opening it again and switching tabs forget none of them.
TEST(PrefsWindowCells, TableEditsAreRememberedUntilTheScenarioStartsAgain) {
    PrefsWindowRun r;
    Corvane& app = r.app;
    const QString cruise = QString::number(app.flightcrzalt[0]);
    r.open();
    r.selectTab(kFlights);
    r.edit(0, 6, "12000");
    app.PrefsPushNew_Action();
    r.selectTab(kNavaids);
    app.PrefsListbox_CellClick(kNavaids, 5, 1);
    r.t.platform.boxAnswers = {kButtonOk};
    app.PrefsPushDelete_Action();
    app.PrefsPushCancel_Action();

    for (int visit = 0; visit < 2; ++visit) {
        SCOPED_TRACE(visit);
        r.open();
        EXPECT_EQ(r.list(kFlights).cell(0, 6), "12000");
        EXPECT_EQ(r.list(kFlights).rowCount(), 7);
        EXPECT_EQ(r.list(kNavaids).rowCount(), 5);
        EXPECT_TRUE(app.prefsWin.PushSaveEnabled);
        r.selectTab(Corvane::kTabGeneral);
        r.selectTab(kAircraft);
        app.PrefsEvent_KeyDown(app.esc, false);
    }
    // The tables themselves are untouched.
    EXPECT_EQ(QString::number(app.flightcrzalt[0]), cruise);
    EXPECT_EQ(app.flightname.count(), 6);

    // A new start of the scenario forgets them.
    app.App10Start();
    r.open();
    EXPECT_EQ(r.list(kFlights).cell(0, 6), cruise);
    EXPECT_EQ(r.list(kFlights).rowCount(), 6);
    EXPECT_EQ(r.list(kNavaids).rowCount(), 6);
    EXPECT_FALSE(app.fListsEdited);
    EXPECT_FALSE(app.prefsWin.PushSaveEnabled);
}

}  // namespace
}  // namespace cvn::testing
