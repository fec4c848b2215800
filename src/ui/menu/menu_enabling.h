#pragma once

#include "core/columns.h"
#include "ui/menu/menu_cvn.h"

#include <QString>

#include <vector>

namespace cvn {

class Corvane;

// The titles by which the menus know the main and the preferences window.
inline const QString kMainWindowTitle = QStringLiteral("Corvane");
inline const QString kPrefsWindowTitle = QStringLiteral("Preferences");

// One open window of the program as the menus see it.
struct OpenWindow {
    QString title;
    bool minimised = false;
};
// The open windows, front to back: position 0 is the front window.
using OpenWindows = std::vector<OpenWindow>;

// The piece of text of the preferences window that the Edit menu acts on:
// the settings field that has the focus, or the editor of the table cell
// being edited.
enum class EditTargetKind { None, Field, Cell };
struct EditTargetChoice {
    EditTargetKind kind = EditTargetKind::None;
    QString field;  // the field's name ("FieldTurn" ..), for a field
    qint64 tab = -1;  // the tab whose list holds the cell, for a cell
};

// Finds the Edit target: only with the preferences window in front; on the
// ASAS tab the field that fld names, on the Scenarios tab FieldSpeed while
// fld names it, on the four list tabs the editor of the cell being edited in
// the tab's list (tabListEditing), on every other tab none.
EditTargetChoice chooseEditTarget(const OpenWindows& windows, qint64 tab, const QString& fld, bool tabListEditing);

// A single-line text with its selection, as the Edit commands read and
// write it: start is the number of characters before the selection.
struct TextSelection {
    QString text;
    qint64 start = 0;
    qint64 length = 0;
    friend bool operator==(const TextSelection&, const TextSelection&) = default;
};

// Edit/Clear: the selected characters go; with nothing selected the whole
// text goes. Nothing is selected afterwards.
TextSelection clearedText(const TextSelection& target);
// Edit/Cut: the selected characters go, and cut receives them.
TextSelection cutText(const TextSelection& target, QString& cut);

// The menu-enabling pass over the bar: the App, File, Edit and Help items
// by the run state, the settings and the front window, and the window list
// of the Window menu (which also rewrites app.wintab). target is the Edit
// target's text and selection, or null when there is none. With no open
// window nothing changes. The caller has already reset every item by its
// AutoEnable flag, and sets the preferences window's buttons itself.
void enableMenuItems(MenuCvn& bar, Corvane& app, const OpenWindows& windows, const QString& runCaption,
                     const TextSelection* target, bool clipboardHasText);

// The Edit-item step of the pass: enables Paste, Select All, Copy, Cut and
// Clear from the Edit target and the clipboard; never disables an item.
void enableEditItems(MenuCvn& bar, const TextSelection* target, bool clipboardHasText);

// The Window menu's key of an open window: "0" for the main window, "9" for
// any other, then its title and its position in the window list.
QString windowKey(const QString& title, qint64 position);
// Sorts the window keys (element 0, the empty key, stays first).
void sortWindowMenu(Column<QString>& wintab);
// The window-list step of the pass: Close, Show and Show Routings enabled,
// the window items of the last pass replaced by one item per open window
// (at most the first ten), in key order.
void windowListStep(MenuCvn& bar, Corvane& app, const OpenWindows& windows);

}  // namespace cvn
