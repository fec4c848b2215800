#include "radar/paint/radar_paint.h"

#include <gtest/gtest.h>

#include <QColor>
#include <QImage>

#include <algorithm>
#include <cmath>

namespace cvn::testing {
namespace {

// Relative luminance and contrast ratio as the accessibility guidelines
// define them; 4.5 is their least ratio for small text.
double luminance(const QColor& colour) {
    const auto linear = [](double c) { return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4); };
    return 0.2126 * linear(colour.redF()) + 0.7152 * linear(colour.greenF()) + 0.0722 * linear(colour.blueF());
}

double contrast(double a, double b) { return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05); }

constexpr double kLeastContrast = 4.5;

// The intro's version line is dark grey; it used to stand on the dark sky.
TEST(IntroPicture, VersionLineAndTitleStandOutFromTheBackdrop) {
    const QImage picture = loadPicture(QStringLiteral("cv.jpg"), 338, 200, 0x000000);
    ASSERT_EQ(picture.size(), QSize(338, 200));
    const double greyText = luminance(QColor(0x33, 0x33, 0x33));
    double darkest = 1;
    for (int y = 58; y < 58 + 14; ++y) {
        for (int x = 168; x < 168 + 157; ++x) darkest = std::min(darkest, luminance(picture.pixelColor(x, y)));
    }
    EXPECT_GE(contrast(greyText, darkest), kLeastContrast);

    // The white title above it keeps its dark sky.
    double sum = 0;
    int pixels = 0;
    for (int y = 21; y < 21 + 36; ++y) {
        for (int x = 175; x < 175 + 125; ++x, ++pixels) sum += luminance(picture.pixelColor(x, y));
    }
    EXPECT_GE(contrast(1.0, sum / pixels), kLeastContrast);
}

}  // namespace
}  // namespace cvn::testing
