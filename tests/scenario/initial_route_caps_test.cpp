#include "scenario_test_support.h"

#include <cmath>

using namespace cvn;
using cvn::testing::TestApp;

namespace {

// A flight due north along the meridian from an aerodrome at 0°/0°: its
// route is 60 NM for every degree of the destination's latitude.
struct CapCase {
    const char* what;
    double latitude;  // of the destination, degrees
    double distance;  // the route length that gives, NM
    qint64 cruise;    // the scenario's cruise altitude, ft
    qint64 flown;     // the cruise altitude of the initial route, ft
};

void addMeridianFlight(Corvane& app, qint64 k, const CapCase& c) {
    const QString destination = QStringLiteral("D%1").arg(k, 3, 10, QChar(u'0'));
    app.appendAerodrome({destination, c.latitude, 0, 0});
    app.flightname.append(QStringLiteral("F%1").arg(k));
    app.flightorig.append(QStringLiteral("ORIG"));
    app.flightdest.append(destination);
    app.flightstd.append(0);
    app.flightcrzalt.append(c.cruise);
    // A steep climber, so that every profile fits into its route.
    app.flightactype.append(QStringLiteral("FAST"));
    app.flightclbspd.append(120);
    app.flightcrzspd.append(300);
    app.flightdescspd.append(120);
    app.flightroc.append(5000);
    app.flightrod.append(5000);
    app.flightacmtow.append(1000);
    app.flightmaxalt.append(60000);
    app.forEachFlightStateColumn([](auto& column) { column.resize(column.ubound() + 1); });
    app.flightphase[k] = QStringLiteral("boarding");
}

}  // namespace

// No route is exactly 500.0 NM long (a leg is 60 times a whole number of
// the degrees' last bits, which never rounds to 500), so the boundary rows
// take the longest route up to 500 NM and the shortest one beyond it.
TEST(InitialRoutes, RoutesUpTo500NmCapTheCruiseAt1000FtFor10NmAndLongerOnesKeepIt) {
    const double justBelow = std::nextafter(500.0 / 60, 0.0);
    const double justAbove = 500.0 / 60;
    ASSERT_LE(justBelow * 60, 500.0);
    ASSERT_GT(justAbove * 60, 500.0);
    const CapCase cases[] = {
        {"45.0 NM: 4.5 tens round away from zero", 45.0 / 60, 45.0, 10000, 5000},
        {"70.03 NM", 70.03 / 60, 70.03, 10000, 7000},
        {"124.3 NM: 12000 ft leaves a lower cruise", 124.3 / 60, 124.3, 10000, 10000},
        {"124.3 NM under a higher cruise", 124.3 / 60, 124.3, 15000, 12000},
        {"500 NM: 50000 ft leaves every real cruise", justBelow, 500.0, 41000, 41000},
        {"500 NM is still capped", justBelow, 500.0, 60000, 50000},
        {"beyond 500 NM by the last bit: not examined", justAbove, 500.0, 60000, 60000},
        {"500.1 NM: not examined", 500.1 / 60, 500.1, 60000, 60000},
    };
    TestApp t;
    Corvane& app = t.app;
    app.appendAerodrome({QStringLiteral("ORIG"), 0, 0, 0});
    qint64 flights = 0;
    for (const CapCase& c : cases) addMeridianFlight(app, flights++, c);
    app.App13InitRoutings();

    for (qint64 f = 0; f < flights; ++f) {
        const CapCase& c = cases[f];
        SCOPED_TRACE(c.what);
        EXPECT_NEAR(app.flightdist[f], c.distance, 1e-9);
        EXPECT_EQ(app.flightcrzalt[f], c.flown);
        ASSERT_EQ(app.routectr[f], 5);
        EXPECT_EQ(app.routename(f, 2), QStringLiteral("TOC"));
        EXPECT_EQ(app.routealt(f, 2), c.flown);
        EXPECT_EQ(app.routealt(f, 3), c.flown);
    }
    EXPECT_TRUE(t.platform.boxes.empty());
}
