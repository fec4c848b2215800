// Turn waypoints of a scenario of more than 99 flights: flight 101's
// waypoint never takes the name of flight 1's, and every generated navaid
// row belongs to the point that drew it, from the solution until the point
// is passed.
#include "conflict_fixture.h"
#include "scenario_run.h"

#include "scenariofile/scenario_text.h"

#include <algorithm>
#include <ostream>
#include <tuple>

namespace cvn::testing {
namespace {

// 105 flights. Flights 1 and 2 fly head-on between A1 and A2 (180 NM) from
// the start; flights 101 and 102 head-on between B1 and B2 (30 NM), ten
// minutes later, so that they are solved later but pass their waypoints
// first. The other flights wait at A1 for a departure past the end of the
// test. Right turns are tried first, by both flights of a pair.
class ManyFlights : public ::testing::Test {
protected:
    void SetUp() override {
        app.PrefsDefaults();
        app.pOrder = 0;
        app.pRule = 1;
        app.resetAircraft();
        app.fillAircraft();
        app.resetScenario();
        app.appendAerodrome({QStringLiteral("A1"), 0, 0, 0});
        app.appendAerodrome({QStringLiteral("A2"), 3, 0, 0});
        app.appendAerodrome({QStringLiteral("B1"), 0, 10, 0});
        app.appendAerodrome({QStringLiteral("B2"), 0.5, 10, 0});
        for (qint64 f = 0; f < 105; ++f) {
            QString origin = QStringLiteral("A1"), destination = QStringLiteral("A2");
            qint64 departure = 80000;
            if (f == 0) departure = 0;
            if (f == 1) std::tie(origin, destination, departure) = std::tuple(QStringLiteral("A2"), QStringLiteral("A1"), 0);
            if (f == 100) std::tie(origin, destination, departure) = std::tuple(QStringLiteral("B1"), QStringLiteral("B2"), 600);
            if (f == 101) std::tie(origin, destination, departure) = std::tuple(QStringLiteral("B2"), QStringLiteral("B1"), 600);
            app.appendFlight({QStringLiteral("F%1").arg(f + 1), origin, destination, departure, 10000,
                              QStringLiteral("A320")});
        }
        app.fCellChange = true;
        startScenario(app, app.pScenario);
    }

    // The generated points on the routes: name and position.
    struct Point {
        QString name;
        double lat, lon;
        bool operator==(const Point&) const = default;
        friend void PrintTo(const Point& p, std::ostream* os) {
            *os << p.name.toStdString() << " at " << p.lat << "/" << p.lon;
        }
    };
    std::vector<Point> generatedOnRoutes() const {
        std::vector<Point> points;
        for (qint64 f = 0; f < app.flightCount(); ++f) {
            for (qint64 k = 2; k <= app.routectr[f] - 2; ++k) {
                const qsizetype length = app.routename(f, k).size();
                if (length >= 2 && length <= 4) continue;  // markers and aerodromes
                points.push_back({app.routename(f, k), app.routelat(f, k), app.routelong(f, k)});
            }
        }
        return points;
    }
    std::vector<Point> generatedRows() const {
        std::vector<Point> rows;
        for (qint64 r = 0; r <= app.navid.ubound(); ++r) {
            if (app.navgenerated[r]) rows.push_back({app.navid[r], app.navlat[r], app.navlong[r]});
        }
        return rows;
    }

    // Every row drawn belongs to a point still on a route, at its position,
    // and every such point has its row.
    void expectRowsMatchPoints() const {
        std::vector<Point> rows = generatedRows();
        std::vector<Point> points = generatedOnRoutes();
        auto byName = [](const Point& a, const Point& b) { return a.name < b.name; };
        std::sort(rows.begin(), rows.end(), byName);
        std::sort(points.begin(), points.end(), byName);
        ASSERT_EQ(rows, points);
    }

    TestApp t;
    Corvane& app = t.app;
};

TEST_F(ManyFlights, FlightsOneAndHundredAndOneKeepTheirOwnWaypointsAndRows) {
    QStringList names;
    for (qint64 cycle = 1; cycle <= 30; ++cycle) {
        SCOPED_TRACE(cycle);
        app.App20MainLoop();
        for (qint64 f : {0, 1, 100, 101}) {
            if (!app.flightstatus[f].isEmpty() && !names.contains(app.flightstatus[f])) names << app.flightstatus[f];
        }
        ASSERT_NO_FATAL_FAILURE(expectRowsMatchPoints());

        // A generated point is never written to a scenario file.
        QString text, problem;
        ASSERT_TRUE(scenariofile::scenarioFileText(app, QStringLiteral("many"), text, problem));
        for (const Point& p : generatedRows()) EXPECT_FALSE(text.contains(p.name)) << p.name.toStdString();
    }
    EXPECT_EQ(names, QStringList({"R0101", "R0201", "R10101", "R10201"}));
    EXPECT_EQ(app.ctrsol, 2);
    EXPECT_TRUE(generatedRows().empty());
    EXPECT_TRUE(t.platform.boxes.empty());
}

// A trial for flight 101 that drops its adopted waypoint, then the restore
// that brings it back: the row that goes and the row drawn again are flight
// 101's own, while flight 1's row stays.
TEST_F(ManyFlights, ATrialAndRestoreOfFlightHundredAndOneLeaveFlightOnesRow) {
    while (app.ctrsol < 2) {
        ASSERT_LT(app.ctrcycle, 30) << "flights 101 and 102 were never solved";
        app.App20MainLoop();
    }
    const QString name = app.flightstatus[100];
    ASSERT_EQ(name, QStringLiteral("R10101"));
    const qint64 k = app.waypointFind(100, name);
    ASSERT_GE(k, 2);
    ASSERT_NO_FATAL_FAILURE(expectRowsMatchPoints());

    // A hot spot beyond the waypoint: the new turn leaves it behind.
    app.App60SaveRoutings(100, 101);
    const qint64 last = app.routectr[100] - 1;
    app.hotspotlat = (app.routelat(100, k) + app.routelat(100, last)) / 2;
    app.hotspotlong = (app.routelong(100, k) + app.routelong(100, last)) / 2;
    ASSERT_GT(app.App51SolveWithTurn(100, -3), 0);
    ASSERT_EQ(app.waypointFind(100, name), 0);
    for (const Point& row : generatedRows()) EXPECT_NE(row.name, name);

    app.App61RestoreRoutings(100, 101);
    EXPECT_EQ(app.waypointFind(100, name), k);
    ASSERT_NO_FATAL_FAILURE(expectRowsMatchPoints());
    EXPECT_EQ(generatedRows().size(), 4u);
}

// Flight 10's 101st conflict and flight 101's first give the same name,
// "R10101". Each point's row is its own: passing one point takes only its
// row, and a restore draws a point again although the other flight's row of
// that name is still there. Two flights in the air stand in for them.
TEST_F(ManyFlights, PointsOfOneNameOnTwoFlightsKeepTheirOwnRows) {
    const QString name = QStringLiteral("R10101");
    const qint64 one = 0, other = 1;
    while (!(app.isInflight(one) && app.isInflight(other))) {
        ASSERT_LT(app.ctrcycle, 30) << "the flights never took off";
        app.App20MainLoop();
    }
    for (qint64 f : {one, other}) {
        app.waypointInsertWpt(f, name, 2, app.routelat(f, 1) + (f == one ? 0.1 : -0.1), app.routelong(f, 1),
                              10000);
        app.waypointDraw(f, 2);
    }
    ASSERT_EQ(generatedRows().size(), 2u);

    // A trial drops the second flight's point and the restore brings it back.
    app.App60SaveRoutings(one, other);
    app.waypointRemove(other, 2);
    ASSERT_NO_FATAL_FAILURE(expectRowsMatchPoints());
    app.App61RestoreRoutings(one, other);
    ASSERT_NO_FATAL_FAILURE(expectRowsMatchPoints());
    ASSERT_EQ(generatedRows().size(), 2u);

    // The first flight passes its point: the second flight's row stays.
    app.waypointRemove(one, 2);
    ASSERT_NO_FATAL_FAILURE(expectRowsMatchPoints());
    const std::vector<Point> rows = generatedRows();
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].lat, app.routelat(other, 2));
}

}  // namespace
}  // namespace cvn::testing
