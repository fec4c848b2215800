#include "core/corvane.h"
#include "core/flight_phases.h"
#include "core/list_sort.h"
#include "core/numbers.h"
#include "core/text_writing.h"
#include "core/texts.h"

#include <algorithm>
#include <utility>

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

    // Each changing cell's text is written into a kept string and copied
    // into the cell only when it differs: a row that shows what it showed
    // costs no allocation, and a cell that changed is rewritten in place.
    QStringList& cells = flightrows[row];
    bool changed = added;
    bool sortedCellChanged = added;
    const auto show = [&](qint64 c, const auto& write) {
        QString& text = shownText;
        text.resize(0);
        write(text);
        const qsizetype cell = static_cast<qsizetype>(c);
        if (QStringView(std::as_const(cells)[cell]) == QStringView(text)) return;
        copyTextInto(cells[cell], text);
        changed = true;
        if (c == flightcol) sortedCellChanged = true;
    };
    const auto withUnit = [](qint64 value, QLatin1String unit) {
        return [value, unit](QString& text) {
            appendDecimal(text, value);
            text.append(unit);
        };
    };
    const auto empty = [](QString&) {};

    const QString& phase = flightphase[f];
    const bool landed = textEq(phase, kLanded);
    show(5, [&](QString& text) { appendNumTimeDisplay(text, flightstd[f]); });
    show(6, [&](QString& text) { appendNumTimeDisplay(text, flighteta[f]); });
    show(7, [&](QString& text) { text.append(phase); });
    if (landed) {
        show(8, empty);
        show(9, empty);
        show(10, withUnit(getADalt(f, RouteEnd::Destination), QLatin1String("ft")));
        show(11, empty);
    } else {
        show(8, [&](QString& text) {
            appendTrackNumStr(text, routetrk(f, 1));
            text.append(QChar(0x00B0));
        });
        // On the ground before the climb the speed cell keeps its text.
        if (textEq(phase, kClimb)) {
            show(9, withUnit(flightclbspd[f], QLatin1String("kts")));
        } else if (textEq(phase, kCruise)) {
            show(9, withUnit(flightcrzspd[f], QLatin1String("kts")));
        } else if (textEq(phase, kDescent)) {
            show(9, withUnit(flightdescspd[f], QLatin1String("kts")));
        }
        show(10, withUnit(roundHalfAway(static_cast<double>(routealt(f, 1)) / 10) * 10, QLatin1String("ft")));
        show(11, [&](QString& text) {
            appendDistNumStr(text, flightdist[f]);
            text.append(QLatin1String("NM"));
        });
    }
    if (flightconf[f] > 0) show(12, [&](QString& text) { appendDecimal(text, flightconf[f]); });
    show(13, empty);

    // A row that shows what it showed needs neither a new sort nor a new
    // look: the list's refresh follows the rows that changed.
    if (!changed) return;
    // The list is sorted once after a round of updates, not once per row,
    // and only when a row came or the sorted column's text changed: the sort
    // key is made of that text and the flight number alone (the phase's rank
    // follows the phase shown), so other changes leave the order as it is.
    if (flightcol != -1 && sortedCellChanged) fFlightsUnsorted = true;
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
