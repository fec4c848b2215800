#pragma once

#include <QtGlobal>

namespace cvn {

// What the pair loop knows of a flight for the cycle: whether it still
// takes part, its present position (route point 1) with the sine and cosine
// of its colatitude, and the distance it covers at cruise speed in the
// look-ahead time. Kept side by side, in flight order, for the flights that
// take part when the pair step begins: the loop over the pairs reads this
// one compact array rather than the flight tables.
struct PairFacts {
    qint64 flight = 0;
    bool eligible = false;
    double latitude = 0;
    double longitude = 0;
    double sine = 0;
    double cosine = 0;
    double reach = 0;
};

}  // namespace cvn
