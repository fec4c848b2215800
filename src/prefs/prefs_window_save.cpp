#include "core/corvane.h"
#include "prefs/text_number.h"
#include "scenariofile/scenario_text.h"

namespace cvn {

namespace {

const QString kMark = QStringLiteral("?");

// The lists in the order Save checks them: a flight is held against the
// aircraft and aerodrome lists, so those come first.
constexpr qint64 kListTabs[] = {Corvane::kTabAircraft, Corvane::kTabAerodromes, Corvane::kTabNavaids,
                                Corvane::kTabFlights};

// A failed check of Save shows where the fault is: the field's tab with the
// focus in the field.
bool refuseField(Corvane& app, Corvane::PrefsField field, qint64 tab) {
    app.prefsWin.TabPrefs = tab;
    app.fld = Corvane::prefsFieldName(field);
    app.prefsWin.focusField = app.fld;
    return false;
}

// ... or the cell's tab with the editor open on the cell.
bool refuseCell(Corvane& app, qint64 tab, qint64 row, qint64 column) {
    app.prefsWin.TabPrefs = tab;
    app.listtab = tab;
    app.listrow = row;
    app.listcol = column;
    app.prefsWin.editTab = tab;
    app.prefsWin.editRow = row;
    app.prefsWin.editColumn = column;
    return false;
}

// A list as a table takes it: every row but those whose name holds the mark
// of a refused value.
void copyTakenRows(const Corvane::TextList& from, Corvane::TextList& to) {
    to.deleteAllRows();
    for (qint64 row = 0; row < from.rowCount(); ++row) {
        if (from.isMark(row, 1)) continue;
        to.addRow(from.cell(row, 0));
        for (qint64 column = 1; column < from.columnCount(); ++column) {
            to.setCell(to.rowCount() - 1, column, from.cell(row, column));
        }
    }
}

}  // namespace

// Nothing is taken before everything that Save would take is known to be
// sound: the five fields, with the speed and the look-ahead held against
// each other as they will be saved, then every cell of every list, which
// also holds every flight against the aircraft and aerodrome lists.
bool Corvane::PrefsCheck() {
    CVN_METHOD("Corvane.PrefsCheck");
    const qint64 speed = integerOfText(prefsWin.FieldSpeed);
    const qint64 ahead = integerOfText(prefsWin.FieldAhead);
    // A value out of its own range is reported by its own field's check.
    const qint64 aheadToHold = ahead >= 1 && ahead <= 10 ? ahead : pAhead;
    if (plausiPrefSpeed(aheadToHold) < 0) return refuseField(*this, PrefsField::Speed, kTabScenarios);
    if (plausiPrefAhead(speed) < 0) return refuseField(*this, PrefsField::Ahead, kTabAsas);
    if (plausiPrefAside() < 0) return refuseField(*this, PrefsField::Aside, kTabAsas);
    if (plausiPrefLvlch() < 0) return refuseField(*this, PrefsField::Lvlch, kTabAsas);
    if (plausiPrefTurn() < 0) return refuseField(*this, PrefsField::Turn, kTabAsas);

    for (const qint64 tab : kListTabs) {
        const TextList& list = *prefsListOfTab(tab);
        for (qint64 row = 0; row < list.rowCount(); ++row) {
            for (qint64 column = 1; column < list.columnCount(); ++column) {
                // A value refused earlier is still refused.
                if (list.isMark(row, column)) {
                    platform().beep();
                    prefsWin.PushSaveEnabled = false;
                    return refuseCell(*this, tab, row, column);
                }
                if (prefsCheckCell(tab, row, column)) return refuseCell(*this, tab, row, column);
            }
        }
    }
    return true;
}

void Corvane::PrefsSave() {
    CVN_METHOD("Corvane.PrefsSave");
    pPanel = prefsWin.TabPrefs;
    if (prefsWin.PopupRules.index >= 0) pRule = prefsWin.PopupRules.index;
    if (prefsWin.PopupOrder.index >= 0) pOrder = prefsWin.PopupOrder.index;
    pSpeed = integerOfText(prefsWin.FieldSpeed);
    pTurn = integerOfText(prefsWin.FieldTurn);
    pLvlch = integerOfText(prefsWin.FieldLvlch);
    pAhead = integerOfText(prefsWin.FieldAhead);
    pAside = integerOfText(prefsWin.FieldAside);
    pUpgrade = prefsWin.CheckUpdate;
    if (prefsWin.PopupScenarios.index >= 0) pScenario = prefsWin.PopupScenarios.text();
    simspeed = integerOfText(prefsWin.FieldSpeed);

    // The tables are built again from the lists exactly as a scenario file
    // builds them.
    scenariofile::StagedScenario taken;
    copyTakenRows(prefsWin.ListboxAircraft, taken.lists.ListboxAircraft);
    copyTakenRows(prefsWin.ListboxAD, taken.lists.ListboxAD);
    copyTakenRows(prefsWin.ListboxNavaids, taken.lists.ListboxNavaids);
    copyTakenRows(prefsWin.ListboxFlights, taken.lists.ListboxFlights);
    scenariofile::commitScenario(*this, taken);
}

namespace {

void saveWindow(Corvane& app, bool withUsageLog) {
    if (!app.PrefsCheck()) return;
    const bool upgradeBefore = app.pUpgrade;
    app.PrefsSave();
    app.PrefsEvent_Close();
    // The usage log hears of the option only when this Save changed it.
    if (withUsageLog && app.pUpgrade != upgradeBefore) app.LogAfterPrefsSave();
    // The lists are taken; the restart keeps them while fCellChange is set.
    app.fListsEdited = false;
    app.App10Start();
}

}  // namespace

void Corvane::PrefsPushSave_Action() {
    CVN_METHOD("Corvane.PrefsPushSave_Action");
    saveWindow(*this, true);
}

void Corvane::PrefsMenuFileSave_Action() {
    CVN_METHOD("Corvane.PrefsMenuFileSave_Action");
    saveWindow(*this, false);
}

// The defaults are in force at once; the window shows them, and its lists
// show the tables again: table edits not saved yet are dropped. The buttons
// stay enabled or disabled as they were.
void Corvane::PrefsPushReset_Action() {
    CVN_METHOD("Corvane.PrefsPushReset_Action");
    platform().beep();
    PrefsDefaults();
    if (fListsEdited) {
        fListsEdited = false;
        fCellChange = fCellChangeBeforeListEdits;
    }
    PrefsPrep();
}

}  // namespace cvn
