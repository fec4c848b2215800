#include "core/corvane.h"

namespace cvn {

namespace {

QString& fieldText(Corvane::PrefsWindowData& window, Corvane::PrefsField field) {
    switch (field) {
    case Corvane::PrefsField::Turn: return window.FieldTurn;
    case Corvane::PrefsField::Lvlch: return window.FieldLvlch;
    case Corvane::PrefsField::Ahead: return window.FieldAhead;
    case Corvane::PrefsField::Aside: return window.FieldAside;
    case Corvane::PrefsField::Speed: break;
    }
    return window.FieldSpeed;
}

Corvane::PrefsWindowData::Popup& popupOf(Corvane::PrefsWindowData& window, Corvane::PrefsPopup popup) {
    switch (popup) {
    case Corvane::PrefsPopup::Rules: return window.PopupRules;
    case Corvane::PrefsPopup::Order: return window.PopupOrder;
    case Corvane::PrefsPopup::Scenarios: break;
    }
    return window.PopupScenarios;
}

}  // namespace

void Corvane::PrefsField_GotFocus(PrefsField field) {
    if (fFill) return;
    fld = prefsFieldName(field);
}

// A field is left only with a value that passes its check; a refused value
// gives way to the stored setting and the focus goes back into the field.
qint64 Corvane::PrefsField_LostFocus(PrefsField field) {
    CVN_METHOD("Corvane.PrefsField_LostFocus");
    qint64 code = 0;
    switch (field) {
    case PrefsField::Turn: code = plausiPrefTurn(); break;
    case PrefsField::Lvlch: code = plausiPrefLvlch(); break;
    case PrefsField::Ahead: code = plausiPrefAhead(); break;
    case PrefsField::Aside: code = plausiPrefAside(); break;
    case PrefsField::Speed: code = plausiPrefSpeed(); break;
    }
    if (code < 0) {
        fld = prefsFieldName(field);
        prefsWin.focusField = fld;
    } else {
        fld.clear();
    }
    return code;
}

void Corvane::PrefsField_TextChange(PrefsField field, const QString& text) {
    fieldText(prefsWin, field) = text;
    if (fFill) return;
    prefsWin.PushSaveEnabled = true;
}

// The separator row "-" of the scenario pop-up is no choice: the pop-up
// returns to the row chosen before.
void Corvane::PrefsPopup_Change(PrefsPopup which, qint64 index) {
    PrefsWindowData::Popup& popup = popupOf(prefsWin, which);
    popup.index = index >= 0 && index < popup.rows.size() ? index : -1;
    if (fFill) return;
    if (popup.text() == QStringLiteral("-")) {
        popup.index = popup.previous < popup.rows.size() ? popup.previous : -1;
    } else {
        popup.previous = popup.index;
    }
    prefsWin.PushSaveEnabled = true;
}

// The box only notes whether the option now differs from the stored one;
// it leaves the buttons as they are.
void Corvane::PrefsCheckUpdate_Action(bool checked) {
    CVN_METHOD("Corvane.PrefsCheckUpdate_Action");
    prefsWin.CheckUpdate = checked;
    CheckUpdate_Action(checked);
}

}  // namespace cvn
