#include "core/corvane.h"
#include "core/numbers.h"

#include <cmath>
#include <iterator>

namespace cvn {

namespace {

struct GeoLine {
    char16_t kind;
    bool parallel;  // true: runs along a latitude, false: along a meridian
    double at;      // its latitude or longitude
    QString label;
};

// Made once: the map is drawn again at every cycle, and its texts are
// shared from here rather than made anew.
const GeoLine (&geoLines())[7] {
    static const GeoLine lines[] = {
        {u'N', true, 66.5, QStringLiteral("Arctic circle")},
        {u'K', true, 23.5, QStringLiteral("Tropic of Cancer")},
        {u'E', true, 0, QStringLiteral("Equator")},
        {u'C', true, -23.5, QStringLiteral("Tropic of Capricorn")},
        {u'S', true, -66.5, QStringLiteral("Antarctic circle")},
        {u'G', false, 0, QStringLiteral("0\u00b0 Meridian")},
        {u'Z', false, 180, QStringLiteral("Date line")},
    };
    return lines;
}

// One third of a degree, added at every dot.
constexpr double kDotStep = 0.3333333333333333;
// More dots than any line across a box on the globe can take; it only keeps
// absurd bounds from running the loop for ever.
constexpr int kMaxDots = 3 * 720;

bool onEarth(double latitude, double longitude) {
    return latitude >= -90 && latitude <= 90 && longitude >= -180 && longitude <= 180;
}

}  // namespace

// Draws one reference line of the globe across the radar as dark grey dots
// with its name. The map never ends the program: a dot or a label whose
// position lies beyond a pole or outside the earth's longitudes is left out.
void Corvane::drawGeoDots(const QString& line) {
    CVN_METHOD("Corvane.drawGeoDots");
    const GeoLine* geo = nullptr;
    for (const GeoLine& candidate : geoLines()) {
        const QChar kind(candidate.kind);
        if (line.size() == 1 && QStringView(line).compare(QStringView(&kind, 1), Qt::CaseInsensitive) == 0) {
            geo = &candidate;
        }
    }
    if (geo == nullptr) return;
    if (!std::isfinite(airnorth) || !std::isfinite(airsouth) || !std::isfinite(aireast) || !std::isfinite(airwest)) {
        return;
    }

    double labelLat = 0;
    double labelLong = 0;
    qint64 dx = 0;
    qint64 dy = 0;
    if (geo->parallel) {
        // The run starts at the box's west side, to a tenth of a degree, and
        // covers the box's width eastwards. A box across 180 degrees has its
        // west side in aireast.
        const bool acrossDateLine = std::abs(aireast - airwest) > 180;
        const double west = acrossDateLine ? aireast : airwest;
        const double width = acrossDateLine ? (180 - aireast) + (180 + airwest) : aireast - airwest;
        const double start = static_cast<double>(roundHalfAway(10 * west)) / 10;
        const double end = start + width;
        double lon = start;
        for (int n = 0; lon <= end && n < kMaxDots; ++n) {
            const double folded = trunc180(lon);
            if (onEarth(geo->at, folded)) drawSpot(geo->at, folded, coldarkgrey);
            lon = lon + kDotStep;
        }
        labelLat = geo->at;
        labelLong = west;
        dx = 6;
        dy = 16;
    } else {
        const double start = static_cast<double>(roundHalfAway(10 * airsouth)) / 10;
        double lat = start;
        for (int n = 0; lat <= airnorth && n < kMaxDots; ++n) {
            if (onEarth(lat, geo->at)) drawSpot(lat, geo->at, coldarkgrey);
            lat = lat + kDotStep;
        }
        labelLat = airsouth;
        labelLong = geo->at;
        dx = 10;
        dy = -6;
    }

    if (!onEarth(labelLat, labelLong)) return;
    convertCoordPix(labelLat, labelLong);
    const QString& text = geo->label;
    appendDisplayItem(QStringLiteral("D"), px + dx, py + dy, text, coldarkgrey);
    const qint64 label = zx.ubound();
    if (zx[label] > canvas.width - 50) zx[label] = zx[label] - 7 * text.size();
}

}  // namespace cvn
