#include "conflict/pair_shortcuts.h"
#include "sim/profile_span.h"

namespace cvn {

using namespace conflict;

namespace {

// Whether the search of m against f would find them clear by their
// present positions alone, as the pair step tells it: fConflict then stays
// as the last search left it, clear.
bool clearByPosition(Corvane& app, const PairFacts& m, const PairFacts& f) {
    if (!app.fPrunePairs) return false;
    return clearlyApart(m, f) || (app.fFastConflict && outOfReach(app, m, f));
}

}  // namespace

bool Corvane::verifyCandidate(qint64 j, qint64 i) {
    CVN_METHOD("Corvane.verifyCandidate");
    App31CreateHotzone(j);
    App31CreateHotzone(i);
    App40SearchConflict(j, i);
    if (fConflict) return false;
    fitPredictionFacts(*this);
    const PairFacts first = positionFacts(*this, j);
    const PairFacts second = positionFacts(*this, i);
    // Flights that took a manoeuvre or went to the tower this cycle count;
    // only those left to ACAS do not.
    for (qint64 m = 0; m <= flightname.ubound(); ++m) {
        if (m == j || m == i) continue;
        if (!isMoving(m) || routedist(m, 0) == 0 || textEq(flightstatus[m], kACAS)) continue;
        const PairFacts other = positionFacts(*this, m);
        if (!clearByPosition(*this, other, first)) {
            App40SearchConflict(m, j);
            if (fConflict) return false;
        }
        if (!clearByPosition(*this, other, second)) {
            App40SearchConflict(m, i);
            if (fConflict) return false;
        }
    }
    return true;
}

Corvane::PairOutcome Corvane::resolvePair(qint64 j, qint64 i, qint64 cycleEpoch) {
    CVN_METHOD("Corvane.resolvePair");
    sol = 0;
    App40SearchConflict(j, i);
    if (!fConflict) return PairOutcome::NoConflict;
    const ProfileSpan span(cycleProfile, &CycleProfile::resolution);
    App60SaveRoutings(j, i);

    for (;;) {
        // The routes are as saved at every event pass.
        if (!cycleEventPass(cycleEpoch)) return PairOutcome::Stop;
        if (fStop) return PairOutcome::Stop;

        App50SolveConflict(j, i);
        if (textEq(flightstatus[j], kTMA)) {
            flightconf[j] = flightconf[j] + 1;
            flightconf[i] = flightconf[i] + 1;
            ctrconf = ctrconf + 1;
            drawData(j, colwhite);
            drawData(i, colwhite);
            App72UpdateConflicts(j, i, sol);
            return PairOutcome::Tower;
        }
        if (textEq(flightstatus[j], kACAS)) {
            App61RestoreRoutings(j, i);
            drawSpot(hotspotlat, hotspotlong, colred);
            drawData(j, colred);
            drawData(i, colred);
            App72UpdateConflicts(j, i, sol);
            flightconf[j] = flightconf[j] + 1;
            flightconf[i] = flightconf[i] + 1;
            ctrconf = ctrconf + 1;
            ctracas = ctracas + 1;
            return PairOutcome::Acas;
        }

        drawSpot(hotspotlat, hotspotlong, colwhite);
        if (verifyCandidate(j, i)) {
            ctrsol = ctrsol + 1;
            markRoutingsStale();
            flightconf[j] = flightconf[j] + 1;
            flightconf[i] = flightconf[i] + 1;
            ctrconf = ctrconf + 1;
            drawData(j, colwhite);
            drawData(i, colwhite);
            waypointDraw(j, w1);
            waypointDraw(i, w2);
            App72UpdateConflicts(j, i, sol);
            return PairOutcome::Solved;
        }
        App61RestoreRoutings(j, i);
    }
}

}  // namespace cvn
