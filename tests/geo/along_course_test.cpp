// A point flown to along a course through the triangle solver, against the
// reference sphere: near and beyond 90 degrees of longitude, over the poles
// and across the 180° meridian.
#include "reference_sphere.h"
#include "test_platform.h"

#include "geo/along_course.h"

#include <gtest/gtest.h>

#include <iomanip>

using namespace cvn;
using cvn::testing::TestApp;

namespace {

TEST(AlongCourse, ReachesThePointOfTheReferenceSphere) {
    const struct {
        double lat, lon, arc, course;
    } cases[] = {
        {0, 0, 89.9, 90},     {0, 0, 90, 90},       {0, 0, 90.1, 90},     {0, 0, 179.9, 90},
        {0, 10, 95, 270},     {30, 0, 100, 60},     {-30, 0, 100, 120},   {45, 170, 120, 45},
        {80, 0, 20, 0},       {-80, 40, 20, 180},   {70, 20, 60, 350},    {-70, -20, 60, 190},
        {60.3, 24.9, 60, 0.5}, {10, 0, 170, 95},    {89, 0, 2, 10},       {-89.5, 100, 1.2, 200},
    };
    TestApp t;
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << std::setprecision(17) << c.lat << "/" << c.lon << " arc " << c.arc
                                          << " course " << c.course);
        const GeoPoint p = pointAlongCourse(t.app, t.app.workSet(), c.lat, c.lon, c.arc, c.course);
        double lat = 0, lon = 0;
        cvn::testing::referenceSphere().Direct(c.lat, c.lon, c.course, c.arc * 60, lat, lon);
        EXPECT_NEAR(cvn::testing::referenceDistance(p.lat, p.lon, lat, lon), 0, 1e-6);
        EXPECT_GE(p.lon, -180);
        EXPECT_LE(p.lon, 180);
    }
    EXPECT_TRUE(t.platform.boxes.empty());
}

// From a pole every course leads due south and the start has no longitude
// of its own: the latitude is the arc's, the solver's longitude stays.
TEST(AlongCourse, FromAPoleTheLatitudeIsTheArcs) {
    TestApp t;
    for (double course : {10.0, 100.0, 200.0}) {
        SCOPED_TRACE(course);
        const GeoPoint p = pointAlongCourse(t.app, t.app.workSet(), 90, 30, 25, course);
        EXPECT_NEAR(p.lat, 65, 1e-9);
        EXPECT_EQ(p.lon, t.app.trunc180(30 + t.app.gamma));
    }
}

}  // namespace
