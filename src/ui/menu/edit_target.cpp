/*
 * Decides which preferences editor the Edit commands act on, and works out the text that a clear
 * or a cut leaves behind. It handles plain values and touches no widget: the caller passes in the
 * window list, tab, field name and editing flag, and applies the result itself.
 */
#include "core/texts.h"
#include "ui/menu/menu_enabling.h"

namespace cvn {

namespace {

constexpr qint64 kTabAsas = 1;
constexpr qint64 kTabScenarios = 2;
constexpr qint64 kFirstListTab = 3;  // Aircraft, Aerodromes, Flights, Navaids
constexpr qint64 kLastListTab = 6;

}  // namespace

EditTargetChoice chooseEditTarget(const OpenWindows& windows, qint64 tab, const QString& fld, bool tabListEditing) {
    EditTargetChoice choice;
    if (windows.empty() || !textEq(windows.front().title, kPrefsWindowTitle)) return choice;
    if (tab == kTabAsas) {
        // The choice carries the name from this list, not fld itself, so editTarget() can compare
        // it by exact equality.
        for (const char* name : {"FieldAhead", "FieldAside", "FieldLvlch", "FieldTurn"}) {
            if (textEq(fld, QString::fromLatin1(name))) {
                choice.kind = EditTargetKind::Field;
                choice.field = QString::fromLatin1(name);
            }
        }
    } else if (tab == kTabScenarios) {
        if (textEq(fld, QStringLiteral("FieldSpeed"))) {
            choice.kind = EditTargetKind::Field;
            choice.field = QStringLiteral("FieldSpeed");
        }
    } else if (tab >= kFirstListTab && tab <= kLastListTab && tabListEditing) {
        choice.kind = EditTargetKind::Cell;
        choice.tab = tab;
    }
    return choice;
}

TextSelection clearedText(const TextSelection& target) {
    TextSelection result = target;
    if (target.length > 0) {
        // In "abcde" with start 1 and length 2 this leaves "ade", and start stays 1.
        result.text = target.text.left(target.start) + target.text.mid(target.start + target.length);
    } else {
        result.text.clear();
        result.start = 0;
    }
    result.length = 0;
    return result;
}

TextSelection cutText(const TextSelection& target, QString& cut) {
    // With length 0 cut is empty and the text stays whole, where clearedText() would empty it.
    cut = target.text.mid(target.start, target.length);
    TextSelection result = target;
    result.text = target.text.left(target.start) + target.text.mid(target.start + target.length);
    result.length = 0;
    return result;
}

}  // namespace cvn
