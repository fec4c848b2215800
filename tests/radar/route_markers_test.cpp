/*
 * Checks how named points of a flight's route become marker dots in the display list, and how
 * waypointDraw copies turn waypoints into the navaid columns. Routes are written by hand with
 * setRoute: point 1 stands for the present position and the last point for the destination, so
 * markers can come only from the points between. What a call appended is then read back and
 * compared.
 */
#include "radar_fixture.h"

using namespace cvn;
using namespace cvn::testing;

class RouteMarkers : public RadarTest {
protected:
    // The flight columns and route grids need their size before setRoute writes into them; the
    // second flight gives one test a separate short route.
    void SetUp() override { makeFlights(2); }
};

TEST_F(RouteMarkers, ClimbingFlightShowsItsTopOfClimbAndDescent) {
    setRoute(0, {{"LSZH", latAt(100), longAt(100)},
                 {"PPOS", latAt(110), longAt(110)},
                 {"TOC", latAt(150), longAt(150)},
                 {"TOD", latAt(300), longAt(300)},
                 {"LSGG", latAt(400), longAt(400)}});
    app.drawTOC(0);
    app.drawTOD(0);
    app.drawBOD(0);
    const std::vector<Item> expected = {
        {"C", 150, 150, ".", app.collila},
        {"T", 300, 300, ".", app.colblue},
    };
    EXPECT_EQ(items(), expected);
    // The list above is compared with these same colour members, so it would still match if their
    // values changed; the numbers pin collila to cyan and colblue to pure blue.
    EXPECT_EQ(app.collila, 0x00FFFFu);
    EXPECT_EQ(app.colblue, 0x0000FFu);
}

TEST_F(RouteMarkers, BottomOfDescentIsCyanWithTheDescentLetter) {
    setRoute(0, {{"PREV", latAt(100), longAt(100)},
                 {"PPOS", latAt(110), longAt(110)},
                 {"BOD", latAt(150), longAt(150)},
                 {"LSGG", latAt(400), longAt(400)}});
    app.drawBOD(0);
    EXPECT_EQ(items(), (std::vector<Item>{{"T", 150, 150, ".", app.collila}}));
}

TEST_F(RouteMarkers, OnlyPointsBetweenPresentPositionAndDestination) {
    // Names on point 0, point 1 and the destination are never markers; the
    // names are compared without regard to case.
    setRoute(0, {{"TOD", latAt(100), longAt(100)},
                 {"TOD", latAt(110), longAt(110)},
                 {"tod", latAt(120), longAt(120)},
                 {"R0101", latAt(130), longAt(130)},
                 {"TOD", latAt(140), longAt(140)},
                 {"TOD", latAt(400), longAt(400)}});
    app.drawTOD(0);
    const std::vector<Item> expected = {
        {"T", 120, 120, ".", app.colblue},
        {"T", 140, 140, ".", app.colblue},
    };
    EXPECT_EQ(items(), expected);

    // Fewer than four points: nothing lies between.
    clearList();
    setRoute(1, {{"PREV", latAt(100), longAt(100)}, {"PPOS", latAt(110), longAt(110)}, {"TOC", latAt(120), longAt(120)}});
    app.drawTOC(1);
    EXPECT_TRUE(items().empty());
}

TEST_F(RouteMarkers, AMarkerOutsideTheAirspaceEndsTheSearch) {
    setRoute(0, {{"PREV", latAt(100), longAt(100)},
                 {"PPOS", latAt(110), longAt(110)},
                 {"TOD", 47, 11},  // east of the box
                 {"TOD", latAt(300), longAt(300)},
                 {"LSGG", latAt(400), longAt(400)}});
    // Longitude 11 would fall at x 625 on a canvas of 500, so the TOD at index 2 is hidden; the
    // one at index 3 lies inside the box and still must not appear.
    app.drawTOD(0);
    EXPECT_TRUE(items().empty());
}

TEST_F(RouteMarkers, WaypointDrawCopiesOnlyTurnWaypoints) {
    // In this table names of two or four characters are refused, as are TOC, TOD and BOD, with bod
    // showing that case does not count; the other names, of 0, 1, 3, 5 and 6 characters, pass.
    const struct {
        const char* name;
        bool copied;
    } cases[] = {
        {"R0102", true}, {"L1203", true}, {"WP1", true}, {"", true}, {"ABCDEF", true}, {"X", true},
        {"PREV", false}, {"PPOS", false}, {"NEXT", false}, {"LSZH", false}, {"AB", false},
        {"TOC", false}, {"TOD", false}, {"BOD", false}, {"bod", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // waypointDraw appends, so the columns are emptied together before each case; otherwise
        // the counts would add up.
        app.forEachNavColumn([](auto& column) { column.clear(); });
        setRoute(0, {{"PREV", 46.5, 7.5}, {"PPOS", 46.6, 7.6}, {c.name, 46.75, 7.25}, {"LSGG", 46.2, 6.1}});
        app.waypointDraw(0, 2);
        ASSERT_EQ(app.navid.count(), c.copied ? 1 : 0);
        EXPECT_EQ(app.navlat.count(), app.navid.count());
        EXPECT_EQ(app.navlong.count(), app.navid.count());
        EXPECT_EQ(app.navgenerated.count(), app.navid.count());
        if (c.copied) {
            EXPECT_EQ(app.navid[0], QString::fromUtf8(c.name));
            EXPECT_EQ(app.navlat[0], 46.75);
            EXPECT_EQ(app.navlong[0], 7.25);
            EXPECT_TRUE(app.navgenerated[0]);
        }
    }
}

TEST_F(RouteMarkers, WaypointDrawAppendsAfterTheScenarioNavaids) {
    app.appendNavaid({QStringLiteral("R0102"), 47.0, 8.0, false});  // a scenario navaid of the same name
    setRoute(0, {{"PREV", 46.5, 7.5}, {"PPOS", 46.6, 7.6}, {"R0102", 46.75, 7.25}, {"LSGG", 46.2, 6.1}});
    app.waypointDraw(0, 2);
    app.waypointDraw(0, 2);  // each call copies again
    ASSERT_EQ(app.navid.count(), 3);
    // The scenario entry keeps its own position and flag although the copies share its name;
    // navgenerated tells them apart.
    EXPECT_FALSE(app.navgenerated[0]);
    EXPECT_EQ(app.navlat[0], 47.0);
    EXPECT_TRUE(app.navgenerated[1]);
    EXPECT_TRUE(app.navgenerated[2]);
    EXPECT_EQ(app.navlat[2], 46.75);
}
