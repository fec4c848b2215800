#include "conflict/prediction_state.h"
#include "conflict/trial_guard.h"
#include "core/numbers.h"

namespace cvn {

using namespace conflict;

namespace {

double climbDistance(const Corvane& app, qint64 f, qint64 height) {
    return static_cast<double>(height) / static_cast<double>(app.flightroc[f]) *
           static_cast<double>(app.flightclbspd[f]) / 60;
}

double descentDistance(const Corvane& app, qint64 f, qint64 height) {
    return static_cast<double>(height) / static_cast<double>(app.flightrod[f]) *
           static_cast<double>(app.flightdescspd[f]) / 60;
}

// One level change in the making: the new level, the marker that ends the
// climb or descent and the distance at which it was put.
struct LevelChange {
    Corvane& app;
    qint64 f;
    qint64 present;      // P, the altitude at the present position
    qint64 level = 0;    // N
    qint64 marker = 0;   // m
    double distance = 0; // D
    bool levelOff = false;

    // Puts a marker at the distance from the present position; false when
    // the insertion cannot be made.
    bool insert(const QString& name, double atDistance) {
        if (!app.insertionFits(f, atDistance, static_cast<double>(level))) return false;
        marker = app.waypointInsertDist(f, name, 1, atDistance, static_cast<double>(level));
        distance = atDistance;
        return true;
    }

    // From a moved marker m0 to the new level: below the present altitude a
    // descent to a "BOD", above it a climb to a "TOC", level with it no
    // marker at all.
    bool towardsLevel(qint64 m0, const QString& phaseBelow, const QString& phaseAbove) {
        if (level < present) {
            if (!insert(kBOD, descentDistance(app, f, present - level))) return false;
            if (!phaseBelow.isEmpty()) app.flightphase[f] = phaseBelow;
        } else if (level == present) {
            app.flightphase[f] = kCruise;
            app.flightstatus[f].clear();
            marker = m0;
            levelOff = true;
        } else {
            if (!insert(kTOC, climbDistance(app, f, level - present))) return false;
            if (!phaseAbove.isEmpty()) app.flightphase[f] = phaseAbove;
        }
        return true;
    }
};

enum class Step { Done, Refused };

Step climb(LevelChange& change, qint64 dalt) {
    Corvane& app = change.app;
    const qint64 f = change.f;
    const QString phase = app.flightphase[f];
    if (isClimbPhase(phase)) {
        const qint64 m0 = app.markerFind(f, kTOC);
        if (m0 == 0) return Step::Refused;
        change.level = app.routealt(f, m0) + dalt;
        if (change.level > app.flightmaxalt[f]) return Step::Refused;
        app.waypointRemove(f, m0);
        return change.insert(kTOC, climbDistance(app, f, change.level - change.present)) ? Step::Done : Step::Refused;
    }
    if (textEq(phase, kCruise)) {
        change.level = change.present + dalt;
        if (change.level > app.flightmaxalt[f]) return Step::Refused;
        if (!change.insert(kTOC, climbDistance(app, f, dalt))) return Step::Refused;
        app.flightphase[f] = kClimb;
        return Step::Done;
    }
    if (textEq(phase, kDescent)) {
        if (app.routectr[f] == 3) return Step::Refused;
        const qint64 m0 = app.markerFind(f, kBOD);
        if (m0 == 0) return Step::Refused;
        change.level = app.routealt(f, m0) + dalt;
        if (change.level > app.flightmaxalt[f]) return Step::Refused;
        app.waypointRemove(f, m0);
        return change.towardsLevel(m0, QString(), kClimb) ? Step::Done : Step::Refused;
    }
    return Step::Refused;
}

Step descend(LevelChange& change, qint64 dalt) {
    Corvane& app = change.app;
    const qint64 f = change.f;
    const QString phase = app.flightphase[f];
    if (textEq(phase, kClimb)) {
        const qint64 m0 = app.markerFind(f, kTOC);
        if (m0 == 0) return Step::Refused;
        change.level = app.routealt(f, m0) + dalt;
        if (change.level < 1000) return Step::Refused;
        app.waypointRemove(f, m0);
        return change.towardsLevel(m0, kDescent, QString()) ? Step::Done : Step::Refused;
    }
    if (textEq(phase, kCruise)) {
        change.level = change.present + dalt;
        if (change.level < 1000) return Step::Refused;
        if (!change.insert(kBOD, descentDistance(app, f, -dalt))) return Step::Refused;
        app.flightphase[f] = kDescent;
        return Step::Done;
    }
    if (textEq(phase, kDescent)) {
        const qint64 m0 = app.markerFind(f, kBOD);
        if (m0 == 0) return Step::Refused;
        change.level = app.routealt(f, m0) + dalt;
        if (change.level < 1000) return Step::Refused;
        app.waypointRemove(f, m0);
        return change.insert(kBOD, descentDistance(app, f, change.present - change.level)) ? Step::Done
                                                                                           : Step::Refused;
    }
    // A flight in take-off cannot descend.
    return Step::Refused;
}

// "C" or "D", the level change in hundreds of feet and the waypoint counter,
// two characters each.
QString levelCode(Corvane& app, const QString& letter) {
    return letter + padLeftZeros(numberText(static_cast<double>(app.solalt) / 100), 2) +
           padLeftZeros(numberText(app.ctrwpt), 2);
}

// Points between the present position and the marker lie on the straight
// climb or descent by distance; at a level-off they stay at the present
// altitude.
void interpolateToMarker(LevelChange& change) {
    Corvane& app = change.app;
    const qint64 f = change.f;
    double s = 0;
    for (qint64 i = 2; i <= change.marker - 1; ++i) {
        s = s + app.routedist(f, i - 1);
        if (change.levelOff) {
            app.routealt(f, i) = change.present;
        } else {
            app.routealt(f, i) =
                change.present + app.int_(s * static_cast<double>(app.routealt(f, change.marker) - change.present) /
                                          change.distance);
        }
    }
}

// The top of descent moves to where a descent from the new level reaches
// the destination.
bool moveTopOfDescent(LevelChange& change) {
    Corvane& app = change.app;
    const qint64 f = change.f;
    const qint64 tod = app.markerFind(f, kTOD);
    if (tod > 0) app.waypointRemove(f, tod);
    const qint64 destination = app.routealt(f, app.routectr[f] - 1);
    const double distance = app.flightdist[f] - descentDistance(app, f, change.level - destination);
    if (!app.insertionFits(f, distance, static_cast<double>(change.level))) return false;
    app.waypointInsertDist(f, kTOD, 1, distance, static_cast<double>(change.level));
    return true;
}

void levelSegment(LevelChange& change) {
    Corvane& app = change.app;
    const qint64 f = change.f;
    for (qint64 i = change.marker + 1; i <= app.routectr[f] - 2; ++i) {
        if (textEq(app.routename(f, i), kTOD)) break;
        app.routealt(f, i) = change.level;
    }
}

}  // namespace

qint64 Corvane::App52SolveWithLvlch(qint64 f, qint64 dalt) {
    CVN_METHOD("Corvane.App52SolveWithLvlch");
    if (dalt == 0) {
        errorMsg(QStringLiteral("Conflict level change requested with new altitude of 0!"));
        return -1;
    }
    TrialGuard guard(*this, f);
    LevelChange change{*this, f, routealt(f, 1)};

    const Step step = dalt > 0 ? climb(change, dalt) : descend(change, dalt);
    if (step == Step::Refused) return guard.refuse();

    if (!change.levelOff) {
        if (dalt > 0) {
            // The climb must end before the top of descent; a refusal here
            // keeps what was changed, and the pair's restore undoes it.
            if (markerFind(f, kTOD) < change.marker) return -1;
            ctrwpt = ctrwpt + 1;
            flightstatus[f] = levelCode(*this, QStringLiteral("C"));
        } else {
            ctrwpt = ctrwpt + 1;
            flightstatus[f] = levelCode(*this, QStringLiteral("D"));
        }
    }

    if (change.marker > 2) interpolateToMarker(change);
    if (!moveTopOfDescent(change)) return guard.refuse();
    levelSegment(change);
    // The next advance needs a free slot for its new position.
    if (routectr[f] > routemax) return guard.refuse();
    return change.marker;
}

}  // namespace cvn
