#include "core/corvane.h"
#include "core/numbers.h"

#include <cmath>

namespace cvn {

double Corvane::trunc360(double x) const {
    if (x < 0) x = x + 360;
    const double q = x / 360;
    return (q - std::floor(q)) * 360;
}

// The same result as adding 360 while x < -180 and then subtracting 360
// while x > 180, without the loops: each of those steps is exact for the
// angles that occur, so the loops end on the one value congruent to x that
// lies in range, and fmod finds it exactly. -180 and 180 come back as they
// are; an infinite value gives not a number instead of never ending.
double Corvane::trunc180(double x) const {
    if (x < -180) {
        double rest = std::fmod(x, 360.0);  // -360 < rest <= 0
        if (rest < -180) rest = rest + 360;
        if (rest == 0) rest = 0;  // the loop ends on +0, never on -0
        return rest;
    }
    if (x > 180) {
        double rest = std::fmod(x, 360.0);  // 0 <= rest < 360
        if (rest > 180) rest = rest - 360;
        return rest;
    }
    return x;
}

double Corvane::trunc90(double x) const {
    if (x > 90) return 90;
    if (x < -90) return -90;
    return x;
}

qint64 Corvane::int_(double x) const {
    CVN_METHOD("Corvane.int");
    const qint64 t = truncToInt(x);
    if (x < 0 && static_cast<double>(t) != x) return truncToInt(x - 1);
    return t;
}

}  // namespace cvn
