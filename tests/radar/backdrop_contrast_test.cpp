#include "radar_fixture.h"

#include "radar/paint/radar_paint.h"

#include <QColor>
#include <QImage>

#include <algorithm>
#include <cmath>

using namespace cvn;
using namespace cvn::testing;

namespace {

double linearChannel(int value) {
    const double c = value / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

// Relative luminance of an sRGB colour: 0 for black, 1 for white.
double luminance(Colour colour) {
    return 0.2126 * linearChannel(colourRed(colour)) + 0.7152 * linearChannel(colourGreen(colour)) +
           0.0722 * linearChannel(colourBlue(colour));
}

// The contrast ratio of two luminances, from 1:1 to 21:1.
double contrast(double a, double b) { return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05); }

// The lowest contrast of the colour against any pixel of the picture.
double worstContrast(const QImage& picture, Colour colour) {
    const double own = luminance(colour);
    double worst = 21;
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            worst = std::min(worst, contrast(own, luminance(picture.pixel(x, y) & 0xFFFFFF)));
        }
    }
    return worst;
}

}  // namespace

// Every colour drawn on the radar is read against the backdrop's pixels as
// the program loads the picture, after its compression. Texts and symbols
// can stand anywhere, so every pixel counts.
TEST_F(RadarTest, EveryRadarColourStandsOutFromEveryBackdropPixel) {
    const struct {
        const char* what;
        Colour colour;
    } colours[] = {
        {"navaids, top-of-descent markers", app.colblue},
        {"aerodromes", app.colmagenta},
        {"data blocks of handled conflicts, spots under trial", app.colwhite},
        {"data blocks and spots of conflicts left to ACAS", app.colred},
        {"the hovered or clicked flight, the random centre", app.colorange},
        {"top-of-climb and bottom-of-descent markers", app.collila},
        {"aircraft symbols and look-ahead paths", app.colgreenish},
        {"geographic lines and their labels", app.coldarkgrey},
        {"aircraft trails", app.coldarkgreen},
    };
    QImage fallback(1, 1, QImage::Format_RGB32);
    fallback.fill(QColor::fromRgb(kRadarBackdropFallback));
    const struct {
        const char* what;
        QImage picture;
    } backdrops[] = {
        {"the picture", radarBackdrop(app)},
        {"the plain area shown without the picture", fallback},
    };
    for (const auto& b : backdrops) {
        SCOPED_TRACE(b.what);
        for (const auto& c : colours) {
            SCOPED_TRACE(c.what);
            // 3:1 wherever a dark backdrop can give it. The navaids' blue and
            // the trails' dark green are too dark for 3:1 even on black, and a
            // backdrop light enough for them would leave white, orange and
            // cyan below 3:1: they keep nine tenths of what black gives them.
            const double onBlack = contrast(luminance(c.colour), 0);
            const double required = std::min(3.0, 0.9 * onBlack);
            EXPECT_GE(worstContrast(b.picture, c.colour), required);
        }
    }
}
