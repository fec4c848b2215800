#pragma once

#include "core/columns.h"

#include <QStringList>

#include <vector>

namespace cvn {

// Sorting of the main window's lists, whose rows are kept as lists of cell
// texts and ordered through a key cell that the sort writes.

// Settles the direction (+1 ascending, -1 descending) of column c before
// the list is sorted by it; current is the column of the last sort, -1 for
// none. The first sort by column 0 is descending, a sort by another column
// than the last one ascending; otherwise the column keeps its direction.
// The key column takes c's direction. Directions start ascending.
void settleSortDirection(Column<qint64>& directions, qint64 columns, qint64 keyColumn, qint64 current, qint64 c);

// A press on the heading of the column that the list is sorted by reverses
// that column's direction, as a list control does; the sort that follows
// keeps it. A press on another column leaves the directions to the sort.
// current is the column of the last sort, -1 for none.
void reverseOnRepeatedPress(Column<qint64>& directions, qint64 current, qint64 c);

// Digits of a tie-break that holds row numbers up to highest: at least
// `least`, more once the numbers need them.
qint64 tieBreakDigits(qint64 least, qint64 highest);

// The rows' order by the text of their key cell, letter case ignored: the
// old index of each row in its new place. Rows with equal keys keep their order.
std::vector<qint64> orderByKey(const Column<QStringList>& rows, qint64 keyCell, bool ascending);

// Puts the elements of a column into the order orderByKey gave.
template <typename T>
void applyOrder(Column<T>& column, const std::vector<qint64>& order) {
    std::vector<T> items;
    items.reserve(order.size());
    for (qint64 old : order) items.push_back(column[old]);
    column.clear();
    for (const T& item : items) column.append(item);
}

}  // namespace cvn
