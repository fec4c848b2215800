#include "core/corvane.h"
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

}  // namespace

void Corvane::App71UpdateFlight(qint64 f) {
    CVN_METHOD("Corvane.App71UpdateFlight");
    qint64 row = -1;
    if (flightrows.ubound() >= f) {
        const qint64 last = std::min(flightrows.ubound(), flightCount() - 1);
        for (qint64 r = 0; r <= last; ++r) {
            if (flightrows[r].value(0).toLongLong() - 1 == f) {
                row = r;
                break;
            }
        }
    }
    if (row < 0) {
        QStringList cells(kFlightCells);
        cells[0] = numberText(f + 1);
        cells[1] = flightname[f];
        cells[2] = flightactype[f];
        cells[3] = flightorig[f];
        cells[4] = flightdest[f];
        flightrows.append(cells);
        row = flightrows.ubound();
    }

    QStringList& cells = flightrows[row];
    const QString& phase = flightphase[f];
    cells[5] = convertNumTimeDisplay(flightstd[f]);
    cells[6] = convertNumTimeDisplay(flighteta[f]);
    cells[7] = phase;
    cells[8] = convertTrackNumStr(routetrk(f, 1)) + QStringLiteral("°");
    if (textEq(phase, QStringLiteral("climb"))) {
        cells[9] = numberText(flightclbspd[f]) + QStringLiteral("kts");
    } else if (textEq(phase, QStringLiteral("cruise"))) {
        cells[9] = numberText(flightcrzspd[f]) + QStringLiteral("kts");
    } else if (textEq(phase, QStringLiteral("descent"))) {
        cells[9] = numberText(flightdescspd[f]) + QStringLiteral("kts");
    }
    cells[10] = numberText(roundHalfAway(static_cast<double>(routealt(f, 1)) / 10) * 10) + QStringLiteral("ft");
    cells[11] = convertDistNumStr(flightdist[f]) + QStringLiteral("NM");
    if (flightconf[f] > 0) cells[12] = numberText(flightconf[f]);
    cells[13].clear();
    if (textEq(phase, QStringLiteral("landed"))) {
        cells[8].clear();
        cells[9].clear();
        cells[10] = numberText(getADalt(f, QStringLiteral("Dest"))) + QStringLiteral("ft");
        cells[11].clear();
    }

    // The list is sorted once after a round of updates, not once per row.
    if (flightcol != -1) fFlightsUnsorted = true;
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
    flightcol = c;
    platform().viewChanged(ViewChange::FlightList);
}

}  // namespace cvn
