#include "core/corvane.h"
#include "core/numbers.h"
#include "core/window_places.h"

namespace cvn {

namespace {

// A pop-up filled with rows; the row to select when it is one of them,
// else the first row (a value read from elsewhere names no row).
void fillPopup(Corvane::PrefsWindowData::Popup& popup, const QStringList& rows, qint64 selected) {
    popup.rows = rows;
    popup.index = rows.isEmpty() ? -1 : (selected >= 0 && selected < rows.size() ? selected : 0);
}

QStringList rowsOf(const Column<QString>& column) {
    QStringList rows;
    for (qint64 i = 0; i <= column.ubound(); ++i) rows.append(column[i]);
    return rows;
}

// A list emptied and given one row per table row, numbered from 1.
Corvane::TextList& restart(Corvane::TextList& list) {
    list.deleteAllRows();
    return list;
}

qint64 addNumberedRow(Corvane::TextList& list) {
    list.addRow(numberText(list.rowCount() + 1));
    return list.rowCount() - 1;
}

// Table edits not saved yet stay, over a close of the window, until the
// scenario is started again.
bool listEditsKept(const Corvane& app) { return app.fListsEdited && app.prefsListsEpoch == app.epoch; }

// The initial route has five points; a route with an avoidance waypoint in
// it has more.
constexpr qint64 kDirectRoutePoints = 5;

}  // namespace

QString Corvane::prefsFieldName(PrefsField field) {
    switch (field) {
    case PrefsField::Turn: return QStringLiteral("FieldTurn");
    case PrefsField::Lvlch: return QStringLiteral("FieldLvlch");
    case PrefsField::Ahead: return QStringLiteral("FieldAhead");
    case PrefsField::Aside: return QStringLiteral("FieldAside");
    case PrefsField::Speed: break;
    }
    return QStringLiteral("FieldSpeed");
}

Corvane::TextList* Corvane::prefsListOfTab(qint64 tab) {
    switch (tab) {
    case kTabAircraft: return &prefsWin.ListboxAircraft;
    case kTabAerodromes: return &prefsWin.ListboxAD;
    case kTabFlights: return &prefsWin.ListboxFlights;
    case kTabNavaids: return &prefsWin.ListboxNavaids;
    default: return nullptr;
    }
}

bool Corvane::prefsCheckCell(qint64 tab, qint64 row, qint64 column) {
    switch (tab) {
    case kTabAircraft: return plausiAircraft(row, column);
    case kTabAerodromes: return plausiAD(row, column);
    case kTabFlights: return plausiFlights(row, column);
    case kTabNavaids: return plausiNavaids(row, column);
    default: return false;
    }
}

void Corvane::PrefsOpen() {
    CVN_METHOD("Corvane.PrefsOpen");
    // An open window keeps what the user has typed into it.
    if (!wPrefs) PrefsPrep();
}

// The window comes up where it stood last, moved back onto the screen, or
// centred when it has no place yet.
void Corvane::PrefsEvent_Open() {
    CVN_METHOD("Corvane.PrefsEvent_Open");
    const QSize size(static_cast<int>(kPrefsWidth), static_cast<int>(kPrefsHeight));
    const QPoint opening = openingPlace(wpt, wpl, size, platform().primaryScreenSize());
    const QPoint place = keepTitleBarOnScreen(QRect(opening, size), platform().availableScreens());
    const qint64 top = place.y();
    const qint64 left = place.x();
    prefsWin.top = top;
    prefsWin.left = left;
    wpt = top;
    wpl = left;
    wph = kPrefsHeight;
    wpw = kPrefsWidth;

    // A new window starts from its design state; the lists are the fill's.
    // Save is on for list edits kept from before, which the lists show again.
    prefsWin.TabPrefs = kTabGeneral;
    prefsWin.PopupRules = {};
    prefsWin.PopupOrder = {};
    prefsWin.PopupScenarios = {};
    prefsWin.CheckUpdate = true;
    prefsWin.PushSaveEnabled = listEditsKept(*this);
    prefsWin.PushNewEnabled = false;
    prefsWin.PushDeleteEnabled = false;
    prefsWin.closeRequested = false;
    fCellClick = false;
    wPrefs = true;
}

void Corvane::PrefsEvent_Moved(qint64 top, qint64 left) {
    if (!wPrefs) return;
    wpt = top;
    wpl = left;
}

// Every way of closing the window ends here: nothing is taken over, and a
// run that the opening paused goes on at the next tick.
void Corvane::PrefsEvent_Close() {
    fCancel = true;
    if (fRun) fBreak = false;
    wPrefs = false;
    prefsWin.closeRequested = true;
    prefsWin.editTab = -1;
    prefsWin.focusField.clear();
}

void Corvane::PrefsPushCancel_Action() {
    fCancel = true;
    PrefsEvent_Close();
}

void Corvane::PrefsPrep() {
    CVN_METHOD("Corvane.PrefsPrep");
    fFill = true;
    if (fRoutings) WindowRoutings_Event_Close();
    if (!wPrefs) PrefsEvent_Open();
    // The window's own tab handling is not run for the fill's tab: the
    // list-editing state still belongs to the last visit.
    prefsWin.TabPrefs = pPanel >= kTabGeneral && pPanel <= kTabRestrictions ? pPanel : kTabGeneral;

    fillPopup(prefsWin.PopupRules, rowsOf(ruletab), pRule);
    fillPopup(prefsWin.PopupOrder, rowsOf(ordertab), pOrder);
    prefsWin.FieldTurn = numberText(pTurn);
    prefsWin.FieldLvlch = numberText(pLvlch);
    prefsWin.FieldAhead = numberText(pAhead);
    prefsWin.FieldAside = numberText(pAside);
    // Setting the box raises its change, as a click would.
    if (prefsWin.CheckUpdate != pUpgrade) PrefsCheckUpdate_Action(pUpgrade);
    fillPopup(prefsWin.PopupScenarios, rowsOf(popupSceneText), popupSceneIndex);
    prefsWin.FieldSpeed = numberText(simspeed);
    prefsWin.LabelSimSpeed = QStringLiteral("times  (1 simulated second = ") + flightTimeText(simspeed);

    if (!listEditsKept(*this)) {
        fListsEdited = false;
        prefsListsEpoch = epoch;
        TextList& aircraft = restart(prefsWin.ListboxAircraft);
        for (qint64 i = 0; i <= actype.ubound(); ++i) {
            const qint64 row = addNumberedRow(aircraft);
            const qint64 values[] = {acclbspd[i], accrzspd[i], acdesspd[i], acmaxalt[i], acroc[i], acrod[i], acmtow[i]};
            aircraft.setCell(row, 1, actype[i]);
            for (qint64 k = 0; k < 7; ++k) aircraft.setCell(row, k + 2, numberText(values[k]));
        }
        TextList& aerodromes = restart(prefsWin.ListboxAD);
        for (qint64 i = 0; i <= adname.ubound(); ++i) {
            const qint64 row = addNumberedRow(aerodromes);
            aerodromes.setCell(row, 1, adname[i]);
            aerodromes.setCell(row, 2, convertLatNumText(adlat[i]));
            aerodromes.setCell(row, 3, convertLongNumText(adlong[i]));
            aerodromes.setCell(row, 4, numberText(adalt[i]));
        }
        TextList& flights = restart(prefsWin.ListboxFlights);
        for (qint64 i = 0; i <= flightname.ubound(); ++i) {
            const qint64 row = addNumberedRow(flights);
            flights.setCell(row, 1, flightname[i]);
            flights.setCell(row, 2, flightactype[i]);
            flights.setCell(row, 3, flightorig[i]);
            flights.setCell(row, 4, flightdest[i]);
            flights.setCell(row, 5, convertNumTime(flightstd[i]));
            flights.setCell(row, 6, numberText(flightcrzalt[i]));
            const bool direct = i > routectr.ubound() || routectr[i] <= kDirectRoutePoints;
            flights.setCell(row, 7, direct ? QStringLiteral("(direct)") : QString());
        }
        // A turn waypoint of a paused run is part of a route, not of the scenario.
        TextList& navaids = restart(prefsWin.ListboxNavaids);
        for (qint64 i = 0; i <= navid.ubound(); ++i) {
            if (navgenerated[i]) continue;
            const qint64 row = addNumberedRow(navaids);
            navaids.setCell(row, 1, navid[i]);
            navaids.setCell(row, 2, convertLatNumText(navlat[i]));
            navaids.setCell(row, 3, convertLongNumText(navlong[i]));
        }
    }

    fFill = false;
    fCellClick = false;
    fCancel = false;
    listrow = -1;
    listcol = -1;
    listcell.clear();
    listtab = prefsWin.TabPrefs;
    prefsWin.editTab = -1;
    prefsWin.closeRequested = false;
    // The focus passes through the turn-off field to the speed field.
    prefsWin.focusField = prefsFieldName(PrefsField::Speed);
    fld = prefsWin.focusField;
}

// Save follows the table edits alone: a settings field, a pop-up or the
// update box switched it on by themselves, and this pass switches it off
// again. New is off only while the tab remembered in the settings is one of
// the two whose lists take no rows.
void Corvane::PrefsEnableButtons() {
    if (!wPrefs) return;
    prefsWin.PushNewEnabled = pPanel != kTabEmergencies && pPanel != kTabRestrictions;
    prefsWin.PushDeleteEnabled = fCellClick;
    prefsWin.PushSaveEnabled = fListsEdited;
}

}  // namespace cvn
