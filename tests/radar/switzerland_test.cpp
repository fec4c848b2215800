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
}

TEST_F(RadarTest, DateLineAirspaceFromTheScenarioModel) {
    // Two aerodromes on the equator either side of 180 degrees: the airspace
    // runs from 178 30 E across 180 to 178 40 W and from 1 S to 0 50 N.
    for (auto [name, lon] : {std::pair{"ADEA", 179.0}, {"ADWE", -(178 + 54.0 / 60)}}) {
        app.appendAerodrome({QString::fromLatin1(name), 0, lon, 0});
    }
    selectScene(QStringLiteral("Imported"));
    app.App13InitAirspace();
    ASSERT_NEAR(app.aireast, 178.5, 1e-9);
    ASSERT_NEAR(app.airwest, -(178 + 40.0 / 60), 1e-9);

    const std::vector<Item> all = items();
    std::vector<Item> symbols(all.begin(), all.begin() + 6);
    const std::vector<Item> expected = {
        {"A", 88, 228, "", app.colblack},  {"A", 88, 228, "", app.colblack},  {"A", 94, 241, "ADEA", app.colmagenta},
        {"A", 458, 228, "", app.colblack}, {"A", 458, 228, "", app.colblack}, {"A", 464, 241, "ADWE", app.colmagenta},
    };
    EXPECT_EQ(symbols, expected);

    // Then the equator, dotted across the whole box from its west side, and
    // the date line through it.
    std::vector<qint64> equatorX;
    std::vector<qint64> dateLineY;
    std::vector<Item> labels;
    for (std::size_t i = 6; i < all.size(); ++i) {
        const Item& item = all[i];
        if (item.type == QStringLiteral("D")) {
            labels.push_back(item);
        } else if (labels.empty()) {
            EXPECT_EQ(item.y, 228);
            equatorX.push_back(item.x);
        } else {
            EXPECT_EQ(item.x, 264);
            dateLineY.push_back(item.y);
        }
    }
    // 178 5/6 E, 179 1/6 E, ... 178 5/6 W; the dot at 178 1/2 E is on the west side.
    EXPECT_EQ(equatorX, (std::vector<qint64>{58, 117, 176, 235, 294, 352, 411, 470}));
    EXPECT_EQ(dateLineY, (std::vector<qint64>{500, 410, 319, 228, 137, 46}));
    const std::vector<Item> expectedLabels = {
        {"D", 6, 244, "Equator", app.coldarkgrey},
        {"D", 274, 494, "Date line", app.coldarkgrey},
    };
    EXPECT_EQ(labels, expectedLabels);
    EXPECT_TRUE(t.platform.boxes.empty());
}
