#include "conflict/prediction_state.h"
#include "sim/pair_facts.h"
#include "sim/profile_span.h"

#include <cmath>
#include <vector>

namespace cvn {

namespace {

// A pair whose latitudes alone are farther apart than the two reaches is
// never searched beyond its first distance test, which compares the
// great-circle distance of the present positions with the same two
// reaches: on the sphere that distance is at least the latitude
// difference. The margin, far above the rounding of either test, keeps
// every pair that the exact test could keep.
constexpr double kApartMarginNM = 0.01;
constexpr double kApartMarginFactor = 1e-6;

bool clearlyApart(const PairFacts& a, const PairFacts& b) {
    const double reach = a.reach + b.reach;
    return 60 * std::fabs(a.latitude - b.latitude) > reach + reach * kApartMarginFactor + kApartMarginNM;
}

// The search's first test itself, on the same operands in the same order:
// the present positions farther apart than the two flights can cover.
bool outOfReach(Corvane& app, const PairFacts& a, const PairFacts& b) {
    const double d0 = conflict::distanceWithTrig(app, a.latitude, a.longitude, a.sine, a.cosine, b.latitude,
                                                 b.longitude, b.sine, b.cosine);
    return d0 > b.reach + a.reach;
}

}  // namespace

bool Corvane::isPairEligible(qint64 f) const {
    return isMoving(f) && routedist(f, 0) != 0 && flightstatus[f].isEmpty();
}

bool Corvane::cycleEventPass(qint64 cycleEpoch) {
    refreshRoutings();
    // With nothing pending a pump would run nothing.
    if (platform().eventsPending()) platform().pumpEvents();
    if (epoch == cycleEpoch) return true;
    // A restart rebuilt the tables under this cycle; it ends here, unfinished.
    fLoop = false;
    return false;
}

bool Corvane::searchPairs(qint64 cycleEpoch) {
    const ProfileSpan span(cycleProfile, &CycleProfile::pairs);
    // Worked out once per cycle; only a resolution changes a flight's facts,
    // and only for the two flights it resolved, which can only leave the
    // search: the flights eligible now are the only ones the loop visits.
    std::vector<PairFacts>& facts = pairFacts_;
    const auto note = [&](PairFacts& p) {
        const qint64 f = p.flight;
        p.eligible = isPairEligible(f);
        if (!p.eligible) return;
        p.latitude = routelat(f, 1);
        p.longitude = routelong(f, 1);
        const double b = (90 - p.latitude) / rad;
        p.sine = std::sin(b);
        p.cosine = std::cos(b);
        p.reach = static_cast<double>(flightcrzspd[f]) / 60 * static_cast<double>(pAhead);
    };
    facts.clear();
    for (qint64 f = 0; f <= flightname.ubound(); ++f) {
        PairFacts p;
        p.flight = f;
        note(p);
        if (p.eligible) facts.push_back(p);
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
            if (clearlyApart(a, b) || (fFastConflict && outOfReach(*this, a, b))) {
                // As the search leaves such a pair.
                sol = 0;
                fConflict = false;
                continue;
            }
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
