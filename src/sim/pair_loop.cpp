#include "core/corvane.h"
#include "sim/profile_span.h"

namespace cvn {

bool Corvane::isPairEligible(qint64 f) {
    return isMoving(f) && routedist(f, 0) != 0 && flightstatus[f].isEmpty();
}

bool Corvane::cycleEventPass(qint64 cycleEpoch) {
    refreshRoutings();
    platform().pumpEvents();
    if (epoch == cycleEpoch) return true;
    // A restart rebuilt the tables under this cycle; it ends here, unfinished.
    fLoop = false;
    return false;
}

bool Corvane::searchPairs(qint64 cycleEpoch) {
    const ProfileSpan span(cycleProfile, &CycleProfile::pairs);
    // Every pair of eligible flights, lower flight number first. Pending
    // events run before each pair; Stop and a restart take effect there.
    for (qint64 j = 0; j <= flightname.ubound() - 1; ++j) {
        if (!isPairEligible(j)) continue;
        for (qint64 i = j + 1; i <= flightname.ubound(); ++i) {
            if (!isPairEligible(i)) continue;
            if (!fLoop) {
                endOfRun();
                return false;
            }
            if (!cycleEventPass(cycleEpoch)) return false;
            if (fStop) return false;
            const PairOutcome outcome = resolvePair(j, i, cycleEpoch);
            if (outcome == PairOutcome::Stop) return false;
            if (outcome == PairOutcome::Tower || outcome == PairOutcome::Acas) break;
        }
    }
    return true;
}

}  // namespace cvn
