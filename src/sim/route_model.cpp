#include "core/corvane.h"
#include "core/flight_phases.h"
#include "core/texts.h"

#include <cmath>

namespace cvn {

qint64 Corvane::waypointFind(qint64 f, const QString& name) const {
    // Point 0 is never looked at, so 0 can mean "not found".
    for (qint64 k = 1; k <= routectr[f] - 1; ++k) {
        if (routename(f, k).startsWith(name, Qt::CaseInsensitive)) return k;
    }
    return 0;
}

double Corvane::calcRemDist(qint64 f) const {
    // A route under construction (origin and destination only) is one leg long.
    if (routectr[f] == 2 && textEq(flightphase[f], kBoarding)) return routedist(f, 0);
    double sum = 0;
    for (qint64 k = 1; k <= routectr[f] - 1; ++k) sum += routedist(f, k);
    return sum;
}

void Corvane::copyRoutePoint(qint64 f, qint64 from, qint64 to) {
    forEachRouteGrid([&](auto& grid) { grid(f, to) = grid(f, from); });
}

void Corvane::markRoutingsStale() {
    if (fRoutings) fRoutingsStale = true;
}

void Corvane::waypointWithdraw(qint64 f, qint64 k) {
    const QString name = routename(f, k);
    // Aerodrome codes, the position points and the profile markers never have a row.
    if (name.size() >= 2 && name.size() <= 4) return;
    // Only the row that this point added goes; a scenario navaid of the same
    // name, or another flight's point of the same name, stays.
    const qint64 row = generatedRowOf(f, k);
    if (row >= 0) dropNavaid(row);
}

qint64 Corvane::generatedRowOf(qint64 f, qint64 k) const {
    for (qint64 row = 0; row <= navid.ubound(); ++row) {
        if (navgenerated[row] && textEq(navid[row], routename(f, k)) && navlat[row] == routelat(f, k) &&
            navlong[row] == routelong(f, k)) {
            return row;
        }
    }
    return -1;
}

void Corvane::waypointRemove(qint64 f, qint64 k) {
    CVN_METHOD("Corvane.waypointRemove");
    if (k < 0 || k > routectr[f] - 1) raiseOutOfBounds(k, routectr[f] - 1);
    waypointWithdraw(f, k);
    for (qint64 i = k; i <= routectr[f] - 2; ++i) copyRoutePoint(f, i + 1, i);
    routectr[f] -= 1;
    forEachRouteGrid([&](auto& grid) { grid(f, routectr[f]) = {}; });

    if (k >= 2 && k > routectr[f] - 1) {
        // The last point went: its predecessor is the last point now, with no leg.
        routedist(f, k - 1) = 0;
        routetrk(f, k - 1) = 0;
    } else if (k >= 2 && routectr[f] >= 3) {
        // Rejoin the route: the leg from point k - 1 to the point now at k.
        sidea = 90 - routelat(f, k);
        sideb = 90 - routelat(f, k - 1);
        gamma = trunc180(routelong(f, k) - routelong(f, k - 1));
        calcSphericTriangle(TrianglePattern::abG_cAB);
        routedist(f, k - 1) = std::fabs(60 * sidec);
        routetrk(f, k - 1) =
            convertAngleTrack(routelong(f, k - 1), routelat(f, k - 1), routelong(f, k), routelat(f, k), alpha);
    }
    flightdist[f] = calcRemDist(f);
    markRoutingsStale();
}

}  // namespace cvn
