#include "core/corvane.h"
#include "core/flight_phases.h"
#include "core/list_sort.h"
#include "core/numbers.h"
#include "core/texts.h"

#include <algorithm>

namespace cvn {

namespace {

constexpr qint64 kKeyCell = 14;

QString phaseRank(const QString& phase) {
    static const char* const kPhases[] = {"boarding", "take-off", "climb", "cruise", "descent", "landed"};
    for (int rank = 0; rank < 6; ++rank) {
        if (textEq(phase, QLatin1String(kPhases[rank]))) return QString::number(rank + 1);
    }
    return QStringLiteral("9");
}

// The flight number a row shows, from 0; -1 for none.
qint64 flightOfRow(const QStringList& cells) { return cells.value(0).toLongLong() - 1; }

}  // namespace

void Corvane::noteFlightRow(qint64 f, qint64 row) {
    while (flightrowindex.ubound() < f) flightrowindex.append(-1);
    flightrowindex[f] = row;
}

qint64 Corvane::flightRowOf(qint64 f) {
    if (flightrows.ubound() < f) return -1;
    // The noted row, as long as it still shows the flight.
    if (f <= flightrowindex.ubound()) {
        const qint64 noted = flightrowindex[f];
        const qint64 last = std::min(flightrows.ubound(), flightCount() - 1);
        if (noted >= 0 && noted <= last && flightOfRow(flightrows[noted]) == f) return noted;
    }
    // The list was sorted, rebuilt or written elsewhere: every row is noted
    // again, and the first row that shows the flight is its row.
    const qint64 last = std::min(flightrows.ubound(), flightCount() - 1);
    flightrowindex.clear();
    qint64 row = -1;
    for (qint64 r = last; r >= 0; --r) {
        const qint64 shown = flightOfRow(flightrows[r]);
        if (shown < 0 || shown >= flightCount()) continue;
        noteFlightRow(shown, r);
        if (shown == f) row = r;
    }
    return row;
}

void Corvane::App71UpdateFlight(qint64 f) {
    CVN_METHOD("Corvane.App71UpdateFlight");
    qint64 row = flightRowOf(f);
    const bool added = row < 0;
    if (added) {
        QStringList cells(kFlightCells);
        cells[0] = numberText(f + 1);
        cells[1] = flightname[f];
        cells[2] = flightactype[f];
        cells[3] = flightorig[f];
        cells[4] = flightdest[f];
        flightrows.append(cells);
        row = flightrows.ubound();
        noteFlightRow(f, row);
    }

    QStringList& cells = flightrows[row];
    const QStringList before = cells;
    const QString& phase = flightphase[f];
    cells[5] = convertNumTimeDisplay(flightstd[f]);
    cells[6] = convertNumTimeDisplay(flighteta[f]);
    cells[7] = phase;
    cells[8] = convertTrackNumStr(routetrk(f, 1)) + QStringLiteral("°");
    if (textEq(phase, kClimb)) {
        cells[9] = numberText(flightclbspd[f]) + QStringLiteral("kts");
    } else if (textEq(phase, kCruise)) {
        cells[9] = numberText(flightcrzspd[f]) + QStringLiteral("kts");
    } else if (textEq(phase, kDescent)) {
        cells[9] = numberText(flightdescspd[f]) + QStringLiteral("kts");
    }
    cells[10] = numberText(roundHalfAway(static_cast<double>(routealt(f, 1)) / 10) * 10) + QStringLiteral("ft");
    cells[11] = convertDistNumStr(flightdist[f]) + QStringLiteral("NM");
    if (flightconf[f] > 0) cells[12] = numberText(flightconf[f]);
    cells[13].clear();
    if (textEq(phase, kLanded)) {
        cells[8].clear();
        cells[9].clear();
        cells[10] = numberText(getADalt(f, QStringLiteral("Dest"))) + QStringLiteral("ft");
        cells[11].clear();
    }

    // A row that shows what it showed needs neither a new sort nor a new
    // look: the list's refresh follows the rows that changed.
    if (!added && cells == before) return;
    // The list is sorted once after a round of updates, not once per row,
    // and only when a row came or the sorted column's text changed: the sort
    // key is made of that text and the flight number alone (the phase's rank
    // follows the phase shown), so other changes leave the order as it is.
    if (flightcol != -1 && (added || cells[flightcol] != before[flightcol])) fFlightsUnsorted = true;
    platform().viewChanged(ViewChange::FlightRow, f);
}

void Corvane::refreshFlightList() {
    CVN_METHOD("Corvane.refreshFlightList");
    if (!fFlightsUnsorted) return;
    fFlightsUnsorted = false;
    if (flightcol != -1) sortFlightColumn(flightcol);
}

void Corvane::ListboxFlights_HeaderPressed(qint64 column) {
    CVN_METHOD("WindowMain.ListboxFlights_HeaderPressed");
    reverseOnRepeatedPress(flightrowdir, flightcol, column);
    sortFlightColumn(column);
}

void Corvane::sortFlightColumn(qint64 c) {
    CVN_METHOD("Corvane.sortFlightColumn");
    settleSortDirection(flightrowdir, kFlightCells, kKeyCell, flightcol, c);
    const bool ascending = flightrowdir[c] >= 0;

    // Two digits of tie-break, or more once the flight numbers need them.
    const qint64 rows = flightrows.count();
    const qint64 width = tieBreakDigits(2, rows - 1);
    qint64 highest = 1;
    for (qint64 k = 0; k < width; ++k) highest *= 10;
    highest -= 1;

    for (qint64 r = 0; r < rows; ++r) {
        QStringList& cells = flightrows[r];
        const qint64 n = cells.value(0).toLongLong() - 1;
        const QString text = cells.value(static_cast<qsizetype>(c));
        QString key;
        switch (c) {
            case 0:
                break;
            case 7:
                key = phaseRank(n >= 0 && n <= flightphase.ubound() ? flightphase[n] : QString()) + text;
                break;
            case 10:
                key = padLeftZeros(text, 7);
                break;
            case 11:
                key = padLeftZeros(text, 9);
                break;
            case 12:
                key = padLeftZeros(text, 3);
                break;
            default:
                key = text;
        }
        key += padLeftZeros(numberText(ascending ? n : highest - n), width);
        cells[kKeyCell] = key;
    }
    applyOrder(flightrows, orderByKey(flightrows, kKeyCell, ascending));
    flightrowindex.clear();
    flightcol = c;
    platform().viewChanged(ViewChange::FlightList);
}

}  // namespace cvn
