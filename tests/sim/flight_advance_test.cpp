#include "route_fixture.h"

#include <cmath>

namespace cvn::testing {
namespace {

using FlightAdvance = RouteFixture;

TEST_F(FlightAdvance, TheStepLandsTheFlightOnlyWithinOneTenthOfAMileOfItsReach) {
    struct Case {
        double destNm;
        bool lands;
    } cases[] = {{4.05, true}, {4.1, true}, {4.2, false}};
    app.simspeed = 60;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.destNm);
        // 240 kt for 60 s: 4.0 NM.
        const qint64 f = addFlight(240);
        buildRoute(f, {{"PREV", 0, 5, 0}, {"PPOS", 0, 5, 0}, {"DEST", c.destNm / 60, 5, 1400}}, "climb");
        app.flighteta[f] = 777;
        const qint64 done = app.ctrdone;
        app.App30NextPosition(f);
        if (c.lands) {
            EXPECT_EQ(app.flightphase[f], QStringLiteral("landed"));
            EXPECT_EQ(names(f), QStringList({"DEST"}));
            EXPECT_EQ(app.routealt(f, 0), 1400);
            EXPECT_EQ(app.ctrdone, done + 1);
            EXPECT_EQ(app.flighteta[f], 777);
            EXPECT_EQ(app.flightdist[f], 0);
        } else {
            EXPECT_EQ(app.flightphase[f], QStringLiteral("climb"));
            EXPECT_EQ(names(f), QStringList({"PREV", "PPOS", "DEST"}));
            EXPECT_EQ(app.ctrdone, done);
        }
    }
}

TEST_F(FlightAdvance, AShortRouteKeepsItsThreePointsAndClimbsOverTheStep) {
    app.simspeed = 60;
    app.tmr = 100;
    const qint64 f = addFlight(240, 300, 250, 1500, 2500);
    buildRoute(f, {{"PREV", 0, 5, 0}, {"PPOS", 0.25, 5, 600}, {"DEST", 0.5, 5, 0}}, "climb");
    app.App30NextPosition(f);
    EXPECT_EQ(names(f), QStringList({"PREV", "PPOS", "DEST"}));
    // The former present position is now point 0.
    EXPECT_EQ(app.routelat(f, 0), 0.25);
    EXPECT_EQ(app.routealt(f, 0), 600);
    EXPECT_DOUBLE_EQ(app.routelat(f, 1), 0.25 + 4.0 / 60);
    EXPECT_NEAR(app.routedist(f, 0), 4, 1e-9);
    // 4 NM at 240 kt and 1500 ft/min: 1500 ft.
    EXPECT_EQ(app.routealt(f, 1), 2100);
    EXPECT_NEAR(app.flightdist[f], 11, 1e-9);
    // Descent only is left: 11 NM at 250 kt from tmr 100.
    EXPECT_EQ(app.flighteta[f], 100 + static_cast<qint64>(11.0 / 250 * 3600));
}

TEST_F(FlightAdvance, AStepEndingOnOrJustShortOfTopOfClimbCruisesAtItsAltitude) {
    // 225 kt for 120 s: 7.5 NM, exactly onto "TOC", or 0.05 NM short of it.
    struct Case {
        const char* name;
        double tocNm;
    } cases[] = {{"on", 7.5}, {"short of", 7.55}};
    app.simspeed = 120;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const qint64 f = addFlight(225, 300, 250, 1500, 2500);
        buildRoute(f, {{"PREV", 0, 5, 0}, {"PPOS", 0, 5, 0}, {"TOC", c.tocNm / 60, 5, 9000}, {"TOD", 0.5, 5, 9000},
                       {"DEST", 0.75, 5, 0}}, "climb");
        app.App30NextPosition(f);
        EXPECT_EQ(app.flightphase[f], QStringLiteral("cruise"));
        EXPECT_EQ(names(f), QStringList({"PREV", "PPOS", "TOD", "DEST"}));
        EXPECT_EQ(app.routealt(f, 1), 9000);
        EXPECT_DOUBLE_EQ(app.routelat(f, 1), 0.125);
    }
}

TEST_F(FlightAdvance, AStepPassingBothMarkersFliesEachPartAtItsSpeed) {
    // 60 s of climb at 225 kt to "TOC" (3.75 NM), 30 s of cruise at 450 kt
    // to "TOD" (3.75 NM), 30 s of descent at 225 kt: 1.875 NM.
    app.simspeed = 120;
    const qint64 f = addFlight(225, 450, 225, 1500, 1500);
    buildRoute(f, {{"PREV", 0, 5, 0}, {"PPOS", 0, 5, 0}, {"TOC", 0.0625, 5, 9000}, {"TOD", 0.125, 5, 9000},
                   {"DEST", 0.75, 5, 0}}, "climb");
    app.App30NextPosition(f);
    EXPECT_EQ(app.flightphase[f], QStringLiteral("descent"));
    EXPECT_EQ(names(f), QStringList({"PREV", "PPOS", "DEST"}));
    EXPECT_EQ(app.routelat(f, 1), 0.15625);
    EXPECT_NEAR(app.routedist(f, 0), 9.375, 1e-9);
    // Descent over the last part only: 1.875 NM at 225 kt and 1500 ft/min.
    EXPECT_EQ(app.routealt(f, 1), 8250);
}

TEST_F(FlightAdvance, TheArrivalEstimateOfLevelFlightIsDistanceOverCruiseSpeed) {
    app.simspeed = 60;
    app.tmr = 1000;
    const qint64 f = addFlight(250, 225, 250, 1500, 2500);
    buildRoute(f, {{"PREV", 0, 5, 9000}, {"PPOS", 0, 5, 9000}, {"L0101", 0.5, 5, 9000}, {"DEST", 1, 5, 9000}});
    app.App30NextPosition(f);
    // 3.75 NM flown, 56.25 NM left at 225 kt.
    EXPECT_NEAR(app.flightdist[f], 56.25, 1e-9);
    EXPECT_EQ(app.flighteta[f], 1900);
}

TEST_F(FlightAdvance, TimeUsedUpToTheLastBitOnAMarkerLeavesTheFlightOnIt) {
    // 92 kt for 60 s is one unit in the last place longer than the leg to
    // "TOC", and the time left after that leg is exactly 0: the flight stands
    // on "TOC" instead of asking for a point 0 NM further on.
    app.simspeed = 60;
    const qint64 f = addFlight(92, 300, 250, 1500, 2500);
    buildRoute(f, {{"PREV", 0, 5, 0}, {"PPOS", 0, 5, 0}, {"TOC", 0.025, 5, 9000}, {"DEST", 0.75, 5, 0}},
               "climb");
    const double step = 92.0 * 60 / 3600;
    const double leg = std::nextafter(step, 0.0);
    ASSERT_EQ(60 - leg * 3600 / 92, 0.0);
    app.routedist(f, 1) = leg;
    app.flightdist[f] = app.calcRemDist(f);

    EXPECT_EQ(exitCodeOf([&] { app.App30NextPosition(f); }), std::nullopt);
    EXPECT_TRUE(t.platform.boxes.empty());
    EXPECT_EQ(app.flightphase[f], QStringLiteral("cruise"));
    EXPECT_EQ(names(f), QStringList({"PREV", "PPOS", "DEST"}));
    EXPECT_EQ(app.routealt(f, 1), 9000);
}

TEST_F(FlightAdvance, APointJustShortOfTheDestinationLandsTheFlight) {
    // The stored leg says 10 NM, but the destination lies 5 NM away: after a
    // 4.95 NM step the leg rule finds it 0.05 NM ahead. Dropping it would
    // leave the flight without a destination; the flight lands instead.
    app.simspeed = 60;
    const qint64 f = addFlight(297, 300, 250, 1500, 2500);
    buildRoute(f, {{"PREV", 0, 5, 0}, {"PPOS", 0, 5, 0}, {"DEST", 5.0 / 60, 5, 1400}}, "climb");
    app.routedist(f, 1) = 10;
    app.flightdist[f] = app.calcRemDist(f);
    const qint64 done = app.ctrdone;
    app.App30NextPosition(f);
    EXPECT_EQ(app.flightphase[f], QStringLiteral("landed"));
    EXPECT_EQ(names(f), QStringList({"DEST"}));
    EXPECT_EQ(app.ctrdone, done + 1);
}

}  // namespace
}  // namespace cvn::testing
