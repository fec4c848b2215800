#pragma once

// A wide-area random scenario for runs of many flights: aerodromes on a
// grid over a wide area and flights between them of every built-in type,
// departing over two hours, so that most pairs are far apart.

#include "test_platform.h"

#include "core/texts.h"

#include <algorithm>

namespace cvn::testing {

// Replaces the scenario loaded in the application with the wide-area one,
// drawn from the random engine given, and routes its flights.
inline void loadWideArea(Corvane& app, RandomEngine& random, qint64 flights) {
    app.resetScenario();
    qint64 count = 0;
    for (qint64 row = 0; row < 8; ++row) {
        for (qint64 column = 0; column < 10; ++column) {
            app.adname.append(QStringLiteral("W") + padLeftZeros(QString::number(++count), 3));
            app.adlat.append(36.0 + 2.5 * static_cast<double>(row) + static_cast<double>(random.between(0, 9)) / 10);
            app.adlong.append(-5.0 + 3.0 * static_cast<double>(column) + static_cast<double>(random.between(0, 9)) / 10);
            app.adalt.append(random.between(0, 20) * 100);
        }
    }
    for (qint64 f = 0; f < flights; ++f) {
        const qint64 origin = random.between(0, count - 1);
        qint64 destination = origin;
        while (destination == origin) destination = random.between(0, count - 1);
        const qint64 type = random.between(0, app.actype.ubound());
        app.flightname.append(QStringLiteral("WA") + padLeftZeros(QString::number(f + 1), 4));
        app.flightorig.append(app.adname[origin]);
        app.flightdest.append(app.adname[destination]);
        app.flightstd.append(random.between(0, 120) * 60);
        app.getACdata(app.actype[type]);
        const qint64 highest = app.acmaxalt[type] / 1000;
        app.flightcrzalt.append(random.between(std::min<qint64>(10, highest), highest) * 1000);
        app.flightphase.append(QStringLiteral("boarding"));
        app.flightstatus.append(QString());
        app.flightdist.append(0.0);
        app.flighteta.append(0);
        app.flightconf.append(0);
    }
    app.App13InitAirspace();
    app.App13InitRoutings();
}

// The same, drawn from the test platform's random engine.
inline void loadWideArea(TestApp& t, qint64 flights) { loadWideArea(t.app, t.platform.random, flights); }

}  // namespace cvn::testing
