#include "geo/along_course.h"

#include <cmath>

namespace cvn {

namespace {

// The longitude difference to the point reached, from the solver's gamma and
// the three given parts in degrees, as the caller wrote them into the work set.
double longitudeStep(const Corvane& app, double sideb, double sidec, double alpha, double gamma) {
    const double b = sideb / app.rad;
    const double c = sidec / app.rad;
    const double course = alpha / app.rad;
    if (beyondQuarterOfLongitude(std::sin(b), std::cos(b), std::sin(c), std::cos(c), std::cos(course))) {
        return supplementOfGamma(gamma);
    }
    return gamma;
}

}  // namespace

GeoPoint pointAlongCourse(const Corvane& app, TriangleWorkSet& work, double latitude, double longitude, double arc,
                          double course) {
    const double sideb = 90 - latitude;
    work.sideb = sideb;
    work.sidec = arc;
    work.alpha = course;
    app.calcSphericTriangle(work, Corvane::TrianglePattern::bcA_aBG);
    const double step = longitudeStep(app, sideb, arc, course, work.gamma);
    return {90 - work.sidea, app.trunc180(longitude + step)};
}

}  // namespace cvn
