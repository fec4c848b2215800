#pragma once

#include <cmath>

namespace cvn {

// Brings a sine that rounding has put just outside -1..1 back to the nearer
// limit, so that a course of a quarter turn stays one: 1.0000000000000002
// gives 1, -1.25 gives -1; a value inside comes back unchanged. A value that
// is not a number comes back unchanged, and an infinite one gives not a
// number: neither is a sine that rounding could have made, and the triangle
// solver reports both.
inline double clampIntoUnit(double x) {
    if (std::isinf(x)) return std::nan("");
    if (x > 1) return 1;
    if (x < -1) return -1;
    return x;
}

}  // namespace cvn
