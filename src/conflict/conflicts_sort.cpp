#include "core/corvane.h"
#include "core/list_sort.h"
#include "core/numbers.h"
#include "core/texts.h"

namespace cvn {

namespace {

constexpr qint64 kKeyCell = 9;

}  // namespace

void Corvane::ListboxConflicts_HeaderPressed(qint64 column) {
    CVN_METHOD("WindowMain.ListboxConflicts_HeaderPressed");
    reverseOnRepeatedPress(conflictrowdir, conflictcol, column);
    sortConflictColumn(column);
}

void Corvane::sortConflictColumn(qint64 c) {
    CVN_METHOD("Corvane.sortConflictColumn");
    if (c < 0 || c >= kKeyCell) return;
    settleSortDirection(conflictrowdir, kConflictCells, kKeyCell, conflictcol, c);
    const bool ascending = conflictrowdir[c] >= 0;

    // Three digits of tie-break, or more once the row numbers need them.
    const qint64 rows = conflictrows.count();
    const qint64 width = tieBreakDigits(3, rows);
    qint64 highest = 1;
    for (qint64 k = 0; k < width; ++k) highest *= 10;
    highest -= 1;

    // The cell text goes into the key unchanged, numbers too: they are
    // ordered as texts.
    for (qint64 r = 0; r < rows; ++r) {
        QStringList& cells = conflictrows[r];
        const qint64 n = cells.value(0).toLongLong();
        cells[kKeyCell] =
            cells.value(static_cast<qsizetype>(c)) + padLeftZeros(numberText(ascending ? n : highest - n), width);
    }
    const std::vector<qint64> order = orderByKey(conflictrows, kKeyCell, ascending);
    applyOrder(conflictrows, order);
    applyOrder(conflictsol, order);
    conflictcol = c;
}

}  // namespace cvn
