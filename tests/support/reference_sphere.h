#pragma once

// GeographicLib on the sphere on which one degree of great circle is 60 NM:
// the reference the geodesy and route tests compare with. Only the test
// programs that link GeographicLib (tests/geographiclib.cmake) include this.

#include <GeographicLib/Geodesic.hpp>

#include <cmath>
#include <numbers>

namespace cvn::testing {

// Distances in NM.
inline const GeographicLib::Geodesic& referenceSphere() {
    static const GeographicLib::Geodesic sphere(180 * 60 / std::numbers::pi, 0);
    return sphere;
}

struct ReferencePoint {
    double lat, lon;
};

inline double referenceDistance(double lat1, double lon1, double lat2, double lon2) {
    double distance = 0;
    referenceSphere().Inverse(lat1, lon1, lat2, lon2, distance);
    return distance;
}

// The point nm NM from (lat1, lon1) along the great circle towards (lat2, lon2).
inline ReferencePoint referenceAlong(double lat1, double lon1, double lat2, double lon2, double nm) {
    double distance = 0, azimuth1 = 0, azimuth2 = 0;
    referenceSphere().Inverse(lat1, lon1, lat2, lon2, distance, azimuth1, azimuth2);
    ReferencePoint p{};
    referenceSphere().Direct(lat1, lon1, azimuth1, nm, p.lat, p.lon);
    return p;
}

// The distance from (lat, lon) to the great circle through (lat1, lon1) and
// (lat2, lon2), NM, positive to its right.
inline double referenceCrossTrack(double lat1, double lon1, double lat2, double lon2, double lat, double lon) {
    double toPoint = 0, azimuthToPoint = 0, azimuthBack = 0;
    referenceSphere().Inverse(lat1, lon1, lat, lon, toPoint, azimuthToPoint, azimuthBack);
    double toEnd = 0, azimuthToEnd = 0, azimuthAtEnd = 0;
    referenceSphere().Inverse(lat1, lon1, lat2, lon2, toEnd, azimuthToEnd, azimuthAtEnd);
    const double radius = 180 * 60 / std::numbers::pi;
    const double degree = std::numbers::pi / 180;
    return std::asin(std::sin(toPoint / radius) * std::sin((azimuthToPoint - azimuthToEnd) * degree)) * radius;
}

}  // namespace cvn::testing
