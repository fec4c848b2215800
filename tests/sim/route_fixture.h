#pragma once

#include "test_platform.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <type_traits>
#include <vector>

namespace cvn::testing {

struct RoutePoint {
    const char* name;
    double lat;
    double lon;
    double alt;
};

// Hand-made flights and routes, for the route operations and the flight
// advance on their own.
class RouteBuilder {
public:
    explicit RouteBuilder(Corvane& app) : app_(app) {}

    // Appends a flight with the given performance (knots, feet per minute)
    // and sizes the route table for every flight.
    qint64 addFlight(qint64 clb = 250, qint64 crz = 300, qint64 desc = 250, qint64 roc = 1500, qint64 rod = 2500) {
        const qint64 f = app_.flightCount();
        app_.forEachFlightColumn([](auto& column) { column.resize(column.ubound() + 1); });
        app_.flightname[f] = QStringLiteral("FL") + QString::number(f + 1);
        app_.flightorig[f] = QStringLiteral("ORIG");
        app_.flightdest[f] = QStringLiteral("DEST");
        app_.flightactype[f] = QStringLiteral("TEST");
        app_.flightclbspd[f] = clb;
        app_.flightcrzspd[f] = crz;
        app_.flightdescspd[f] = desc;
        app_.flightroc[f] = roc;
        app_.flightrod[f] = rod;
        app_.flightphase[f] = QStringLiteral("boarding");
        // Sizing a grid empties it: keep the routes of the earlier flights.
        app_.forEachRouteGrid([&](auto& grid) {
            std::vector<std::decay_t<decltype(grid(0, 0))>> kept;
            for (qint64 g = 0; g < f; ++g) {
                for (qint64 k = 0; k <= app_.routemax; ++k) kept.push_back(grid(g, k));
            }
            grid.resize(f, app_.routemax);
            std::size_t next = 0;
            for (qint64 g = 0; g < f; ++g) {
                for (qint64 k = 0; k <= app_.routemax; ++k) grid(g, k) = kept[next++];
            }
        });
        app_.routectr.resize(f);
        return f;
    }

    // Builds flight f's route, given in flying order, with the insertion
    // operations as the initial routes do: first point, last point, then the
    // points between, each just before the last. Then gives the flight its phase.
    void buildRoute(qint64 f, std::initializer_list<RoutePoint> points, const char* phase = "cruise") {
        std::vector<RoutePoint> list(points);
        app_.flightphase[f] = QStringLiteral("boarding");
        auto insert = [&](const RoutePoint& p, qint64 at) {
            app_.waypointInsertWpt(f, QString::fromUtf8(p.name), at, p.lat, p.lon, p.alt);
        };
        insert(list.front(), 0);
        insert(list.back(), 1);
        for (std::size_t k = 1; k + 1 < list.size(); ++k) insert(list[k], app_.routectr[f] - 1);
        app_.flightphase[f] = QString::fromUtf8(phase);
        app_.flightdist[f] = app_.calcRemDist(f);
    }

    QStringList names(qint64 f) const {
        QStringList list;
        for (qint64 k = 0; k < app_.routectr[f]; ++k) list << app_.routename(f, k);
        return list;
    }

private:
    Corvane& app_;
};

class RouteFixture : public ::testing::Test {
protected:
    TestApp t;
    Corvane& app = t.app;
    RouteBuilder routes{app};

    qint64 addFlight(qint64 clb = 250, qint64 crz = 300, qint64 desc = 250, qint64 roc = 1500, qint64 rod = 2500) {
        return routes.addFlight(clb, crz, desc, roc, rod);
    }
    void buildRoute(qint64 f, std::initializer_list<RoutePoint> points, const char* phase = "cruise") {
        routes.buildRoute(f, points, phase);
    }
    QStringList names(qint64 f) const { return routes.names(f); }
};

}  // namespace cvn::testing
