// The quick choice between the solver's course angle and its supplement
// against the exact one, side by side: wherever the quick test decides it
// decides as the exact one does, and it leaves few legs to the exact one.
#include "conflict/course_side.h"
#include "test_platform.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <iomanip>
#include <iostream>
#include <random>
#include <sstream>
#include <string>

namespace cvn::testing {
namespace {

using conflict::AimTriangle;
using conflict::CourseSide;
using conflict::SupplementTest;

struct Leg {
    double lat, lon, targetLat, targetLon;
};

struct Tally {
    qint64 legs = 0, noArc = 0, undecided = 0, supplement = 0, given = 0, unsolved = 0, mismatches = 0;
    std::string firstMismatch;
};

// Solves the leg as the prediction does and compares the two choices.
void compare(const Corvane& app, const SupplementTest& side, const Leg& leg, Tally& tally) {
    const double rad = app.rad;
    const double b = (90 - leg.lat) / rad;
    const double a = (90 - leg.targetLat) / rad;
    ++tally.legs;
    AimTriangle aim;
    if (!aim.solve(b, std::sin(b), std::cos(b), std::sin(a), std::cos(a), app.trunc180(leg.targetLon - leg.lon) / rad,
                   rad)) {
        ++tally.noArc;
        return;
    }
    SupplementTest target = side;
    target.aimAt(a, rad);
    const CourseSide exact = target.exact(aim);
    const CourseSide quick = target.quick(aim);
    if (exact == CourseSide::Supplement) ++tally.supplement;
    if (exact == CourseSide::Given) ++tally.given;
    if (exact == CourseSide::Unsolved) ++tally.unsolved;
    if (quick == CourseSide::Undecided) {
        ++tally.undecided;
    } else if (quick != exact) {
        if (++tally.mismatches == 1) {
            std::ostringstream text;
            text << std::setprecision(17) << "from " << leg.lat << " " << leg.lon << " to " << leg.targetLat << " "
                 << leg.targetLon << ": quick " << static_cast<int>(quick) << ", exact " << static_cast<int>(exact);
            tally.firstMismatch = text.str();
        }
    }
}

// Kinds of legs, each from a fixed seed. leftToExact: how many of every
// thousand legs the quick test may leave to the exact one; on rounding halves
// it must leave some.
struct Family {
    const char* name;
    qint64 leftToExact;
    bool onHalves;
    std::function<Leg(std::mt19937_64&)> draw;
};

double uniform(std::mt19937_64& rng, double low, double high) {
    return std::uniform_real_distribution<double>(low, high)(rng);
}

// 10 to a power drawn between the two, with a random sign.
double signedPower(std::mt19937_64& rng, double lowExponent, double highExponent) {
    const double value = std::pow(10.0, uniform(rng, lowExponent, highExponent));
    return uniform(rng, -1, 1) < 0 ? -value : value;
}

double clampLatitude(double lat) { return std::max(-90.0, std::min(90.0, lat)); }

// A latitude whose colatitude lies on, or within a hair of, a half of a
// thousandth of a degree: the rounding of the conversion decides there.
double onRoundingHalf(std::mt19937_64& rng) {
    const double thousandths = std::floor(uniform(rng, 1, 179999)) + 0.5;
    const double hair = uniform(rng, 0, 1) < 0.3 ? 0.0 : signedPower(rng, -13, -7);
    return 90 - (thousandths + hair) / 1000;
}

const Family kFamilies[] = {
    {"anywhere", 1, false,
     [](std::mt19937_64& rng) {
         return Leg{uniform(rng, -90, 90), uniform(rng, -180, 180), uniform(rng, -90, 90), uniform(rng, -180, 180)};
     }},
    {"short legs, down to a tiny last step", 1, false,
     [](std::mt19937_64& rng) {
         const double lat = uniform(rng, -89, 89), lon = uniform(rng, -180, 180);
         return Leg{lat, lon, clampLatitude(lat + signedPower(rng, -9, -1)), lon + signedPower(rng, -9, -1)};
     }},
    // Where the acute course ends within 2e-5 degrees of a pole, the cosine
    // it reaches lies within the margin of 1 or -1.
    {"near the poles", 200, false,
     [](std::mt19937_64& rng) {
         const double lat = std::copysign(90 - std::pow(10.0, uniform(rng, -8, 0)), uniform(rng, -1, 1));
         const double targetLat = uniform(rng, 0, 1) < 0.5
                                      ? std::copysign(90 - std::pow(10.0, uniform(rng, -8, 0)), uniform(rng, -1, 1))
                                      : uniform(rng, -90, 90);
         return Leg{lat, uniform(rng, -180, 180), targetLat, uniform(rng, -180, 180)};
     }},
    {"across the date line", 1, false,
     [](std::mt19937_64& rng) {
         const double east = 180 - std::pow(10.0, uniform(rng, -7, 1));
         const double west = -180 + std::pow(10.0, uniform(rng, -7, 1));
         const double lat = uniform(rng, -80, 80);
         const double targetLat = clampLatitude(lat + uniform(rng, -5, 5));
         return uniform(rng, 0, 1) < 0.5 ? Leg{lat, east, targetLat, west} : Leg{lat, west, targetLat, east};
     }},
    {"target on a rounding half, from anywhere", 1000, true,
     [](std::mt19937_64& rng) {
         return Leg{uniform(rng, -90, 90), uniform(rng, -180, 180), onRoundingHalf(rng), uniform(rng, -180, 180)};
     }},
    {"target on a rounding half, course near a right angle", 1000, true,
     [](std::mt19937_64& rng) {
         const double targetLat = onRoundingHalf(rng), targetLon = uniform(rng, -180, 180);
         const double lat = clampLatitude(targetLat + signedPower(rng, -10, -1));
         return Leg{lat, targetLon + signedPower(rng, -4, 1.3), targetLat, targetLon};
     }},
};

constexpr qint64 kLegsPerFamily = 100000;

Tally run(const Corvane& app, const Family& family, const SupplementTest& side) {
    std::mt19937_64 rng(20240611);
    Tally tally;
    for (qint64 n = 0; n < kLegsPerFamily; ++n) compare(app, side, family.draw(rng), tally);
    return tally;
}

TEST(CourseSide, QuickChoiceAgreesWithTheExactOneWhereverItDecides) {
    TestApp t;
    ASSERT_GT(t.app.rad, 57.0);
    for (const Family& family : kFamilies) {
        SCOPED_TRACE(family.name);
        const Tally tally = run(t.app, family, SupplementTest());
        std::cout << "[ legs     ] " << family.name << ": " << tally.legs << " legs, " << tally.noArc
                  << " without arc, " << tally.supplement << " supplement, " << tally.given << " given, " << tally.unsolved
                  << " unsolved, " << tally.undecided << " left to the exact test\n";
        EXPECT_EQ(tally.mismatches, 0) << tally.firstMismatch;
        EXPECT_GT(tally.supplement + tally.given, kLegsPerFamily / 2);
        EXPECT_LE(tally.undecided, kLegsPerFamily / 1000 * family.leftToExact);
        if (family.onHalves) {
            EXPECT_GT(tally.undecided, 0);
        }
    }
    // Both choices come up where the legs go anywhere.
    const Tally anywhere = run(t.app, kFamilies[0], SupplementTest());
    EXPECT_GT(anywhere.supplement, kLegsPerFamily / 10);
    EXPECT_GT(anywhere.given, kLegsPerFamily / 10);
}

// The legs on rounding halves come close enough to the boundary that a quick
// test without a margin, or with one of a single rounding, chooses wrongly:
// the check above has teeth.
TEST(CourseSide, LegsOnRoundingHalvesNeedTheMargin) {
    TestApp t;
    for (const double margin : {0.0, 0x1p-53}) {
        SCOPED_TRACE(margin);
        qint64 mismatches = 0;
        for (const Family& family : kFamilies) {
            if (family.onHalves) mismatches += run(t.app, family, SupplementTest(margin)).mismatches;
        }
        EXPECT_GT(mismatches, 0);
    }
}

}  // namespace
}  // namespace cvn::testing
