#include "conflict/prediction_state.h"
#include "conflict/trial_guard.h"
#include "core/numbers.h"
#include "geo/along_course.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace cvn {

using namespace conflict;

namespace {

// The profile markers that the turn takes out of the route before it is
// rebuilt, with their altitudes; 0 for a marker not taken out.
struct RemovedMarkers {
    qint64 toc = 0;
    qint64 bod = 0;
    double tod = 0;
    bool none() const { return toc == 0 && bod == 0 && tod == 0; }
};

qint64 takeMarker(Corvane& app, qint64 f, const QString& name) {
    const qint64 k = app.markerFind(f, name);
    if (k <= 0) return 0;
    const qint64 altitude = app.routealt(f, k);
    app.waypointRemove(f, k);
    return altitude;
}

RemovedMarkers takeMarkers(Corvane& app, qint64 f) {
    RemovedMarkers removed;
    const QString phase = app.flightphase[f];
    if (isClimbPhase(phase)) {
        // A climbing flight that has a top of climb keeps its top of descent.
        if (app.markerFind(f, kTOC) > 0) {
            removed.toc = takeMarker(app, f, kTOC);
        } else {
            removed.tod = static_cast<double>(takeMarker(app, f, kTOD));
        }
    } else if (textEq(phase, kCruise)) {
        removed.tod = static_cast<double>(takeMarker(app, f, kTOD));
    } else if (textEq(phase, kDescent)) {
        removed.bod = takeMarker(app, f, kBOD);
        removed.tod = static_cast<double>(takeMarker(app, f, kTOD));
    }
    return removed;
}

// A number in a turn waypoint's name: two digits, more when it has more, so
// that flight 101 never takes the name of flight 1.
QString numberPart(qint64 n) {
    const QString digits = numberText(n);
    return padLeftZeros(digits, std::max<qint64>(2, digits.size()));
}

// The turn waypoint lies |offset| / 2 + 0.5 NM from the hot spot, on the
// great circle through the hot spot at right angles to the arc from the
// present position: to its right for a positive offset.
GeoPoint turnWaypoint(Corvane& app, qint64 f, qint64 offset) {
    const double latP = app.routelat(f, 1);
    const double longP = app.routelong(f, 1);
    app.sideb = 90 - latP;
    app.sidea = 90 - app.hotspotlat;
    app.gamma = app.trunc180(app.hotspotlong - longP);
    app.calcSphericTriangle(Corvane::TrianglePattern::abG_cAB);
    const double towardsSpot = app.convertAngleTrack(longP, latP, app.hotspotlong, app.hotspotlat, app.alpha);

    const double w = static_cast<double>(std::llabs(offset)) / 2 + 0.5;
    app.sidea = w / 60;
    app.sideb = std::fabs(app.sidec);
    app.gamma = offset > 0 ? 90 : -90;
    app.calcSphericTriangle(Corvane::TrianglePattern::abG_cAB);

    return pointAlongCourse(app, app.workSet(), latP, longP, app.sidec, app.trunc360(towardsSpot + app.alpha));
}

// Points between the turn waypoint and the destination that lie nearer to
// the present position than the turn waypoint would be flown backwards.
void dropPointsLeftBehind(Corvane& app, qint64 f) {
    const double d1 = app.routedist(f, 1);
    qint64 i = 3;
    while (i <= app.routectr[f] - 2) {
        if (app.calcDistDiff(app.routelat(f, 1), app.routelong(f, 1), app.routelat(f, i), app.routelong(f, i)) < d1) {
            app.waypointRemove(f, i);
        } else {
            i = i + 1;
        }
    }
}

// Inserts a marker by distance from the present position when the insertion
// can be made; false when it cannot.
bool insertMarker(Corvane& app, qint64 f, const QString& name, double distance, double altitude) {
    if (!app.insertionFits(f, distance, altitude)) return false;
    app.waypointInsertDist(f, name, 1, distance, altitude);
    return true;
}

double descentToDestination(Corvane& app, qint64 f, double fromAltitude) {
    const qint64 n = app.routectr[f];
    return app.flightdist[f] - static_cast<double>(app.flightdescspd[f]) *
                                   ((fromAltitude - static_cast<double>(app.routealt(f, n - 1))) /
                                    static_cast<double>(app.flightrod[f])) /
                                   60;
}

bool reinsertMarkers(Corvane& app, qint64 f, const RemovedMarkers& removed) {
    const double present = static_cast<double>(app.routealt(f, 1));
    if (removed.toc > 0) {
        const double distance = static_cast<double>(app.flightclbspd[f]) *
                                ((static_cast<double>(removed.toc) - present) / static_cast<double>(app.flightroc[f])) /
                                60;
        if (!insertMarker(app, f, kTOC, distance, static_cast<double>(removed.toc))) return false;
    }
    if (removed.bod > 0) {
        const double distance = static_cast<double>(app.flightdescspd[f]) *
                                (std::fabs(present - static_cast<double>(removed.bod)) /
                                 static_cast<double>(app.flightrod[f])) /
                                60;
        if (!insertMarker(app, f, kBOD, distance, static_cast<double>(removed.bod))) return false;
    }
    if (removed.tod > 0) {
        if (!insertMarker(app, f, kTOD, descentToDestination(app, f, removed.tod), removed.tod)) return false;
    }
    return true;
}

// Without any marker the flight levels off at its present altitude and
// descends again from a new top of descent beyond the turn.
bool levelOffForTurn(Corvane& app, qint64 f) {
    app.routename(f, 1) = kBOD;
    app.flightphase[f] = kCruise;
    const double present = static_cast<double>(app.routealt(f, 1));
    return insertMarker(app, f, kTOD, descentToDestination(app, f, present), present);
}

// The turn waypoint's altitude follows the profile from the last marker
// before it, or from the present position.
void setWaypointAltitude(Corvane& app, qint64 f, qint64 k) {
    double base = static_cast<double>(app.routealt(f, 1));
    double distance = app.routedist(f, 1);
    QString phase = app.flightphase[f];
    for (qint64 j = 2; j <= k - 1; ++j) {
        const QString name = app.routename(f, j);
        if (textEq(name, kTOC) || textEq(name, kBOD)) {
            phase = kCruise;
            base = static_cast<double>(app.routealt(f, j));
            distance = app.routedist(f, j);
        } else if (textEq(name, kTOD)) {
            phase = kDescent;
            base = static_cast<double>(app.routealt(f, j));
            distance = app.routedist(f, j);
        } else {
            distance = distance + app.routedist(f, j);
        }
    }
    if (isClimbPhase(phase)) {
        app.routealt(f, k) = truncToInt(base + static_cast<double>(app.flightroc[f]) * distance /
                                                   static_cast<double>(app.flightclbspd[f]) * 60);
    } else if (textEq(phase, kCruise)) {
        app.routealt(f, k) = truncToInt(base);
    } else if (textEq(phase, kDescent)) {
        app.routealt(f, k) = truncToInt(base - static_cast<double>(app.flightrod[f]) * distance /
                                                   static_cast<double>(app.flightdescspd[f]) * 60);
    }
}

}  // namespace

qint64 Corvane::App51SolveWithTurn(qint64 f, qint64 offset) {
    CVN_METHOD("Corvane.App51SolveWithTurn");
    if (offset == 0) {
        errorMsg(QStringLiteral("Conflict turn requested without direction!"));
        return -1;
    }
    const QString side = offset > 0 ? QStringLiteral("R") : QStringLiteral("L");
    TrialGuard guard(*this, f);

    const RemovedMarkers removed = takeMarkers(*this, f);
    const GeoPoint waypoint = turnWaypoint(*this, f, offset);

    ctrwpt = ctrwpt + 1;
    const QString name = side + numberPart(f + 1) + numberPart(flightconf[f] + 1);
    flightstatus[f] = name;

    // The present position, the destination and a slot for the new point.
    if (routectr[f] < 3 || routectr[f] > routemax) return guard.refuse();
    waypointInsertWpt(f, name, 2, waypoint.lat, waypoint.lon, 0);
    dropPointsLeftBehind(*this, f);
    if (removed.none()) {
        if (!levelOffForTurn(*this, f)) return guard.refuse();
    } else if (!reinsertMarkers(*this, f, removed)) {
        return guard.refuse();
    }

    const qint64 k = waypointFind(f, flightstatus[f]);
    setWaypointAltitude(*this, f, k);
    // The next advance needs a free slot for its new position.
    if (routectr[f] > routemax) return guard.refuse();
    return k;
}

}  // namespace cvn
