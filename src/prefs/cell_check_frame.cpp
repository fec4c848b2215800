#include "prefs/cell_check_frame.h"

#include "core/texts.h"
#include "prefs/text_number.h"

namespace cvn::prefs {

namespace {

bool nameHeldElsewhere(const Corvane::TextList& list, qint64 row) {
    const QString name = list.cell(row, 1);
    for (qint64 other = 0; other < list.rowCount(); ++other) {
        if (other != row && textEq(list.cell(other, 1), name)) return true;
    }
    return false;
}

}  // namespace

bool checkCell(Corvane& app, Corvane::TextList& list, qint64 row, qint64 column, const ColumnRule& refused) {
    if (!list.hasCell(row, column)) return false;

    QString text = list.cell(row, column).toUpper();
    app.listcell = text;
    list.setCell(row, column, text);
    const bool notPlausible = refused(text) || nameHeldElsewhere(list, row);
    list.setCell(row, column, text);
    if (!notPlausible) return false;

    app.platform().beep();
    app.fFill = true;
    list.setCell(row, column, QStringLiteral("?"));
    app.fFill = false;
    app.prefsWin.PushSaveEnabled = false;
    return true;
}

bool outside(const QString& text, qint64 lowest, qint64 highest) {
    const qint64 number = integerOfText(text);
    return number < lowest || number > highest;
}

}  // namespace cvn::prefs
