// The hot zone: one predicted position and altitude per second along the
// route, built the same to the last bit with and without the hoisted
// trigonometry.
#include "conflict_fixture.h"
#include "reference_sphere.h"
#include "scenario_run.h"

#include <cstring>
#include <string>
#include <vector>

namespace cvn::testing {
namespace {

bool sameBits(double a, double b) { return std::memcmp(&a, &b, sizeof a) == 0; }

// Builds flight f's hot zone step by step and hoisted: both give the same
// elements to the last bit, marker included.
void expectBothWaysAgree(Corvane& app, qint64 f, const std::string& where) {
    app.fFastConflict = false;
    app.App31CreateHotzone(f);
    std::vector<double> lat, lon;
    std::vector<qint64> alt;
    for (qint64 s = 1; s <= app.hotmax; ++s) {
        lat.push_back(app.hotlat(f, s));
        lon.push_back(app.hotlong(f, s));
        alt.push_back(app.hotalt(f, s));
        if (app.hotlat(f, s) == 99.0) break;
    }
    app.fFastConflict = true;
    app.App31CreateHotzone(f);
    for (std::size_t k = 0; k < lat.size(); ++k) {
        const qint64 s = static_cast<qint64>(k) + 1;
        ASSERT_TRUE(sameBits(lat[k], app.hotlat(f, s))) << where << " flight " << f + 1 << " s " << s;
        if (lat[k] == 99.0) break;
        ASSERT_TRUE(sameBits(lon[k], app.hotlong(f, s))) << where << " flight " << f + 1 << " s " << s;
        ASSERT_EQ(alt[k], app.hotalt(f, s)) << where << " flight " << f + 1 << " s " << s;
    }
}

class HotZone : public ConflictFixture, public ::testing::WithParamInterface<bool> {
protected:
    void SetUp() override {
        ConflictFixture::SetUp();
        app.fFastConflict = GetParam();
    }

    // A cruising flight on its last leg: the route is PREV/origin, PPOS,
    // destination.
    qint64 cruisingOnLastLeg(double destLat, double destLong, qint64 altitude) {
        const qint64 f = cruisingBetween(46.0, 7.0, destLat, destLong);
        app.routealt(f, 1) = altitude;
        return f;
    }
};

TEST_P(HotZone, CruiseOnLastLegEndsWithTheMarker) {
    const qint64 f = cruisingOnLastLeg(46.5, 7.3, 9000);
    ASSERT_EQ(names(f), (QStringList{"AAAA", "PPOS", "BBBB"}));
    app.App31CreateHotzone(f);

    // n: the first second in which the distance flown exceeds the leg.
    const double step = 450.0 / 3600;
    const double leg = app.routedist(f, 1);
    double s = 0;
    qint64 n = 0;
    do {
        s += step;
        ++n;
    } while (!(s > leg));
    ASSERT_LT(n, app.hotmax);

    EXPECT_EQ(app.hotlat(f, 1), app.routelat(f, 1));
    EXPECT_EQ(app.hotlong(f, 1), app.routelong(f, 1));
    for (qint64 t = 1; t <= n; ++t) {
        SCOPED_TRACE(t);
        EXPECT_NE(app.hotlat(f, t), 99.0);
        EXPECT_EQ(app.hotalt(f, t), 9000);
        EXPECT_NEAR(distance(app.routelat(f, 1), app.routelong(f, 1), app.hotlat(f, t), app.hotlong(f, t)),
                    static_cast<double>(t - 1) * step, 1e-6);
    }
    EXPECT_EQ(app.hotlat(f, n + 1), 99.0);
    EXPECT_EQ(app.flightphase[f], QStringLiteral("cruise"));
}

TEST_P(HotZone, LongRouteFillsEverySecondWithoutMarker) {
    const qint64 f = cruisingOnLastLeg(49.0, 12.0, 30000);
    app.App31CreateHotzone(f);
    const double step = 450.0 / 3600;
    for (qint64 t = 2; t <= app.hotmax; ++t) {
        ASSERT_NE(app.hotlat(f, t), 99.0) << t;
        EXPECT_NEAR(distance(app.hotlat(f, t - 1), app.hotlong(f, t - 1), app.hotlat(f, t), app.hotlong(f, t)), step,
                    1e-6);
    }
}

TEST_P(HotZone, FlightNotMovingRepeatsItsPresentPosition) {
    for (const char* phase : {"boarding", "landed"}) {
        SCOPED_TRACE(phase);
        const qint64 f = cruisingOnLastLeg(47.0, 8.0, 4321);
        app.flightphase[f] = QString::fromLatin1(phase);
        app.App31CreateHotzone(f);
        for (qint64 t = 1; t <= app.hotmax; ++t) {
            ASSERT_EQ(app.hotlat(f, t), app.routelat(f, 1));
            ASSERT_EQ(app.hotlong(f, t), app.routelong(f, 1));
            ASSERT_EQ(app.hotalt(f, t), 4321);
        }
        EXPECT_EQ(app.flightphase[f], QString::fromLatin1(phase));
        SetUp();
    }
}

TEST_P(HotZone, ClimbLevelsOffAtTopOfClimbAndTakesTheBaseAltitudeUntilPassingIt) {
    addAerodrome("AAAA", 46.0, 7.0);
    addAerodrome("BBBB", 47.5, 7.0);
    const qint64 f = addFlight("CLB1", "A320", "AAAA", "BBBB", 10000);
    buildRoutes();
    const qint64 toc = app.waypointFind(f, QStringLiteral("TOC"));
    ASSERT_EQ(toc, 2);
    // The level is reached after 150 s, the point passed after about 300 s.
    app.routealt(f, toc) = 5000;
    app.flightphase[f] = QStringLiteral("climb");
    app.App31CreateHotzone(f);

    // The same walk by hand: climbing until the level is passed, then at
    // cruise speed until the point is passed.
    const double leg = app.routedist(f, 1);
    double altitude = 0, s = 0;
    qint64 t = 1;
    while (true) {
        s += 250.0 / 3600;
        altitude += 2000.0 / 60;
        ++t;
        if (altitude > 5000) break;
        ASSERT_EQ(app.hotalt(f, t), truncToInt(altitude)) << t;
    }
    EXPECT_EQ(app.hotalt(f, t), 5000) << "capped at the TOC level";
    // Until the point is passed the cruise rule takes the base point's
    // altitude, the present one.
    qint64 zeros = 0;
    while (true) {
        s += 450.0 / 3600;
        ++t;
        if (s > leg) break;
        ASSERT_EQ(app.hotalt(f, t), 0) << t;
        ++zeros;
    }
    EXPECT_GT(zeros, 10);
    for (qint64 k = t; k <= t + 20; ++k) ASSERT_EQ(app.hotalt(f, k), 5000) << k;
}

TEST_P(HotZone, CrossesTheDateLineWithinRange) {
    addAerodrome("AAAA", 10.0, 179.6);
    addAerodrome("BBBB", 10.5, -179.0);
    const qint64 f = addFlight("DL1", "B777", "AAAA", "BBBB", 8000);
    buildRoutes();
    app.routealt(f, 1) = 8000;
    app.flightphase[f] = QStringLiteral("climb");
    app.App31CreateHotzone(f);
    bool east = false, west = false;
    for (qint64 t = 1; t <= app.hotmax && app.hotlat(f, t) != 99.0; ++t) {
        ASSERT_GE(app.hotlong(f, t), -180.0);
        ASSERT_LE(app.hotlong(f, t), 180.0);
        east = east || app.hotlong(f, t) > 179;
        west = west || app.hotlong(f, t) < -179;
        if (t > 1) {
            EXPECT_LT(distance(app.hotlat(f, t - 1), app.hotlong(f, t - 1), app.hotlat(f, t), app.hotlong(f, t)), 0.2);
        }
    }
    EXPECT_TRUE(east && west);
}

TEST_P(HotZone, OneMinuteLookAheadPredictsSixtySeconds) {
    app.pAhead = 1;
    const qint64 f = cruisingOnLastLeg(49.0, 12.0, 30000);
    EXPECT_EQ(app.hotmax, 60);
    app.hotlat(f, 60) = 0;
    app.App31CreateHotzone(f);
    EXPECT_NE(app.hotlat(f, 60), 0.0);
    EXPECT_NE(app.hotlat(f, 60), 99.0);
}

// A leg that passes some ten metres from a pole, halfway through a second
// of the prediction: that second moves more than 90 degrees of longitude,
// and every predicted position still lies on the leg's great circle, the
// distance flown from the present position.
TEST_P(HotZone, PassesThePoleOnItsGreatCircle) {
    // 48.5 seconds of cruise at 450 kt from the pole.
    const double nearPole = 90 - 48.5 * 450 / 3600 / 60;
    const struct {
        double lat, long1, long2;
    } legs[] = {{nearPole, 0, 179.9}, {nearPole, 30, -150.2}, {-nearPole, -100, 79.95}};
    for (const auto& leg : legs) {
        SCOPED_TRACE(::testing::Message() << leg.lat << "/" << leg.long1 << " to " << leg.long2);
        SetUp();
        const qint64 f = cruisingBetween(leg.lat, leg.long1, leg.lat, leg.long2);
        app.App31CreateHotzone(f);

        const double step = 450.0 / 3600;
        double widest = 0;
        qint64 s = 1;
        for (; s <= app.hotmax && app.hotlat(f, s) != 99.0; ++s) {
            SCOPED_TRACE(s);
            const ReferencePoint p =
                referenceAlong(leg.lat, leg.long1, leg.lat, leg.long2, static_cast<double>(s - 1) * step);
            EXPECT_NEAR(referenceDistance(app.hotlat(f, s), app.hotlong(f, s), p.lat, p.lon), 0, 1e-6);
            if (s > 1) widest = std::max(widest, std::fabs(app.trunc180(app.hotlong(f, s) - app.hotlong(f, s - 1))));
        }
        EXPECT_GT(s, 50) << "the prediction ended early";
        EXPECT_GT(widest, 90);
        EXPECT_TRUE(t.platform.boxes.empty());
        ASSERT_NO_FATAL_FAILURE(expectBothWaysAgree(app, f, "over the pole"));
    }
}

// Legs that set out due west or end due east, where the sine of the course
// towards the next point rounds just past 1 in some seconds: every
// predicted position lies on the leg's great circle, the distance flown
// from the present position. Re-aimed every second, a course this near a
// quarter turn is told from its mirror image only to a thousandth of a
// degree of colatitude, which leaves some metres; a course taken due north
// or south for one second would leave the length of that second's flight.
TEST_P(HotZone, CoursesOfAQuarterTurnStayOnTheGreatCircle) {
    const struct {
        const char* what;
        double lat, long1, destLat, long2;
    } legs[] = {
        {"west along the equator", 0, 7, 0, -3},
        {"east along the equator", 0, -3, 0, 7},
        {"west from the vertex", 2.0003044069547826, 3.0005485068620721, 2.0001457003807985, 2.2779470700770368},
        {"east to the vertex", 2.0001457003807985, 2.2779470700770368, 2.0003044069547826, 3.0005485068620721},
        {"west, further north", 19.867496, 0.5, 19.839, -2.68},
    };
    const double step = 450.0 / 3600;  // an A320 cruising, NM a second
    for (const auto& leg : legs) {
        SCOPED_TRACE(leg.what);
        SetUp();
        const qint64 f = cruisingBetween(leg.lat, leg.long1, leg.destLat, leg.long2);
        app.App31CreateHotzone(f);
        qint64 s = 1;
        for (; s <= app.hotmax && app.hotlat(f, s) != 99.0; ++s) {
            SCOPED_TRACE(s);
            const ReferencePoint p =
                referenceAlong(leg.lat, leg.long1, leg.destLat, leg.long2, static_cast<double>(s - 1) * step);
            ASSERT_NEAR(referenceDistance(app.hotlat(f, s), app.hotlong(f, s), p.lat, p.lon), 0, step / 4);
        }
        EXPECT_GT(s, 300) << "the prediction ended early";
        EXPECT_TRUE(t.platform.boxes.empty());
    }
}

INSTANTIATE_TEST_SUITE_P(BothWays, HotZone, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "Hoisted" : "StepByStep"; });

// Every moving flight of busy scenarios at several moments: both ways give
// the same hot zone to the last bit, marker included.
TEST(HotZoneBothWays, SameToTheLastBit) {
    const struct {
        const char* scenario;
        std::uint64_t seed;
    } cases[] = {{"Formation", 1}, {"Box", 1}, {"Random", 6}, {"Random", 741}};
    for (const auto& c : cases) {
        TestApp t(c.seed);
        Corvane& app = t.app;
        app.PrefsDefaults();
        startScenario(app, QString::fromLatin1(c.scenario));
        qint64 compared = 0;
        for (qint64 cycle = 1; app.fRun && cycle <= 200; ++cycle) {
            app.App20MainLoop();
            if (cycle % 7 != 0) continue;
            for (qint64 f = 0; f <= app.flightname.ubound(); ++f) {
                if (!app.isMoving(f)) continue;
                ASSERT_NO_FATAL_FAILURE(expectBothWaysAgree(app, f, c.scenario));
                ++compared;
            }
        }
        EXPECT_GT(compared, 20) << c.scenario;
    }
}

// Legs where the choice between the course angle and its supplement is
// awkward: destinations whose colatitude lies on a half of a thousandth of a
// degree (the acute course then ends on the rounding boundary every second),
// courses near a right angle, the poles, the date line, a leg shorter than
// the hot zone.
using HotZoneLegs = ConflictFixture;

TEST_F(HotZoneLegs, SameToTheLastBitOnAwkwardLegs) {
    const struct {
        const char* what;
        double lat, lon, destLat, destLong;
    } legs[] = {
        {"north-east to a half", 46.0, 7.0, 47.0005, 12.0},
        {"east along a half", 47.0005, 7.0, 47.0005, 15.0},
        {"west along a half", 47.0005, 15.0, 47.0005, 7.0},
        {"east just north of a half", 47.0006, 7.0, 47.0005, 9.0},
        {"east along a southern half", -33.8665, 151.0, -33.8665, 160.0},
        {"across the date line to a half", 10.0, 179.6, 10.0005, -179.0},
        {"over the pole", 89.5, 0.0, 89.9995, 120.0},
        {"along the equator's half", 0.0005, 10.0, 0.0005, 14.0},
        {"short leg to a half", 46.0, 7.0, 46.0005, 7.3},
    };
    for (const auto& leg : legs) {
        SCOPED_TRACE(leg.what);
        const qint64 f = cruisingBetween(leg.lat, leg.lon, leg.destLat, leg.destLong);
        app.routealt(f, 1) = 10000;
        ASSERT_NO_FATAL_FAILURE(expectBothWaysAgree(app, f, leg.what));
        SetUp();
    }
}

}  // namespace
}  // namespace cvn::testing
