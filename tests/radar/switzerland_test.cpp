#include "radar_fixture.h"

#include "radar/paint/radar_paint.h"

#include <QImage>

using namespace cvn;
using namespace cvn::testing;

namespace {

// Loads a built-in scenario as a scenario start does, up to the airspace,
// whose set-up writes the static layer.
void loadScenario(TestApp& t, const char* name) {
    t.app.pScenario = QString::fromLatin1(name);
    t.app.App12Window();
    t.app.App13InitScenario();
    t.app.App13InitAirspace();
}

Colour pixelAt(const QImage& image, int x, int y) { return static_cast<Colour>(image.pixel(x, y) & 0xFFFFFF); }

}  // namespace

class Switzerland : public RadarTest {
protected:
    void SetUp() override { loadScenario(t, "Switzerland"); }
};

TEST_F(Switzerland, StaticLayerPixelsAndLabels) {
    // The airspace is 45 50 N to 47 50 N and 5 40 E to 8 50 E: 250 pixels per
    // degree of latitude, about 157.9 per degree of longitude. LSGG lies
    // 0.3999999999999986 degrees above the south edge, 99.99... pixels,
    // which truncates to 99.
    const Colour m = app.colmagenta;
    const Colour b = app.colblue;
    const Colour k = app.colblack;
    const std::vector<Item> expected = {
        {"A", 71, 401, "", k},    {"A", 71, 401, "", k},    {"A", 77, 414, "LSGG", m},
        {"A", 294, 63, "", k},    {"A", 294, 63, "", k},    {"A", 300, 76, "LFSB", m},
        {"A", 289, 231, "", k},   {"A", 289, 231, "", k},   {"A", 295, 244, "LSZB", m},
        {"A", 455, 92, "", k},    {"A", 455, 92, "", k},    {"A", 461, 105, "LSZH", m},
        {"N", 353, 162, "", k},   {"N", 359, 178, "WIL", b},
        {"N", 246, 262, "", k},   {"N", 252, 278, "FRI", b},
        {"N", 123, 340, "", k},   {"N", 129, 356, "SPR", b},
        {"N", 315, 90, "", k},    {"N", 321, 106, "HOC", b},
        {"N", 437, 35, "", k},    {"N", 443, 51, "TRA", b},
        {"N", 454, 93, "", k},    {"N", 460, 109, "KLO", b},
    };
    EXPECT_EQ(items(), expected);
    // No reference line of the globe crosses Switzerland, and no random centre.
}

TEST_F(Switzerland, EveryCycleStartsFromTheSameStaticLayer) {
    const std::vector<Item> layer = items();
    app.drawSpot(47, 7, app.colred);
    app.resetAirspace();
    EXPECT_EQ(items(), layer);
}

TEST_F(Switzerland, RenderedRadarPicture) {
    const QImage image = renderRadar(app);
    const QImage backdrop = radarBackdrop(app);
    ASSERT_EQ(image.size(), QSize(500, 500));
    // The backdrop where nothing is drawn.
    EXPECT_EQ(pixelAt(image, 30, 470), pixelAt(backdrop, 30, 470));
    EXPECT_EQ(pixelAt(image, 250, 470), pixelAt(backdrop, 250, 470));
    // The aerodrome crosses of LSZB and LSGG.
    EXPECT_EQ(pixelAt(image, 289, 231), app.colmagenta);
    EXPECT_EQ(pixelAt(image, 71, 401), app.colmagenta);
    // The navaid triangle of FRI (anchor 246, 262) covers its position.
    EXPECT_EQ(pixelAt(image, 246, 264), app.colblue);
    // The LSZB code is magenta text right of the cross.
    bool magentaText = false;
    for (int y = 233; y <= 244 && !magentaText; ++y) {
        for (int x = 295; x < 330 && !magentaText; ++x) {
            const Colour c = pixelAt(image, x, y);
            magentaText = colourRed(c) > 200 && colourGreen(c) < 80 && colourBlue(c) > 200;
        }
    }
    EXPECT_TRUE(magentaText);
    EXPECT_TRUE(image.save(QStringLiteral(CORVANE_ARTEFACT_DIR "/radar-switzerland.png")));
}
