#include "core/corvane.h"
#include "core/numbers.h"

namespace cvn {

void Corvane::App13InitRoutings() {
    CVN_METHOD("Corvane.App13InitRoutings");
    resetRoutings();
    resetHotzones();
    for (qint64 i = 0; i <= flightname.ubound(); ++i) {
        getCoord(flightorig[i]);
        const qint64 originAlt = getADalt(i, QStringLiteral("Orig"));
        waypointInsertWpt(i, flightorig[i], 0, lat, long_, static_cast<double>(originAlt));

        getCoord(flightdest[i]);
        const qint64 destAlt = getADalt(i, QStringLiteral("Dest"));
        waypointInsertWpt(i, flightdest[i], 1, lat, long_, static_cast<double>(destAlt));

        // Short flights cruise at most 1000 ft for every 10 NM of route.
        const double D = flightdist[i];
        if (D <= 500) {
            const qint64 cap = roundHalfAway(D / 10) * 1000;
            if (cap < flightcrzalt[i]) flightcrzalt[i] = cap;
        }

        waypointInsertWpt(i, QStringLiteral("PPOS"), 1, routelat(i, 0), routelong(i, 0),
                          static_cast<double>(originAlt));

        const qint64 A = flightcrzalt[i];
        const double climb = static_cast<double>(A - originAlt) / static_cast<double>(flightroc[i]) *
                             static_cast<double>(flightclbspd[i]) / 60;
        const qint64 X = waypointInsertDist(i, QStringLiteral("TOC"), 1, climb, static_cast<double>(A));
        const double descent = static_cast<double>(A - destAlt) / static_cast<double>(flightrod[i]) *
                               static_cast<double>(flightdescspd[i]) / 60;
        waypointInsertDist(i, QStringLiteral("TOD"), X, routedist(i, X) - descent, static_cast<double>(A));

        App71UpdateFlight(i);
    }
    refreshFlightList();
}

}  // namespace cvn
