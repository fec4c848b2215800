#pragma once

#include "test_platform.h"

#include "core/numbers.h"
#include "core/texts.h"

#include <gtest/gtest.h>

#include <cmath>

namespace cvn::testing {

// Flights built as the scenario model builds them: aerodromes, flights of
// the built-in aircraft types, their initial routes, then phases and
// positions set by hand where a case needs them.
class ConflictFixture : public ::testing::Test {
protected:
    TestApp t;
    Corvane& app = t.app;

    void SetUp() override {
        app.PrefsDefaults();
        app.resetAircraft();
        app.fillAircraft();
        app.resetScenario();
        // The lists as every scenario start leaves them: no sort asked for.
        app.flightcol = -1;
        app.conflictcol = -1;
    }

    void addAerodrome(const char* name, double lat, double lon, qint64 alt = 0) {
        app.appendAerodrome({QString::fromLatin1(name), lat, lon, alt});
    }

    qint64 addFlight(const char* name, const char* type, const char* orig, const char* dest, qint64 cruise) {
        app.appendFlight({QString::fromLatin1(name), QString::fromLatin1(orig), QString::fromLatin1(dest), 0, cruise,
                          QString::fromLatin1(type)});
        app.appendFlightStartState();
        return app.flightname.ubound();
    }

    // The initial routes of every flight: origin, PPOS, TOC, TOD, destination.
    void buildRoutes() {
        app.App13InitAirspace();
        app.App13InitRoutings();
    }

    // Flies flight f for the given seconds from its origin, as the cycle
    // does: take-off, then advances.
    void fly(qint64 f, qint64 seconds, qint64 step = 60) {
        app.flightphase[f] = QStringLiteral("take-off");
        app.simspeed = step;
        for (qint64 s = 0; s < seconds; s += step) {
            app.App30NextPosition(f);
            if (textEq(app.flightphase[f], QStringLiteral("take-off"))) app.flightphase[f] = QStringLiteral("climb");
        }
    }

    // A flight from 0°N 0°E northwards, 300 NM at 30000 ft, flown for the
    // given time. The other flights' routes are built again as well.
    qint64 northbound(const char* name, const char* type, qint64 seconds) {
        if (app.adname.ubound() < 0) {
            addAerodrome("SOUT", 0.0, 0.0);
            addAerodrome("NORT", 5.0, 0.0);
        }
        const qint64 f = addFlight(name, type, "SOUT", "NORT", 30000);
        buildRoutes();
        if (seconds > 0) fly(f, seconds);
        return f;
    }

    // Two A320s flown to cruise at 30000 ft: ONE from SOUT (0°N 0°E) to
    // NORT (5°N 0°E), TWO between the given aerodromes, among them SOU2 and
    // NOR2, 1° east of the first two.
    void twoCruising(qint64& a, qint64& b, const char* originB, const char* destinationB) {
        addAerodrome("SOUT", 0.0, 0.0);
        addAerodrome("NORT", 5.0, 0.0);
        addAerodrome("SOU2", 0.0, 1.0);
        addAerodrome("NOR2", 5.0, 1.0);
        a = addFlight("ONE", "A320", "SOUT", "NORT", 30000);
        b = addFlight("TWO", "A320", originB, destinationB, 30000);
        buildRoutes();
        fly(a, 1200);
        fly(b, 1200);
    }

    // An A320 cruising at 10000 ft from AAAA straight to BBBB: its route is
    // the origin, PPOS and the destination, without a top of climb or descent.
    qint64 cruisingBetween(double lat, double lon, double destLat, double destLong) {
        addAerodrome("AAAA", lat, lon);
        addAerodrome("BBBB", destLat, destLong);
        const qint64 f = addFlight("CRZ1", "A320", "AAAA", "BBBB", 10000);
        buildRoutes();
        app.waypointRemove(f, app.waypointFind(f, QStringLiteral("TOD")));
        app.waypointRemove(f, app.waypointFind(f, QStringLiteral("TOC")));
        app.flightphase[f] = QStringLiteral("cruise");
        return f;
    }

    QStringList names(qint64 f) const {
        QStringList list;
        for (qint64 k = 0; k < app.routectr[f]; ++k) list << app.routename(f, k);
        return list;
    }

    double distance(double lat1, double lon1, double lat2, double lon2) {
        return app.calcDistDiff(lat1, lon1, lat2, lon2);
    }
};

}  // namespace cvn::testing
