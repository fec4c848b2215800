/*
 * Checks the text labels drawData places beside a flight and the choice showBlipData makes of the
 * flight to label in orange. The fixture puts three flights on known pixels, and a test compares
 * the resulting list items by type, position, text and colour. For hovering, the mouse position
 * picks a flight and app.blipctr remembers it over the following calls. Since that counter and the
 * list both outlast a call, loops over independent cases reset what they depend on.
 */
#include "radar_fixture.h"

using namespace cvn;
using namespace cvn::testing;

class DataBlock : public RadarTest {
protected:
    // The flights stand at x = 100, 200 and 300 on y = 200, far enough apart that a mouse position
    // near one symbol cannot hit another.
    void SetUp() override {
        makeFlights(3);
        for (qint64 f = 0; f < 3; ++f) placeFlight(f, "cruise", 100 + 100 * f, 200, 35000);
    }

    // Replaces the flight's phase and whole route. PREV and LSGG just give the present position
    // neighbours on the same pixel row; labels are placed from PPOS.
    void placeFlight(qint64 f, const char* phase, qint64 x, qint64 y, qint64 altitude) {
        app.flightphase[f] = QString::fromUtf8(phase);
        setRoute(f, {{"PREV", latAt(y), longAt(x - 10)},
                     {"PPOS", latAt(y), longAt(x), 90, 10, altitude},
                     {"LSGG", latAt(y), longAt(x + 50)}});
    }
};

TEST_F(DataBlock, NameAndFlightLevel) {
    // The name stands 6 pixels right of and 16 below the flight at (200, 200), and the level 12
    // pixels further down.
    app.drawData(1, app.colwhite);
    const std::vector<Item> expected = {
        {"D", 206, 216, "FLT2", app.colwhite},
        {"D", 206, 228, "FL350", app.colwhite},
    };
    EXPECT_EQ(items(), expected);
    EXPECT_TRUE(app.zfig[0].segments.empty());
    EXPECT_TRUE(app.zfig[1].segments.empty());
}

TEST_F(DataBlock, LevelText) {
    // The level is the altitude divided by 100 without rounding, padded to three digits: 12345
    // gives 123, and 99 gives 000.
    const struct {
        qint64 altitude;
        const char* text;
    } cases[] = {{3500, "FL035"}, {41000, "FL410"}, {12345, "FL123"}, {99, "FL000"}, {100, "FL001"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.altitude);
        clearList();
        placeFlight(0, "climb", 100, 200, c.altitude);
        app.drawData(0, app.colred);
        ASSERT_EQ(app.ztxt.count(), 2);
        EXPECT_EQ(app.ztxt[1], QString::fromUtf8(c.text));
        EXPECT_EQ(app.zcol[1], app.colred);
    }
}

TEST_F(DataBlock, NameOnlyOutsideTheFlightPhases) {
    for (const char* phase : {"take-off", "boarding", "landed"}) {
        SCOPED_TRACE(phase);
        clearList();
        placeFlight(0, phase, 100, 200, 0);
        app.drawData(0, app.colorange);
        EXPECT_EQ(items(), (std::vector<Item>{{"D", 106, 216, "FLT1", app.colorange}}));
    }
}

TEST_F(DataBlock, LandedFlightAtItsOnlyPoint) {
    app.flightphase[0] = QStringLiteral("landed");
    // A route of one point must still yield a position, so the label cannot depend on a previous
    // or next point.
    setRoute(0, {{"LSGG", latAt(300), longAt(300)}});
    app.drawData(0, app.colorange);
    EXPECT_EQ(items(), (std::vector<Item>{{"D", 306, 316, "FLT1", app.colorange}}));
}

// A label beyond x = 455 moves the block 45 pixels left, and one beyond y = 480 moves it 20 up.
// The lowest label decides for both: at y = 453 the name at 469 would fit, but the level at 481
// takes it along to 449.
TEST_F(DataBlock, BlockMovesInFromTheRightAndBottomEdges) {
    const struct {
        const char* phase;
        qint64 x, y;
        std::vector<std::pair<qint64, qint64>> labels;
    } cases[] = {
        {"cruise", 450, 200, {{411, 216}, {411, 228}}},  // label x 456 is beyond 455
        {"cruise", 449, 200, {{455, 216}, {455, 228}}},
        {"cruise", 200, 453, {{206, 449}, {206, 461}}},  // level label y 481 is beyond 480
        {"cruise", 200, 452, {{206, 468}, {206, 480}}},
        {"take-off", 200, 465, {{206, 461}}},  // name label y 481
        {"take-off", 200, 464, {{206, 480}}},
        {"cruise", 480, 470, {{441, 466}, {441, 478}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.phase << " at " << c.x << ", " << c.y);
        clearList();
        placeFlight(0, c.phase, c.x, c.y, 20000);
        app.drawData(0, app.colwhite);
        ASSERT_EQ(app.zx.count(), static_cast<qint64>(c.labels.size()));
        for (qint64 i = 0; i < app.zx.count(); ++i) {
            EXPECT_EQ(app.zx[i], c.labels[static_cast<std::size_t>(i)].first);
            EXPECT_EQ(app.zy[i], c.labels[static_cast<std::size_t>(i)].second);
        }
    }
}

TEST_F(DataBlock, EdgeShiftMovesOnlyThisBlock) {
    // The spot lies beyond both label limits itself, so a shift applied to more than the new block
    // would show in its position.
    app.drawSpot(latAt(470), longAt(470), app.colred);
    placeFlight(0, "take-off", 470, 470, 0);
    app.drawData(0, app.colwhite);
    const std::vector<Item> expected = {
        {"S", 470, 470, ".", app.colred},
        {"D", 431, 466, "FLT1", app.colwhite},
    };
    EXPECT_EQ(items(), expected);
}

TEST_F(DataBlock, OutsideTheAirspaceNothing) {
    app.flightphase[0] = QStringLiteral("cruise");
    // Longitude 11 is east of the box, so the present position is hidden and neither label is
    // added.
    setRoute(0, {{"PREV", 47, 7}, {"PPOS", 47, 11, 90, 10}, {"LSGG", 47, 12}});
    app.drawData(0, app.colwhite);
    EXPECT_TRUE(items().empty());
}

class HoverSelection : public DataBlock {
protected:
    // Puts the mouse on the given canvas pixel.
    void mouseAt(qint64 x, qint64 y) {
        // The mouse is held in window coordinates, so the canvas origin is added here and must
        // come off again before the comparison with flight pixels.
        app.canvas.mouseWindowX = app.canvas.left + x;
        app.canvas.mouseWindowY = app.canvas.top + y;
    }
};

// The square reaches 15 pixels to each side, limits included. The corner (215, 215) also hits,
// which a circle of radius 15 would miss.
TEST_F(HoverSelection, SquareAroundTheSymbol) {
    // Flight 2 (index 1) sits at (200, 200).
    const struct {
        qint64 x, y;
        bool hit;
    } cases[] = {
        {200, 200, true}, {215, 200, true},  {216, 200, false}, {185, 200, true}, {184, 200, false},
        {200, 215, true}, {200, 216, false}, {200, 185, true},  {200, 184, false}, {215, 215, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << "mouse at " << c.x << ", " << c.y);
        clearList();
        // A countdown left from the previous case would draw its block wherever the mouse is.
        app.blipctr = 0;
        mouseAt(c.x, c.y);
        app.showBlipData();
        EXPECT_EQ(app.mx, c.x);
        EXPECT_EQ(app.my, c.y);
        // The counter packs the flight index times 100 plus the calls left: index 1 with 3 left is
        // 103.
        EXPECT_EQ(app.blipctr, c.hit ? 103 : 0);
        EXPECT_EQ(app.ztxt.count(), c.hit ? 2 : 0);
        if (c.hit) {
            EXPECT_EQ(app.ztxt[0], QStringLiteral("FLT2"));
            EXPECT_EQ(app.zcol[0], app.colorange);
        }
    }
}

TEST_F(HoverSelection, MouseOffTheCanvasSelectsNothing) {
    // At (5, 5) the flight's square reaches past the canvas corner, so the first three positions
    // would hit it if pixel 0 and below counted as canvas.
    placeFlight(0, "cruise", 5, 5, 10000);
    for (auto [x, y] : {std::pair<qint64, qint64>{0, 5}, {5, 0}, {-3, 5}, {500, 200}, {200, 500}}) {
        SCOPED_TRACE(::testing::Message() << x << ", " << y);
        mouseAt(x, y);
        app.showBlipData();
        EXPECT_TRUE(items().empty());
        EXPECT_EQ(app.blipctr, 0);
    }
    // The window has not seen the mouse yet.
    app.canvas.mouseWindowX = -1;
    app.canvas.mouseWindowY = -1;
    app.showBlipData();
    EXPECT_TRUE(items().empty());
}

// Flight 1 is under the mouse but boarding, so it is passed over. Flight 2 is 5 pixels off and
// still beats flight 3, which sits exactly there, because the scan stops at the lowest index.
TEST_F(HoverSelection, LowestMovingFlightWins) {
    placeFlight(0, "boarding", 300, 200, 0);
    placeFlight(1, "take-off", 305, 205, 0);
    placeFlight(2, "cruise", 300, 200, 20000);
    mouseAt(300, 200);
    app.showBlipData();
    EXPECT_EQ(app.blipctr, 103);
    EXPECT_EQ(items(), (std::vector<Item>{{"D", 311, 221, "FLT2", app.colorange}}));
}

TEST_F(HoverSelection, BlockStaysForThreeMoreCycles) {
    placeFlight(0, "cruise", 100, 200, 20000);
    mouseAt(100, 200);
    // The hit sets 3, and the next three calls count down and still draw, the last one at 0. The
    // fifth call finds no countdown and hits again. For index 0 the counter equals the calls left.
    const qint64 counts[] = {3, 2, 1, 0, 3};
    for (qint64 cycle = 0; cycle < 5; ++cycle) {
        SCOPED_TRACE(cycle);
        clearList();
        app.showBlipData();
        EXPECT_EQ(app.blipctr, counts[cycle]);
        EXPECT_EQ(app.ztxt.count(), 2);
        // The mouse moves away after the hit; the countdown runs on.
        if (cycle == 0) mouseAt(400, 400);
        if (cycle == 3) mouseAt(100, 200);
    }
}

TEST_F(HoverSelection, CountdownSurvivesAMouseAwayAndEnds) {
    placeFlight(0, "cruise", 100, 200, 20000);
    // The value 1 means index 0 with one call left, so the block is drawn once more while the
    // counter drops to 0.
    app.blipctr = 1;  // a flights-list click, last cycle of its block
    mouseAt(400, 400);
    app.showBlipData();
    EXPECT_EQ(app.blipctr, 0);
    EXPECT_EQ(app.ztxt[0], QStringLiteral("FLT1"));
    clearList();
    app.showBlipData();  // the countdown is over and nothing is under the mouse
    EXPECT_TRUE(items().empty());
}

TEST_F(HoverSelection, CountdownOfAFlightNoLongerInTheTableIsDropped) {
    // Index 7 does not exist among three flights, so it must be rejected before any flight table
    // is read with it.
    app.blipctr = 702;  // flight 8 of an earlier scenario
    mouseAt(200, 200);
    app.showBlipData();
    // Dropped, and the mouse is scanned instead.
    EXPECT_EQ(app.blipctr, 103);
    EXPECT_EQ(app.ztxt[0], QStringLiteral("FLT2"));

    // The last two digits may be 1 to 3. With 4 the counter is discarded although index 1 exists,
    // and the mouse being away leaves it at 0.
    app.blipctr = 104;  // no cycles left in range: the mouse is scanned
    clearList();
    mouseAt(400, 400);
    app.showBlipData();
    EXPECT_EQ(app.blipctr, 0);
    EXPECT_TRUE(items().empty());
}
