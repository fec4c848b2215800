/*
 * Settles which way a list is sorted, sizes its row-number tie-breaks and computes the stable row
 * order that applyOrder in the header then carries out.
 */
#include "core/list_sort.h"

#include <algorithm>
#include <numeric>

namespace cvn {

void settleSortDirection(Column<qint64>& directions, qint64 columns, qint64 keyColumn, qint64 current, qint64 c) {
    // A changed column count drops the remembered directions; otherwise they carry over from sort
    // to sort.
    if (directions.count() != columns) {
        directions.clear();
        for (qint64 k = 0; k < columns; ++k) directions.append(1);
    }
    if (current == -1 && c == 0) {
        directions[0] = -1;
    } else if (current != -1 && c != current) {
        directions[c] = 1;
    }
    directions[keyColumn] = directions[c];
}

void reverseOnRepeatedPress(Column<qint64>& directions, qint64 current, qint64 c) {
    if (c != current || c < 0 || c > directions.ubound()) return;
    directions[c] = -directions[c];
}

// The loop adds a digit while highest still reaches the limit: with least 3, 999 stays at 3 digits
// and 1000 gives 4.
qint64 tieBreakDigits(qint64 least, qint64 highest) {
    qint64 digits = least;
    qint64 limit = 1;
    for (qint64 k = 0; k < least; ++k) limit *= 10;
    for (; highest >= limit; limit *= 10) ++digits;
    return digits;
}

std::vector<qint64> orderByKey(const Column<QStringList>& rows, qint64 keyCell, bool ascending) {
    std::vector<qint64> order(static_cast<std::size_t>(rows.count()));
    std::iota(order.begin(), order.end(), 0);
    const auto key = [&](qint64 row) { return rows[row].value(static_cast<qsizetype>(keyCell)); };
    std::stable_sort(order.begin(), order.end(), [&](qint64 a, qint64 b) {
        const int comparison = key(a).compare(key(b), Qt::CaseInsensitive);
        // Descending swaps the test rather than negating it, so equal keys compare false both
        // ways, as stable_sort requires.
        return ascending ? comparison < 0 : comparison > 0;
    });
    return order;
}

}  // namespace cvn
