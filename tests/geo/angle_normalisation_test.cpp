/*
 * Pins down the ranges and edge cases of the angle and integer helpers: trunc360 and trunc180 wrap
 * by whole turns, trunc90 clamps and int_ rounds down. The ends of the ranges differ: trunc360
 * turns 360 into 0, while trunc180 keeps both -180 and 180.
 */
#include "test_platform.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace cvn;
using cvn::testing::TestApp;

TEST(Trunc360, IntoZeroToBelow360) {
    TestApp t;
    const struct {
        double x, expected;
    } cases[] = {{-30, 330}, {-400, 320}, {720, 0}, {0, 0}, {360, 0}, {359.5, 359.5}, {-360, 0}, {725, 5}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.x);
        EXPECT_NEAR(t.app.trunc360(c.x), c.expected, 1e-12);
    }
    // Rounding could reach the excluded end here: -1e-300 + 360 is exactly 360 in double
    // arithmetic. Only the range is checked.
    for (const double x : {-1e-300, -1e-14, 359.99999999999994, 1e15 + 0.5, -719.9999999}) {
        SCOPED_TRACE(x);
        const double r = t.app.trunc360(x);
        EXPECT_GE(r, 0);
        EXPECT_LT(r, 360);
    }
}

TEST(Trunc180, IntoMinus180To180) {
    TestApp t;
    // A half turn keeps the sign of its input, so 540 gives 180 and -540 gives -180.
    const struct {
        double x, expected;
    } cases[] = {{190, -170},  {540, 180},  {-540, -180}, {180, 180}, {-180, -180}, {-190, 170},
                 {-360, 0},    {360, 0},    {0, 0},       {720.25, 0.25}, {-179.5, -179.5}, {1e6, -80}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.x);
        EXPECT_EQ(t.app.trunc180(c.x), c.expected);
    }
    // A whole turn below lands on +0, as stepping by 360 would.
    EXPECT_FALSE(std::signbit(t.app.trunc180(-360)));
    // An infinite angle has no remainder, so NaN is expected; stepping by turns would never end.
    EXPECT_TRUE(std::isnan(t.app.trunc180(std::numeric_limits<double>::infinity())));
    EXPECT_TRUE(std::isnan(t.app.trunc180(-std::numeric_limits<double>::infinity())));
}

// The closed form agrees bit for bit with stepping by whole turns.
TEST(Trunc180, AgreesWithStepwiseTurns) {
    TestApp t;
    for (double x = -2000.0; x <= 2000.0; x += 1.37) {
        double stepped = x;
        while (stepped < -180) stepped = stepped + 360;
        while (stepped > 180) stepped = stepped - 360;
        SCOPED_TRACE(x);
        EXPECT_EQ(t.app.trunc180(x), stepped);
    }
}

TEST(Trunc90, Limits) {
    TestApp t;
    // Clamped, not wrapped: 95 becomes 90, not 85.
    EXPECT_EQ(t.app.trunc90(95), 90);
    EXPECT_EQ(t.app.trunc90(-95), -90);
    EXPECT_EQ(t.app.trunc90(46.5), 46.5);
    EXPECT_EQ(t.app.trunc90(-90), -90);
}

TEST(Int, LargestIntegerNotAbove) {
    TestApp t;
    // Rounds towards minus infinity, so even -1e-300 gives -1. The last row lies just below 2^52,
    // about the largest size at which a double still holds a half.
    const struct {
        double x;
        qint64 expected;
    } cases[] = {{2.5, 2}, {-2.5, -3}, {-3, -3}, {0, 0}, {-0.5, -1}, {7.999, 7}, {-1e-300, -1}, {4503599627370495.5, 4503599627370495}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.x);
        EXPECT_EQ(t.app.int_(c.x), c.expected);
    }
    // Beyond 64 bits there is no integer: an internal error, never a wrapped value.
    EXPECT_THROW(t.app.int_(1e19), CorvaneError);
    EXPECT_THROW(t.app.int_(std::numeric_limits<double>::quiet_NaN()), CorvaneError);
}
