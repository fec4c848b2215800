// Routes whose points lie far apart in longitude, up to nearly half the
// globe and over the poles: a point placed along a leg lies on the great
// circle at the distance asked, and a whole flight climbs, cruises and
// descends along its great circle without leaving its altitudes.
#include "reference_sphere.h"
#include "route_fixture.h"
#include "run_fixture.h"

#include <algorithm>
#include <cmath>

namespace cvn::testing {
namespace {

// Agreement with the reference sphere, NM.
constexpr double kNm = 1e-6;

double eastOf(double longitude, double span) {
    const double east = longitude + span;
    return east > 180 ? east - 360 : east;
}

class LongLegs : public RouteFixture {
protected:
    void clearRoute(qint64 f) {
        app.forEachRouteGrid([&](auto& grid) {
            for (qint64 k = 0; k <= app.routemax; ++k) grid(f, k) = {};
        });
        app.routectr[f] = 0;
    }
};

TEST_F(LongLegs, APointInsertedByDistanceLiesOnTheGreatCircleAtThatDistance) {
    const double latitudes[] = {0, 30, -30, 70, -70, 89};
    const double spans[] = {10, 60, 89.9, 90, 90.1, 95, 120, 150, 179.99};
    // From 150°E the longer legs cross the 180° meridian.
    const double starts[] = {0, 150};
    const double fractions[] = {0.2, 0.45, 0.8, 0.98};
    const qint64 f = addFlight();
    for (double lat : latitudes) {
        for (double span : spans) {
            for (double west : starts) {
                const double east = eastOf(west, span);
                for (double fraction : fractions) {
                    SCOPED_TRACE(::testing::Message() << lat << "N " << west << "E to " << east << "E, at "
                                                      << fraction << " of the leg");
                    clearRoute(f);
                    buildRoute(f, {{"PREV", lat, west, 0}, {"PPOS", lat, west, 0}, {"DEST", lat, east, 0}});
                    const double leg = app.routedist(f, 1);
                    ASSERT_NEAR(leg, referenceDistance(lat, west, lat, east), kNm);
                    const double d = leg * fraction;
                    ASSERT_EQ(app.waypointInsertDist(f, QStringLiteral("MID"), 1, d, 5000), 2);
                    const ReferencePoint expected = referenceAlong(lat, west, lat, east, d);
                    EXPECT_NEAR(referenceDistance(app.routelat(f, 2), app.routelong(f, 2), expected.lat, expected.lon),
                                0, kNm);
                    // The point lies on the leg: the way on to the destination
                    // is the rest of it.
                    EXPECT_NEAR(app.routedist(f, 2), leg - d, kNm);
                    EXPECT_NEAR(app.flightdist[f], leg, kNm);
                }
            }
        }
    }
    EXPECT_TRUE(t.platform.boxes.empty());
}

struct LongRoute {
    const char* what;
    double lat1, long1, lat2, long2;
    qint64 elevation1, elevation2;
};

// One A320 at 10000 ft between two aerodromes, started as the program starts
// a scenario whose tables were edited, then flown to its landing.
class LongHaulFlight {
public:
    explicit LongHaulFlight(const LongRoute& route) : route_(route) {
        app.resetAircraft();
        app.fillAircraft();
        app.resetScenario();
        app.appendAerodrome({QStringLiteral("ORIG"), route.lat1, route.long1, route.elevation1});
        app.appendAerodrome({QStringLiteral("DEST"), route.lat2, route.long2, route.elevation2});
        app.appendFlight({QStringLiteral("LH1"), QStringLiteral("ORIG"), QStringLiteral("DEST"), 0, 10000,
                          QStringLiteral("A320")});
        app.fCellChange = true;
        app.App10Start();
    }

    // The profile markers lie on the great circle, the climb distance after
    // the origin and the descent distance before the destination.
    void expectMarkersOnTheGreatCircle() {
        ASSERT_EQ(app.routectr[0], 5);
        ASSERT_EQ(app.routename(0, 2), QStringLiteral("TOC"));
        ASSERT_EQ(app.routename(0, 3), QStringLiteral("TOD"));
        const double total = referenceDistance(route_.lat1, route_.long1, route_.lat2, route_.long2);
        EXPECT_NEAR(app.flightdist[0], total, kNm);
        const double climb = static_cast<double>(10000 - route_.elevation1) / static_cast<double>(app.flightroc[0]) *
                             static_cast<double>(app.flightclbspd[0]) / 60;
        const double descent = static_cast<double>(10000 - route_.elevation2) /
                               static_cast<double>(app.flightrod[0]) * static_cast<double>(app.flightdescspd[0]) / 60;
        const struct {
            qint64 k;
            double fromOrigin;
        } markers[] = {{2, climb}, {3, total - descent}};
        for (const auto& m : markers) {
            SCOPED_TRACE(app.routename(0, m.k).toStdString());
            const ReferencePoint p = referenceAlong(route_.lat1, route_.long1, route_.lat2, route_.long2, m.fromOrigin);
            EXPECT_NEAR(referenceDistance(app.routelat(0, m.k), app.routelong(0, m.k), p.lat, p.lon), 0, kNm);
        }
    }

    // Flies to the landing; every point of the route stays between the
    // lowest aerodrome and the cruise altitude and on the great circle, and
    // the distance still to go only shrinks, as the great circle's own from
    // the present position.
    void flyToLanding() {
        const qint64 lowest = std::min(route_.elevation1, route_.elevation2);
        run.pressRun();
        app.simspeed = 180;  // three minutes a cycle
        double toGo = app.flightdist[0];
        for (qint64 tick = 0; app.fRun; ++tick) {
            ASSERT_LT(tick, 5000) << "no landing";
            app.TimerSim_Action();
            for (qint64 k = 1; k < app.routectr[0]; ++k) {
                SCOPED_TRACE(::testing::Message() << app.routename(0, k).toStdString() << " at tick " << tick);
                ASSERT_GE(app.routealt(0, k), lowest);
                ASSERT_LE(app.routealt(0, k), 10000);
                const double off = referenceCrossTrack(route_.lat1, route_.long1, route_.lat2, route_.long2,
                                                       app.routelat(0, k), app.routelong(0, k));
                // Passing within a few tenths of a mile of a pole leaves some
                // metres: the courses there are told apart to a thousandth of
                // a degree of colatitude.
                ASSERT_NEAR(off, 0, 0.01);
            }
            if (app.routectr[0] < 3) continue;
            ASSERT_LE(app.flightdist[0], toGo) << "at tick " << tick;
            toGo = app.flightdist[0];
            ASSERT_NEAR(toGo, referenceDistance(app.routelat(0, 1), app.routelong(0, 1), route_.lat2, route_.long2),
                        0.01)
                << "at tick " << tick;
        }
        EXPECT_EQ(app.ctrdone, 1);
        EXPECT_EQ(app.flightphase[0], QStringLiteral("landed"));
        EXPECT_TRUE(t().platform.boxes.empty());
    }

    ScenarioRun run{"Box"};
    Corvane& app = run.app;

private:
    TestApp& t() { return run.t; }
    LongRoute route_;
};

TEST(LongHaulFlights, FlyTheirGreatCircleAndStayWithinTheirAltitudes) {
    std::vector<LongRoute> routes = {
        {"equator, 95 degrees", 0, 0, 0, 95, 0, 0},
        {"70N, 100 degrees", 70, 0, 70, 100, 0, 0},
        {"Helsinki to Vancouver", 60.3172, 24.9633, 49.1939, -123.1844, 179, 14},
        {"Vancouver to Helsinki", 49.1939, -123.1844, 60.3172, 24.9633, 14, 179},
    };
    for (double lat : {0.0, 30.0, -30.0, 70.0, -70.0}) {
        for (double span : {60.0, 95.0, 135.0, 170.0, 179.99}) {
            routes.push_back({"table", lat, 20, lat, eastOf(20, span), 500, 0});
        }
    }
    for (const LongRoute& route : routes) {
        SCOPED_TRACE(::testing::Message() << route.what << ": " << route.lat1 << "/" << route.long1 << " to "
                                          << route.lat2 << "/" << route.long2);
        LongHaulFlight flight(route);
        ASSERT_NO_FATAL_FAILURE(flight.expectMarkersOnTheGreatCircle());
        EXPECT_NO_FATAL_FAILURE(flight.flyToLanding());
    }
}

// Along the equator, westward as eastward: a course whose sine rounds a
// little above 1 is due east or west, never due south.
TEST(LongHaulFlights, EquatorRoutesBothWaysStayOnTheEquator) {
    std::vector<LongRoute> routes = {
        {"7E to 27W", 0, 7, 0, -27, 0, 0},
        {"10E to 90W", 0, 10, 0, -90, 0, 0},
    };
    for (double span : {34.0, 40.0, 60.0, 90.0, 100.0, 135.0, 160.0}) {
        routes.push_back({"westward", 0, 20, 0, eastOf(20, -span), 500, 0});
        routes.push_back({"eastward", 0, 20, 0, eastOf(20, span), 500, 0});
    }
    for (const LongRoute& route : routes) {
        SCOPED_TRACE(::testing::Message() << route.what << ": " << route.long1 << " to " << route.long2);
        LongHaulFlight flight(route);
        ASSERT_NO_FATAL_FAILURE(flight.expectMarkersOnTheGreatCircle());
        EXPECT_NO_FATAL_FAILURE(flight.flyToLanding());
    }
}

// 95 degrees along the equator: the top of descent lies 13.9 NM before the
// destination, at 94°46'E, not mirrored to 85°56'E.
TEST(LongHaulFlights, TheEquatorRoutesTopOfDescentLiesBeforeItsDestination) {
    LongHaulFlight flight({"equator", 0, 0, 0, 95, 0, 0});
    EXPECT_EQ(flight.app.convertLongNumText(flight.app.routelong(0, 3)).left(7), QStringLiteral("094\u00b046'"));
    EXPECT_EQ(flight.app.routelat(0, 3), 0);
}

}  // namespace
}  // namespace cvn::testing
