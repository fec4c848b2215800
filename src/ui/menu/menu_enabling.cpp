/*
 * Writes enabled flags, some captions and one check mark into the shared bar, on top of the flags
 * the caller has just reset. Order matters, because later lines override earlier ones: defaults
 * come first, then the exceptions for the run state, the open windows and the front window. The
 * Edit step only switches items on, so it has to run after the loop that switches all five off.
 */
#include "ui/menu/menu_enabling.h"

#include "core/corvane.h"
#include "core/texts.h"

namespace cvn {

namespace {

void setEnabled(MenuCvn& bar, const char* name, bool on) { bar.item(QString::fromLatin1(name)).enabled = on; }

}  // namespace

void enableEditItems(MenuCvn& bar, const TextSelection* target, bool clipboardHasText) {
    if (target == nullptr) return;
    const qint64 length = target->text.size();
    if (clipboardHasText) setEnabled(bar, "MenuEditPaste", true);
    // With five characters, a selection of three enables Select All; a selection of all five
    // leaves it as it was.
    if (length > 0 && target->length != length) setEnabled(bar, "MenuEditAll", true);
    if (target->length > 0) {
        setEnabled(bar, "MenuEditCopy", true);
        setEnabled(bar, "MenuEditCut", true);
    }
    // Clear needs no selection, since clearedText then empties the whole text.
    if (length > 0) setEnabled(bar, "MenuEditClear", true);
}

void enableMenuItems(MenuCvn& bar, Corvane& app, const OpenWindows& windows, const QString& runCaption,
                     const TextSelection* target, bool clipboardHasText) {
    CVN_METHOD("Corvane.Event_EnableMenuItems");
    // The front window is read further down, which needs at least one entry in the list.
    if (windows.empty()) return;

    // The application items.
    setEnabled(bar, "MenuHelpHints", true);
    setEnabled(bar, "MenuAppPrefs", true);
    if (app.wAbout) setEnabled(bar, "MenuAppAbout", false);
    if (app.wPrefs) setEnabled(bar, "MenuAppPrefs", false);
    bar.item(QStringLiteral("MenuAppQuit")).caption = QStringLiteral("Exit");

    // The File items by the run state and the scenario.
    setEnabled(bar, "MenuFileOpen", true);
    setEnabled(bar, "MenuFileSave", false);
    setEnabled(bar, "MenuFileRun", false);
    setEnabled(bar, "MenuFileRandom", false);
    setEnabled(bar, "MenuFileImport", true);
    setEnabled(bar, "MenuFileExport", true);
    // Just the first six characters count, so "Random 3" qualifies too, unless fImp is set.
    if (textEq(app.pScenario.left(6), QStringLiteral("Random")) && !app.fImp) setEnabled(bar, "MenuFileRandom", true);
    if (app.fRun) {
        setEnabled(bar, "MenuFileOpen", false);
        setEnabled(bar, "MenuFileImport", false);
    }
    // Overrides the switching off above, so Save is on only while wPrefs is set.
    if (app.wPrefs) setEnabled(bar, "MenuFileSave", true);

    // The Edit items start off; Clear reads "Delete" from the first pass on.
    for (const char* name : {"MenuEditCopy", "MenuEditPaste", "MenuEditCut", "MenuEditClear", "MenuEditAll"}) {
        setEnabled(bar, name, false);
    }
    bar.item(QStringLiteral("MenuEditClear")).caption = QStringLiteral("Delete");

    // What the front window allows.
    const QString& front = windows.front().title;
    if (textEq(front, kMainWindowTitle)) {
        if (textEq(runCaption, QStringLiteral("Run"))) setEnabled(bar, "MenuFileRun", true);
    } else if (textEq(front, kPrefsWindowTitle)) {
        enableEditItems(bar, target, clipboardHasText);
    }

    // Removes and appends entries in the Window menu's vector, so hold no reference to one of its
    // items across this call.
    windowListStep(bar, app, windows);

    // The Help items.
    setEnabled(bar, "MenuHelpHints", true);
    setEnabled(bar, "MenuHelpUpgrade", app.fNewVers);
    setEnabled(bar, "MenuHelpDebug", false);
    if (app.fAdmin) {
        MenuItem& debug = bar.item(QStringLiteral("MenuHelpDebug"));
        debug.enabled = true;
        debug.checked = app.pDebug;
    }
}

}  // namespace cvn
