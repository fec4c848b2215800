#pragma once

// The course from a position to a target, and whether the real course is the
// solver's acute angle or its supplement, decided without the second triangle
// wherever the answer is certain.

#include "core/numbers.h"
#include "geo/unit_clamping.h"

#include <cmath>
#include <limits>

namespace cvn::conflict {

// "abG>cAB" from a position of colatitude b to a target, on sines and cosines
// worked out by the caller: the same operations in the same order as the
// triangle solver, so every value is the solver's to the last bit.
struct AimTriangle {
    double b = 0, sinB = 0, cosB = 0;  // the position's colatitude, radians
    double cosArc = 0;                 // the cosine whose arc cosine is the arc
    double arc = 0, sinArc = 0;        // radians
    double sinAngle = 0;               // the sine of the course angle, clamped to -1..1
    double angle = 0;                  // the course angle, -90..90 degrees

    // False where the arc is zero or undefined: then the solver's angles are
    // undefined and the caller takes the solver's own path.
    bool solve(double colatitude, double sine, double cosine, double sinA, double cosA, double gamma, double rad) {
        b = colatitude;
        sinB = sine;
        cosB = cosine;
        cosArc = sinA * sinB * std::cos(gamma) + cosA * cosB;
        arc = std::acos(cosArc);
        if (!(arc > 0)) return false;
        sinArc = std::sin(arc);
        sinAngle = clampIntoUnit(sinA * std::sin(gamma) / sinArc);
        angle = std::asin(sinAngle) * rad;
        return true;
    }
};

// The track conversion flies the acute course the arc's length ("bcA>aBG")
// and takes the supplement when it ends north of the target, compared in
// rounded thousandths of a degree of colatitude.
enum class CourseSide {
    Given,       // the acute course reaches the target's colatitude or beyond
    Supplement,  // it ends further north: the real course is 180 minus the angle
    Unsolved,    // the second triangle has no arc: the caller asks the solver
    Undecided,   // too near the boundary for the quick test
};

// Below this distance from the boundary the quick test leaves the decision
// to the exact one. Bound on what separates the two, in units u = 2^-53 of
// the rounding of one operation (round to nearest, no fused operations, a
// correctly rounded square root; ulp(x) <= 2u|x|), with every library sine,
// cosine, arc sine and arc cosine taken as off by k = 8 ulp (the library
// lists 1 for each on x86-64), so each is off by at most 2ku times its result:
//  - The exact test reads a2 = acos(Xe), Xe = sinB2 sinC2 cos(alpha2) +
//    cosB2 cos(c2), on angles that went through "* rad / rad": b2 and c2
//    differ from b and the arc c by at most 2.0001u times themselves (<= pi),
//    so sin and cos of each differ from the solve's by 6.29u + 4ku.
//  - cos(c2) against cosArc, whose arc cosine c is: c is off by 2ku c, c2 by
//    2.0001u c more, cos is 1-Lipschitz and off by 2ku itself:
//    (2k + 2.0001) pi u + 2ku = (8.29k + 6.29)u.
//  - cos(alpha2) against sqrt((1 - w)(1 + w)), w = |sinAngle|: asin is off
//    by 2ku pi/2, "* rad / rad" by 2.0001u pi/2, cos by 2ku: (5.15k + 3.15)u;
//    one of 1 - w and 1 + w is exact for w >= 1/2, the product and the square
//    root round once each: 2.51u relative, so (5.15k + 5.66)u in all.
//  - The two sums of products, with every factor at most 1 in size, round
//    at most 4.42u each. Products of factors at most 1 differ by at most the
//    sum of the factors' differences: 2(6.29 + 4k) + (5.15k + 5.66) and
//    (6.29 + 4k) + (8.29k + 6.29). In all |Xe - Xf| <= (25.44k + 39.66)u.
//  - The rounding: m = round(1000 (a2 rad)) with a2 rad >= 0, so halves go
//    up and m < T exactly when 1000 (a2 rad) < T - 0.5, i.e. when a2 lies
//    below theta0 = (T - 0.5) / 1000 / rad within the two products' 2.0001u
//    relative; a2 is off by 2ku relative from acos(Xe). So Xe > cos(theta0)
//    + (2k + 2.0001) pi u gives m < T for certain, Xe < cos(theta0) - the
//    same gives m >= T.
//  - The threshold: theta0 in two divisions (2.0001u relative, <= 6.29u),
//    its cosine off by 2ku more, and the margin added to it rounds once (u).
// Total: (25.44k + 39.66) + (6.29k + 6.29) + (2k + 6.29) + 1 = (33.73k +
// 53.24)u, 323u for k = 8. The margin is the next power of two, 512u: it
// also keeps Xf away from -1 and 1, so that a2 is a number above 0.
inline constexpr double kSupplementMargin = 0x1p-44;

class SupplementTest {
public:
    explicit SupplementTest(double margin = kSupplementMargin) : margin_(margin) {}

    // a: the target's colatitude in radians, as the solver reads it; the
    // conversion compares with it as the solver writes it back.
    void aimAt(double a, double rad) {
        rad_ = rad;
        rounded_ = roundHalfAway(1000 * (a * rad));
        quick_ = rounded_ <= 180000;
        if (rounded_ < 1) {
            // No m is below it: the angle as given wherever a2 is above 0.
            above_ = below_ = std::numeric_limits<double>::infinity();
        } else if (quick_) {
            const double threshold = std::cos((static_cast<double>(rounded_) - 0.5) / 1000 / rad);
            above_ = threshold + margin_;
            below_ = threshold - margin_;
        }
    }

    // From the cosine of the colatitude that the acute course reaches, built
    // from the solve's own values instead of a second triangle.
    CourseSide quick(const AimTriangle& s) const {
        if (!quick_) return CourseSide::Undecided;
        const double w = std::fabs(s.sinAngle);
        const double cosAngle = std::sqrt((1 - w) * (1 + w));
        const double reached = s.cosB * s.cosArc + s.sinB * s.sinArc * cosAngle;
        if (!(reached > -1 + margin_ && reached < 1 - margin_)) return CourseSide::Undecided;
        if (reached > above_) return CourseSide::Supplement;
        if (reached < below_) return CourseSide::Given;
        return CourseSide::Undecided;
    }

    // The conversion's own arithmetic on the registers the solve leaves.
    CourseSide exact(const AimTriangle& s) const {
        const double b2 = s.b * rad_ / rad_;
        const double sinB2 = b2 == s.b ? s.sinB : std::sin(b2);
        const double cosB2 = b2 == s.b ? s.cosB : std::cos(b2);
        const double c2 = s.arc * rad_ / rad_;
        const double sinC2 = c2 == s.arc ? s.sinArc : std::sin(c2);
        const double alpha2 = s.angle / rad_;
        const double a2 = std::acos(sinB2 * sinC2 * std::cos(alpha2) + cosB2 * std::cos(c2));
        if (!(a2 > 0)) return CourseSide::Unsolved;
        return roundHalfAway(1000 * (a2 * rad_)) < rounded_ ? CourseSide::Supplement : CourseSide::Given;
    }

    CourseSide decide(const AimTriangle& s) const {
        const CourseSide side = quick(s);
        return side == CourseSide::Undecided ? exact(s) : side;
    }

private:
    double margin_;
    double rad_ = 0;
    qint64 rounded_ = 0;
    bool quick_ = false;
    double above_ = 0, below_ = 0;
};

}  // namespace cvn::conflict
