/*
 * Checks the conversion from latitude and longitude to canvas pixels, which convertCoordPix leaves
 * in app.px and app.py, and the bearing calcPixAngle returns between two pixels. The conversion
 * scales a position linearly within the map bounds and the canvas size. A pixel of (0, 0) reports
 * a position hidden to the west or east, while impossible coordinates end the program with a
 * message.
 */
#include "radar_fixture.h"

using namespace cvn;
using namespace cvn::testing;

namespace {

struct PixCase {
    double lat, lon;
    qint64 px, py;
};

}  // namespace

class ConvertCoordPix : public RadarTest {};

TEST_F(ConvertCoordPix, BoxWithinOneHemisphere) {
    // The box runs from 6 to 10 degrees east and 46 to 48 north on 500 x 500 pixels. For (46.5,
    // 7), x = 500 x 1 / 4 = 125 and y = 500 - 500 x 0.5 / 2 = 375.
    const PixCase cases[] = {
        {47, 8, 250, 250},     {46.5, 7, 125, 375},
        {47, 6, 0, 250},       // west edge: counts as hidden
        {47, 10, 500, 250},    // east edge
        {47, 10.5, 0, 0},      // east of the box: hidden
        {47, 5.9, 0, 0},       // west of the box: hidden
        {48, 8, 250, 0},       // north edge: counts as hidden
        {49, 8, 250, -250},    // north of the box: drawn off the canvas
        {46, 8, 250, 500},     // south edge
        {45, 8, 250, 750},
    };
    for (const PixCase& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.lat << ", " << c.lon);
        // Starting from 77 proves that a hidden position writes its zeros and does not leave the
        // previous pixel standing.
        app.px = 77;
        app.py = 77;
        app.convertCoordPix(c.lat, c.lon);
        EXPECT_EQ(app.px, c.px);
        EXPECT_EQ(app.py, c.py);
    }
    EXPECT_TRUE(t.platform.boxes.empty());
}

TEST_F(ConvertCoordPix, BoxAcrossTheDateLine) {
    // West is greater than east here, so the width is 20 degrees across the date line: 175 is 5
    // degrees in, giving x = 125, and -175 is 15 degrees in, giving 375. 180 and -180 are the same
    // meridian.
    setBounds(48, 46, 170, -170);
    const PixCase cases[] = {
        {47, 175, 125, 250}, {47, -175, 375, 250}, {47, 180, 250, 250}, {47, -180, 250, 250},
        {47, 0, 0, 0},       {47, 169, 0, 0},      {47, -169, 0, 0},
        {47, 170, 0, 250},   // west side: counts as hidden
        {47, -170, 500, 250},
    };
    for (const PixCase& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.lat << ", " << c.lon);
        app.convertCoordPix(c.lat, c.lon);
        EXPECT_EQ(app.px, c.px);
        EXPECT_EQ(app.py, c.py);
    }
}

TEST_F(ConvertCoordPix, FollowsTheCanvasSize) {
    app.canvas.width = 400;
    app.canvas.height = 300;
    app.convertCoordPix(46.5, 7);
    EXPECT_EQ(app.px, 100);
    EXPECT_EQ(app.py, 225);
}

TEST_F(ConvertCoordPix, TruncatesTowardZero) {
    // 500 x 1.999 / 4 = 249.875 and 500 - trunc(500 x 0.9999 / 2) = 500 - 249
    app.convertCoordPix(46.9999, 7.999);
    EXPECT_EQ(app.px, 249);
    // Truncation comes before the subtraction from the height. Truncating the finished 250.025
    // would give 250 instead of 251.
    EXPECT_EQ(app.py, 251);
}

TEST_F(ConvertCoordPix, NoPositionOnEarthIsFatal) {
    // NaN compares false with both limits, so a check written as "below or above" would let it
    // through.
    const struct {
        double lat, lon;
        const char* text;
    } cases[] = {
        {91, 8, "Unrealistic latitude for converting to pixel!"},
        {-90.5, 8, "Unrealistic latitude for converting to pixel!"},
        {std::nan(""), 8, "Unrealistic latitude for converting to pixel!"},
        {47, 180.5, "Unrealistic longitude for converting to pixel!"},
        {47, -181, "Unrealistic longitude for converting to pixel!"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        t.platform.boxes.clear();
        EXPECT_EQ(exitCodeOf([&] { app.convertCoordPix(c.lat, c.lon); }), -1);
        ASSERT_EQ(t.platform.boxes.size(), 1u);
        EXPECT_TRUE(t.platform.boxes[0].text.startsWith(QString::fromUtf8(c.text)));
    }
}

TEST_F(ConvertCoordPix, BoundsWithoutAreaShowNothing) {
    // Equal north and south leave no height to divide by. Below, 180 and -180 are one meridian and
    // leave no width.
    setBounds(47, 47, 10, 6);
    app.convertCoordPix(47, 8);
    EXPECT_EQ(app.px, 0);
    EXPECT_EQ(app.py, 0);
    setBounds(48, 46, 180, -180);
    app.convertCoordPix(47, 180);
    EXPECT_EQ(app.px, 0);
    EXPECT_EQ(app.py, 0);
    EXPECT_TRUE(t.platform.boxes.empty());
}

TEST(CalcPixAngle, BearingsOnTheCanvas) {
    TestApp t;
    // Pixel y grows downwards, so a smaller y2 means north, and angles run clockwise from there.
    // Two equal points have no direction and give 0. The last case is about 63.4 degrees.
    const struct {
        qint64 x1, y1, x2, y2;
        double degrees;
    } cases[] = {
        {0, 0, 10, 0, 90},     {0, 0, -10, 0, 270},  {0, 0, 0, 10, 180},   {0, 0, 0, -10, 0},
        {0, 0, 10, -10, 45},   {0, 0, -10, -10, 315}, {0, 0, 10, 10, 135},  {0, 0, -10, 10, 225},
        {5, 5, 5, 5, 0},       {100, 100, 110, 90, 45},
        {0, 0, 10, -5, 90 - std::asin(5 / std::sqrt(125.0)) * 57.29577951308232},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << "(" << c.x1 << "," << c.y1 << ") to (" << c.x2 << "," << c.y2 << ")");
        EXPECT_NEAR(t.app.calcPixAngle(c.x1, c.y1, c.x2, c.y2), c.degrees, 1e-9);
    }
}
