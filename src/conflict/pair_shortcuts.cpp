/*
 * Gathers what is needed to rule out a pair without a search, then compares two flights by it.
 * Position and reach come from the route and speed tables, while the altitude band comes from the
 * hot zone and so needs a finished prediction. The latitude test costs no trigonometry; the
 * distance test uses the sines and cosines gathered earlier.
 */
#include "conflict/pair_shortcuts.h"

#include <algorithm>
#include <cmath>

namespace cvn::conflict {

namespace {

constexpr double kApartMarginNM = 0.01;
constexpr double kApartMarginFactor = 1e-6;

}  // namespace

qint64 predictionEnd(Corvane& app, qint64 f) {
    const qint64 known = app.hotend[f];
    if (known >= 1) return known;
    for (qint64 t = 1; t <= app.hotmax; ++t) {
        if (app.hotlat(f, t) == kEndMarker) return t;
    }
    return app.hotmax + 1;
}

// The cached pair is valid for the latitude stored beside it, so colatitudeTrig can share the
// entry and works it out again if its own latitude differs.
void presentPositionTrig(Corvane& app, qint64 f, double& sine, double& cosine) {
    const double latitude = app.routelat(f, 1);
    if (app.hotcachelat(f, 1) != latitude) {
        const double b = (90 - latitude) / app.rad;
        app.hotsincolat(f, 1) = std::sin(b);
        app.hotcoscolat(f, 1) = std::cos(b);
        app.hotcachelat(f, 1) = latitude;
    }
    sine = app.hotsincolat(f, 1);
    cosine = app.hotcoscolat(f, 1);
}

PairFacts positionFacts(Corvane& app, qint64 f) {
    PairFacts p;
    p.flight = f;
    p.latitude = app.routelat(f, 1);
    p.longitude = app.routelong(f, 1);
    presentPositionTrig(app, f, p.sine, p.cosine);
    // A speed of 480 and a look-ahead of 10 give 480 / 60 * 10 = 80 NM.
    p.reach = static_cast<double>(app.flightcrzspd[f]) / 60 * static_cast<double>(app.pAhead);
    return p;
}

void noteAltitudes(Corvane& app, PairFacts& p) {
    const qint64 last = predictionEnd(app, p.flight) - 1;
    // One row of the table, element 1 to the last compared.
    const qint64* altitude = &app.hotalt(p.flight, 1);
    // Index 0 is element 1: with the end marker at element 31, last is 30 and the loop stops at
    // index 29, element 30.
    qint64 lowest = altitude[0];
    qint64 highest = altitude[0];
    for (qint64 k = 1; k < last; ++k) {
        lowest = std::min(lowest, altitude[k]);
        highest = std::max(highest, altitude[k]);
    }
    p.lowest = lowest;
    p.highest = highest;
}

bool clearlyApart(const PairFacts& a, const PairFacts& b) {
    const double reach = a.reach + b.reach;
    return 60 * std::fabs(a.latitude - b.latitude) > reach + reach * kApartMarginFactor + kApartMarginNM;
}

bool outOfReach(Corvane& app, const PairFacts& a, const PairFacts& b) {
    const double d0 =
        distanceWithTrig(app, a.latitude, a.longitude, a.sine, a.cosine, b.latitude, b.longitude, b.sine, b.cosine);
    return d0 > b.reach + a.reach;
}

}  // namespace cvn::conflict
