/*
 * Checks the items drawBlip appends for one flight: a trail to the previous point, a triangular
 * symbol at the present position and path legs along the route ahead. A test sets the phase and
 * speeds, lays a route in pixel terms through latAt and longAt, calls drawBlip and reads the
 * parallel zx, zy and zfig lists back as strokes. Item order matters: with a trail the legs start
 * at index 2, without one at index 1. The list grows from call to call, so a test that draws again
 * clears it first unless it is still empty.
 */
#include "radar_fixture.h"

using namespace cvn;
using namespace cvn::testing;

namespace {

// A figure item's single segment as (anchor, end) pixels.
struct Stroke {
    // The end is an absolute pixel here, although a figure stores it relative to its anchor.
    qint64 x0, y0, x1, y1;
    bool operator==(const Stroke&) const = default;
};

// GoogleTest finds this overload through the argument's namespace and prints readable pixels when
// a comparison fails.
void PrintTo(const Stroke& s, std::ostream* os) {
    *os << "(" << s.x0 << "," << s.y0 << ")-(" << s.x1 << "," << s.y1 << ")";
}

}  // namespace

class DrawBlip : public RadarTest {
protected:
    // Three different speeds make a leg flown at the wrong phase's speed end at a different pixel.
    // The look-ahead of 10 minutes gives 600 s to spend along the route.
    void SetUp() override {
        makeFlights(1);
        app.pAhead = 10;
        app.flightclbspd[0] = 300;
        app.flightcrzspd[0] = 480;
        app.flightdescspd[0] = 250;
    }

    // Reads just the first segment, which suits trails and legs but would give one edge of the
    // three-sided symbol. Segment ends are offsets: anchor (80, 90) with end (-20, -30) becomes
    // (80, 90)-(60, 60).
    Stroke stroke(qint64 i) const {
        const FigureSegment& s = app.zfig[i].segments.at(0);
        return {app.zx[i], app.zy[i], app.zx[i] + static_cast<qint64>(s.x2), app.zy[i] + static_cast<qint64>(s.y2)};
    }

    // Every item of the flight is a "B" figure item with an empty text.
    void expectFigureItems() const {
        // An empty list passes this loop, so the callers check the item count as well. The item
        // colour stays black because a figure carries its own border and fill colours.
        for (qint64 i = 0; i <= app.ztxt.ubound(); ++i) {
            EXPECT_EQ(app.ztype[i], QStringLiteral("B"));
            EXPECT_TRUE(app.ztxt[i].isEmpty());
            EXPECT_EQ(app.zcol[i], app.colblack);
        }
    }

    // The path legs: every item after the symbol.
    std::vector<Stroke> legs(qint64 firstLeg) const {
        std::vector<Stroke> result;
        for (qint64 i = firstLeg; i <= app.zfig.ubound(); ++i) result.push_back(stroke(i));
        return result;
    }
};

TEST_F(DrawBlip, CruisingFlightGetsTrailSymbolAndPath) {
    // The worked example: 30 NM drawn whole in 225 s at 480 kt, then a reach
    // of 50 NM cuts the 100 NM leg at its pixel middle.
    app.flightphase[0] = QStringLiteral("cruise");
    setRoute(0, {{"PREV", latAt(60), longAt(60)},
                 {"PPOS", latAt(90), longAt(80), 45, 30},
                 {"WPT1", latAt(100), longAt(100), 0, 100},
                 {"WPT2", latAt(140), longAt(130), 0, 50},
                 {"LSGG", latAt(200), longAt(160)}});
    app.drawBlip(0);
    ASSERT_EQ(app.ztxt.count(), 4);
    expectFigureItems();

    // The trail is anchored at the present position and runs back to PREV, so its end is the older
    // point.
    EXPECT_EQ(stroke(0), (Stroke{80, 90, 60, 60}));
    const VectorFigure& trail = app.zfig[0];
    EXPECT_EQ(trail.borderColour, app.coldarkgreen);
    EXPECT_EQ(trail.borderOpacity, 100);

    const VectorFigure& symbol = app.zfig[1];
    EXPECT_EQ(app.zx[1], 80);
    EXPECT_EQ(app.zy[1], 90);
    // The tip lies on the anchor and the base 5 pixels above it, so the unrotated triangle points
    // down the screen.
    EXPECT_EQ(symbol.segments, (FigureSegments{{0, 0, -3, -5}, {-3, -5, 3, -5}, {3, -5, 0, 0}}));
    EXPECT_EQ(symbol.borderColour, app.colgreenish);
    EXPECT_EQ(symbol.fillColour, app.colgreenish);
    EXPECT_EQ(symbol.borderOpacity, 100);
    // A downward tip needs the track plus 180 degrees: 45 gives 225, which app.rad converts to
    // radians.
    EXPECT_DOUBLE_EQ(symbol.rotation, 225 / app.rad);

    EXPECT_EQ(legs(2), (std::vector<Stroke>{{80, 90, 100, 100}, {100, 100, 115, 120}}));
    EXPECT_EQ(app.zfig[2].borderColour, app.colgreenish);
    EXPECT_EQ(app.zfig[3].borderColour, app.colgreenish);
}

TEST_F(DrawBlip, TakeOffHasNoTrail) {
    app.flightphase[0] = QStringLiteral("take-off");
    setRoute(0, {{"LSZH", 40, 8},  // off the canvas: not needed without a trail
                 {"PPOS", latAt(300), longAt(300), 90, 1},
                 {"TOC", latAt(300), longAt(320), 90, 1},
                 {"LSGG", latAt(300), longAt(340)}});
    app.drawBlip(0);
    expectFigureItems();
    ASSERT_EQ(app.ztxt.count(), 3);
    // Three segments identify the symbol, which moves up to index 0 when there is no trail.
    EXPECT_EQ(app.zfig[0].segments.size(), 3u);
    EXPECT_EQ(legs(1), (std::vector<Stroke>{{300, 300, 320, 300}, {320, 300, 340, 300}}));
}

TEST_F(DrawBlip, NothingWhenThePresentPositionOrTheTrailIsHidden) {
    app.flightphase[0] = QStringLiteral("cruise");
    // With the trail's start hidden the flight loses its symbol and path too, although their
    // points are on the canvas.
    setRoute(0, {{"PREV", 47, 5},  // west of the box
                 {"PPOS", latAt(100), longAt(100), 90, 10},
                 {"LSGG", latAt(100), longAt(200)}});
    app.drawBlip(0);
    EXPECT_TRUE(items().empty());

    // The first call added nothing, so the list needs no clearing here. Longitude 11 puts the
    // present position east of the box.
    setRoute(0, {{"PREV", latAt(100), longAt(100)}, {"PPOS", 47, 11, 90, 10}, {"LSGG", latAt(100), longAt(200)}});
    app.drawBlip(0);
    EXPECT_TRUE(items().empty());
}

TEST_F(DrawBlip, SymbolTurnsToTheTrack) {
    app.flightphase[0] = QStringLiteral("cruise");
    const struct {
        // The sum of track and 180 wraps at 360: a track of 270 gives 450 and so 90, and 359.5
        // gives 179.5.
        double track, degrees;
    } cases[] = {{0, 180}, {90, 270}, {180, 0}, {270, 90}, {359.5, 179.5}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.track);
        clearList();
        setRoute(0, {{"PREV", latAt(250), longAt(240)}, {"PPOS", latAt(250), longAt(250), c.track, 10},
                     {"LSGG", latAt(200), longAt(250)}});
        app.drawBlip(0);
        ASSERT_GE(app.zfig.count(), 2);
        EXPECT_DOUBLE_EQ(app.zfig[1].rotation, c.degrees / app.rad);
    }
}

TEST_F(DrawBlip, PathPhasesChangeAtTheProfileMarkers) {
    // Climb at 300 kt: 20 NM to the top of climb in 240 s; the leg from
    // there is flown at the cruise speed, 450 kt, and cut at 45 of 100 NM.
    app.flightphase[0] = QStringLiteral("climb");
    app.flightcrzspd[0] = 450;
    setRoute(0, {{"LSZH", latAt(200), longAt(180)},
                 {"PPOS", latAt(200), longAt(190), 90, 20},
                 {"TOC", latAt(200), longAt(200), 90, 100},
                 {"TOD", latAt(200), longAt(300), 90, 40},
                 {"LSGG", latAt(200), longAt(340)}});
    app.drawBlip(0);
    // After 240 s of climb 360 s remain, which cover 45 NM at 450 kt. The leg spans 100 pixels for
    // 100 NM, so it stops at x = 245.
    EXPECT_EQ(legs(2), (std::vector<Stroke>{{190, 200, 200, 200}, {200, 200, 245, 200}}));
}

TEST_F(DrawBlip, DescentSpeedAfterTheTopOfDescent) {
    // Cruise 480 kt for 40 NM (300 s), then 300 s at 240 kt: 20 of 50 NM.
    app.flightphase[0] = QStringLiteral("cruise");
    app.flightdescspd[0] = 240;
    setRoute(0, {{"PREV", latAt(100), longAt(90)},
                 {"PPOS", latAt(100), longAt(100), 90, 40},
                 {"TOD", latAt(100), longAt(200), 90, 50},
                 {"LSGG", latAt(100), longAt(300)}});
    app.drawBlip(0);
    // 20 of 50 NM is two fifths of the 100-pixel leg, hence x = 240.
    EXPECT_EQ(legs(2), (std::vector<Stroke>{{100, 100, 200, 100}, {200, 100, 240, 100}}));
}

TEST_F(DrawBlip, CutLegTruncatesTowardZero) {
    // 360 kt for 600 s reach 60 of 120 NM: L = 12, n = 6, end (105, 103.5).
    app.flightphase[0] = QStringLiteral("cruise");
    app.flightcrzspd[0] = 360;
    setRoute(0, {{"PREV", latAt(90), longAt(90)},
                 {"PPOS", latAt(100), longAt(100), 90, 120},
                 {"LSGG", latAt(107), longAt(110)}});
    app.drawBlip(0);
    // The half pixel is dropped, so 103.5 becomes 103 and not 104.
    EXPECT_EQ(legs(2), (std::vector<Stroke>{{100, 100, 105, 103}}));
}

TEST_F(DrawBlip, PathEndsAtTheReachTheDestinationOrAHiddenPoint) {
    app.flightphase[0] = QStringLiteral("cruise");
    app.flightcrzspd[0] = 450;  // 75 NM in 600 s

    SCOPED_TRACE("a leg exactly as long as the reach is drawn whole and ends the path");
    setRoute(0, {{"PREV", latAt(100), longAt(90)},
                 {"PPOS", latAt(100), longAt(100), 90, 75},
                 {"WPT1", latAt(100), longAt(200), 90, 10},
                 {"LSGG", latAt(100), longAt(220)}});
    app.drawBlip(0);
    // The 75 NM use up the 600 s exactly, so no zero-length stroke toward LSGG may follow.
    EXPECT_EQ(legs(2), (std::vector<Stroke>{{100, 100, 200, 100}}));

    SCOPED_TRACE("a route finished within the look-ahead time");
    // Without clearing, index 2 would still be the leg of the previous route.
    clearList();
    setRoute(0, {{"PREV", latAt(100), longAt(90)},
                 {"PPOS", latAt(100), longAt(100), 90, 10},
                 {"WPT1", latAt(100), longAt(200), 90, 10},
                 {"LSGG", latAt(100), longAt(220)}});
    app.drawBlip(0);
    EXPECT_EQ(legs(2), (std::vector<Stroke>{{100, 100, 200, 100}, {200, 100, 220, 100}}));

    SCOPED_TRACE("a hidden point ahead ends the path before its leg");
    clearList();
    // WPT2 at longitude 10.5 lies east of the box. The path does not resume at LSGG, although that
    // point is visible and its 30 NM are within reach.
    setRoute(0, {{"PREV", latAt(100), longAt(90)},
                 {"PPOS", latAt(100), longAt(100), 90, 10},
                 {"WPT1", latAt(100), longAt(200), 90, 10},
                 {"WPT2", 47, 10.5, 90, 10},
                 {"LSGG", latAt(100), longAt(220)}});
    app.drawBlip(0);
    EXPECT_EQ(app.ztxt.count(), 3);  // trail, symbol, the first leg
    EXPECT_EQ(legs(2), (std::vector<Stroke>{{100, 100, 200, 100}}));
}

TEST_F(DrawBlip, StandingFlightsGetTheSymbolOnly) {
    // The cycle draws only moving flights; a landed one would get its symbol
    // and, being in no flight phase, neither trail nor path.
    app.flightphase[0] = QStringLiteral("landed");
    setRoute(0, {{"PREV", latAt(100), longAt(90)}, {"PPOS", latAt(100), longAt(100), 90, 10},
                 {"LSGG", latAt(100), longAt(200)}});
    app.drawBlip(0);
    ASSERT_EQ(app.ztxt.count(), 1);
    // A single item with three segments is the symbol, since a trail or a leg has one.
    EXPECT_EQ(app.zfig[0].segments.size(), 3u);
}
