/*
 * Adds a point to a flight's route, either at a distance along it or at given coordinates. Both
 * insertions report everything wrong with their arguments and then end the program through
 * crashFlight; otherwise they move the later points up one slot, fill the gap, work out the legs
 * that touch it and sum the remaining distance again. Slot k holds the leg from point k to point k
 * + 1. computeLeg solves in triangle members that other route code also uses, so their values last
 * only until the next solve.
 */
#include "core/corvane.h"
#include "core/numbers.h"
#include "geo/along_course.h"

#include <cmath>

namespace cvn {

// Needs point k + 1 to be in place already. The triangle has the pole as its third corner: two
// sides are the points' colatitudes, gamma is their difference in longitude, and the third side in
// degrees times 60 gives nautical miles.
void Corvane::computeLeg(qint64 f, qint64 k, bool startsAtNewPoint) {
    const double latP = routelat(f, k);
    const double longP = routelong(f, k);
    const double latQ = routelat(f, k + 1);
    const double longQ = routelong(f, k + 1);
    sidea = 90 - latQ;
    sideb = 90 - latP;
    gamma = trunc180(longQ - longP);
    if (gamma == 0) {
        // Both points on one meridian: no need for the solver.
        routedist(f, k) = std::fabs(latP - latQ) * 60;
        if (latQ > latP) {
            routetrk(f, k) = 0;
        } else if (latQ < latP) {
            routetrk(f, k) = 180;
        } else {
            // The points coincide, so no course follows from them: the leg out of a new point gets
            // 180, the leg into it 0.
            routetrk(f, k) = startsAtNewPoint ? 180 : 0;
        }
        return;
    }
    calcSphericTriangle(TrianglePattern::abG_cAB);
    routedist(f, k) = std::fabs(60 * sidec);
    routetrk(f, k) = convertAngleTrack(longP, latP, longQ, latQ, alpha);
}

// Solves in a local work set, so a leg can be measured without disturbing the shared triangle
// members; a triangle the solver rejects gives no value.
std::optional<double> Corvane::legLength(double latP, double longP, double latQ, double longQ) const {
    TriangleWorkSet work;
    work.sidea = 90 - latQ;
    work.sideb = 90 - latP;
    work.gamma = trunc180(longQ - longP);
    if (work.gamma == 0) return std::fabs(latP - latQ) * 60;
    if (!trySphericTriangle(work, TrianglePattern::abG_cAB)) return std::nullopt;
    return std::fabs(60 * work.sidec);
}

qint64 Corvane::waypointInsertDist(qint64 f, const QString& name, qint64 after, double distance, double altitude) {
    CVN_METHOD("Corvane.waypointInsertDist");
    const qint64 count = routectr[f];

    QStringList failures;
    if (distance <= 0) failures << QStringLiteral("distance ") + numberText(distance) + QStringLiteral(" too short.");
    // flightdist counts from point 1, not from `after`: with a later start, a distance can pass
    // this test and still run off the end, which the walk below catches.
    if (distance > flightdist[f]) {
        failures << QStringLiteral("distance ") + numberText(distance) + QStringLiteral(" too long (rem dist ") +
                        numberText(flightdist[f]) + QStringLiteral(").");
    }
    if (after < 1 || after > count - 1) failures << QStringLiteral("waypoint number wrong.");
    if (altitude < 0) {
        failures << QStringLiteral("altitude ") + numberText(altitude) + QStringLiteral(" is below zero.");
    }
    if (count > routemax) failures << QStringLiteral("route is full.");
    if (!failures.isEmpty()) {
        const QString head = QStringLiteral("Flight ") + numberText(f + 1) +
                             QStringLiteral(" inserting distance waypoint ") + numberText(after) +
                             QStringLiteral(" '") + name + QStringLiteral("':") + lf;
        for (const QString& failure : failures) noticeMsg(head + failure);
        crashFlight(f);
    }

    // Walk the legs from point `after` until the distance ends on one.
    qint64 k = after;
    double r = distance;
    qint64 n = 0;
    bool atDestination = false;
    for (;;) {
        if (k > count - 1) {
            // The distance reaches the end of the route: the point goes onto
            // the destination, just before it.
            n = count - 1;
            atDestination = true;
            break;
        }
        // With legs of 30 and 50 from point 1, a distance of 40 leaves 10 and gives n = 3. The
        // test is strict: a distance of exactly 30 moves on with r = 0, so the new point sits on
        // point 2 but follows it.
        if (r < routedist(f, k)) {
            n = k + 1;
            break;
        }
        r -= routedist(f, k);
        ++k;
    }

    // Runs from the end down, or each copy would overwrite the next point before it had moved.
    for (qint64 i = count - 1; i >= n; --i) copyRoutePoint(f, i, i + 1);
    routectr[f] = count + 1;

    routename(f, n) = name;
    routealt(f, n) = truncToInt(altitude);
    if (atDestination) {
        // The leg into the new point is the former last leg, unchanged.
        routelat(f, n) = routelat(f, n + 1);
        routelong(f, n) = routelong(f, n + 1);
    } else {
        // The new point lies on leg n - 1, which keeps its track.
        routedist(f, n - 1) = r;
        const double t = routetrk(f, n - 1);
        sideb = 90 - routelat(f, n - 1);
        sidec = r / 60;
        alpha = t;
        // Along a meridian the longitude stays and 60 miles make one degree: 30 miles north of
        // latitude 50 is 50.5.
        if (t == 0) {
            routelat(f, n) = routelat(f, n - 1) + r / 60;
            routelong(f, n) = routelong(f, n - 1);
        } else if (t == 180) {
            routelat(f, n) = routelat(f, n - 1) - r / 60;
            routelong(f, n) = routelong(f, n - 1);
        } else {
            const GeoPoint point =
                pointAlongCourse(*this, workSet(), routelat(f, n - 1), routelong(f, n - 1), r / 60, t);
            routelat(f, n) = point.lat;
            routelong(f, n) = point.lon;
        }
    }
    computeLeg(f, n, true);

    flightdist[f] = calcRemDist(f);
    markRoutingsStale();
    return n;
}

void Corvane::waypointInsertWpt(qint64 f, const QString& name, qint64 index, double latitude, double longitude,
                                double altitude) {
    CVN_METHOD("Corvane.waypointInsertWpt");
    const qint64 count = routectr[f];

    QStringList endings;
    // An empty route takes its first point at 0 only; a one-point route its
    // second at 1 only; a longer one anything between its first and last point.
    if (index < 1 && (count >= 1 || index < 0)) endings << QStringLiteral("' before present position.");
    if ((count >= 2 && index > count - 1) || (count < 2 && index > count)) {
        endings << QStringLiteral("' after destination.");
    }
    if (altitude < 0) {
        endings << QStringLiteral("' shows altitude ") + numberText(altitude) + QStringLiteral(" is below zero.");
    }
    if (count > routemax) endings << QStringLiteral("' does not fit, the route is full.");
    if (!endings.isEmpty()) {
        const QString head = QStringLiteral("Insert waypoint of flight ") + numberText(f + 1) + QStringLiteral(":") +
                             lf + QStringLiteral("waypoint ") + numberText(index) + QStringLiteral(" '") + name;
        for (const QString& ending : endings) noticeMsg(head + ending);
        crashFlight(f);
    }

    const qint64 n = index;
    for (qint64 i = count - 1; i >= n; --i) copyRoutePoint(f, i, i + 1);
    routectr[f] = count + 1;

    routename(f, n) = name;
    routelat(f, n) = latitude;
    routelong(f, n) = longitude;
    routealt(f, n) = truncToInt(altitude);
    // Slot n - 1 still holds the leg to the point that moved up, so it is worked out again; an
    // appended last point has no leg out.
    if (n > 0) {
        if (n < routectr[f] - 1) computeLeg(f, n, true);
        computeLeg(f, n - 1, false);
    }

    flightdist[f] = calcRemDist(f);
    if (n >= 1 && flightdist[f] == 0) {
        // The aerodrome codes came from the scenario's tables: they stay out
        // of a text that ends the program.
        fatalMsg(QStringLiteral("Inital flight distance of flight ") + numberText(f + 1) + QStringLiteral(" is zero!"));
    }
    markRoutingsStale();
}

}  // namespace cvn
