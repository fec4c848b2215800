/*
 * Builds each flight's starting route from its two aerodromes, then inserts the present position
 * and the climb and descent points. The cruise altitude is capped first, because both level-change
 * distances depend on it.
 */
#include "core/corvane.h"
#include "core/numbers.h"

namespace cvn {

qint64 Corvane::routeCruiseAltitude(double routeLength, qint64 requested) {
    if (routeLength > 500) return requested;
    // A route length of 124 rounds to 12 and caps the altitude at 12000 feet.
    const qint64 cap = roundHalfAway(routeLength / 10) * 1000;
    return cap < requested ? cap : requested;
}

double Corvane::levelChangeDistance(qint64 feet, qint64 rate, qint64 speed) {
    // Minutes times miles per minute: 8000 feet at 2000 feet per minute and 250 knots take 4
    // minutes, about 16.7 NM.
    return static_cast<double>(feet) / static_cast<double>(rate) * static_cast<double>(speed) / 60;
}

void Corvane::App13InitRoutings() {
    CVN_METHOD("Corvane.App13InitRoutings");
    resetRoutings();
    resetHotzones();
    // Must precede the loop, since getADalt reads the aerodrome rows stored here.
    resolveRouteEnds();
    for (qint64 i = 0; i <= flightname.ubound(); ++i) {
        getCoord(flightorig[i]);
        const qint64 originAlt = getADalt(i, QStringLiteral("Orig"));
        waypointInsertWpt(i, flightorig[i], 0, lat, long_, static_cast<double>(originAlt));

        getCoord(flightdest[i]);
        const qint64 destAlt = getADalt(i, QStringLiteral("Dest"));
        waypointInsertWpt(i, flightdest[i], 1, lat, long_, static_cast<double>(destAlt));

        // Overwrites the requested altitude, so a later run starts from the capped value.
        flightcrzalt[i] = routeCruiseAltitude(flightdist[i], flightcrzalt[i]);

        waypointInsertWpt(i, QStringLiteral("PPOS"), 1, routelat(i, 0), routelong(i, 0),
                          static_cast<double>(originAlt));

        const qint64 A = flightcrzalt[i];
        const double climb = levelChangeDistance(A - originAlt, flightroc[i], flightclbspd[i]);
        const qint64 X = waypointInsertDist(i, QStringLiteral("TOC"), 1, climb, static_cast<double>(A));
        const double descent = levelChangeDistance(A - destAlt, flightrod[i], flightdescspd[i]);
        waypointInsertDist(i, QStringLiteral("TOD"), X, routedist(i, X) - descent, static_cast<double>(A));

        App71UpdateFlight(i);
    }
    refreshFlightList();
}

}  // namespace cvn
