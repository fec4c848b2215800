#pragma once

// Flying a distance along a course: "bcA>aBG" with b the start's colatitude,
// c the arc flown and alpha the course. The solver finds the longitude
// difference gamma by the sine rule, which cannot tell gamma from its
// supplement: both have the same sine. Every caller that places a point
// decides here.

#include "core/corvane.h"

namespace cvn {

// Whether the point reached lies more than 90 degrees of longitude from the
// start, told by the cosine rule: cos c = cos a cos b + sin a sin b cos gamma,
// with cos a written out as the solver found a (sin b sin c cos alpha +
// cos b cos c), gives sin a sin b cos gamma = sin b (sin b cos c - cos b sin
// c cos alpha). Sides a and b lie in 0..180 degrees (an arc cosine and a
// colatitude), so their sines are not negative and cos gamma has the sign of
// the bracket. From a pole (sin b = 0) the start has no longitude of its own
// to be far from: the solver's gamma stays.
inline bool beyondQuarterOfLongitude(double sinB, double cosB, double sinC, double cosC, double cosAlpha) {
    return sinB > 0 && sinB * cosC - cosB * sinC * cosAlpha < 0;
}

// The supplement of the solver's gamma (degrees), on the side of its sign: a
// gamma of 0 (a course over a pole) becomes 180.
inline double supplementOfGamma(double gamma) { return gamma < 0 ? -180 - gamma : 180 - gamma; }

struct GeoPoint {
    double lat;  // degrees, north positive
    double lon;  // degrees, east positive, -180..180
};

// The point reached from (latitude, longitude) after arc degrees of great
// circle on the course (degrees true), through the triangle solver on the
// work set given (the object's own, app.workSet(), or one of the caller's);
// the work set holds that triangle afterwards.
GeoPoint pointAlongCourse(const Corvane& app, TriangleWorkSet& work, double latitude, double longitude, double arc,
                          double course);
// The object is no work set to pass (see Corvane::workSet).
GeoPoint pointAlongCourse(const Corvane& app, Corvane& work, double latitude, double longitude, double arc,
                          double course) = delete;

}  // namespace cvn
