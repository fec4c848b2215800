#include "conflict/pair_shortcuts.h"
#include "sim/profile_span.h"

#include <vector>

namespace cvn {

using namespace conflict;

namespace {

// Which of the exact shortcuts passes over the pair, if any; counted in the
// cycle's profile when one is attached.
bool passedOver(Corvane& app, const PairFacts& a, const PairFacts& b) {
    Corvane::CycleProfile* profile = app.cycleProfile;
    if (!app.fPrunePairs) return false;
    if (clearlyApart(a, b)) {
        if (profile) ++profile->pairsApart;
        return true;
    }
    if (!app.fFastConflict) return false;
    if (altitudesApart(a, b)) {
        if (profile) ++profile->pairsLevelsApart;
        return true;
    }
    if (outOfReach(app, a, b)) {
        if (profile) ++profile->pairsApart;
        return true;
    }
    return false;
}

}  // namespace

bool Corvane::isPairEligible(qint64 f) const {
    return isMoving(f) && routedist(f, 0) != 0 && flightstatus[f].isEmpty();
}

bool Corvane::cycleEventPass(qint64 cycleEpoch) {
    refreshRoutings();
    // Nothing pending, or a pump too recent (the desktop paces its passes):
    // the pass costs next to nothing.
    if (platform().eventsPending()) platform().pumpEvents();
    if (epoch == cycleEpoch) return true;
    // A restart rebuilt the tables under this cycle; it ends here, unfinished.
    fLoop = false;
    return false;
}

bool Corvane::searchPairs(qint64 cycleEpoch) {
    const ProfileSpan span(cycleProfile, &CycleProfile::pairs);
    // Worked out once per cycle, in flight order, for the flights eligible
    // now, and again for the two flights of every resolution, the only
    // change to a flight's facts. They are taken as they stand before the
    // eligibility is: the first flight of a resolved pair goes on being
    // paired, with its new prediction, even when the resolution gave it a
    // status, so every pair passed over is passed over on facts as they are.
    std::vector<PairFacts>& facts = pairFacts_;
    const auto note = [&](PairFacts& p) {
        const qint64 f = p.flight;
        p = positionFacts(*this, f);
        noteAltitudes(*this, p);
        p.eligible = isPairEligible(f);
    };
    fitPredictionFacts(*this);
    facts.clear();
    for (qint64 f = 0; f <= flightname.ubound(); ++f) {
        if (!isPairEligible(f)) continue;
        PairFacts p;
        p.flight = f;
        note(p);
        facts.push_back(p);
    }

    // Every pair of eligible flights, lower flight number first. Pending
    // events run before each pair; Stop and a restart take effect there.
    const std::size_t count = facts.size();
    for (std::size_t jk = 0; jk + 1 < count; ++jk) {
        PairFacts& a = facts[jk];
        if (!a.eligible) continue;
        for (std::size_t ik = jk + 1; ik < count; ++ik) {
            PairFacts& b = facts[ik];
            if (!b.eligible) continue;
            if (!fLoop) {
                endOfRun();
                return false;
            }
            if (!cycleEventPass(cycleEpoch)) return false;
            if (fStop) return false;
            if (passedOver(*this, a, b)) {
                // As the search leaves such a pair.
                sol = 0;
                fConflict = false;
                continue;
            }
            if (cycleProfile) ++cycleProfile->pairsSearched;
            const PairOutcome outcome = resolvePair(a.flight, b.flight, cycleEpoch);
            if (outcome == PairOutcome::Stop) return false;
            if (outcome != PairOutcome::NoConflict) {
                note(a);
                note(b);
            }
            if (outcome == PairOutcome::Tower || outcome == PairOutcome::Acas) break;
        }
    }
    return true;
}

}  // namespace cvn
