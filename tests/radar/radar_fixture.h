#pragma once

#include "test_platform.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <vector>

namespace cvn::testing {

// One display-list item as the tests compare it.
struct Item {
    QString type;
    qint64 x;
    qint64 y;
    QString text;
    Colour colour;

    bool operator==(const Item&) const = default;
};

inline void PrintTo(const Item& item, std::ostream* os) {
    *os << item.type.toStdString() << " (" << item.x << ", " << item.y << ") \"" << item.text.toStdString()
        << "\" #" << std::hex << item.colour << std::dec;
}

struct RoutePoint {
    const char* name;
    double lat;
    double lon;
    double trk = 0;
    double dist = 0;
    qint64 alt = 0;
};

// An application object with the airspace of the worked examples (46..48 N,
// 6..10 E on a 500 x 500 canvas) and helpers to build flights by hand.
class RadarTest : public ::testing::Test {
protected:
    TestApp t;
    Corvane& app = t.app;

    RadarTest() { setBounds(48, 46, 10, 6); }

    void setBounds(double north, double south, double east, double west) {
        app.airnorth = north;
        app.airsouth = south;
        app.aireast = east;
        app.airwest = west;
    }

    // The scenario pop-up with one row, selected.
    void selectScene(const QString& text) {
        app.forEachPopupSceneColumn([](auto& column) { column.clear(); });
        app.popupSceneText.append(text);
        app.popupScenePath.append(QString());
        app.popupSceneIndex = 0;
    }

    // Empties the display list, as the static layer does first.
    void clearList() {
        app.forEachDisplayColumn([](auto& column) { column.clear(); });
    }

    std::vector<Item> items() const {
        std::vector<Item> result;
        for (qint64 i = 0; i <= app.ztxt.ubound(); ++i) {
            result.push_back({app.ztype[i], app.zx[i], app.zy[i], app.ztxt[i], app.zcol[i]});
        }
        return result;
    }

    // n flights with empty routes, every column sized together.
    void makeFlights(qint64 n) {
        app.forEachFlightColumn([&](auto& column) { column.resize(n - 1); });
        app.forEachRouteGrid([&](auto& grid) { grid.resize(n - 1, app.routemax); });
        app.routectr.resize(n - 1);
        for (qint64 f = 0; f < n; ++f) {
            app.flightname[f] = QStringLiteral("FLT") + QString::number(f + 1);
            app.flightphase[f] = QStringLiteral("boarding");
        }
    }

    void setRoute(qint64 f, std::initializer_list<RoutePoint> points) {
        qint64 k = 0;
        for (const RoutePoint& p : points) {
            app.routename(f, k) = QString::fromUtf8(p.name);
            app.routelat(f, k) = p.lat;
            app.routelong(f, k) = p.lon;
            app.routetrk(f, k) = p.trk;
            app.routedist(f, k) = p.dist;
            app.routealt(f, k) = p.alt;
            ++k;
        }
        app.routectr[f] = k;
    }

    // A position that the transform maps onto the given pixel of the
    // worked-example airspace: the middle of that pixel (1/250 degree of
    // latitude and 1/125 degree of longitude per pixel).
    static double latAt(qint64 y) { return 46 + (500.5 - static_cast<double>(y)) / 250; }
    static double longAt(qint64 x) { return 6 + (static_cast<double>(x) + 0.5) / 125; }
};

}  // namespace cvn::testing
