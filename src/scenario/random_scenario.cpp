#include "core/corvane.h"
#include "core/numbers.h"
#include "core/texts.h"

#include <cmath>

namespace cvn {

namespace {

// Aerodromes closer than this arc (degrees; 60 NM) to an earlier one are
// drawn again; exactly this far is still too near.
constexpr double kMinSpacing = 1.0;
constexpr qint64 kMaxRejections = 99;
constexpr qint64 kMaxDepartureDraws = 99;
constexpr qint64 kMinDepartureGap = 120;  // seconds between departures from one origin

struct Area {
    qint64 centreLat;
    qint64 centreLong;
    qint64 span;      // degrees of latitude
    qint64 longSpan;  // degrees of longitude
};

// True when the candidate lies more than the minimum spacing from every
// aerodrome placed so far.
bool farFromOthers(const Corvane& app, double latitude, double longitude) {
    TriangleWorkSet work;
    for (qint64 k = 0; k <= app.adname.ubound(); ++k) {
        work.sidea = 90 - latitude;
        work.sideb = 90 - app.adlat[k];
        work.gamma = app.trunc180(longitude - app.adlong[k]);
        app.calcSphericTriangle(work, Corvane::TrianglePattern::abG_cAB);
        if (std::fabs(work.sidec) <= kMinSpacing) return false;
    }
    return true;
}

// Places up to planned + 1 aerodromes on whole degrees inside the area. The
// hundredth rejected candidate ends the phase with those placed so far.
void placeAerodromes(Corvane& app, const Area& area, qint64 planned) {
    Platform& platform = app.platform();
    const qint64 latLo = truncToInt(static_cast<double>(area.centreLat) - static_cast<double>(area.span) / 2);
    const qint64 latHi = truncToInt(static_cast<double>(area.centreLat) + static_cast<double>(area.span) / 2);
    const qint64 longLo = truncToInt(static_cast<double>(area.centreLong) - static_cast<double>(area.longSpan) / 2);
    const qint64 longHi = truncToInt(static_cast<double>(area.centreLong) + static_cast<double>(area.longSpan) / 2);
    qint64 rejections = 0;
    for (qint64 i = 0; i <= planned; ++i) {
        double latitude = 0;
        double longitude = 0;
        for (;;) {
            latitude = static_cast<double>(platform.randomInt(latLo, latHi));
            longitude = app.trunc180(static_cast<double>(platform.randomInt(longLo, longHi)));
            if (farFromOthers(app, latitude, longitude)) break;
            if (++rejections > kMaxRejections) return;
        }
        const qint64 elevation = platform.randomInt(0, 20) * 100;
        app.appendAerodrome(
            {QStringLiteral("AD") + padLeftZeros(QString::number(i + 1), 2), latitude, longitude, elevation});
    }
}

// A departure time for flight f from the origin, at least the minimum gap
// away from every earlier departure there; -1 when the draws run out.
qint64 drawDeparture(Corvane& app, qint64 f, const QString& origin) {
    Platform& platform = app.platform();
    for (qint64 draws = 1; draws <= kMaxDepartureDraws; ++draws) {
        const qint64 departure = f == 0 ? 0 : platform.randomInt(0, 180) * 10;
        bool refused = false;
        for (qint64 k = 0; k < f && !refused; ++k) {
            refused = textEq(app.flightorig[k], origin) && departure - kMinDepartureGap < app.flightstd[k] &&
                      app.flightstd[k] < departure + kMinDepartureGap;
        }
        if (!refused) return departure;
    }
    return -1;
}

}  // namespace

// A new scenario around a random centre: aerodromes "AD01".. on whole degrees
// at least 60 NM apart, flights "XY001".. between two different aerodromes,
// with random types and cruise levels. Expects the built-in aircraft types
// and empty aerodrome, navaid and flight tables.
void Corvane::Scenario8Random() {
    CVN_METHOD("Corvane.Scenario8Random");
    Platform& random = platform();
    Area area{};
    area.centreLat = random.randomInt(-69, 69);
    area.centreLong = random.randomInt(-180, 180);
    area.span = random.randomInt(5, 20);
    area.longSpan = truncToInt(static_cast<double>(area.span) /
                               std::cos(std::fabs(static_cast<double>(area.centreLat)) / rad));
    const qint64 planned = random.randomInt(2, 19);

    // Flights need two different aerodromes: a phase that placed fewer runs again.
    do {
        forEachAdColumn([](auto& column) { column.clear(); });
        placeAerodromes(*this, area, planned);
    } while (adname.ubound() < 1);
    const qint64 a = adname.ubound();

    const qint64 lastFlight = random.randomInt(3 * a, 5 * a);
    for (qint64 f = 0; f <= lastFlight; ++f) {
        QString origin;
        QString destination;
        qint64 departure = -1;
        while (departure < 0) {
            origin = adname[random.randomInt(0, a)];
            do {
                destination = adname[random.randomInt(0, a)];
            } while (textEq(destination, origin));
            departure = drawDeparture(*this, f, origin);
        }
        // The type is drawn before the cruise level, which depends on it.
        const qint64 t = random.randomInt(0, actype.ubound());
        const qint64 lowest = acmtow[t] > 10000 ? 10 : 5;
        const qint64 highest = truncToInt(static_cast<double>(acmaxalt[t]) / 1000);
        const qint64 cruiseAltitude = random.randomInt(lowest, highest) * 1000;
        appendFlight({QStringLiteral("XY") + padLeftZeros(QString::number(f + 1), 3), origin, destination, departure,
                      cruiseAltitude, actype[t]});
    }

    rndlat = area.centreLat;
    rndlong = area.centreLong;
    rndads = a;
    rndflights = lastFlight;
}

}  // namespace cvn
