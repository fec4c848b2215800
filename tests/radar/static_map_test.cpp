/*
 * Checks the display list of the static map: crosses with codes for aerodromes, triangles with
 * codes for navaids, and a spot at the centre of a random scenario. Single drawing calls are
 * tested for shapes, label places and edges; resetAirspace is then run on filled tables, where it
 * empties the list and rebuilds it in a fixed order. The fixture's box makes a degree 250 pixels
 * high and 125 wide, so 47 N 8 E falls at 250, 250.
 */
#include "radar_fixture.h"

#include <cmath>

using namespace cvn;
using namespace cvn::testing;

class StaticMap : public RadarTest {
protected:
    void addAerodrome(const char* name, double lat, double lon) {
        app.appendAerodrome({QString::fromUtf8(name), lat, lon, 0});
    }
    void addNavaid(const char* name, double lat, double lon, bool generated = false) {
        app.appendNavaid({QString::fromUtf8(name), lat, lon, generated});
    }
};

TEST_F(StaticMap, AerodromeIsAnXWithItsCode) {
    app.drawAD(QStringLiteral("LSZH"), latAt(100), longAt(200));
    // The label stands 6 pixels right of the position and 13 below it: 200, 100 gives 206, 113.
    // The strokes have no text and are painted from their figures, so the magenta set there is
    // what shows, not the black of the item.
    const std::vector<Item> expected = {
        {"A", 200, 100, "", app.colblack},
        {"A", 200, 100, "", app.colblack},
        {"A", 206, 113, "LSZH", app.colmagenta},
    };
    EXPECT_EQ(items(), expected);

    const double quarterTurn = 90 / app.rad;
    const VectorFigure& stroke1 = app.zfig[0];
    const VectorFigure& stroke2 = app.zfig[1];
    EXPECT_EQ(stroke1.segments, (FigureSegments{{-2, -2, 2, 2}}));
    EXPECT_EQ(stroke2.segments, (FigureSegments{{2, -2, -2, 2}}));
    for (const VectorFigure* stroke : {&stroke1, &stroke2}) {
        EXPECT_EQ(stroke->borderOpacity, 100);
        EXPECT_EQ(stroke->borderColour, app.colmagenta);
        EXPECT_EQ(stroke->fillColour, app.colmagenta);
        EXPECT_DOUBLE_EQ(stroke->rotation, quarterTurn);
    }
    EXPECT_TRUE(app.zfig[2].segments.empty());
}

TEST_F(StaticMap, NavaidIsATriangleAboveItsPosition) {
    app.drawNavaid(QStringLiteral("HOC"), latAt(300), longAt(100));
    // The symbol's anchor is 2 pixels above the position, 298 for 300, and the label counts from
    // that anchor: 6 right and 16 down gives 106, 314.
    const std::vector<Item> expected = {
        {"N", 100, 298, "", app.colblack},
        {"N", 106, 314, "HOC", app.colblue},
    };
    EXPECT_EQ(items(), expected);
    const VectorFigure& symbol = app.zfig[0];
    EXPECT_EQ(symbol.segments, (FigureSegments{{0, 0, -3, -5}, {-3, -5, 3, -5}}));
    EXPECT_EQ(symbol.borderOpacity, 100);
    EXPECT_EQ(symbol.borderColour, app.colblue);
    EXPECT_EQ(symbol.fillColour, app.colblue);
    // The half turn flips the base from y -5 to 5, so the triangle hangs below its apex, here from
    // 298 to 303.
    EXPECT_DOUBLE_EQ(symbol.rotation, 180 / app.rad);
}

TEST_F(StaticMap, LabelsMoveAwayFromTheRightAndBottomEdges) {
    // Beyond pixel 480 the label offsets change to 38 left and 15 up: x 490 gives 452, y 490 gives
    // 475. Each axis is decided by itself, and a navaid by its raised anchor, so y 483 counts as
    // 481 and puts the label at 466.
    const struct {
        bool aerodrome;
        qint64 x, y;
        qint64 labelX, labelY;
    } cases[] = {
        {true, 490, 250, 452, 263},  // beside the right edge: to the left
        {true, 480, 250, 486, 263},  // 480 is not beyond 480
        {true, 100, 490, 106, 475},  // above the bottom edge: upwards
        {true, 481, 481, 443, 466},
        {false, 100, 482, 106, 496},  // symbol at 480: not beyond 480
        {false, 100, 483, 106, 466},
        {false, 481, 100, 443, 114},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << (c.aerodrome ? "aerodrome " : "navaid ") << c.x << ", " << c.y);
        clearList();
        if (c.aerodrome) {
            app.drawAD(QStringLiteral("LSGG"), latAt(c.y), longAt(c.x));
        } else {
            app.drawNavaid(QStringLiteral("SPR"), latAt(c.y), longAt(c.x));
        }
        const qint64 label = app.zx.ubound();
        EXPECT_EQ(app.zx[label], c.labelX);
        EXPECT_EQ(app.zy[label], c.labelY);
        // The symbol stays where it is.
        EXPECT_EQ(app.zx[0], c.x);
    }
}

TEST_F(StaticMap, EdgesOfTheAirspace) {
    // West and north edges count as hidden; east and south edges are drawn.
    app.drawAD(QStringLiteral("WEST"), 47, 6);
    app.drawAD(QStringLiteral("NRTH"), 48, 8);
    app.drawNavaid(QStringLiteral("OUT"), 47, 10.5);
    app.drawSpot(48, 8, app.colred);
    EXPECT_TRUE(items().empty());

    // These positions map to 500, one past the last pixel of the canvas, yet their items are kept,
    // with the labels pulled back to x 462 and y 485.
    app.drawAD(QStringLiteral("EAST"), 47, 10);
    app.drawAD(QStringLiteral("STH"), 46, 8);
    const std::vector<Item> expected = {
        {"A", 500, 250, "", app.colblack},  {"A", 500, 250, "", app.colblack},
        {"A", 462, 263, "EAST", app.colmagenta}, {"A", 250, 500, "", app.colblack},
        {"A", 250, 500, "", app.colblack},  {"A", 256, 485, "STH", app.colmagenta},
    };
    EXPECT_EQ(items(), expected);
}

TEST_F(StaticMap, SpotIsADotInTheGivenColour) {
    app.drawSpot(47, 8, app.colred);
    EXPECT_EQ(items(), (std::vector<Item>{{"S", 250, 250, ".", app.colred}}));
    EXPECT_TRUE(app.zfig[0].segments.empty());
}

TEST_F(StaticMap, LayerHoldsAerodromesNavaidsThenTheRandomCentre) {
    addAerodrome("LSZH", latAt(100), longAt(200));
    addAerodrome("LFSB", latAt(50), longAt(60));
    addAerodrome("GONE", 40, 8);  // south of the box: drawn off the canvas
    addNavaid("HOC", latAt(300), longAt(100));
    addNavaid("R0102", latAt(310), longAt(400), true);  // a generated turn waypoint
    selectScene(QStringLiteral("Random"));
    app.rndlat = 47;
    app.rndlong = 8;

    app.zx.append(1);  // a stale item of an earlier cycle
    app.ztype.append(QStringLiteral("B"));
    app.zy.append(1);
    app.ztxt.append(QStringLiteral("x"));
    app.zcol.append(0);
    app.zfig.append({});

    app.resetAirspace();
    // Latitude 40 is six degrees south of the edge, or 1500 pixels, so GONE lands at y 2000 and
    // its label at 1985.
    const std::vector<Item> expected = {
        {"A", 200, 100, "", app.colblack},          {"A", 200, 100, "", app.colblack},
        {"A", 206, 113, "LSZH", app.colmagenta},     {"A", 60, 50, "", app.colblack},
        {"A", 60, 50, "", app.colblack},            {"A", 66, 63, "LFSB", app.colmagenta},
        {"A", 250, 2000, "", app.colblack},         {"A", 250, 2000, "", app.colblack},
        {"A", 256, 1985, "GONE", app.colmagenta},    {"N", 100, 298, "", app.colblack},
        {"N", 106, 314, "HOC", app.colblue},         {"N", 400, 308, "", app.colblack},
        {"N", 406, 324, "R0102", app.colblue},       {"S", 250, 250, ".", app.colorange},
    };
    EXPECT_EQ(items(), expected);

    // A second call leaves the same list.
    app.resetAirspace();
    EXPECT_EQ(items(), expected);
    // items() takes its length from ztxt alone, so the other columns are checked here for the same
    // count.
    for (auto count : {app.ztype.count(), app.zx.count(), app.zy.count(), app.zcol.count(), app.zfig.count()}) {
        EXPECT_EQ(count, app.ztxt.count());
    }
}

TEST_F(StaticMap, RandomCentreOnlyForTheRandomScenario) {
    app.rndlat = 47;
    app.rndlong = 8;
    // The scene's text must begin with Random, case ignored: Rando is too short and My Random has
    // it in the wrong place. The aerodrome and navaid tables are empty here, so the count is that
    // of the spot alone.
    const struct {
        const char* scene;
        bool drawn;
    } cases[] = {{"Random", true}, {"Random scenario 2026.txt", true}, {"random", true},
                 {"Switzerland", false}, {"Rando", false}, {"My Random", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.scene);
        selectScene(QString::fromUtf8(c.scene));
        app.resetAirspace();
        EXPECT_EQ(app.ztxt.count(), c.drawn ? 1 : 0);
    }
    // A centre outside the airspace is not drawn.
    selectScene(QStringLiteral("Random"));
    app.rndlong = 20;
    app.resetAirspace();
    EXPECT_TRUE(items().empty());
}

TEST_F(StaticMap, EmptyTablesGiveAnEmptyLayer) {
    // None of the map's fixed lines, such as the equator or the 0 degree meridian, crosses the
    // fixture's box, so empty tables leave nothing to draw.
    app.resetAirspace();
    EXPECT_TRUE(items().empty());
}
