/*
 * Distances in nautical miles and tracks in degrees are checked for pairs of points, along with
 * the signed difference of two tracks. calcDistDiff solves the triangle of the points and leaves
 * its parts in registers of the application object; convertAngleTrack then turns the angle in
 * alpha into a course. The order matters, since another triangle solved in between would overwrite
 * alpha.
 */
#include "test_platform.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace cvn;
using cvn::testing::exitCodeOf;
using cvn::testing::TestApp;

namespace {

// The track from point 1 to point 2 as every caller computes it: the
// distance first, then the track from the angle it leaves.
double trackOf(Corvane& app, double lat1, double long1, double lat2, double long2) {
    // The distance is dropped; the call is made for the alpha it leaves. Mind the argument order:
    // this function takes latitude first, convertAngleTrack longitude first.
    app.calcDistDiff(lat1, long1, lat2, long2);
    return app.convertAngleTrack(long1, lat1, long2, lat2, app.alpha);
}

}  // namespace

// A degree of arc is 60 NM, so 5° along the equator is 300 and pole to pole is 180 * 60 = 10800.
TEST(CalcDistDiff, Distances) {
    TestApp t;
    const struct {
        double lat1, long1, lat2, long2, expected, tolerance;
    } cases[] = {
        // 20° of longitude across the 180° meridian, not 340.
        {15, 170, 15, -170, 1158.71, 0.005},
        {0, 0, 0, 5, 300, 0},
        {0, 5, 0, 0, 300, 0},
        {0, 170, 0, -170, 1200, 0},
        {50, 0, 51, 0, 60, 0},
        {51, 7, 50, 7, 60, 0},
        {46.5, 7.25, 46.5, 7.25, 0, 0},
        {-90, 0, 90, 0, 10800, 0},
        {46, 7, 47, 8, 72.8394, 0.0001},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.lat1 << "/" << c.long1 << " " << c.lat2 << "/" << c.long2);
        const double d = t.app.calcDistDiff(c.lat1, c.long1, c.lat2, c.long2);
        // Tolerance 0 marks legs along the equator or a meridian, which the solver works out
        // without trigonometry, so they must match exactly.
        if (c.tolerance == 0) {
            EXPECT_EQ(d, c.expected);
        } else {
            EXPECT_NEAR(d, c.expected, c.tolerance);
        }
    }
}

// The work set is left as the triangle of the two points, with the course
// angle at point 1 in alpha.
TEST(CalcDistDiff, LeavesTheTriangleOfThePoints) {
    TestApp t;
    t.app.calcDistDiff(15, 170, 15, -170);
    // Sides a and b are the distances from the pole, 90 - 15 = 75 for both points.
    EXPECT_DOUBLE_EQ(t.app.sideb, 75);
    EXPECT_DOUBLE_EQ(t.app.sidea, 75);
    // The plain difference, -170 - 170 = -340, is brought to the short way round, 20 to the east.
    EXPECT_DOUBLE_EQ(t.app.gamma, 20);
    // This is the arc in degrees; times 60 it gives the 1158.71 NM of the table above.
    EXPECT_NEAR(t.app.sidec, 19.31187, 1e-5);
    EXPECT_NEAR(t.app.alpha, 87.387, 5e-4);
}

// The result is the turn from x to y by the shorter side, positive clockwise: 10 - 350 = -340
// becomes 20. For exactly opposite tracks both turns are equal and the sign of y - x stays, so 90
// to 270 is 180 and 270 to 90 is -180.
TEST(CalcTrackDiff, SignedDifference) {
    TestApp t;
    const struct {
        double x, y, expected;
    } cases[] = {{350, 10, 20}, {10, 350, -20}, {90, 270, 180}, {270, 90, -180},
                 {0, 181, -179}, {0, 0, 0},     {45, 46.5, 1.5}, {359.5, 0.5, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.x << " " << c.y);
        EXPECT_EQ(t.app.calcTrackDiff(c.x, c.y), c.expected);
    }
}

// The way back is not the way out plus 180: 34.18 one way is 214.91 the other, because the
// meridians converge between the two points.
TEST(ConvertAngleTrack, FourQuadrants) {
    TestApp t;
    const struct {
        double long1, lat1, long2, lat2, expected;
    } cases[] = {
        {7, 46, 8, 47, 34.18},
        {7, 47, 8, 46, 145.09},
        {8, 47, 7, 46, 214.91},
        {8, 46, 7, 47, 325.82},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.long1 << "/" << c.lat1 << " to " << c.long2 << "/" << c.lat2);
        EXPECT_NEAR(trackOf(t.app, c.lat1, c.long1, c.lat2, c.long2), c.expected, 0.005);
    }
}

// An angle and its supplement have the same sine, so the solver gives 45.44 where the course is
// 180 - 45.44 = 134.56. convertAngleTrack has to choose between them from the coordinates.
TEST(ConvertAngleTrack, ObtuseCourseFromAnAcuteAngle) {
    TestApp t;
    t.app.calcDistDiff(10, 0, 0, 10);
    EXPECT_NEAR(t.app.alpha, 45.44, 0.005);
    EXPECT_NEAR(t.app.convertAngleTrack(0, 10, 10, 0, t.app.alpha), 134.56, 0.005);
}

// Two identical points give track 0, and on the equator points exactly 180° apart, where both ways
// are equally long, give 90.
TEST(ConvertAngleTrack, MeridianAndEquator) {
    TestApp t;
    const struct {
        double long1, lat1, long2, lat2, expected;
    } cases[] = {
        {7, 46, 7, 47, 0},       {7, 47, 7, 46, 180},     {7, 46, 7, 46, 0},
        {0, 0, 5, 0, 90},        {5, 0, 0, 0, 270},       {-180, 0, 0, 0, 90},
        // Across the 180° meridian the short way is taken, as by the distance.
        {170, 0, -170, 0, 90},   {-170, 0, 170, 0, 270},
        // Nearly one meridian: the solver's meridian case gives angle 0
        // going north and 180 going south.
        {7.00001, 46, 7.00002, 47, 0},
        {7.00001, 47, 7.00002, 46, 180},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.long1 << "/" << c.lat1 << " to " << c.long2 << "/" << c.lat2);
        EXPECT_EQ(trackOf(t.app, c.lat1, c.long1, c.lat2, c.long2), c.expected);
    }
}

TEST(ConvertAngleTrack, TrackOutOfRangeIsFatal) {
    TestApp t;
    // A caller that passes a track instead of the solver's angle.
    t.app.calcDistDiff(46, 7, 47, 6);
    const double angle = -400;
    EXPECT_EQ(exitCodeOf([&] { t.app.convertAngleTrack(7, 46, 6, 47, angle); }), -1);
    ASSERT_EQ(t.platform.boxes.size(), 1u);
    // Only the start is compared, as the computed track follows it.
    EXPECT_TRUE(t.platform.boxes[0].text.startsWith(QStringLiteral("Error convertAngleTrack:\r\nangle -400 / track ")))
        << t.platform.boxes[0].text.toStdString();
}

TEST(TestAngleTrack, ShowsTheTwoCasesInGrowingBoxes) {
    TestApp t;
    EXPECT_EQ(exitCodeOf([&] { t.app.testAngleTrack(); }), std::nullopt);
    const QString header = QStringLiteral("Long1/Lat1 Long2/Lat2   Dist    Alpha  Track\r\n");
    const QString first = QStringLiteral("170/15   -170/15   1158.7  87.387  87.387\r\n");
    // Heading west in the south, the track is 180 + 84.618 = 264.618.
    const QString second = QStringLiteral("-160/-15   160/-15   2314.9  -84.618  264.618\r\n");
    ASSERT_EQ(t.platform.boxes.size(), 2u);
    EXPECT_EQ(t.platform.boxes[0].text, header + first);
    EXPECT_EQ(t.platform.boxes[1].text, header + first + second);
}
