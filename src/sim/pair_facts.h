#pragma once

#include <QtGlobal>

namespace cvn {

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

}  // namespace cvn
