/*
 * Turns a handled conflict into a row of texts for the conflicts list. The first letter of the
 * flights' statuses selects which cells are filled, and the figures come from what the solver left
 * in the shared object, so a row has to be added before another conflict overwrites them.
 */
#include "conflict/prediction_state.h"
#include "core/numbers.h"

#include <cmath>
#include <cstdlib>

namespace cvn {

using namespace conflict;

namespace {

QString firstLetter(const QString& status) { return status.left(1); }

// The sign becomes the hemisphere letter, and zero counts as N and E.
QString positionText(Corvane& app) {
    return app.rounding(std::fabs(app.hotspotlat), 3) + (app.hotspotlat < 0 ? QStringLiteral("S/") : QStringLiteral("N/")) +
           app.rounding(std::fabs(app.hotspotlong), 3) + (app.hotspotlong < 0 ? QStringLiteral("W") : QStringLiteral("E"));
}

QString separationText(Corvane& app) {
    const double d = app.hotspotdist;
    const qint64 whole = app.int_(d);
    // A whole distance gets its decimal by hand: 4 becomes "4.0NM".
    if (d == static_cast<double>(whole)) return numberText(whole) + QStringLiteral(".0NM");
    return app.trunc(d, 1) + QStringLiteral("NM");
}

// Hundreds of feet with the rest dropped: 9550 ft gives FL95.
QString flightLevel(Corvane& app, qint64 f, qint64 point) {
    return QStringLiteral("FL") + numberText(app.int_(static_cast<double>(app.routealt(f, point)) / 100));
}

}  // namespace

void Corvane::App72UpdateConflicts(qint64 j, qint64 i, qint64 n) {
    CVN_METHOD("Corvane.App72UpdateConflicts");
    QStringList row;
    for (qint64 c = 0; c < kConflictCells; ++c) row.append(QString());
    // The number follows the order of arrival and stays with the row when sorted; the sort reads
    // it back as its tie-break.
    row[0] = numberText(conflictrows.count() + 1);
    row[1] = flightname[j] + QStringLiteral("/") + flightname[i];
    row[2] = convertNumTimeDisplay(tmr);
    row[3] = positionText(*this);
    row[4] = separationText(*this);

    const QString statusJ = flightstatus[j];
    const QString statusI = flightstatus[i];
    // A flight that was not moved may have an empty status, so the other one's decides.
    const QString letter = firstLetter(statusJ.isEmpty() ? statusI : statusJ).toUpper();
    if (letter == QStringLiteral("R") || letter == QStringLiteral("L")) {
        row[5] = firstLetter(statusJ) + QStringLiteral("/") + firstLetter(statusI) + QStringLiteral(" ") +
                 numberText(static_cast<qint64>(std::llabs(solabm))) + QStringLiteral("NM");
        row[6] = convertTrackNumStr(routetrk(j, 1)) + QStringLiteral("\u00b0/") + convertTrackNumStr(routetrk(i, 1)) +
                 QStringLiteral("\u00b0");
        row[8] = numberText(n);
    } else if (letter == QStringLiteral("C") || letter == QStringLiteral("D")) {
        const QString levelJ = statusJ.isEmpty() ? QStringLiteral("-") : firstLetter(statusJ);
        const QString levelI = statusI.isEmpty() ? QStringLiteral("-") : firstLetter(statusI);
        row[5] = levelJ + QStringLiteral("/") + levelI + QStringLiteral(" ") +
                 numberText(static_cast<qint64>(std::llabs(solalt))) + QStringLiteral("ft");
        // w1 and w2 serve as route point indexes, so j and i must be the solver's first and second
        // flight.
        row[7] = flightLevel(*this, j, w1) + QStringLiteral("/") + flightLevel(*this, i, w2);
        row[8] = numberText(n);
    } else if (letter == QStringLiteral("T")) {
        row[5] = QStringLiteral("in TMA by Twr");
    } else if (letter == QStringLiteral("A")) {
        row[5] = kACAS;
        // The search ends with sol beyond solmax, so the limit is shown instead of n.
        row[8] = numberText(solmax);
    }

    // Both lists grow together and are sorted by the same order, so equal indexes belong to one
    // conflict.
    conflictrows.append(row);
    conflictsol.append(n);
    // The new row takes its place in the order the user chose.
    if (conflictcol != -1) sortConflictColumn(conflictcol);
    platform().viewChanged(ViewChange::ConflictRow, conflictrows.ubound());
}

// The chosen sort column survives, so new rows are sorted by it again.
void Corvane::resetConflictsList() {
    conflictrows.clear();
    conflictsol.clear();
}

}  // namespace cvn
