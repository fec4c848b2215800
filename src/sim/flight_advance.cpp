#include "core/corvane.h"
#include "core/flight_phases.h"
#include "core/numbers.h"
#include "core/texts.h"

namespace cvn {

namespace {

// Speed of a moving flight's phase, knots.
double phaseSpeed(Corvane& app, qint64 f, const QString& phase) {
    if (textEq(phase, kCruise)) return static_cast<double>(app.flightcrzspd[f]);
    if (textEq(phase, kDescent)) return static_cast<double>(app.flightdescspd[f]);
    // "take-off" and "climb"
    return static_cast<double>(app.flightclbspd[f]);
}

// The phase after passing (or nearly reaching) a point of that name.
QString phaseAfter(const QString& pointName, const QString& phase) {
    if (textEq(pointName, QStringLiteral("TOC")) || textEq(pointName, QStringLiteral("BOD"))) {
        return kCruise;
    }
    if (textEq(pointName, QStringLiteral("TOD"))) return kDescent;
    return phase;
}

}  // namespace

void Corvane::landFlight(qint64 f) {
    CVN_METHOD("Corvane.landFlight");
    flightphase[f] = kLanded;
    while (routectr[f] > 1) waypointRemove(f, 0);
    ctrdone += 1;
}

void Corvane::App30NextPosition(qint64 f) {
    CVN_METHOD("Corvane.App30NextPosition");
    // Walk the legs from the present position for simspeed seconds, each at
    // the speed of the phase in which it is flown.
    double T = static_cast<double>(simspeed);
    qint64 i = 1;
    double P = 0;
    QString phase = flightphase[f];
    double d = 0;
    bool placed = false;
    while (i <= routectr[f] - 1) {
        d = phaseSpeed(*this, f, phase) * T / 3600;
        if (flightdist[f] - P <= d + 0.1) {
            landFlight(f);
            return;
        }
        if (d <= 0 && i > 1) {
            // The time ran out exactly on point i (up to the last bit): the
            // flight stands on it, at the end of the leg before.
            i -= 1;
            d = routedist(f, i);
            placed = true;
            break;
        }
        if (d <= routedist(f, i)) {
            placed = true;
            break;
        }
        T -= routedist(f, i) * 3600 / phaseSpeed(*this, f, phase);
        P += routedist(f, i);
        phase = phaseAfter(routename(f, i + 1), phase);
        i += 1;
    }
    if (!placed) {
        // Only the destination was left ahead.
        landFlight(f);
        return;
    }

    const qint64 n = waypointInsertDist(f, QStringLiteral("NEXT"), i, d, 0);

    if (n - 1 >= 2 && routedist(f, n - 1) < 0.1) {
        // Just past a point: take its altitude.
        phase = phaseAfter(routename(f, n - 1), phase);
        routealt(f, n) = routealt(f, n - 1);
    } else if (routedist(f, n) < 0.1) {
        // Just short of a point: take its altitude and drop it, unless it is
        // the destination, which the flight then reaches.
        if (n + 1 == routectr[f] - 1) {
            landFlight(f);
            return;
        }
        phase = phaseAfter(routename(f, n + 1), phase);
        routealt(f, n) = routealt(f, n + 1);
        waypointRemove(f, n + 1);
    } else if (textEq(phase, kTakeOff)) {
        routealt(f, n) = getADalt(f, RouteEnd::Origin);
    } else if (textEq(phase, kClimb)) {
        routealt(f, n) = truncToInt(static_cast<double>(routealt(f, n - 1)) +
                                    routedist(f, n - 1) * static_cast<double>(flightroc[f]) /
                                        (static_cast<double>(flightclbspd[f]) / 60));
    } else if (textEq(phase, kCruise)) {
        routealt(f, n) = routealt(f, n - 1);
    } else if (textEq(phase, kDescent)) {
        routealt(f, n) = truncToInt(static_cast<double>(routealt(f, n - 1)) -
                                    routedist(f, n - 1) * static_cast<double>(flightrod[f]) /
                                        (static_cast<double>(flightdescspd[f]) / 60));
    }

    flightphase[f] = phase;

    // Drop the points left behind; the former present position becomes "PREV".
    for (qint64 k = 0; k < n - 2; ++k) waypointRemove(f, 2);
    waypointRemove(f, 0);
    routename(f, 0) = QStringLiteral("PREV");
    if (routectr[f] >= 3) routename(f, 1) = QStringLiteral("PPOS");

    // Arrival estimate over the legs still ahead, by their vertical profile.
    double climb = 0;
    double level = 0;
    double descent = 0;
    for (qint64 k = 1; k <= routectr[f] - 2; ++k) {
        if (routealt(f, k) < routealt(f, k + 1)) {
            climb += routedist(f, k);
        } else if (routealt(f, k) == routealt(f, k + 1)) {
            level += routedist(f, k);
        } else {
            descent += routedist(f, k);
        }
    }
    flighteta[f] = truncToInt(static_cast<double>(tmr) +
                              (descent / static_cast<double>(flightdescspd[f]) +
                               (level / static_cast<double>(flightcrzspd[f]) +
                                climb / static_cast<double>(flightclbspd[f]))) *
                                  3600);
}

}  // namespace cvn
