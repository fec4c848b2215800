#include "core/corvane.h"
#include "core/flight_phases.h"
#include "core/numbers.h"
#include "core/texts.h"

#include <cmath>

namespace cvn {

namespace {

VectorFigure strokeFigure(qint64 dx, qint64 dy, Colour colour) {
    VectorFigure figure;
    figure.segments.push_back({0, 0, static_cast<float>(dx), static_cast<float>(dy)});
    figure.borderOpacity = 100;
    figure.borderColour = colour;
    return figure;
}

}  // namespace

// One flight on the radar: its trail back to the last point passed, the
// symbol turned to its track, and the stretch of route it will fly within the
// look-ahead time at the speeds of its phases.
void Corvane::drawBlip(qint64 f) {
    CVN_METHOD("Corvane.drawBlip");
    convertCoordPix(routelat(f, 1), routelong(f, 1));
    if (px == 0 || py == 0) return;
    const qint64 xs = px;
    const qint64 ys = py;

    if (isInflight(f)) {
        convertCoordPix(routelat(f, 0), routelong(f, 0));
        if (px == 0 || py == 0) return;
        appendDisplayItem(QStringLiteral("B"), xs, ys, QString(), colblack,
                          strokeFigure(px - xs, py - ys, coldarkgreen));
    }

    // Unturned the apex points south; half a turn more makes it point along
    // the track on the north-up radar.
    VectorFigure symbol;
    symbol.segments = {{0, 0, -3, -5}, {-3, -5, 3, -5}, {3, -5, 0, 0}};
    symbol.borderOpacity = 100;
    symbol.borderColour = colgreenish;
    symbol.fillColour = colgreenish;
    symbol.rotation = trunc360(routetrk(f, 1) + 180) / rad;
    appendDisplayItem(QStringLiteral("B"), xs, ys, QString(), colblack, symbol);

    if (!isMoving(f)) return;

    const double T = static_cast<double>(pAhead * 60);
    const double climbSpeed = static_cast<double>(flightclbspd[f]) / 3600;
    const double cruiseSpeed = static_cast<double>(flightcrzspd[f]) / 3600;
    const double descentSpeed = static_cast<double>(flightdescspd[f]) / 3600;
    QString phase = flightphase[f];
    qint64 i = 1;
    double u = 0.0;
    // A route that ends at the present position has no leg ahead.
    if (i >= routectr[f] - 1) return;
    while (true) {
        double v = climbSpeed;
        if (textEq(phase, kCruise)) v = cruiseSpeed;
        if (textEq(phase, kDescent)) v = descentSpeed;

        const double r = (T - u) * v;
        const double legDist = routedist(f, i);
        double d = 0;
        double t = 0;
        if (legDist < r) {
            d = legDist;
            t = legDist / v;
        } else {
            d = r;
            t = T - u;
        }

        convertCoordPix(routelat(f, i), routelong(f, i));
        if (px == 0 || py == 0) return;
        const qint64 x0 = px;
        const qint64 y0 = py;
        convertCoordPix(routelat(f, i + 1), routelong(f, i + 1));
        if (px == 0 || py == 0) return;
        qint64 x1 = px;
        qint64 y1 = py;

        if (legDist > d) {
            // Cut the leg on its pixel line.
            const double ddx = static_cast<double>(x1 - x0);
            const double ddy = static_cast<double>(y1 - y0);
            const qint64 L = truncToInt(std::sqrt(ddx * ddx + ddy * ddy));
            if (L == 0) {
                x1 = x0;
                y1 = y0;
            } else {
                const qint64 n = truncToInt(static_cast<double>(L) * d / legDist);
                const double fn = static_cast<double>(n);
                const double fl = static_cast<double>(L);
                x1 = truncToInt(static_cast<double>(x0) + fn * ddx / fl);
                y1 = truncToInt(static_cast<double>(y0) + fn * ddy / fl);
            }
        }

        appendDisplayItem(QStringLiteral("B"), x0, y0, QString(), colblack,
                          strokeFigure(x1 - x0, y1 - y0, colgreenish));

        u = u + t;
        if (u >= T) return;
        i = i + 1;
        if (i >= routectr[f] - 1) return;

        const QString& name = routename(f, i);
        if (textEq(name, QStringLiteral("TOC")) || textEq(name, QStringLiteral("BOD"))) {
            phase = kCruise;
        } else if (textEq(name, QStringLiteral("TOD"))) {
            phase = kDescent;
        }
    }
}

}  // namespace cvn
