#include "conflict/pair_shortcuts.h"
#include "core/numbers.h"

#include <cmath>
#include <cstdlib>

namespace cvn {

using namespace conflict;

namespace {

// A distance known to this much above the horizontal minimum, less what
// the two flights can close in the seconds skipped, is taken as clear.
// Far above the rounding of the distance formula and the positions, so a
// skipped second can never be one that the step-by-step search would find.
constexpr double kSkipMarginNM = 1e-4;
constexpr double kSkipMoveFactor = 1 + 1e-6;

void noteHotspot(Corvane& app, qint64 a, qint64 b, qint64 t, double d) {
    app.fConflict = true;
    app.hotspotdist = d;
    app.hotspotlat = (app.hotlat(a, t) + app.hotlat(b, t)) / 2;
    app.hotspotlong = app.trunc180(app.hotlong(a, t) + app.trunc180(app.hotlong(b, t) - app.hotlong(a, t)) / 2);
    app.hotspotalt = truncToInt(static_cast<double>(app.hotalt(a, t) + app.hotalt(b, t)) / 2);
}

// What the two flights together cover at cruise speed in the look-ahead time.
double reachOfPair(const Corvane& app, qint64 a, qint64 b) {
    const double ahead = static_cast<double>(app.pAhead);
    return static_cast<double>(app.flightcrzspd[b]) / 60 * ahead + static_cast<double>(app.flightcrzspd[a]) / 60 * ahead;
}

void searchStepByStep(Corvane& app, qint64 a, qint64 b) {
    const double d0 = app.calcDistDiff(app.routelat(a, 1), app.routelong(a, 1), app.routelat(b, 1), app.routelong(b, 1));
    if (d0 > reachOfPair(app, a, b)) return;
    for (qint64 t = 1; t <= app.hotmax; ++t) {
        if (app.hotlat(a, t) == kEndMarker || app.hotlat(b, t) == kEndMarker) return;
        const double d = app.calcDistDiff(app.hotlat(a, t), app.hotlong(a, t), app.hotlat(b, t), app.hotlong(b, t));
        const qint64 dz = std::llabs(app.hotalt(a, t) - app.hotalt(b, t));
        if (d < static_cast<double>(app.pAside) && dz < kVerticalMinimum) {
            noteHotspot(app, a, b, t, d);
            return;
        }
    }
}

double distanceAt(Corvane& app, qint64 a, qint64 b, qint64 t) {
    double sinA, cosA, sinB, cosB;
    colatitudeTrig(app, a, t, sinA, cosA);
    colatitudeTrig(app, b, t, sinB, cosB);
    return distanceWithTrig(app, app.hotlat(a, t), app.hotlong(a, t), sinA, cosA, app.hotlat(b, t),
                            app.hotlong(b, t), sinB, cosB);
}

// The same search with the same result: a second whose altitudes are 1000 ft
// or more apart needs no distance; and after a distance well above the
// minimum, the seconds in which the two flights, at the most each moves
// per second in its prediction, cannot yet have closed to the minimum are
// passed over. The first conflicting second is therefore the same.
void searchHoisted(Corvane& app, qint64 a, qint64 b) {
    double sinA, cosA, sinB, cosB;
    presentPositionTrig(app, a, sinA, cosA);
    presentPositionTrig(app, b, sinB, cosB);
    const double d0 = distanceWithTrig(app, app.routelat(a, 1), app.routelong(a, 1), sinA, cosA, app.routelat(b, 1),
                                       app.routelong(b, 1), sinB, cosB);
    if (d0 > reachOfPair(app, a, b)) return;

    const qint64 last = std::min(predictionEnd(app, a), predictionEnd(app, b)) - 1;
    const double closing = (app.hotmove[a] + app.hotmove[b]) * kSkipMoveFactor;
    const double minimum = static_cast<double>(app.pAside);
    for (qint64 t = 1; t <= last; ++t) {
        if (std::llabs(app.hotalt(a, t) - app.hotalt(b, t)) >= kVerticalMinimum) continue;
        const double d = distanceAt(app, a, b, t);
        if (d < minimum) {
            noteHotspot(app, a, b, t, d);
            return;
        }
        const double room = d - minimum - kSkipMarginNM;
        if (room <= 0 || std::isinf(closing)) continue;
        if (closing == 0) return;  // neither flight moves
        const double seconds = room / closing;
        if (seconds >= static_cast<double>(last - t)) return;
        t = t + floorToInt(seconds);
    }
}

}  // namespace

void Corvane::App40SearchConflict(qint64 a, qint64 b) {
    CVN_METHOD("Corvane.App40SearchConflict");
    fConflict = false;
    if (fFastConflict) {
        fitPredictionFacts(*this);
        searchHoisted(*this, a, b);
    } else {
        searchStepByStep(*this, a, b);
    }
}

namespace {

QString hotspotHeading(Corvane& app, qint64 a) {
    return QStringLiteral("Conflict flight ") + numberText(a + 1) + QStringLiteral(" (sol ") + numberText(app.sol) +
           QStringLiteral(")") + QStringLiteral(", hotspot ") + numberText(app.hotspotlat) + QStringLiteral("/") +
           numberText(app.hotspotlong) + QStringLiteral(" at ") + numberText(app.hotspotalt);
}

}  // namespace

void Corvane::testhotspot(qint64 a) {
    CVN_METHOD("Corvane.testhotspot");
    errorMsg(hotspotHeading(*this, a));
}

void Corvane::testlevel(qint64 a) {
    CVN_METHOD("Corvane.testlevel");
    QString text = hotspotHeading(*this, a) + lf + lf + flightname[a] + QStringLiteral(":");
    for (qint64 i = 0; i <= flightname.ubound(); ++i) {
        text += cr + numberText(i + 1) + QStringLiteral(":");
        for (qint64 j = 1; j <= routectr[i] - 1; ++j) {
            if (routelat(i, j) != 0) text += QStringLiteral(" ") + numberText(routealt(i, j));
        }
        text += lf;
    }
    noticeMsg(text);
}

}  // namespace cvn
