// The turn-off: the turn waypoint beside the hot spot, its name, the
// rebuilt profile, and the refusals that leave no trace.
#include "conflict_fixture.h"
#include "reference_sphere.h"

namespace cvn::testing {
namespace {

// Checks App51SolveWithTurn by planting a hot spot ahead of a flight, asking for a turn with a
// signed offset and reading the route back. A solved turn returns the route index of the new
// waypoint, and a refused one returns -1. Index 1 of a route is the present position, so a hot
// spot must be set only after the flight has been built and moved. Refusal tests take a Trace just
// before the call and compare it afterwards.
class TurnOff : public ConflictFixture {
protected:

    // The hot spot the given distance straight ahead of the present position.
    void hotspotAhead(qint64 f, double nm) {
        app.hotspotlat = app.routelat(f, 1) + nm / 60;
        app.hotspotlong = app.routelong(f, 1);
    }

    // What a refused turn must leave as it was. A value changed and then put back passes, since
    // only the state after the call is compared.
    struct Trace {
        QStringList names;
        qint64 count;
        double dist;
        QString phase, status;
        qint64 waypoints;
        qint64 navaids;
    };
    Trace traceOf(qint64 f) {
        return {names(f), app.routectr[f], app.flightdist[f], app.flightphase[f], app.flightstatus[f], app.ctrwpt,
                app.navid.count()};
    }
    // Distances are compared exactly, so a leg recomputed with a slightly different rounding
    // counts as a trace. A message box counts as one too.
    void expectNoTrace(qint64 f, const Trace& before) {
        const Trace after = traceOf(f);
        EXPECT_EQ(after.names, before.names);
        EXPECT_EQ(after.count, before.count);
        EXPECT_EQ(after.dist, before.dist);
        EXPECT_EQ(after.phase, before.phase);
        EXPECT_EQ(after.status, before.status);
        EXPECT_EQ(after.waypoints, before.waypoints);
        EXPECT_EQ(after.navaids, before.navaids);
        EXPECT_TRUE(t.platform.boxes.empty());
    }
};

// The name is R or L for the sign of the offset, then flight index plus one and conflict count
// plus one, each padded to two digits but free to grow. Index 104 with 9 earlier conflicts and
// offset -3 gives L, 105, 10.
TEST_F(TurnOff, WaypointNamesAndStatus) {
    for (qint64 f = 0; f <= 104; ++f) addFlight(qPrintable(QStringLiteral("F%1").arg(f)), "A320", "SOUT", "NORT", 30000);
    addAerodrome("SOUT", 0.0, 0.0);
    addAerodrome("NORT", 5.0, 0.0);
    buildRoutes();
    const struct {
        qint64 f, conf, offset;
        const char* name;
    } cases[] = {{0, 0, 3, "R0101"},     {98, 98, -3, "L9999"},   {104, 9, -3, "L10510"},
                 {9, 99, 6, "R10100"},   {100, 0, 3, "R10101"},   {0, 100, -6, "L01101"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        fly(c.f, 1200);
        // The count is set by hand, which reaches three-digit conflict numbers without flying a
        // hundred conflicts.
        app.flightconf[c.f] = c.conf;
        hotspotAhead(c.f, 20);
        const qint64 before = app.ctrwpt;
        const qint64 k = app.App51SolveWithTurn(c.f, c.offset);
        EXPECT_EQ(app.flightstatus[c.f], QString::fromLatin1(c.name));
        EXPECT_EQ(app.routename(c.f, k), QString::fromLatin1(c.name));
        EXPECT_EQ(app.ctrwpt, before + 1);
    }
}

TEST_F(TurnOff, WaypointBesideTheHotspot) {
    const struct {
        qint64 offset;
        double fromSpot;
        bool east;
    } cases[] = {{3, 2.0, true}, {-3, 2.0, false}, {6, 3.5, true}, {-9, 5.0, false}};
    double eastOf3 = 0, westOf3 = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.offset);
        // The fixture is set up again for every case, so that a turn is not solved on a route
        // already bent by the case before.
        SetUp();
        const qint64 f = northbound("N1", "A320", 1200);
        ASSERT_EQ(app.flightphase[f], QStringLiteral("cruise"));
        hotspotAhead(f, 20);
        const qint64 k = app.App51SolveWithTurn(f, c.offset);
        EXPECT_NEAR(distance(app.hotspotlat, app.hotspotlong, app.routelat(f, k), app.routelong(f, k)), c.fromSpot,
                    1e-6);
        // On a northbound track, right is east, so a positive offset must raise the longitude.
        EXPECT_EQ(app.routelong(f, k) > app.hotspotlong, c.east);
        // The first leg now leads to the turn waypoint.
        EXPECT_EQ(k, 2);
        EXPECT_NEAR(app.routedist(f, 1),
                    distance(app.routelat(f, 1), app.routelong(f, 1), app.routelat(f, k), app.routelong(f, k)), 1e-6);
        if (c.offset == 3) eastOf3 = app.routelong(f, k) - app.hotspotlong;
        if (c.offset == -3) westOf3 = app.hotspotlong - app.routelong(f, k);
    }
    EXPECT_NEAR(eastOf3, westOf3, 1e-12) << "mirror images across the arc";
}

// Three NM short of the north pole, with the hot spot as far beyond it: the
// turn waypoint lies more than 90 degrees of longitude from the present
// position, still beside the hot spot at right angles to the arc.
TEST_F(TurnOff, WaypointBesideAHotspotBeyondThePole) {
    const struct {
        qint64 offset;
        double fromSpot;
    } cases[] = {{3, 2.0}, {-3, 2.0}, {9, 5.0}, {-6, 3.5}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.offset);
        SetUp();
        addAerodrome("POLA", 89.95, 0.0);
        addAerodrome("POLB", 89.0, 180.0);
        const qint64 f = addFlight("P1", "A320", "POLA", "POLB", 6000);
        buildRoutes();
        // With the top of climb gone, the phase set to cruise and the altitude taken from the next
        // point, the flight is level, and the turn is solved without a climb to rebuild.
        app.waypointRemove(f, app.waypointFind(f, QStringLiteral("TOC")));
        app.flightphase[f] = QStringLiteral("cruise");
        app.routealt(f, 1) = app.routealt(f, 2);
        const double latP = app.routelat(f, 1), longP = app.routelong(f, 1);
        app.hotspotlat = 89.95;
        app.hotspotlong = 180.0;
        const qint64 k = app.App51SolveWithTurn(f, c.offset);
        ASSERT_EQ(k, 2);
        const double lat = app.routelat(f, k), lon = app.routelong(f, k);
        // The spot lies 3 NM beyond the pole, so a point 2 NM beside it is seen from the pole
        // about 34 degrees off the 180 meridian, some 146 degrees from the present position. At 5
        // NM beside it, about 121 degrees remain.
        EXPECT_GT(std::fabs(app.trunc180(lon - longP)), 90);
        EXPECT_NEAR(referenceDistance(app.hotspotlat, app.hotspotlong, lat, lon), c.fromSpot, 1e-6);
        // Right of the arc for a positive offset.
        EXPECT_NEAR(referenceCrossTrack(latP, longP, app.hotspotlat, app.hotspotlong, lat, lon),
                    c.offset > 0 ? c.fromSpot : -c.fromSpot, 1e-6);
        EXPECT_TRUE(t.platform.boxes.empty());
    }
}

TEST_F(TurnOff, CruisingFlightGetsItsTopOfDescentBackBeyondTheTurn) {
    const qint64 f = northbound("N1", "A320", 1200);
    ASSERT_EQ(names(f), (QStringList{"PREV", "PPOS", "TOD", "NORT"}));
    const qint64 level = app.routealt(f, 1);
    hotspotAhead(f, 20);
    const qint64 k = app.App51SolveWithTurn(f, 3);
    EXPECT_EQ(k, 2);
    EXPECT_EQ(names(f), (QStringList{"PREV", "PPOS", "R0101", "TOD", "NORT"}));
    EXPECT_EQ(app.routealt(f, k), level);
    // The top of descent lies the descent distance before the destination.
    const qint64 tod = app.waypointFind(f, QStringLiteral("TOD"));
    // Height over 3000 ft/min gives minutes, flown at 250 kt. A level of 30000 ft would take 10
    // minutes and 41.7 NM.
    const double descent = 250.0 * ((static_cast<double>(level) - 0) / 3000) / 60;
    EXPECT_NEAR(app.routedist(f, tod), descent, 1e-6);
}

// The worked example: climbing at 12000 ft (rate 2000 ft/min, 250 kt), top
// of climb at 35000 ft, a first leg of about 20 NM.
TEST_F(TurnOff, ClimbingFlightWorkedExample) {
    addAerodrome("SOUT", 0.0, 0.0);
    addAerodrome("NORT", 8.0, 0.0);
    const qint64 f = addFlight("C1", "A320", "SOUT", "NORT", 35000);
    buildRoutes();
    // Altitude and phase are set after the routes are built, so the old top of climb no longer
    // fits the present altitude and the turn has to place it anew.
    app.routealt(f, 1) = 12000;
    app.flightphase[f] = QStringLiteral("climb");
    ASSERT_EQ(names(f), (QStringList{"SOUT", "PPOS", "TOC", "TOD", "NORT"}));
    const qint64 todBefore = app.waypointFind(f, QStringLiteral("TOD"));
    const double todLat = app.routelat(f, todBefore);

    // The hot spot straight ahead so that the turn waypoint, 2 NM beside it,
    // lies 20 NM from the present position.
    hotspotAhead(f, std::sqrt(400.0 - 4.0));
    const qint64 k = app.App51SolveWithTurn(f, 3);
    EXPECT_EQ(k, 2);
    EXPECT_EQ(names(f), (QStringList{"SOUT", "PPOS", "R0101", "TOC", "TOD", "NORT"}));
    const double d1 = app.routedist(f, 1);
    EXPECT_NEAR(d1, 20.0, 0.01);
    // 20 NM at 250 kt take 4.8 minutes, which at 2000 ft/min add 9600 ft to 12000. The result is
    // cut to a whole foot, not rounded.
    EXPECT_EQ(app.routealt(f, k), truncToInt(12000 + 2000 * d1 / 250 * 60));
    EXPECT_NEAR(static_cast<double>(app.routealt(f, k)), 21600, 2);
    // The top of climb goes back 47.9 NM along the new path.
    EXPECT_NEAR(app.routedist(f, 1) + app.routedist(f, 2), 250 * (23000.0 / 2000) / 60, 1e-6);
    EXPECT_NEAR(250 * (23000.0 / 2000) / 60, 47.9, 0.05);
    EXPECT_EQ(app.routealt(f, 3), 35000);
    // The top of descent was at index 3 and moves to 4 because the turn waypoint is inserted
    // before it.
    EXPECT_EQ(app.routelat(f, 4), todLat) << "the top of descent stays where it was";
}

// The turn waypoint is about 20.1 NM away, so the points at 5 and 10 NM go, while the one at 60 NM
// stays behind it.
TEST_F(TurnOff, PointsNearerThanTheWaypointAreDropped) {
    const qint64 f = northbound("N1", "A320", 1200);
    app.waypointInsertDist(f, QStringLiteral("XNEAR"), 1, 5, 30000);
    app.waypointInsertDist(f, QStringLiteral("YNEAR"), 1, 10, 30000);
    app.waypointInsertDist(f, QStringLiteral("ZFAR1"), 1, 60, 30000);
    hotspotAhead(f, 20);
    app.App51SolveWithTurn(f, 3);
    EXPECT_EQ(names(f), (QStringList{"PREV", "PPOS", "R0101", "ZFAR1", "TOD", "NORT"}));
}

// The top of descent is already passed and gone from the route. The turn makes the flight level
// off at its present altitude: the present position becomes BOD, and a new TOD at that same
// altitude starts the rest of the descent.
TEST_F(TurnOff, FinalDescentLevelsOffAndGetsANewTopOfDescent) {
    const qint64 f = northbound("N1", "A320", 2700);
    ASSERT_EQ(app.flightphase[f], QStringLiteral("descent"));
    ASSERT_EQ(names(f), (QStringList{"PREV", "PPOS", "NORT"}));
    const qint64 present = app.routealt(f, 1);
    hotspotAhead(f, 5);
    const qint64 k = app.App51SolveWithTurn(f, 3);
    EXPECT_EQ(app.flightphase[f], QStringLiteral("cruise"));
    EXPECT_EQ(app.routename(f, 1), QStringLiteral("BOD"));
    EXPECT_EQ(app.waypointFind(f, QStringLiteral("TOD")) > 0, true);
    EXPECT_EQ(app.routealt(f, app.waypointFind(f, QStringLiteral("TOD"))), present);
    EXPECT_GT(k, 1);
}

TEST_F(TurnOff, RefusesWhenTheTopOfDescentCannotBePlaced) {
    // In its final descent close to the destination: a new top of descent
    // would lie behind the present position.
    const qint64 f = northbound("N1", "A320", 2700);
    ASSERT_EQ(names(f), (QStringList{"PREV", "PPOS", "NORT"}));
    // Same flight as in the test before, but raised to 30000 ft, from where the descent needs more
    // distance than is left.
    app.routealt(f, 1) = 30000;
    hotspotAhead(f, 5);
    const Trace before = traceOf(f);
    EXPECT_EQ(app.App51SolveWithTurn(f, 3), -1);
    expectNoTrace(f, before);
}

TEST_F(TurnOff, RefusesWhenNoSlotWouldBeLeftForTheNextAdvance) {
    const qint64 f = northbound("N1", "A320", 1200);
    for (int k = 0; k < 5; ++k) {
        // The added points lie 100 to 140 NM ahead, well past the turn, so none is dropped to make
        // room. Four points plus these five give the nine checked below.
        app.waypointInsertDist(f, QStringLiteral("FAR%1").arg(k + 10), 1, 100 + 10 * k, 30000);
    }
    ASSERT_EQ(app.routectr[f], 9);
    hotspotAhead(f, 20);
    const Trace before = traceOf(f);
    EXPECT_EQ(app.App51SolveWithTurn(f, 3), -1);
    expectNoTrace(f, before);
}

TEST_F(TurnOff, ZeroOffsetEndsTheProgram) {
    const qint64 f = northbound("N1", "A320", 1200);
    // Here -1 is the exit code of the program, not the return value of a refused turn. A zero
    // offset has no side to turn to, so it ends the run after a message.
    EXPECT_EQ(exitCodeOf([&] { app.App51SolveWithTurn(f, 0); }), -1);
    ASSERT_FALSE(t.platform.boxes.empty());
    EXPECT_TRUE(t.platform.boxes.front().text.startsWith(QStringLiteral("Conflict turn requested without direction!")));
}

}  // namespace
}  // namespace cvn::testing
