#include "radar_fixture.h"

#include "radar/paint/radar_paint.h"

#include <QFont>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include <functional>

using namespace cvn;
using namespace cvn::testing;

namespace {

Colour pixelAt(const QImage& image, qint64 x, qint64 y) {
    return static_cast<Colour>(image.pixel(static_cast<int>(x), static_cast<int>(y)) & 0xFFFFFF);
}

// Whether some pixel of the area has nearly the colour: text is drawn with
// smoothed edges, so its stems carry the colour and its edges a blend.
bool areaHolds(const QImage& image, QRect area, Colour colour, int tolerance = 40) {
    area = area.intersected(image.rect());
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            const Colour c = pixelAt(image, x, y);
            if (std::abs(colourRed(c) - colourRed(colour)) <= tolerance &&
                std::abs(colourGreen(c) - colourGreen(colour)) <= tolerance &&
                std::abs(colourBlue(c) - colourBlue(colour)) <= tolerance) {
                return true;
            }
        }
    }
    return false;
}

// The smallest rectangle that holds every pixel of the image lit more than
// faintly: the ink of a light text on black.
QRect inkOf(const QImage& image) {
    QRect ink;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (qGray(image.pixel(x, y)) >= 32) ink |= QRect(x, y, 1, 1);
        }
    }
    return ink;
}

// The application's font for the life of a test, as the program sets its
// own face at start-up.
class ApplicationFont {
public:
    explicit ApplicationFont(const QFont& font) : saved_(QGuiApplication::font()) { QGuiApplication::setFont(font); }
    ~ApplicationFont() { QGuiApplication::setFont(saved_); }
    ApplicationFont(const ApplicationFont&) = delete;
    ApplicationFont& operator=(const ApplicationFont&) = delete;

private:
    QFont saved_;
};

}  // namespace

class RadarPaint : public RadarTest {};

TEST_F(RadarPaint, EveryPictureIsEmbeddedAtItsWindowSize) {
    const struct {
        const char* name;
        int width, height;
    } pictures[] = {
        {"airspace.jpg", 500, 500},       {"cv.jpg", 338, 200},
        {"nrtplane.jpg", 48, 48},         {"Cvn.jpg", 128, 128},
        {"KondensMoon.jpg", 280, 185},    {"kondensstreifenEve.jpg", 280, 185},
        {"kondensationsstreifen.jpg", 280, 185}, {"logo.jpg", 150, 58},
    };
    for (const auto& p : pictures) {
        SCOPED_TRACE(p.name);
        const QImage image(QStringLiteral(":/") + QString::fromLatin1(p.name));
        ASSERT_FALSE(image.isNull());
        EXPECT_EQ(image.width(), p.width);
        EXPECT_EQ(image.height(), p.height);
        // A drawn picture, not a plain area.
        EXPECT_NE(image.pixel(0, 0), image.pixel(p.width / 2, p.height / 2));
    }
}

TEST_F(RadarPaint, MissingPictureIsAPlainColour) {
    const QImage image = loadPicture(QStringLiteral("no-such-picture.jpg"), 12, 7, 0x123456);
    ASSERT_EQ(image.size(), QSize(12, 7));
    for (int y = 0; y < 7; ++y) {
        for (int x = 0; x < 12; ++x) ASSERT_EQ(pixelAt(image, x, y), 0x123456u);
    }
    // A picture of another size is fitted to the size asked for.
    EXPECT_EQ(loadPicture(QStringLiteral("cv.jpg"), 100, 50, 0).size(), QSize(100, 50));
}

TEST_F(RadarPaint, EmptyListShowsTheBackdrop) {
    const QImage backdrop = radarBackdrop(app);
    EXPECT_EQ(backdrop.size(), QSize(500, 500));
    EXPECT_EQ(renderRadar(app), backdrop);
}

TEST_F(RadarPaint, AerodromeCrossAndMagentaCode) {
    app.drawAD(QStringLiteral("LSZH"), latAt(100), longAt(200));
    const QImage image = renderRadar(app);
    const QImage backdrop = radarBackdrop(app);
    for (auto [x, y] : {std::pair{200, 100}, {199, 99}, {201, 101}, {201, 99}, {199, 101}}) {
        SCOPED_TRACE(::testing::Message() << x << ", " << y);
        EXPECT_EQ(pixelAt(image, x, y), app.colmagenta);
    }
    // Between the strokes the backdrop shows.
    EXPECT_EQ(pixelAt(image, 200, 98), pixelAt(backdrop, 200, 98));
    EXPECT_EQ(pixelAt(image, 198, 100), pixelAt(backdrop, 198, 100));
    // The code's text lies right of the cross, its baseline at y 113.
    EXPECT_TRUE(areaHolds(image, QRect(206, 101, 40, 13), app.colmagenta));
    EXPECT_FALSE(areaHolds(image, QRect(206, 114, 40, 20), app.colmagenta));
}

TEST_F(RadarPaint, TextIsDrawnFromTheLeftEndOfItsBaseline) {
    app.appendDisplayItem(QStringLiteral("S"), 300, 300, QStringLiteral("."), app.colred);
    app.appendDisplayItem(QStringLiteral("D"), 100, 400, QStringLiteral("FL350"), app.colwhite);
    const QImage image = renderRadar(app);
    // The dot is a few smoothed pixels over a near-black backdrop: its
    // strongest pixel is a darker red than the colour itself.
    EXPECT_TRUE(areaHolds(image, QRect(300, 296, 5, 5), app.colred, 100));
    EXPECT_FALSE(areaHolds(image, QRect(290, 280, 30, 15), app.colred, 100));
    EXPECT_TRUE(areaHolds(image, QRect(100, 388, 45, 13), app.colwhite));
    EXPECT_FALSE(areaHolds(image, QRect(80, 401, 80, 20), app.colwhite));
    EXPECT_FALSE(areaHolds(image, QRect(60, 385, 39, 20), app.colwhite));
}

TEST_F(RadarPaint, NavaidTriangleBelowItsAnchor) {
    app.drawNavaid(QStringLiteral("HOC"), latAt(300), longAt(100));
    const QImage image = renderRadar(app);
    const QImage backdrop = radarBackdrop(app);
    EXPECT_EQ(pixelAt(image, 100, 300), app.colblue);
    EXPECT_EQ(pixelAt(image, 100, 302), app.colblue);
    EXPECT_EQ(pixelAt(image, 100, 296), pixelAt(backdrop, 100, 296));
    EXPECT_TRUE(areaHolds(image, QRect(106, 302, 30, 13), app.colblue, 60));
}

TEST_F(RadarPaint, AircraftSymbolPointsAlongItsTrack) {
    makeFlights(1);
    app.flightphase[0] = QStringLiteral("landed");  // symbol only
    const QImage backdrop = radarBackdrop(app);
    const struct {
        double track;
        int bodyX, bodyY;  // a pixel inside the triangle behind the apex
    } cases[] = {{0, 0, 3}, {90, -3, 0}, {180, 0, -3}, {270, 3, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.track);
        clearList();
        setRoute(0, {{"PREV", latAt(250), longAt(240)}, {"PPOS", latAt(250), longAt(250), c.track, 10},
                     {"LSGG", latAt(250), longAt(300)}});
        app.drawBlip(0);
        const QImage image = renderRadar(app);
        EXPECT_EQ(pixelAt(image, 250, 250), app.colgreenish);  // the apex
        EXPECT_EQ(pixelAt(image, 250 + c.bodyX, 250 + c.bodyY), app.colgreenish);
        EXPECT_EQ(pixelAt(image, 250 - c.bodyX, 250 - c.bodyY), pixelAt(backdrop, 250 - c.bodyX, 250 - c.bodyY));
    }
}

TEST_F(RadarPaint, LaterItemsCoverEarlierOnes) {
    makeFlights(1);
    app.flightphase[0] = QStringLiteral("landed");
    setRoute(0, {{"PREV", latAt(250), longAt(240)}, {"PPOS", latAt(302), longAt(100), 0, 10},
                 {"LSGG", latAt(250), longAt(300)}});
    // The navaid's triangle spans y 300..305 below its anchor at 300; the
    // symbol's body spans y 302..307 below its apex at 302.
    app.drawNavaid(QStringLiteral("HOC"), latAt(302), longAt(100));
    app.drawBlip(0);
    EXPECT_EQ(pixelAt(renderRadar(app), 100, 304), app.colgreenish);

    clearList();
    app.drawBlip(0);
    app.drawNavaid(QStringLiteral("HOC"), latAt(302), longAt(100));
    EXPECT_EQ(pixelAt(renderRadar(app), 100, 304), app.colblue);
}

TEST_F(RadarPaint, KindAndTextColourOfFiguresAreNotPainted) {
    app.drawAD(QStringLiteral("LSZH"), latAt(100), longAt(200));
    app.drawNavaid(QStringLiteral("HOC"), latAt(300), longAt(100));
    const QImage before = renderRadar(app);
    for (qint64 i = 0; i <= app.ztype.ubound(); ++i) {
        app.ztype[i] = QStringLiteral("Q");
        if (app.ztxt[i].isEmpty()) app.zcol[i] = app.colred;
    }
    EXPECT_EQ(renderRadar(app), before);
    // A text item without a figure still shows nothing of its empty figure,
    // and a figure with segments but a text is drawn as text.
    app.zfig[2].segments.push_back({0, 0, 50, 50});
    EXPECT_EQ(renderRadar(app), before);
}

TEST_F(RadarPaint, PaintingLeavesTheListAlone) {
    app.drawAD(QStringLiteral("LSZH"), latAt(100), longAt(200));
    const std::vector<Item> before = items();
    QImage image(500, 500, QImage::Format_RGB32);
    image.fill(Qt::black);
    QPainter painter(&image);
    paintDisplayList(painter, app);
    painter.end();
    EXPECT_EQ(items(), before);
    // Without a backdrop the paint does not clear: the black stays.
    EXPECT_EQ(pixelAt(image, 10, 10), 0u);
    EXPECT_EQ(pixelAt(image, 200, 100), app.colmagenta);
}

// The radar's texts are of size 10 as every window's: 10 pixels of the
// application's face, whatever the dots per inch of the surface.
TEST_F(RadarPaint, TextsAreTenPixelsOfTheApplicationsFace) {
    // A face narrower than the desktop's default, so that a text drawn in
    // another face shows in its width.
    QFont face(QStringLiteral("Liberation Sans Narrow"));
    ASSERT_EQ(QFontInfo(face).family(), face.family()) << "the face comes with the Debian package fonts-liberation";
    const ApplicationFont applicationFont(face);
    face.setPixelSize(10);
    const QFontMetricsF tenPixels(face);
    for (const char* text : {"LSZH", "KLO", "FL350", "SWR123"}) {
        SCOPED_TRACE(text);
        clearList();
        app.appendDisplayItem(QStringLiteral("D"), 100, 200, QString::fromLatin1(text), app.colwhite);
        QImage image(300, 300, QImage::Format_RGB32);
        image.fill(Qt::black);
        QPainter painter(&image);
        paintDisplayList(painter, app);
        painter.end();
        const QRect ink = inkOf(image);
        const QRectF expected = tenPixels.tightBoundingRect(QString::fromLatin1(text));
        EXPECT_NEAR(ink.width(), expected.width(), 1.5);
        EXPECT_NEAR(ink.height(), expected.height(), 1.5);
        // The capitals and figures stand on the baseline.
        EXPECT_EQ(ink.bottom(), 199);
    }
}
