/*
 * Helpers that round numbers and turn them into display texts are checked, together with small
 * text tools for ranks, leading zeros, counting and encodings. Texts are compared exactly, so
 * padding, trailing zeros and a minus sign before zero are part of what callers get.
 */
#include "test_platform.h"

#include <gtest/gtest.h>

using namespace cvn;
using cvn::testing::TestApp;

// Despite its name, trunc rounds, and both functions take halves away from zero: 2.5 gives 3 and
// -2.5 gives -3. Negative places round left of the point, so 1250 at -2 is 1300. The two differ in
// the row with 25 places, where trunc gives 1.5 and rounding pads to 18 decimals.
TEST(TruncAndRounding, PlacesAndHalves) {
    TestApp t;
    const struct {
        double x;
        qint64 n;
        const char* truncText;
        const char* roundingText;
    } cases[] = {
        {2.5, 0, "3", "3"},
        {-2.5, 0, "-3", "-3"},
        {1.25, 1, "1.3", "1.3"},
        {87.38701, 3, "87.387", "87.387"},
        {-0.04, 1, "-0.0", "-0.0"},
        {-0.4, 0, "-0", "-0"},
        {1234.5, -2, "1200", "1200"},
        {1250, -2, "1300", "1300"},
        {-1234, -2, "-1200", "-1200"},
        {12, -2, "00", "00"},
        {1.5, 3, "1.500", "1.500"},
        {0.5, 1, "0.5", "0.5"},
        {312.46, 1, "312.5", "312.5"},
        {3, 2, "3.00", "3.00"},
        {1.5, 25, "1.5", "1.500000000000000000"},
        {2, 1, "2.0", "2.0"},
        {1.5, -25, "000000000000000000", "000000000000000000"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.x << " places " << c.n);
        EXPECT_EQ(t.app.trunc(c.x, c.n), QString::fromLatin1(c.truncText));
        EXPECT_EQ(t.app.rounding(c.x, c.n), QString::fromLatin1(c.roundingText));
    }
}

// The value goes to the ten-minute mark at or below it, then one mark up or down. So 46.05 starts
// from 46.0 and "down" gives 45.8333, while -46.05 starts from -46.1667 and "up" gives -46.0. An
// unknown direction takes no step, and letter case is ignored.
TEST(RoundingMin, TenMinuteMarks) {
    TestApp t;
    const struct {
        double x;
        const char* direction;
        double expected;
    } cases[] = {
        {46.05, "up", 46.1667},    {46.05, "down", 45.8333}, {46.0, "up", 46.1667},  {46.0, "down", 45.8333},
        {-46.05, "up", -46.0},     {-46.05, "down", -46.3333}, {46.05, "sideways", 46.0}, {46.05, "UP", 46.1667},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.x << " " << c.direction);
        EXPECT_NEAR(t.app.roundingMin(c.x, QString::fromLatin1(c.direction)), c.expected, 1e-4);
    }
}

TEST(ConvertNumRoundCoord, FourDecimalSteps) {
    TestApp t;
    const struct {
        double x, expected;
    } cases[] = {{7.2, 7.1666}, {7.25, 7.1666}, {7.95, 8}, {-7.5, -7.5}, {-0.5, -0.5}, {7.08, 7}, {3.6, 3.6666}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.x);
        EXPECT_DOUBLE_EQ(t.app.convertNumRoundCoord(c.x), c.expected);
    }
}

// Tracks are padded to three digits before the point, and rounding does not wrap: 359.96 is
// written 360.0, not 000.0.
TEST(TrackAndDistanceTexts, OneDecimal) {
    TestApp t;
    const struct {
        double x;
        const char* text;
    } tracks[] = {{0, "000.0"}, {12.25, "012.3"}, {359.96, "360.0"}, {87.25, "087.3"}, {5, "005.0"}};
    for (const auto& c : tracks) {
        SCOPED_TRACE(c.x);
        EXPECT_EQ(t.app.convertTrackNumStr(c.x), QString::fromLatin1(c.text));
    }
    // The sign of a distance is dropped, so -3.25 is written 3.3.
    const struct {
        double x;
        const char* text;
    } distances[] = {{12, "12.0"}, {2.94, "2.9"}, {2.96, "3.0"}, {0.05, "0.1"}, {-3.25, "3.3"}, {0, "0.0"}};
    for (const auto& c : distances) {
        SCOPED_TRACE(c.x);
        EXPECT_EQ(t.app.convertDistNumStr(c.x), QString::fromLatin1(c.text));
    }
}

// Numbers ending in 11, 12 or 13 take "th" whatever their last digit, so 111 is 111th while 103 is
// 103rd.
TEST(SmallTextHelpers, RanksZerosCountsEncodings) {
    TestApp t;
    const struct {
        qint64 n;
        const char* text;
    } ranks[] = {{1, "1st"},   {2, "2nd"},   {3, "3rd"},   {4, "4th"},     {11, "11th"}, {12, "12th"},
                 {13, "13th"}, {21, "21st"}, {22, "22nd"}, {111, "111th"}, {0, "0th"},   {103, "103rd"}};
    for (const auto& c : ranks) {
        SCOPED_TRACE(c.n);
        EXPECT_EQ(t.app.getRankNumText(c.n), QString::fromLatin1(c.text));
    }
    EXPECT_EQ(t.app.cutZeros(QStringLiteral("007")), QStringLiteral("7"));
    // A text of zeros loses them all and comes back empty, so a caller that wants to show 0 must
    // handle that.
    EXPECT_EQ(t.app.cutZeros(QStringLiteral("000")), QString());
    EXPECT_EQ(t.app.cutZeros(QStringLiteral("0.50")), QStringLiteral(".50"));

    // Matches may overlap: "aa" is found at positions 0 and 1.
    EXPECT_EQ(t.app.count(QStringLiteral("aaa"), QStringLiteral("aa")), 2);
    EXPECT_EQ(t.app.count(QString(), QStringLiteral("a")), 0);
    // An empty search text matches before each character and at the end, 3 + 1 = 4 times.
    EXPECT_EQ(t.app.count(QStringLiteral("abc"), QString()), 4);
    EXPECT_EQ(t.app.count(QStringLiteral("46\u00b014'00.0\"S"), QStringLiteral("s")), 1);
    EXPECT_EQ(t.app.count(QStringLiteral("46\u00b014'00.0\"N"), QStringLiteral("\u00b0")), 1);
    EXPECT_EQ(t.app.count(QStringLiteral("a"), QStringLiteral("abc")), 0);

    // The conversion can lose text: ü and € survive, but the Chinese character is replaced by a
    // question mark.
    EXPECT_EQ(t.app.convertEncode(QStringLiteral("Z\u00fcrich \u20ac \u4e2d")), QStringLiteral("Z\u00fcrich \u20ac ?"));
    EXPECT_EQ(t.app.convertEncodeUTF8(QStringLiteral("46\u00b0")), QStringLiteral("46\u00b0"));
}
