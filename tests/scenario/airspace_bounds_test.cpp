/*
 * Checks the latitude and longitude box that App13InitAirspace derives from the aerodrome columns,
 * together with the six axis labels it writes. A test fills those columns directly or through a
 * scenario, runs the airspace set-up and passes the application to expectValidBox, which holds the
 * rules that apply to whatever set of aerodromes went in; exact edges or containment checks come
 * on top. The box has two forms: normally airwest is less than aireast, but across the date line
 * aireast holds the positive western side and airwest the negative eastern side. The longitude
 * helpers therefore ask spansDateLine first instead of comparing the edges directly.
 */
#include "scenario_test_support.h"

#include <QRegularExpression>

#include <algorithm>
#include <cmath>
#include <vector>

using namespace cvn;
using cvn::testing::TestApp;

namespace {

struct Point {
    double latitude;
    double longitude;
};

// The minutes take the sign of the degrees, so dm(-178, 54) is -178.9 and not -177.1. Zero degrees
// counts as positive, so a value between -1 and 0 has to be written another way.
double dm(double degrees, double minutes) { return degrees < 0 ? degrees - minutes / 60 : degrees + minutes / 60; }

// Clearing every aerodrome column first lets one application be used for many sets in a row;
// without it the points of an earlier round would widen the next box.
void setAerodromes(Corvane& app, const std::vector<Point>& points) {
    app.forEachAdColumn([](auto& column) { column.clear(); });
    for (std::size_t i = 0; i < points.size(); ++i) {
        app.appendAerodrome({QStringLiteral("A%1").arg(i), points[i].latitude, points[i].longitude, 0});
    }
}

// Six steps make a degree, so multiplying by 6 turns a valid edge into a whole number: 5 40 gives
// 34. The tolerance is there because sixths have no exact binary form.
bool onTenMinuteStep(double x) { return std::fabs(x * 6 - std::round(x * 6)) < 1e-6; }

// A box is kept narrower than 180 degrees, so its edges can lie further apart than that only when
// it crosses the date line: 178 30 and -178 40 differ by about 357, while 8 50 and 5 40 differ by
// about 3.
bool spansDateLine(const Corvane& app) { return std::fabs(app.aireast - app.airwest) > 180; }

// Longitude extent of the box in degrees, in either form.
double boxWidth(const Corvane& app) {
    // Across the date line the width is the part up to 180 plus the part after -180. For the edges
    // 178 30 and -178 40 that is 1.5 + 1.333, or 2 degrees 50 minutes.
    return spansDateLine(app) ? (180 - app.aireast) + (180 + app.airwest) : app.aireast - app.airwest;
}

bool longitudeInside(const Corvane& app, double longitude) {
    // The crossing box consists of two pieces of the number line, so being in one of them is
    // enough: with edges 178.5 and -178.667, both 179 and -178.9 are inside although they differ
    // in sign.
    if (spansDateLine(app)) return longitude >= app.aireast || longitude <= app.airwest;
    return longitude >= app.airwest && longitude <= app.aireast;
}

// Degrees of an axis label such as "46N50" or "178W40".
double labelDegrees(const QString& label) {
    // The letter is searched for because it follows two digits in a latitude and three in a
    // longitude. It also carries the sign, so "178W40" becomes 178 + 40/60 and is then negated.
    const qsizetype letter = label.indexOf(QRegularExpression(QStringLiteral("[NSEW]")));
    const double value = label.left(letter).toDouble() + label.mid(letter + 1).toDouble() / 60;
    return label[letter] == u'S' || label[letter] == u'W' ? -value : value;
}

// The label shows the value to the minute, cut below.
void expectLabel(const QString& label, double value) {
    // Cutting off seconds can lose almost a full minute, also when a value that should be a whole
    // minute is stored as a double just below it.
    EXPECT_NEAR(labelDegrees(label), value, 1.0 / 60 + 1e-9) << label.toStdString();
}

// What every reader of the bounds relies on, and labels that agree with it.
void expectValidBox(const Corvane& app) {
    EXPECT_TRUE(std::isfinite(app.airnorth) && std::isfinite(app.airsouth));
    EXPECT_TRUE(std::isfinite(app.aireast) && std::isfinite(app.airwest));
    EXPECT_LE(app.airnorth, 90.0);
    EXPECT_GE(app.airsouth, -90.0);
    EXPECT_LT(app.airsouth, app.airnorth);
    EXPECT_LE(std::fabs(app.aireast), 180.0);
    EXPECT_LE(std::fabs(app.airwest), 180.0);
    // Edges on the ten-minute grid are part of the contract, including edges that were limited at
    // a pole or at 180 degrees.
    for (double edge : {app.airnorth, app.airsouth, app.aireast, app.airwest}) EXPECT_TRUE(onTenMinuteStep(edge)) << edge;
    if (spansDateLine(app)) {
        EXPECT_GT(app.aireast, 0.0);
        EXPECT_LT(app.airwest, 0.0);
    } else {
        EXPECT_LT(app.airwest, app.aireast);
    }
    EXPECT_GT(boxWidth(app), 0.0);
    // This upper limit is what makes the test in spansDateLine unambiguous; a wider box could be
    // taken for the other form.
    EXPECT_LT(boxWidth(app), 180.0);
    expectLabel(app.mainWin.labelYNWText, app.airnorth);
    expectLabel(app.mainWin.labelYSWText, app.airsouth);
    expectLabel(app.mainWin.labelYWWText, (app.airnorth + app.airsouth) / 2);
    // The labels run from west to east on the map, so for a crossing box the left one shows
    // aireast and the right one airwest.
    const double westSide = spansDateLine(app) ? app.aireast : app.airwest;
    const double eastSide = spansDateLine(app) ? app.airwest : app.aireast;
    double middle = westSide + boxWidth(app) / 2;
    // The middle is counted eastwards from the west side and may pass 180, where it has to
    // continue from -180. For 178.5 and a width of 2.833 it is 179.917, which stays below and
    // reads 179E55.
    if (middle > 180) middle -= 360;
    expectLabel(app.mainWin.labelXSWText, westSide);
    expectLabel(app.mainWin.labelXSEText, eastSide);
    // On the date line itself either sign names the same meridian.
    if (std::fabs(std::fabs(middle) - 180) > 1e-9) expectLabel(app.mainWin.labelXSSText, middle);
}

// Smallest arc of longitude holding every point: the circle less its largest gap.
double coveringArc(std::vector<double> longitudes) {
    // The list is taken by value, so sorting leaves the caller's order alone. It must not be
    // empty, since both ends are read. The first gap is the one over the date line: for 179 and
    // -179 it is 2, the other is 358, and the arc comes out as 2. A single point gives an arc of
    // 0.
    std::sort(longitudes.begin(), longitudes.end());
    double gap = 360 - (longitudes.back() - longitudes.front());
    for (std::size_t i = 1; i < longitudes.size(); ++i) gap = std::max(gap, longitudes[i] - longitudes[i - 1]);
    return 360 - gap;
}

}  // namespace

TEST(AirspaceBounds, WorkedCases) {
    struct Case {
        const char* what;
        std::vector<Point> aerodromes;
        double north, south, east, west;
        const char* labels[6];  // YNW, YWW, YSW, XSW, XSS, XSE
    };
    // The east and west columns follow the fields, not the map: the date-line pair has 178 30 as
    // east and -178 40 as west. Its middle latitude is (50 - 60) / 2 = -5 minutes, hence the label
    // 00S05.
    const Case cases[] = {
        {"one aerodrome", {{46, 7}}, dm(46, 40), dm(45, 10), dm(7, 50), 6,
         {"46N40", "45N55", "45N10", "006E00", "006E55", "007E50"}},
        {"the date-line pair", {{0, 179}, {0, dm(-178, 54)}}, dm(0, 50), -1, dm(178, 30), dm(-178, 40),
         {"00N50", "00S05", "01S00", "178E30", "179E55", "178W40"}},
        {"a southern pair", {{-33, 151}, {dm(-34, 30), 150}}, dm(-32, 50), dm(-34, 50), dm(151, 20), 149.5,
         {"32S50", "33S50", "34S50", "149E30", "150E25", "151E20"}},
        {"a pair closer than 0.8 degree", {{46, 7}, {dm(46, 18), dm(7, 18)}}, 46.5, dm(45, 40), 7.5, 6.5,
         {"46N30", "46N05", "45N40", "006E30", "007E00", "007E30"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TestApp t;
        setAerodromes(t.app, c.aerodromes);
        t.app.App13InitAirspace();
        EXPECT_NEAR(t.app.airnorth, c.north, 1e-9);
        EXPECT_NEAR(t.app.airsouth, c.south, 1e-9);
        EXPECT_NEAR(t.app.aireast, c.east, 1e-9);
        EXPECT_NEAR(t.app.airwest, c.west, 1e-9);
        EXPECT_EQ(t.app.mainWin.labelYNWText, QString::fromLatin1(c.labels[0]));
        EXPECT_EQ(t.app.mainWin.labelYWWText, QString::fromLatin1(c.labels[1]));
        EXPECT_EQ(t.app.mainWin.labelYSWText, QString::fromLatin1(c.labels[2]));
        EXPECT_EQ(t.app.mainWin.labelXSWText, QString::fromLatin1(c.labels[3]));
        EXPECT_EQ(t.app.mainWin.labelXSSText, QString::fromLatin1(c.labels[4]));
        EXPECT_EQ(t.app.mainWin.labelXSEText, QString::fromLatin1(c.labels[5]));
        expectValidBox(t.app);
        for (const Point& p : c.aerodromes) EXPECT_TRUE(longitudeInside(t.app, p.longitude));
    }
}

TEST(AirspaceBounds, Switzerland) {
    TestApp t;
    // The aircraft types come first because the scenario's flights copy their performance figures
    // from that table.
    t.app.fillAircraft();
    t.app.Scenario1Switzerland();
    t.app.App13InitAirspace();
    EXPECT_NEAR(t.app.airnorth, dm(47, 50), 1e-9);
    EXPECT_NEAR(t.app.airsouth, dm(45, 50), 1e-9);
    EXPECT_NEAR(t.app.aireast, dm(8, 50), 1e-9);
    EXPECT_NEAR(t.app.airwest, dm(5, 40), 1e-9);
    const QStringList labels = {t.app.mainWin.labelYNWText, t.app.mainWin.labelYWWText, t.app.mainWin.labelYSWText,
                                t.app.mainWin.labelXSWText, t.app.mainWin.labelXSSText, t.app.mainWin.labelXSEText};
    EXPECT_EQ(labels, (QStringList{"47N50", "46N50", "45N50", "005E40", "007E15", "008E50"}));
    EXPECT_EQ(t.platform.viewChanges.back().first, ViewChange::Restart);
}

TEST(AirspaceBounds, EveryBuiltInScenarioGetsABoxAroundItsAerodromes) {
    const char* names[] = {"Switzerland", "Fan", "Crossing", "Box", "Opposite", "Star", "Formation", "Test", "Random"};
    // One application goes through all the scenarios in turn, so the set-up is also exercised on
    // tables and bounds left by the previous one.
    TestApp t;
    t.app.fAdmin = true;
    for (const char* name : names) {
        SCOPED_TRACE(name);
        t.app.pScenario = QString::fromLatin1(name);
        t.app.App12Window();
        t.app.App13InitScenario();
        t.app.App13InitAirspace();
        expectValidBox(t.app);
        for (qint64 k = 0; k <= t.app.adname.ubound(); ++k) {
            // Here an aerodrome may not even touch the north or south edge. The degenerate cases
            // further down allow equality, because an aerodrome on a pole cannot have a margin
            // beyond 90 degrees.
            EXPECT_GT(t.app.adlat[k], t.app.airsouth);
            EXPECT_LT(t.app.adlat[k], t.app.airnorth);
            EXPECT_TRUE(longitudeInside(t.app, t.app.adlong[k])) << t.app.adname[k].toStdString();
        }
    }
}

TEST(AirspaceBounds, DegenerateScenariosStillGetAValidBox) {
    struct Case {
        const char* what;
        std::vector<Point> aerodromes;
        bool allInside;  // whether a box narrower than 180 degrees can hold them all
    };
    const Case cases[] = {
        {"no aerodromes", {}, true},
        {"on the north pole", {{90, 0}}, true},
        {"next to the north pole", {{89.9, 10}, {89.5, 20}}, true},
        {"on the south pole", {{-90, 45}}, true},
        {"a tiny spread next to the south pole", {{-90, 0}, {-89.99, 0.5}}, true},
        {"one meridian just east of the date line", {{10, 179.8}, {12, 179.8}}, true},
        {"one meridian just west of the date line", {{10, -179.8}}, true},
        {"on the date line itself", {{0, 180}}, true},
        {"on both ends of the date line", {{0, 180}, {1, -180}}, true},
        {"half the globe", {{0, -90}, {0, 90}}, false},
        {"a spread of 150 degrees", {{10, -75}, {20, 75}}, false},
        {"around the globe across the date line", {{0, 10}, {0, -10}, {0, 170}, {0, -170}}, false},
        {"around the globe with a meridian at 0", {{0, 0}, {0, 90}, {0, 180}, {0, -90}}, false},
        {"a date-line spread with an aerodrome on 0", {{0, 0}, {5, 179}, {-5, -179}}, false},
        {"pole to pole", {{90, 0}, {-90, 0}}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TestApp t;
        setAerodromes(t.app, c.aerodromes);
        // An empty result means that the set-up returned normally instead of ending the program.
        EXPECT_EQ(cvn::testing::exitCodeOf([&] { t.app.App13InitAirspace(); }), std::nullopt);
        expectValidBox(t.app);
        EXPECT_TRUE(t.platform.boxes.empty());
        for (const Point& p : c.aerodromes) {
            // Latitudes must fit in every case, since the box may reach from pole to pole.
            // Longitudes are limited by the width, so they are checked only where the case asks
            // for it.
            EXPECT_GE(p.latitude, t.app.airsouth);
            EXPECT_LE(p.latitude, t.app.airnorth);
            if (c.allInside) {
                EXPECT_TRUE(longitudeInside(t.app, p.longitude)) << p.longitude;
            }
        }
    }
}

TEST(AirspaceBounds, NoAerodromesGiveTheBoxOfOneAtZeroZero) {
    TestApp t;
    t.app.App13InitAirspace();
    TestApp u;
    setAerodromes(u.app, {{0, 0}});
    u.app.App13InitAirspace();
    // Exact equality is asked for, without a tolerance: an empty table has to give the very same
    // edges as a single aerodrome at 0/0.
    EXPECT_EQ(t.app.airnorth, u.app.airnorth);
    EXPECT_EQ(t.app.airsouth, u.app.airsouth);
    EXPECT_EQ(t.app.aireast, u.app.aireast);
    EXPECT_EQ(t.app.airwest, u.app.airwest);
}

TEST(AirspaceBounds, AVeryWideSpreadKeepsTheMiddleOfItsAerodromes) {
    // Aerodromes from 80 degrees east across the date line to 80 degrees west:
    // the box stays narrower than 180 degrees, centred on the date line.
    TestApp t;
    // Sorted, the longitudes -80, 80 and 150 leave gaps of 160, 70 and, over the date line, 130.
    // The largest one lies around the zero meridian, so the aerodromes span the other 200 degrees,
    // more than a box may hold.
    setAerodromes(t.app, {{0, 80}, {0, -80}, {10, 150}});
    t.app.App13InitAirspace();
    expectValidBox(t.app);
    ASSERT_TRUE(spansDateLine(t.app));
    // Both sides must lie equally far from 180; the tolerance of one degree leaves room for edges
    // on ten-minute steps.
    EXPECT_NEAR(t.app.aireast - 180, -(t.app.airwest + 180), 1.0);
    EXPECT_TRUE(longitudeInside(t.app, 150));
    EXPECT_TRUE(longitudeInside(t.app, 180));
}

TEST(AirspaceBounds, RandomSetsAlwaysGiveAValidBoxHoldingNarrowSpreads) {
    // The fixed seed makes each run draw the same sets, so a round number reported by a failure
    // can be reproduced.
    RandomEngine random(2024);
    auto uniform = [&](double lo, double hi) {
        return lo + (hi - lo) * static_cast<double>(random.between(0, 1000000)) / 1000000;
    };
    TestApp t;
    for (int round = 0; round < 3000; ++round) {
        // Some sets cluster near a pole or the date line, some are spread anywhere.
        const double centreLat = round % 3 == 0 ? uniform(80, 90) * (round % 2 ? 1 : -1) : uniform(-90, 90);
        // Every fifth round is centred on the date line, and every fourth scatters its points by
        // up to 200 degrees either way, so both box forms and sets too wide for a box turn up.
        const double centreLong = round % 5 == 0 ? 180 : uniform(-180, 180);
        const double spread = round % 4 == 0 ? 200 : uniform(0, 30);
        const int count = static_cast<int>(random.between(1, 6));
        std::vector<Point> points;
        std::vector<double> longitudes;
        for (int i = 0; i < count; ++i) {
            // Latitudes get a quarter of the spread, at most 50 degrees either way, and are cut at
            // the poles, which puts some points exactly on 90 or -90.
            const double latitude = std::clamp(centreLat + uniform(-spread, spread) / 4, -90.0, 90.0);
            double longitude = centreLong + uniform(-spread, spread);
            while (longitude > 180) longitude -= 360;
            while (longitude < -180) longitude += 360;
            points.push_back({latitude, longitude});
            longitudes.push_back(longitude);
        }
        SCOPED_TRACE(round);
        setAerodromes(t.app, points);
        t.app.App13InitAirspace();
        expectValidBox(t.app);
        for (const Point& p : points) {
            EXPECT_GE(p.latitude, t.app.airsouth);
            EXPECT_LE(p.latitude, t.app.airnorth);
            // Containment is required only for arcs clearly below the 180-degree limit, so that
            // the box has room for its margins as well.
            if (coveringArc(longitudes) < 140) {
                EXPECT_TRUE(longitudeInside(t.app, p.longitude)) << p.longitude;
            }
        }
        // Stopping at the first bad round keeps one fault from being reported thousands of times.
        if (::testing::Test::HasFailure()) break;
    }
}
