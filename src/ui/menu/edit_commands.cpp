/*
 * Carries out the Edit menu's commands and hands the Save command on to the preferences window.
 * Cut, Copy, Paste, Clear and Select All find their editor anew through editTarget(), which turns
 * the decision of chooseEditTarget() into a QLineEdit or null. Cut and Clear take a snapshot with
 * selectionOf(), work out the new text on that value and write it back with replaceText(). The
 * enabling pass uses the same lookup, and enablePrefsButtons() to set the preferences buttons.
 */
#include "core/corvane.h"
#include "core/texts.h"
#include "ui/main/application.h"
#include "ui/menu/menu_commands.h"
#include "ui/prefs/prefs_list.h"
#include "ui/prefs/window_prefs.h"

#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>

namespace cvn {

namespace {

constexpr Corvane::PrefsField kFields[] = {Corvane::PrefsField::Turn, Corvane::PrefsField::Lvlch,
                                           Corvane::PrefsField::Ahead, Corvane::PrefsField::Aside,
                                           Corvane::PrefsField::Speed};

// Puts the text into the editor as typing would, so that the preferences
// window takes the change as the user's, and leaves the cursor where the
// text was taken out, with nothing selected.
void replaceText(QLineEdit& edit, const TextSelection& after) {
    // setText() would emit no textEdited signal and would drop the undo history; insert() over a
    // full selection avoids both.
    edit.selectAll();
    edit.insert(after.text);
    edit.setCursorPosition(static_cast<int>(after.start));
}

}  // namespace

TextSelection selectionOf(const QLineEdit& edit) {
    // With nothing selected selectionStart() is -1, so the cursor position is used and start stays
    // a valid index.
    return {edit.text(), edit.hasSelectedText() ? edit.selectionStart() : edit.cursorPosition(),
            edit.selectionLength()};
}

QLineEdit* MenuCommands::editTarget() const {
    WindowPrefs* prefs = application_.windowPrefs();
    if (prefs == nullptr) return nullptr;
    const qint64 tab = app_.prefsWin.TabPrefs;
    PrefsList* list = prefs->listOfTab(tab);
    const EditTargetChoice choice = chooseEditTarget(openWindows(), tab, app_.fld, list != nullptr && list->editing());
    switch (choice.kind) {
    case EditTargetKind::Field:
        for (const Corvane::PrefsField field : kFields) {
            if (Corvane::prefsFieldName(field) == choice.field) return prefs->field(field);
        }
        return nullptr;
    // A cell is chosen only when the list exists and is editing, so the pointer needs no check
    // here.
    case EditTargetKind::Cell: return list->cellEditor();
    case EditTargetKind::None: break;
    }
    return nullptr;
}

void MenuCommands::enablePrefsButtons() {
    if (!app_.wPrefs) return;
    // Runs before the flags in app_.prefsWin are read and copied to the buttons.
    app_.PrefsEnableButtons();
    WindowPrefs* prefs = application_.windowPrefs();
    if (prefs == nullptr) return;
    prefs->PushNew->setEnabled(app_.prefsWin.PushNewEnabled);
    prefs->PushDelete->setEnabled(app_.prefsWin.PushDeleteEnabled);
    prefs->PushSave->setEnabled(app_.prefsWin.PushSaveEnabled);
}

void MenuCommands::MenuFileSave_Action() {
    CVN_METHOD("Corvane.MenuFileSave_Action");
    WindowPrefs::saveFromMenu(application_);
}

void MenuCommands::MenuEditClear_Action() {
    CVN_METHOD("Corvane.MenuEditClear_Action");
    const OpenWindows windows = openWindows();
    WindowPrefs* prefs = application_.windowPrefs();
    if (prefs == nullptr || windows.empty() || !textEq(windows.front().title, kPrefsWindowTitle)) return;
    // A list tab on which no cell is being edited: nothing at all.
    const PrefsList* list = prefs->listOfTab(app_.prefsWin.TabPrefs);
    if (list != nullptr && !list->editing()) return;
    if (QLineEdit* target = editTarget()) replaceText(*target, clearedText(selectionOf(*target)));
    // Reached also when no editor was found, so listcell is emptied even if no text changed.
    app_.listcell.clear();
}

void MenuCommands::MenuEditCut_Action() {
    CVN_METHOD("Corvane.MenuEditCut_Action");
    QLineEdit* target = editTarget();
    if (target == nullptr) return;
    QString cut;
    const TextSelection after = cutText(selectionOf(*target), cut);
    app_.platform().setClipboardText(cut);
    replaceText(*target, after);
}

void MenuCommands::MenuEditCopy_Action() {
    CVN_METHOD("Corvane.MenuEditCopy_Action");
    QLineEdit* target = editTarget();
    // Without a selection the clipboard keeps what it held.
    if (target != nullptr && target->hasSelectedText()) app_.platform().setClipboardText(target->selectedText());
}

void MenuCommands::MenuEditPaste_Action() {
    CVN_METHOD("Corvane.MenuEditPaste_Action");
    QLineEdit* target = editTarget();
    if (target == nullptr) return;
    // A single-line text takes the clipboard's first line.
    QString text = app_.platform().clipboardText();
    // For "12\r\n34" the match is at 2 and "12" is pasted; without a line break lineEnd is -1 and
    // the text stays whole.
    const qsizetype lineEnd = text.indexOf(QRegularExpression(QStringLiteral("[\\r\\n]")));
    if (lineEnd >= 0) text.truncate(lineEnd);
    // An empty text is still inserted over a selection, which deletes it; with neither text nor
    // selection the editor is left alone.
    if (!text.isEmpty() || target->hasSelectedText()) target->insert(text);
}

void MenuCommands::MenuEditAll_Action() {
    CVN_METHOD("Corvane.MenuEditAll_Action");
    if (QLineEdit* target = editTarget()) target->selectAll();
}

}  // namespace cvn
