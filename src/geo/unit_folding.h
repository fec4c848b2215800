#pragma once

#include <cmath>

namespace cvn {

// Brings x into -1..1 by whole steps of 1, as "while x > 1: x -= 1; while
// x < -1: x += 1" does, but in closed form: fmod gives the exact remainder,
// so every finite value gets the result of the stepwise loop (1.25 gives
// 0.25, 2 gives 1, -3.5 gives -0.5) and the work always ends. A value that
// is not a number comes back unchanged; an infinite one gives not a number,
// which the triangle solver reports.
inline double foldIntoUnit(double x) {
    if (std::isinf(x)) return std::nan("");
    if (x > 1) {
        const double rest = std::fmod(x, 1.0);
        return rest == 0 ? 1.0 : rest;
    }
    if (x < -1) {
        const double rest = std::fmod(x, 1.0);
        return rest == 0 ? -1.0 : rest;
    }
    return x;
}

}  // namespace cvn
