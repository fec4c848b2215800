#include "core/corvane.h"
#include "sim/profile_span.h"

#include <cmath>
#include <vector>

namespace cvn {

namespace {

// What the pair loop knows of each flight for the cycle: whether it takes
// part, and the latitude of its present position and the distance it
// covers at cruise speed in the look-ahead time, for the pre-filter.
struct PairFacts {
    bool eligible = false;
    double latitude = 0;
    double reach = 0;
};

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

}  // namespace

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
    // Eligibility is worked out once per cycle; only a resolution changes
    // it, and only for the two flights it resolved.
    static thread_local std::vector<PairFacts> facts;
    const auto note = [&](qint64 f) {
        PairFacts& p = facts[static_cast<std::size_t>(f)];
        p.eligible = isPairEligible(f);
        if (!p.eligible) return;
        p.latitude = routelat(f, 1);
        p.reach = static_cast<double>(flightcrzspd[f]) / 60 * static_cast<double>(pAhead);
    };
    facts.assign(static_cast<std::size_t>(flightCount()), PairFacts{});
    for (qint64 f = 0; f <= flightname.ubound(); ++f) note(f);

    // Every pair of eligible flights, lower flight number first. Pending
    // events run before each pair; Stop and a restart take effect there.
    for (qint64 j = 0; j <= flightname.ubound() - 1; ++j) {
        if (!facts[static_cast<std::size_t>(j)].eligible) continue;
        for (qint64 i = j + 1; i <= flightname.ubound(); ++i) {
            if (!facts[static_cast<std::size_t>(i)].eligible) continue;
            if (!fLoop) {
                endOfRun();
                return false;
            }
            if (!cycleEventPass(cycleEpoch)) return false;
            if (fStop) return false;
            if (clearlyApart(facts[static_cast<std::size_t>(j)], facts[static_cast<std::size_t>(i)])) {
                // As the search leaves such a pair.
                sol = 0;
                fConflict = false;
                continue;
            }
            const PairOutcome outcome = resolvePair(j, i, cycleEpoch);
            if (outcome == PairOutcome::Stop) return false;
            if (outcome != PairOutcome::NoConflict) {
                note(j);
                note(i);
            }
            if (outcome == PairOutcome::Tower || outcome == PairOutcome::Acas) break;
        }
    }
    return true;
}

}  // namespace cvn
