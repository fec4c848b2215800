#include "core/corvane.h"
#include "core/numbers.h"

#include <cmath>

namespace cvn {

// Maps a position linearly onto the radar canvas: west edge left, north edge
// up. A result of 0 in px or py means "not shown"; only the longitude is
// tested against the box, so a latitude beyond the box lands off the canvas.
void Corvane::convertCoordPix(double latitude, double longitude) {
    CVN_METHOD("Corvane.convertCoordPix");
    px = 0;
    py = 0;
    // Written so that a NaN fails the test as well.
    if (!(latitude >= -90 && latitude <= 90)) {
        errorMsg(QStringLiteral("Unrealistic latitude for converting to pixel!"));
        return;
    }
    if (!(longitude >= -180 && longitude <= 180)) {
        errorMsg(QStringLiteral("Unrealistic longitude for converting to pixel!"));
        return;
    }
    // Bounds without height show nothing rather than divide by zero.
    if (!(airnorth - airsouth > 0)) return;

    const double width = static_cast<double>(canvas.width);
    const double height = static_cast<double>(canvas.height);

    if (std::abs(aireast - airwest) > 180) {
        // The box runs from aireast eastwards across 180 degrees to airwest.
        if (airwest < longitude && longitude < aireast) return;
        const double offset = longitude >= 0 ? longitude - aireast : (180 - aireast) + (180 + longitude);
        const double span = (180 + airwest) + (180 - aireast);
        if (!(span > 0)) return;
        px = truncToInt(width * offset / span);
    } else {
        if (longitude < airwest || longitude > aireast) return;
        if (!(aireast - airwest > 0)) return;
        px = truncToInt(width * (longitude - airwest) / (aireast - airwest));
    }
    py = canvas.height - truncToInt(height * (latitude - airsouth) / (airnorth - airsouth));
}

// Bearing from one canvas pixel to another on the north-up radar, degrees.
double Corvane::calcPixAngle(qint64 x1, qint64 y1, qint64 x2, qint64 y2) const {
    const qint64 dy = std::abs(y1 - y2);
    const qint64 dx = std::abs(x1 - x2);
    if (dx == 0 && dy == 0) return 0;
    if (dy == 0) return x1 < x2 ? 90 : 270;
    if (dx == 0) return y2 < y1 ? 0 : 180;

    const double fdx = static_cast<double>(dx);
    const double fdy = static_cast<double>(dy);
    const double s = std::asin(fdy / std::sqrt(fdy * fdy + fdx * fdx)) * rad;
    if (x1 < x2) return y2 < y1 ? 90 - s : 90 + s;
    return y1 < y2 ? 270 - s : 270 + s;
}

}  // namespace cvn
