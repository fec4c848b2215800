#include "radar_fixture.h"

#include "radar/paint/radar_paint.h"

#include <QImage>

using namespace cvn;
using namespace cvn::testing;

namespace {

struct Kind {
    QString type;
    QString text;
    Colour colour;
    Colour figureColour;  // border colour of a figure item, 0 for a text item

    bool operator==(const Kind&) const = default;
};

void PrintTo(const Kind& k, std::ostream* os) {
    *os << k.type.toStdString() << " \"" << k.text.toStdString() << "\" #" << std::hex << k.colour << " fig #"
        << k.figureColour << std::dec;
}

}  // namespace

// Switzerland started as the program starts it, then run cycle by cycle by
// the simulation timer with the default settings (60 s per cycle).
class RadarCycle : public RadarTest {
protected:
    void SetUp() override {
        app.PrefsDefaults();
        app.pScenario = QStringLiteral("Switzerland");
        app.App10Start();
        staticLayer = items();
        app.fRun = true;
    }

    void cycles(int n) {
        for (int c = 0; c < n; ++c) app.TimerSim_Action();
    }

    std::vector<Kind> kindsAfterStaticLayer() const {
        std::vector<Kind> result;
        for (qint64 i = static_cast<qint64>(staticLayer.size()); i <= app.ztxt.ubound(); ++i) {
            const bool figure = app.ztxt[i].isEmpty();
            result.push_back({app.ztype[i], app.ztxt[i], app.zcol[i], figure ? app.zfig[i].borderColour : 0});
        }
        return result;
    }

    // The pixel of a flight's route point.
    std::pair<qint64, qint64> pixelOf(qint64 f, qint64 point) {
        app.convertCoordPix(app.routelat(f, point), app.routelong(f, point));
        return {app.px, app.py};
    }

    std::vector<Item> staticLayer;
};

TEST_F(RadarCycle, DisplayListAfterACycle) {
    // Cycle 1 (0 s): F-SENE boards for take-off. Cycle 2 (60 s): F-SENE is
    // drawn taking off, HB-LEU boards. Cycle 3 (120 s): HB-LEU is drawn taking
    // off, F-SENE climbing; LX123B and LX789W only start their take-off.
    // The mouse rests on F-SENE's symbol.
    cycles(2);
    const auto [x, y] = pixelOf(3, 1);
    app.canvas.mouseWindowX = app.canvas.left + x;
    app.canvas.mouseWindowY = app.canvas.top + y;
    cycles(1);
    ASSERT_EQ(app.ctrcycle, 3);
    ASSERT_EQ(app.flightphase[1], QStringLiteral("climb"));
    ASSERT_EQ(app.flightphase[3], QStringLiteral("climb"));

    // The list begins with the static layer, unchanged.
    const std::vector<Item> all = items();
    ASSERT_GT(all.size(), staticLayer.size());
    EXPECT_EQ(std::vector<Item>(all.begin(), all.begin() + static_cast<std::ptrdiff_t>(staticLayer.size())), staticLayer);

    const Colour k = app.colblack;
    const Colour g = app.colgreenish;
    const QString none;
    const std::vector<Kind> expected = {
        // HB-LEU, taking off: symbol, two path legs (to its top of climb and
        // on towards its top of descent), the top-of-climb and top-of-descent dots.
        {"B", none, k, g}, {"B", none, k, g}, {"B", none, k, g},
        {"C", ".", app.collila, 0}, {"T", ".", app.colblue, 0},
        // F-SENE, climbing: trail, symbol, two legs, the two dots.
        {"B", none, k, app.coldarkgreen}, {"B", none, k, g}, {"B", none, k, g}, {"B", none, k, g},
        {"C", ".", app.collila, 0}, {"T", ".", app.colblue, 0},
        // Last, the hover block of the flight under the mouse.
        {"D", "F-SENE", app.colorange, 0}, {"D", "FL" + QString::number(app.routealt(3, 1) / 100).rightJustified(3, u'0'),
                                             app.colorange, 0},
    };
    EXPECT_EQ(kindsAfterStaticLayer(), expected);
    EXPECT_EQ(app.blipctr, 303);

    // The symbols sit on the flights' present positions, the dots on their
    // route points.
    const std::size_t s = staticLayer.size();
    const auto leu = pixelOf(1, 1);
    EXPECT_EQ((std::pair{all[s].x, all[s].y}), leu);
    EXPECT_EQ(app.zfig[static_cast<qint64>(s)].segments.size(), 3u);
    EXPECT_EQ((std::pair{all[s + 3].x, all[s + 3].y}), pixelOf(1, app.waypointFind(1, QStringLiteral("TOC"))));
    EXPECT_EQ((std::pair{all[s + 4].x, all[s + 4].y}), pixelOf(1, app.waypointFind(1, QStringLiteral("TOD"))));
    const auto sene = pixelOf(3, 1);
    EXPECT_EQ((std::pair{all[s + 6].x, all[s + 6].y}), sene);
    EXPECT_EQ((std::pair{all[s + 11].x, all[s + 11].y}), (std::pair{sene.first + 6, sene.second + 16}));

    // The hover block is drawn again in the next cycle, the mouse gone.
    app.canvas.mouseWindowX = -1;
    cycles(1);
    EXPECT_EQ(app.ztxt[app.ztxt.ubound() - 1], QStringLiteral("F-SENE"));
    EXPECT_EQ(app.blipctr, 302);
}

TEST_F(RadarCycle, RenderedPictureWithTraffic) {
    cycles(8);
    const QImage image = renderRadar(app);
    // Every moving flight shows its symbol at its present position; a later
    // flight's trail may cross an earlier symbol, so the apex itself is
    // probed for the last flight drawn only.
    auto colourAt = [&](qint64 x, qint64 y) {
        return static_cast<Colour>(image.pixel(static_cast<int>(x), static_cast<int>(y)) & 0xFFFFFF);
    };
    int drawn = 0;
    std::pair<qint64, qint64> last;
    for (qint64 f = 0; f <= app.flightname.ubound(); ++f) {
        if (!app.isMoving(f)) continue;
        SCOPED_TRACE(app.flightname[f].toStdString());
        last = pixelOf(f, 1);
        int greenish = 0;
        for (qint64 y = last.second - 5; y <= last.second + 5; ++y) {
            for (qint64 x = last.first - 5; x <= last.first + 5; ++x) greenish += colourAt(x, y) == app.colgreenish;
        }
        EXPECT_GE(greenish, 10);
        ++drawn;
    }
    EXPECT_EQ(colourAt(last.first, last.second), app.colgreenish);
    EXPECT_GE(drawn, 4);
    // A reviewer can open the picture in the build folder.
    EXPECT_TRUE(image.save(QStringLiteral(CORVANE_ARTEFACT_DIR "/radar-switzerland.png")));
}

TEST_F(RadarCycle, EndOfRunLeavesTheMapWithoutTraffic) {
    for (int c = 0; c < 2000 && app.fRun; ++c) app.TimerSim_Action();
    ASSERT_FALSE(app.fRun);
    EXPECT_EQ(items(), staticLayer);
    EXPECT_TRUE(t.platform.boxes.empty());
}

TEST_F(RadarTest, TurnWaypointsJoinTheMapFromTheNextCycle) {
    // In Crossing the solver turns two flights off; their turn waypoints
    // become navaid rows, marked as generated, and the next cycle's static
    // layer draws them like navaids, in blue with their names.
    app.PrefsDefaults();
    app.pScenario = QStringLiteral("Crossing");
    app.App10Start();
    ASSERT_EQ(app.navid.count(), 0);
    app.fRun = true;
    for (int c = 0; c < 100 && app.fRun && app.navid.count() == 0; ++c) app.TimerSim_Action();
    ASSERT_GT(app.navid.count(), 0);

    // The cycle that solved the conflict drew the pair's blocks in white.
    bool whiteBlock = false;
    for (qint64 i = 0; i <= app.ztxt.ubound(); ++i) {
        whiteBlock = whiteBlock || (app.ztype[i] == QStringLiteral("D") && app.zcol[i] == app.colwhite);
    }
    EXPECT_TRUE(whiteBlock);

    app.TimerSim_Action();
    ASSERT_GT(app.navid.count(), 0);
    for (qint64 n = 0; n <= app.navid.ubound(); ++n) {
        SCOPED_TRACE(app.navid[n].toStdString());
        EXPECT_TRUE(app.navgenerated[n]);
        app.convertCoordPix(app.navlat[n], app.navlong[n]);
        ASSERT_NE(app.px, 0);
        // Aerodromes come first (three items each), then the navaids (two each).
        const qint64 symbol = 3 * app.adname.count() + 2 * n;
        EXPECT_EQ(items()[static_cast<std::size_t>(symbol)], (Item{"N", app.px, app.py - 2, "", app.colblack}));
        EXPECT_EQ(items()[static_cast<std::size_t>(symbol + 1)].text, app.navid[n]);
        EXPECT_EQ(items()[static_cast<std::size_t>(symbol + 1)].colour, app.colblue);
    }
}
