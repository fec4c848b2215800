/*
 * Route operations are tested on small hand-made routes: finding a waypoint, removing one, and the
 * remaining distance that results. Most routes run due north along 5E, where a degree of latitude
 * is 60 NM, so leg lengths can be worked out by hand. A leg's length and track are stored at the
 * point where it starts, which is why a removal may have to recompute the point before it. The
 * tests also cover the side effects of a removal on navaid rows and the routings list, and the
 * last one covers the phase queries isMoving and isInflight.
 */
#include "route_fixture.h"

#include <cmath>

namespace cvn::testing {
namespace {

using RouteModel = RouteFixture;

TEST_F(RouteModel, FindLooksFromPointOneForTheFirstNameThatBeginsWithTheText) {
    const qint64 f = addFlight();
    buildRoute(f, {{"ORIG", 0, 5, 0},
                   {"PPOS", 0, 5, 0},
                   {"TOC", 0.25, 5, 10000},
                   {"TOD", 0.5, 5, 10000},
                   {"TOC", 0.75, 5, 10000},
                   {"DEST", 1, 5, 0}});
    // A slot beyond the route is never looked at, whatever it holds.
    app.routename(f, app.routectr[f]) = QStringLiteral("ZULU");

    // Index 0 means not found, so ORIG, which stands at point 0, gives the same answer as NEXT,
    // which is nowhere. Case is ignored, and the text must be a beginning of the name: D finds
    // DEST, but PPOSX does not find PPOS.
    struct Case {
        const char* text;
        qint64 index;
    } cases[] = {{"TO", 2}, {"TOD", 3}, {"toc", 2}, {"TOC", 2}, {"", 1},   {"DEST", 5},
                 {"ORIG", 0}, {"PPOSX", 0}, {"ZULU", 0}, {"D", 5},  {"NEXT", 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(app.waypointFind(f, QString::fromUtf8(c.text)), c.index);
    }
}

// calcRemDist depends on the phase. While the flight is boarding, the two-point route counts its
// single leg, 0.5 degrees or 30 NM, and inserting PPOS on top of the origin leaves that at 30.
TEST_F(RouteModel, RemainingDistanceOfARouteUnderConstructionIsItsOneLeg) {
    const qint64 f = addFlight();
    app.flightphase[f] = QStringLiteral("boarding");
    app.waypointInsertWpt(f, QStringLiteral("ORIG"), 0, 0, 5, 0);
    EXPECT_EQ(app.calcRemDist(f), 0);
    app.waypointInsertWpt(f, QStringLiteral("DEST"), 1, 0.5, 5, 0);
    EXPECT_EQ(app.calcRemDist(f), 30);
    // Inserting a point updates flightdist as well, without a separate call.
    EXPECT_EQ(app.flightdist[f], 30);
    app.waypointInsertWpt(f, QStringLiteral("PPOS"), 1, 0, 5, 0);
    EXPECT_EQ(app.calcRemDist(f), 30);

    // Not boarding: the sum from point 1 on; two points give the
    // destination's own leg, 0; one point gives 0.
    app.flightphase[f] = QStringLiteral("cruise");
    app.waypointRemove(f, 0);
    EXPECT_EQ(app.routectr[f], 2);
    EXPECT_EQ(app.calcRemDist(f), 0);
    app.waypointRemove(f, 0);
    EXPECT_EQ(app.routectr[f], 1);
    EXPECT_EQ(app.calcRemDist(f), 0);
    EXPECT_EQ(app.flightdist[f], 0);
}

// PREV to TOC is really 30 NM once PPOS is gone, but the stored 15 must stay.
TEST_F(RouteModel, RemovingPointZeroOrOneRecomputesNoLeg) {
    const qint64 f = addFlight();
    buildRoute(f, {{"PREV", 0, 5, 0}, {"PPOS", 0.25, 5, 0}, {"TOC", 0.5, 5, 0}, {"DEST", 1, 5, 0}});
    ASSERT_EQ(app.routedist(f, 0), 15);
    ASSERT_EQ(app.routedist(f, 1), 15);
    ASSERT_EQ(app.routedist(f, 2), 30);

    app.waypointRemove(f, 1);
    EXPECT_EQ(names(f), QStringList({"PREV", "TOC", "DEST"}));
    // Leg 0 still has its old length, though it now leads to another point.
    EXPECT_EQ(app.routedist(f, 0), 15);
    EXPECT_EQ(app.routedist(f, 1), 30);

    app.waypointRemove(f, 0);
    EXPECT_EQ(names(f), QStringList({"TOC", "DEST"}));
    // The points move down one slot with their legs, so TOC brings its 30 NM and its due north
    // track of 0 to slot 0.
    EXPECT_EQ(app.routedist(f, 0), 30);
    EXPECT_EQ(app.routetrk(f, 0), 0);
    // The vacated slot is cleared.
    EXPECT_EQ(app.routename(f, 2), QString());
    EXPECT_EQ(app.routelat(f, 2), 0);
    EXPECT_EQ(app.routealt(f, 2), 0);
}

TEST_F(RouteModel, RemovingALaterPointJoinsItsNeighboursByTheGreatCircle) {
    const qint64 f = addFlight();
    // R0101 lies well off the direct line, so the joined leg cannot be mistaken for the sum of the
    // two old ones.
    buildRoute(f, {{"PREV", 4, 2, 0}, {"PPOS", 4, 2, 0}, {"R0101", 3.5, 3.9, 8000}, {"ADSE", 2, 4, 0}});
    app.waypointRemove(f, 2);
    EXPECT_EQ(names(f), QStringList({"PREV", "PPOS", "ADSE"}));
    const double expected = app.calcDistDiff(4, 2, 2, 4);
    EXPECT_DOUBLE_EQ(app.routedist(f, 1), expected);
    EXPECT_NEAR(app.routedist(f, 1), 169.6, 0.1);
    // The initial great-circle course from 4N 2E to 2N 4E.
    const double r = 3.14159265358979323846 / 180;
    // From latitude 4 to latitude 2 with 2 degrees of longitude between them, this comes to nearly
    // 135 degrees, south-east.
    const double course = std::atan2(std::sin(2 * r) * std::cos(2 * r),
                                     std::cos(4 * r) * std::sin(2 * r) - std::sin(4 * r) * std::cos(2 * r) * std::cos(2 * r));
    EXPECT_NEAR(app.routetrk(f, 1), course / r, 1e-9);
    // The remaining distance counts from point 1, and the destination's own leg is 0, so the new
    // leg is all of it.
    EXPECT_EQ(app.flightdist[f], app.routedist(f, 1));
}

// Two rows share the name R0101, so the name alone does not decide which one goes; the scenario's
// row comes first in the table and must survive.
TEST_F(RouteModel, RemovingAGeneratedWaypointDeletesOnlyItsOwnNavaidRow) {
    const qint64 f = addFlight();
    buildRoute(f, {{"PREV", 0, 5, 0},
                   {"PPOS", 0.25, 5, 0},
                   {"R0101", 0.5, 5, 0},
                   {"TOD", 0.75, 5, 0},
                   {"DEST", 1, 5, 0}});
    auto addNavaid = [&](const char* name, bool generated, double lat = 1, double lon = 2) {
        app.appendNavaid({QString::fromUtf8(name), lat, lon, generated});
    };
    addNavaid("R0101", false);  // a scenario navaid that happens to bear the name
    addNavaid("TOD", true);
    addNavaid("DEST", true);
    addNavaid("R0101", true, 0.5, 5);  // drawn where the point lies

    // The count stays at 4 even though a generated row named TOD exists.
    app.waypointRemove(f, 3);  // a profile marker has no row
    EXPECT_EQ(app.navid.count(), 4);
    app.waypointRemove(f, 2);  // the turn waypoint takes its generated row with it
    EXPECT_EQ(names(f), QStringList({"PREV", "PPOS", "DEST"}));
    ASSERT_EQ(app.navid.count(), 3);
    EXPECT_EQ(app.navid[0], QStringLiteral("R0101"));
    EXPECT_FALSE(app.navgenerated[0]);
    app.waypointRemove(f, 1);
    app.waypointRemove(f, 0);
    EXPECT_EQ(app.navid.count(), 3);
    EXPECT_EQ(app.navid[2], QStringLiteral("DEST"));
}

TEST_F(RouteModel, RouteChangesOnlyMarkTheRoutingsListAndLetNoEventsRun) {
    const qint64 f = addFlight();
    buildRoute(f, {{"PREV", 0, 5, 0}, {"PPOS", 0.25, 5, 0}, {"TOC", 0.5, 5, 0}, {"DEST", 1, 5, 0}});
    EXPECT_FALSE(app.fRoutingsStale);
    // Switched on only after the route is built, so that the removal is the change that marks the
    // list.
    app.fRoutings = true;
    app.waypointRemove(f, 2);
    EXPECT_TRUE(app.fRoutingsStale);
    EXPECT_EQ(t.platform.pumpCount, 0);
    for (const auto& change : t.platform.viewChanges) EXPECT_NE(change.first, ViewChange::Routings);
}

TEST_F(RouteModel, RemovingTheLastPointLeavesTheNewLastPointWithoutALeg) {
    const qint64 f = addFlight();
    buildRoute(f, {{"PREV", 0, 5, 0}, {"PPOS", 0.25, 5, 0}, {"TOC", 0.5, 5, 0}, {"DEST", 1, 5, 0}});
    app.waypointRemove(f, 3);
    EXPECT_EQ(names(f), QStringList({"PREV", "PPOS", "TOC"}));
    EXPECT_EQ(app.routedist(f, 2), 0);
    EXPECT_EQ(app.routetrk(f, 2), 0);
    // PPOS to TOC is 0.25 degrees, or 15 NM; TOC no longer has a leg to add.
    EXPECT_EQ(app.flightdist[f], 15);
    // Three points are left, so index 3 is just past the end and must be refused.
    EXPECT_THROW(app.waypointRemove(f, 3), CorvaneError);
}

// Take-off is the one phase here that is moving but not yet in flight. Phase names are compared
// without regard to case, as Cruise shows.
TEST(FlightState, MovingAndInFlightByPhase) {
    TestApp t;
    struct Case {
        const char* phase;
        bool moving;
        bool inflight;
    } cases[] = {{"boarding", false, false}, {"take-off", true, false}, {"climb", true, true},
                 {"cruise", true, true},     {"descent", true, true},   {"landed", false, false},
                 {"on gnd", false, false},   {"", false, false},        {"Cruise", true, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.phase);
        t.app.flightphase.clear();
        t.app.flightphase.append(QString::fromUtf8(c.phase));
        EXPECT_EQ(t.app.isMoving(0), c.moving);
        EXPECT_EQ(t.app.isInflight(0), c.inflight);
    }
}

}  // namespace
}  // namespace cvn::testing
