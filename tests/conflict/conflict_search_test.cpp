// The pair search on hand-written hot zones, both ways of computing it.
#include "conflict_fixture.h"

#include <vector>

namespace cvn::testing {
namespace {

struct Sample {
    double lat, lon;
    qint64 alt;
};

// Each case runs with fFastConflict off and on and must give the same answers. The two flights
// exist so that the search has valid entries; the tests overwrite their hot zones.
class Search : public ConflictFixture, public ::testing::WithParamInterface<bool> {
protected:
    qint64 a = 0, b = 0;

    void SetUp() override {
        ConflictFixture::SetUp();
        app.fFastConflict = GetParam();
        addAerodrome("AAAA", 0.0, 0.0);
        addAerodrome("BBBB", 3.0, 3.0);
        a = addFlight("ONE", "A320", "AAAA", "BBBB", 10000);
        b = addFlight("TWO", "A320", "BBBB", "AAAA", 10000);
        buildRoutes();
    }

    // Writes the first seconds of flight f's hot zone; the last sample is
    // repeated to the end, or the prediction ends after it.
    void setZone(qint64 f, const std::vector<Sample>& samples, bool endsAfter = false) {
        // Seconds count from 1 and samples from 0. Two samples fill second 1 with the first and
        // all later seconds with the second. With endsAfter and five samples, second 6 gets the
        // end mark, latitude 99, and writing stops there.
        for (qint64 t = 1; t <= app.hotmax; ++t) {
            const std::size_t k = std::min(static_cast<std::size_t>(t - 1), samples.size() - 1);
            if (endsAfter && static_cast<std::size_t>(t - 1) == samples.size()) {
                app.hotlat(f, t) = 99.0;
                break;
            }
            app.hotlat(f, t) = samples[k].lat;
            app.hotlong(f, t) = samples[k].lon;
            app.hotalt(f, t) = samples[k].alt;
        }
        // Waypoint 1 is PPOS; it is moved to the first sample so that the present position agrees
        // with second 1 of the zone.
        app.routelat(f, 1) = samples[0].lat;
        app.routelong(f, 1) = samples[0].lon;
        // Comes after all the writes, since it reports the zone as complete.
        app.hotzoneWritten(f);
    }

    // Four different marker values, so that a search which finds nothing can be shown to have left
    // each field alone.
    void keepHotspot() {
        app.hotspotlat = -1;
        app.hotspotlong = -2;
        app.hotspotdist = -3;
        app.hotspotalt = -4;
    }

    void expectHotspotKept() {
        EXPECT_EQ(app.hotspotlat, -1);
        EXPECT_EQ(app.hotspotlong, -2);
        EXPECT_EQ(app.hotspotdist, -3);
        EXPECT_EQ(app.hotspotalt, -4);
    }
};

TEST_P(Search, PreFilterOnCruiseReachOfBothFlights) {
    // Cruise 450 kt for 10 minutes each: 150 NM; exactly that is searched.
    setZone(a, {{0.0, 0.0, 9000}, {0.5, 0.0, 9000}});
    // 2.5 degrees of latitude are 150 NM, the sum of 75 NM per flight. Both flights stand at
    // latitude 0.5 in second 2, which is where the conflict arises.
    setZone(b, {{2.5, 0.0, 9000}, {0.5, 0.0, 9000}});
    app.App40SearchConflict(a, b);
    EXPECT_TRUE(app.fConflict);
    EXPECT_EQ(app.hotspotlat, 0.5);

    keepHotspot();
    // The positions still coincide in second 2, so a negative answer shows that the starting
    // distance alone ruled the pair out.
    setZone(b, {{2.5000001, 0.0, 9000}, {0.5, 0.0, 9000}});
    app.App40SearchConflict(a, b);
    EXPECT_FALSE(app.fConflict);
    expectHotspotKept();
}

TEST_P(Search, MinimaAreStrict) {
    app.pAside = 15;  // 0.25 degrees of latitude: a distance that is exact
    struct Case {
        const char* what;
        double latB;
        qint64 altB;
        bool conflict;
    } cases[] = {
        {"horizontal exactly at the minimum", 0.25, 10000, false},
        {"just inside", 0.2499, 10000, true},
        {"vertical exactly 1000 ft", 0.1, 11000, false},
        {"vertical 999 ft", 0.1, 10999, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // One sample fills the whole zone, so the separation is the same at each second. Latitude
        // 0.2499 is 14.994 NM away, just under the 15 NM minimum.
        setZone(a, {{0.0, 0.0, 10000}});
        setZone(b, {{c.latB, 0.0, c.altB}});
        app.App40SearchConflict(a, b);
        EXPECT_EQ(app.fConflict, c.conflict);
    }
}

TEST_P(Search, FirstConflictingSecondGivesTheHotspot) {
    setZone(a, {{0.0, 0.0, 35000}, {0.0, 0.1, 35000}, {0.0, 0.2, 35000}});
    // The gaps are 24, 12 and 0.6 NM, with 499 ft between the levels throughout. Second 3 is the
    // first inside the minimum: its midpoint is longitude 0.205, and the mean altitude of 34750.5
    // comes out as 34750.
    setZone(b, {{0.0, 0.4, 34501}, {0.0, 0.3, 34501}, {0.0, 0.21, 34501}});
    app.App40SearchConflict(a, b);
    ASSERT_TRUE(app.fConflict);
    EXPECT_DOUBLE_EQ(app.hotspotlong, 0.205);  // second 2, 12 NM apart, is clear
    EXPECT_EQ(app.hotspotlat, 0.0);
    EXPECT_NEAR(app.hotspotdist, 0.6, 1e-9);
    EXPECT_EQ(app.hotspotalt, 34750);

    // Swapping the flights gives the same answer.
    const double lat = app.hotspotlat, dist = app.hotspotdist;
    const qint64 alt = app.hotspotalt;
    // Without this reset the second search could pass on values left by the first.
    keepHotspot();
    app.App40SearchConflict(b, a);
    EXPECT_TRUE(app.fConflict);
    EXPECT_EQ(app.hotspotlat, lat);
    EXPECT_EQ(app.hotspotdist, dist);
    EXPECT_EQ(app.hotspotalt, alt);
}

TEST_P(Search, ConflictAtThePresentSecond) {
    setZone(a, {{46.0, 7.0, 20000}});
    // The flights are 500 ft and less than 1 NM apart from second 1, so the search has to include
    // its very first second.
    setZone(b, {{46.01, 7.01, 20500}});
    app.App40SearchConflict(a, b);
    ASSERT_TRUE(app.fConflict);
    EXPECT_DOUBLE_EQ(app.hotspotlat, 46.005);
    EXPECT_DOUBLE_EQ(app.hotspotlong, 7.005);
    EXPECT_EQ(app.hotspotalt, 20250);
}

TEST_P(Search, EndOfOnePredictionEndsTheSearch) {
    // Flight a's prediction ends after 5 seconds; b flies through a's last
    // position later.
    setZone(a, {{0.0, 0.0, 9000}, {0.0, 0.01, 9000}, {0.0, 0.02, 9000}, {0.0, 0.03, 9000}, {0.0, 0.04, 9000}},
            true);
    std::vector<Sample> path;
    // In second 5 flight b is at longitude 0.8, far from a at 0.04. By second 20 it reaches 0.05,
    // 0.6 NM from a's last position, which would be a conflict if a's prediction had not ended.
    for (int t = 0; t < 20; ++t) path.push_back({0.0, 1.0 - 0.05 * t, 9000});
    setZone(b, path);
    keepHotspot();
    app.App40SearchConflict(a, b);
    EXPECT_FALSE(app.fConflict);
    expectHotspotKept();
}

TEST_P(Search, HotspotLongitudeTakesTheShorterArc) {
    struct Case {
        // Across the date line the gap is 0.02 degrees, whereas a plain mean of the two longitudes
        // would give 0, the far side of the globe. The sign of the result follows flight a.
        double lonA, lonB, expected;
    } cases[] = {{179.99, -179.99, 180.0}, {-179.99, 179.99, -180.0}, {10.0, 11.0, 10.5}};
    // The last case has the flights 1 degree apart on the equator, 60 NM, so the minimum must be
    // larger than that.
    app.pAside = 61;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.lonA);
        setZone(a, {{0.0, c.lonA, 9000}});
        setZone(b, {{0.0, c.lonB, 9000}});
        app.App40SearchConflict(a, b);
        ASSERT_TRUE(app.fConflict);
        // 180 and -180 are the same meridian, so size and sign are checked separately.
        EXPECT_NEAR(std::fabs(app.hotspotlong), std::fabs(c.expected), 1e-9);
        EXPECT_EQ(app.hotspotlong > 0, c.expected > 0);
    }
}

INSTANTIATE_TEST_SUITE_P(BothWays, Search, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "Hoisted" : "StepByStep"; });

class Diagnostics : public ConflictFixture {};

TEST_F(Diagnostics, HotspotAndLevelTexts) {
    addAerodrome("AAAA", 46.0, 7.0, 1000);
    addAerodrome("BBBB", 47.0, 8.0, 2000);
    addFlight("ONE", "A320", "AAAA", "BBBB", 9000);
    addFlight("TWO", "A320", "BBBB", "AAAA", 9000);
    addFlight("THREE", "F100", "AAAA", "BBBB", 7000);
    buildRoutes();  // about 73 NM: the cruise levels are lowered to 7000 ft
    app.sol = 3;
    app.hotspotlat = 46.5;
    app.hotspotlong = 7.25;
    app.hotspotalt = 9000;
    // The index counts from 0 but the text from 1, so 1 appears as flight 2.
    app.testhotspot(1);
    app.testlevel(0);
    const auto texts = t.platform.boxTexts();
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_EQ(texts[0], QStringLiteral("Conflict flight 2 (sol 3), hotspot 46.5/7.25 at 9000"));
    // The heading names the chosen flight, but the lines below list all three: origin altitude,
    // cruise level twice, destination altitude. Flight 2 flies the other way and so starts at
    // 2000.
    const QString expected = QStringLiteral("Conflict flight 1 (sol 3), hotspot 46.5/7.25 at 9000\r\n\r\nONE:") +
                             QStringLiteral("\r1: 1000 7000 7000 2000\r\n") +
                             QStringLiteral("\r2: 2000 7000 7000 1000\r\n") +
                             QStringLiteral("\r3: 1000 7000 7000 2000\r\n");
    EXPECT_EQ(texts[1], expected);
}

}  // namespace
}  // namespace cvn::testing
