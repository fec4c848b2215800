/*
 * Runs one edited cell through its column's rule and the duplicate-name test, and builds the
 * refusal texts that such rules return. The cell is written back before and after the rule, and a
 * failing one is then replaced by a mark. The problem text itself is not shown here; only whether
 * it is empty counts.
 */
#include "prefs/cell_check_frame.h"

#include "core/numbers.h"
#include "core/texts.h"
#include "prefs/cell_rules.h"
#include "prefs/text_number.h"

namespace cvn::prefs {

bool nameHeldElsewhere(const Corvane::TextList& list, qint64 row) {
    const QString name = list.cell(row, 1);
    for (qint64 other = 0; other < list.rowCount(); ++other) {
        // The row's own cell is skipped, as it would match itself.
        if (other != row && textEq(list.cell(other, 1), name)) return true;
    }
    return false;
}

bool checkCell(Corvane& app, Corvane::TextList& list, qint64 row, qint64 column, const ColumnRule& rule) {
    if (!list.hasCell(row, column)) return false;

    QString text = list.cell(row, column).toUpper();
    app.listcell = text;
    // Has to come before the name test, which reads column 1 from the list and not from text.
    list.setCell(row, column, text);
    const bool notPlausible = !rule(text).isEmpty() || nameHeldElsewhere(list, row);
    // Stores whatever normal form the rule gave the text, on failure too, until the mark below
    // replaces it.
    list.setCell(row, column, text);
    if (!notPlausible) return false;

    app.platform().beep();
    app.fFill = true;
    list.setCell(row, column, QStringLiteral("?"));
    app.fFill = false;
    app.prefsWin.PushSaveEnabled = false;
    return true;
}

bool holdsBlank(const QString& text) {
    for (const QChar c : text) {
        if (c.isSpace()) return true;
    }
    return false;
}

QString problemText(const char* what, const QString& text, const QString& words) {
    return QString::fromUtf8(what) + QStringLiteral(" '") + text + QStringLiteral("' ") + words;
}

QString codeProblem(const char* what, const QString& text) {
    if (text.size() == 4 && !holdsBlank(text)) return QString();
    return problemText(what, text, QStringLiteral("is not 4 characters without blanks"));
}

QString rangeProblem(const char* what, const QString& text, qint64 lowest, qint64 highest) {
    const qint64 number = integerOfText(text);
    // Both limits pass: with 1 and 999, 1 and 999 are accepted while 0 and 1000 are refused.
    if (number >= lowest && number <= highest) return QString();
    return problemText(what, text,
                       QStringLiteral("is not between ") + numberText(lowest) + QStringLiteral(" and ") +
                           numberText(highest));
}

}  // namespace cvn::prefs
