/*
 * Keeps the routes and predictions of one pair in two save rows, so that a candidate solution that
 * fails can be undone. The first flight goes to row 0 and the second to row 1, so a restore must
 * name the same flights in the same order as the save before it. Restoring leaves the saved rows
 * as they are, which lets resolvePair save once and restore after each failed candidate. The
 * flight status has no copy here.
 */
#include "conflict/prediction_state.h"

namespace cvn {

using namespace conflict;

namespace {

// The route columns and their saved copies, pair by pair.
template <typename F>
void forEachRouteColumnAndCopy(Corvane& app, F&& f) {
    f(app.routename, app.savename);
    f(app.routelat, app.savelat);
    f(app.routelong, app.savelong);
    f(app.routetrk, app.savetrk);
    f(app.routedist, app.savedist);
    f(app.routealt, app.savealt);
}

template <typename F>
void forEachHotColumnAndCopy(Corvane& app, F&& f) {
    f(app.hotlat, app.savehotlat);
    f(app.hotlong, app.savehotlong);
    f(app.hotalt, app.savehotalt);
}

// Only the slots in use are copied; older values may remain beyond them in the row, and savectr
// keeps the restore from reading those.
void saveFlight(Corvane& app, qint64 row, qint64 f) {
    const qint64 points = app.routectr[f];
    forEachRouteColumnAndCopy(app, [&](auto& route, auto& saved) {
        for (qint64 k = 0; k <= points - 1; ++k) saved(row, k) = route(f, k);
    });
    app.savectr[row] = app.routectr[f];
    app.savephase[row] = app.flightphase[f];
    forEachHotColumnAndCopy(app, [&](auto& hot, auto& saved) {
        for (qint64 t = 1; t <= app.hotmax; ++t) saved(row, t) = hot(f, t);
    });
    app.savehotend[row] = app.hotend[f];
    app.savehotmove[row] = app.hotmove[f];
}

// The saved count sets the bounds, since the trial may have changed routectr. If 6 points were
// saved and the trial made 8, slots 0 to 5 are rewritten and slots 6 and 7 fall outside the count.
void restoreFlight(Corvane& app, qint64 row, qint64 f) {
    const qint64 points = app.savectr[row];
    forEachRouteColumnAndCopy(app, [&](auto& route, auto& saved) {
        for (qint64 k = 0; k <= points - 1; ++k) route(f, k) = saved(row, k);
    });
    app.routectr[f] = app.savectr[row];
    app.flightphase[f] = app.savephase[row];
    // The remaining distance is not saved but worked out again, so the route and its count must be
    // back first.
    app.flightdist[f] = app.calcRemDist(f);
}

void restoreHotzone(Corvane& app, qint64 row, qint64 f) {
    forEachHotColumnAndCopy(app, [&](auto& hot, auto& saved) {
        for (qint64 t = 1; t <= app.hotmax; ++t) hot(f, t) = saved(row, t);
    });
    // predictionEnd takes a hotend of 1 or more without looking at the elements, so it must return
    // together with them.
    app.hotend[f] = app.savehotend[row];
    app.hotmove[f] = app.savehotmove[row];
}

// A trial can drop the turn waypoint of an earlier, adopted solution and
// with it its navaid row; the restore brings the point back, and the radar
// must draw it again.
void redrawRestoredWaypoints(Corvane& app, qint64 f) {
    for (qint64 k = 0; k <= app.routectr[f] - 1; ++k) {
        const QString name = app.routename(f, k);
        const qsizetype length = name.size();
        if (length >= 2 && length <= 4) continue;  // aerodromes, position points, profile markers
        // Turn names have at least five characters, such as R0101, and so reach this test; a
        // negative row means the navaid is gone.
        if (app.generatedRowOf(f, k) < 0) app.waypointDraw(f, k);
    }
}

}  // namespace

void Corvane::App60SaveRoutings(qint64 a, qint64 b) {
    CVN_METHOD("Corvane.App60SaveRoutings");
    fitPredictionFacts(*this);
    saveFlight(*this, 0, a);
    saveFlight(*this, 1, b);
    markRoutingsStale();
}

void Corvane::App61RestoreRoutings(qint64 a, qint64 b) {
    CVN_METHOD("Corvane.App61RestoreRoutings");
    fitPredictionFacts(*this);
    restoreFlight(*this, 0, a);
    restoreFlight(*this, 1, b);
    restoreHotzone(*this, 0, a);
    restoreHotzone(*this, 1, b);
    redrawRestoredWaypoints(*this, a);
    redrawRestoredWaypoints(*this, b);
    markRoutingsStale();
}

}  // namespace cvn
