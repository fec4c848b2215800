#include "core/corvane.h"

namespace cvn {

namespace {

const QString kMark = QStringLiteral("?");

// Typing, New and Delete edit the tables: the lists are kept until Save
// takes them or the scenario starts again, and that start keeps them.
void noteTableEdit(Corvane& app) {
    if (!app.fListsEdited) app.fCellChangeBeforeListEdits = app.fCellChange;
    app.fCellChange = true;
    app.fListsEdited = true;
}

void requestEditor(Corvane::PrefsWindowData& window, qint64 tab, qint64 row, qint64 column) {
    window.editTab = tab;
    window.editRow = row;
    window.editColumn = column;
}

}  // namespace

bool Corvane::PrefsListbox_CellClick(qint64 tab, qint64 row, qint64 column) {
    CVN_METHOD("Corvane.PrefsListbox_CellClick");
    TextList* list = prefsListOfTab(tab);
    if (list == nullptr) return false;
    list->selectRow(row);
    // The "#" column is no value of the table.
    if (column > 0 && list->hasCell(row, column)) requestEditor(prefsWin, tab, row, column);
    fCellClick = true;
    PrefsEnableButtons();
    return false;
}

void Corvane::PrefsListbox_CellGotFocus(qint64 tab, qint64 row, qint64 column) {
    CVN_METHOD("Corvane.PrefsListbox_CellGotFocus");
    TextList* list = prefsListOfTab(tab);
    if (list == nullptr || !list->hasCell(row, column)) return;
    listrow = row;
    listcol = column;
    listcell = list->cell(row, column);
}

void Corvane::PrefsListbox_CellTextChange(qint64 tab, qint64 row, qint64 column, const QString& text) {
    CVN_METHOD("Corvane.PrefsListbox_CellTextChange");
    TextList* list = prefsListOfTab(tab);
    if (list == nullptr || !list->hasCell(row, column)) return;
    list->setCell(row, column, text);
    noteTableEdit(*this);
    PrefsEnableButtons();
}

// A cell that the editor leaves is checked; Save comes back once no cell of
// the list holds the mark of a refused value.
void Corvane::PrefsListbox_CellLostFocus(qint64 tab, qint64 row, qint64 column) {
    CVN_METHOD("Corvane.PrefsListbox_CellLostFocus");
    if (fCancel) return;
    TextList* list = prefsListOfTab(tab);
    if (list == nullptr || !list->hasCell(row, column)) return;
    if (prefsCheckCell(tab, row, column)) {
        platform().beep();
        fFill = true;
        list->setCell(row, column, kMark);
        fFill = false;
        return;
    }
    if (!list->holdsMark()) prefsWin.PushSaveEnabled = true;
}

// A list tab is left only when its cell being edited passes its check.
void Corvane::PrefsTabPrefs_Change(qint64 tab) {
    CVN_METHOD("Corvane.PrefsTabPrefs_Change");
    prefsWin.TabPrefs = tab;
    if (tab == listtab) return;
    fCellClick = false;
    if (tab == kTabGeneral) return;
    if (tab == kTabAsas || tab == kTabScenarios) {
        const PrefsField field = tab == kTabAsas ? PrefsField::Turn : PrefsField::Speed;
        prefsWin.focusField = prefsFieldName(field);
        PrefsField_GotFocus(field);
        return;
    }
    if (prefsListOfTab(listtab) != nullptr && prefsCheckCell(listtab, listrow, listcol)) {
        prefsWin.TabPrefs = listtab;
        requestEditor(prefsWin, listtab, listrow, listcol);
        return;
    }
    // New comes on for every tab from "Aircraft" on, also for the two whose
    // lists take no rows (New there adds none).
    listtab = tab;
    prefsWin.PushDeleteEnabled = false;
    prefsWin.PushNewEnabled = true;
}

void Corvane::PrefsPushNew_Action() {
    CVN_METHOD("Corvane.PrefsPushNew_Action");
    const qint64 tab = prefsWin.TabPrefs;
    if (TextList* list = prefsListOfTab(tab)) {
        const qint64 n = list->rowCount();
        list->addRow(QString::number(n + 1));
        list->selectRow(n);
        requestEditor(prefsWin, tab, n, 1);
        noteTableEdit(*this);
    }
    prefsWin.PushNewEnabled = false;
    prefsWin.PushDeleteEnabled = true;
    prefsWin.PushSaveEnabled = true;
}

void Corvane::PrefsPushDelete_Action() {
    CVN_METHOD("Corvane.PrefsPushDelete_Action");
    TextList* list = prefsListOfTab(prefsWin.TabPrefs);
    const qint64 row = list != nullptr ? list->selectedRow() : -1;
    const QString name = row >= 0 ? list->cell(row, 1) : QString();
    const QString question =
        QStringLiteral("Confirm deleting the ") +
        (name.isEmpty() || name == kMark ? QStringLiteral("empty row?") : QStringLiteral("row with '") + name + "'");
    if (platform().messageBox({.text = convertEncodeUTF8(question),
                               .buttons = MsgButtons::OkCancel,
                               .icon = MsgIcon::Question,
                               .defaultButton = kButtonOk,
                               .title = QString()}) == kButtonCancel) {
        return;
    }
    if (row >= 0) {
        list->removeRow(row);
        noteTableEdit(*this);
    }
    listrow = -1;
    listcol = -1;
    listcell.clear();
    fCellClick = false;
}

// Esc and Control+"." close the window; Return never does (it would throw
// the window's edits away): it checks the settings field being typed in.
// Tab checks the list cell being edited and opens the next one, row after
// row. Every key counts as handled.
bool Corvane::PrefsEvent_KeyDown(const QString& key, bool commandHeld) {
    CVN_METHOD("Corvane.PrefsEvent_KeyDown");
    if (key == esc || (key == QStringLiteral(".") && commandHeld)) {
        PrefsPushCancel_Action();
    } else if (key == cr) {
        for (const PrefsField field :
             {PrefsField::Turn, PrefsField::Lvlch, PrefsField::Ahead, PrefsField::Aside, PrefsField::Speed}) {
            if (fld == prefsFieldName(field)) {
                PrefsField_LostFocus(field);
                break;
            }
        }
    } else if (key == tb) {
        const qint64 tab = prefsWin.TabPrefs;
        TextList* list = prefsListOfTab(tab);
        // Nothing to move on from when no cell of this list is being edited.
        if (list == nullptr || !list->hasCell(listrow, listcol) || listcol < 1) return true;
        if (!prefsCheckCell(tab, listrow, listcol)) {
            listcol += 1;
            if (listcol > list->columnCount() - 1) {
                listcol = 1;
                listrow += 1;
                if (listrow > list->rowCount() - 1) listrow = 0;
            }
        }
        requestEditor(prefsWin, tab, listrow, listcol);
    }
    return true;
}

}  // namespace cvn
