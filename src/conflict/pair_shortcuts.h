#pragma once

// What the pair step and the candidate check know of a flight, and the
// tests by which they pass over a pair without searching it. Each test is
// exact: a pair it passes over is one that the conflict search, given the
// same flights in the same order, would find clear.

#include "conflict/prediction_state.h"

namespace cvn::conflict {

// What the pair step and the candidate check know of a flight: whether it
// still takes part, its present position (route point 1) with the sine and
// cosine of its colatitude, the distance it covers at cruise speed in the
// look-ahead time, and the lowest and highest altitude of its prediction
// over the elements a search compares. The pair step keeps them side by
// side, in flight order, for the flights that take part when it begins: the
// loop over the pairs reads this one compact array rather than the flight
// tables.
struct PairFacts {
    qint64 flight = 0;
    bool eligible = false;
    double latitude = 0;
    double longitude = 0;
    double sine = 0;
    double cosine = 0;
    double reach = 0;
    qint64 lowest = 0;
    qint64 highest = 0;
};

// Two predicted altitudes this far apart or more are never in conflict.
constexpr qint64 kVerticalMinimum = 1000;  // feet

// The element holding the end marker of flight f's prediction, hotmax + 1
// when there is none: a search compares the elements before it.
qint64 predictionEnd(Corvane& app, qint64 f);

// Sine and cosine of the colatitude of route point 1, taken from the first
// element of the hot zone when that lies on it, else worked out and kept
// there for the next reader.
void presentPositionTrig(Corvane& app, qint64 f, double& sine, double& cosine);

// The position facts of flight f (not its altitudes).
PairFacts positionFacts(Corvane& app, qint64 f);
// Notes the lowest and highest altitude of the prediction as it stands.
void noteAltitudes(Corvane& app, PairFacts& p);

// A pair whose latitudes alone are farther apart than the two reaches is
// never searched beyond its first distance test, which compares the
// great-circle distance of the present positions with the same two
// reaches: on the sphere that distance is at least the latitude
// difference. The margin, far above the rounding of either test, keeps
// every pair that the exact test could keep.
bool clearlyApart(const PairFacts& a, const PairFacts& b);

// The search's first test itself, on the same operands in the same order:
// the present positions of a and b farther apart than the two flights can
// cover.
bool outOfReach(Corvane& app, const PairFacts& a, const PairFacts& b);

// Predictions whose altitudes stay the vertical minimum apart whatever the
// second: every compared second's altitudes lie within the two flights'
// bands, so their difference is at least the gap between the bands, and
// the search finds a conflict only below the minimum. No distance needed.
inline bool altitudesApart(const PairFacts& a, const PairFacts& b) {
    return a.lowest - b.highest >= kVerticalMinimum || b.lowest - a.highest >= kVerticalMinimum;
}

}  // namespace cvn::conflict
