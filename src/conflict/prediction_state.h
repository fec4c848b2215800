#pragma once

// Pieces shared by the hot-zone prediction and the conflict search.

#include "core/corvane.h"
#include "core/flight_phases.h"
#include "core/texts.h"

#include <cmath>
#include <limits>

namespace cvn::conflict {

inline const QString kTOC = QStringLiteral("TOC");
inline const QString kTOD = QStringLiteral("TOD");
inline const QString kBOD = QStringLiteral("BOD");

// The latitude that ends a prediction.
constexpr double kEndMarker = 99.0;
constexpr double kUnknownMove = std::numeric_limits<double>::infinity();

inline bool isClimbPhase(const QString& phase) { return textEq(phase, kTakeOff) || textEq(phase, kClimb); }
inline bool isArrivalPhase(const QString& phase) { return textEq(phase, kCruise) || textEq(phase, kDescent); }

// Sizes the per-flight facts and the per-second sine table to the hot-zone
// table when a scenario has resized it; new entries read as unknown.
void fitPredictionFacts(Corvane& app);

// Sine and cosine of the colatitude, in radians, of element t of flight
// f's hot zone, worked out again when the element changed since.
inline void colatitudeTrig(Corvane& app, qint64 f, qint64 t, double& sine, double& cosine) {
    const double latitude = app.hotlat(f, t);
    if (app.hotcachelat(f, t) != latitude) {
        const double b = (90 - latitude) / app.rad;
        app.hotsincolat(f, t) = std::sin(b);
        app.hotcoscolat(f, t) = std::cos(b);
        app.hotcachelat(f, t) = latitude;
    }
    sine = app.hotsincolat(f, t);
    cosine = app.hotcoscolat(f, t);
}

// The great-circle distance in NM from (lat1, long1) to (lat2, long2) with
// the sines and cosines of both colatitudes given: the same arithmetic, in
// the same order, as the triangle solver does for calcDistDiff, so the
// result is the same to the last bit. Falls back to calcDistDiff itself
// where the solver takes a special branch or would report an error, on a
// work set of its own: the caller wants the distance alone.
inline double distanceWithTrig(const Corvane& app, double lat1, double long1, double sin1, double cos1, double lat2,
                               double long2, double sin2, double cos2) {
    const double sideb = 90 - lat1;
    const double sidea = 90 - lat2;
    const double gamma = app.trunc180(long2 - long1);
    const auto bySolver = [&] {
        TriangleWorkSet work;
        return app.calcDistDiff(work, lat1, long1, lat2, long2);
    };
    if ((std::fabs(sidea) == 90 && std::fabs(sideb) == 90) || std::fabs(gamma) < 0.0001) return bySolver();
    const double c = std::acos(sin2 * sin1 * std::cos(gamma / app.rad) + cos2 * cos1);
    // A zero or undefined arc would make the solver's angles undefined.
    if (!(c > 0)) return bySolver();
    return std::fabs(60 * (c * app.rad));
}

}  // namespace cvn::conflict
