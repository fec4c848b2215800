#include "conflict/prediction_state.h"

namespace cvn {

using namespace conflict;

namespace {

void saveFlight(Corvane& app, qint64 row, qint64 f) {
    for (qint64 k = 0; k <= app.routectr[f] - 1; ++k) {
        app.savename(row, k) = app.routename(f, k);
        app.savelat(row, k) = app.routelat(f, k);
        app.savelong(row, k) = app.routelong(f, k);
        app.savetrk(row, k) = app.routetrk(f, k);
        app.savedist(row, k) = app.routedist(f, k);
        app.savealt(row, k) = app.routealt(f, k);
    }
    app.savectr[row] = app.routectr[f];
    app.savephase[row] = app.flightphase[f];
}

void saveHotzone(Corvane& app, qint64 row, qint64 f) {
    for (qint64 t = 1; t <= app.hotmax; ++t) {
        app.savehotlat(row, t) = app.hotlat(f, t);
        app.savehotlong(row, t) = app.hotlong(f, t);
        app.savehotalt(row, t) = app.hotalt(f, t);
    }
    app.savehotend[row] = app.hotend[f];
    app.savehotmove[row] = app.hotmove[f];
}

void restoreFlight(Corvane& app, qint64 row, qint64 f) {
    for (qint64 k = 0; k <= app.savectr[row] - 1; ++k) {
        app.routename(f, k) = app.savename(row, k);
        app.routelat(f, k) = app.savelat(row, k);
        app.routelong(f, k) = app.savelong(row, k);
        app.routetrk(f, k) = app.savetrk(row, k);
        app.routedist(f, k) = app.savedist(row, k);
        app.routealt(f, k) = app.savealt(row, k);
    }
    app.routectr[f] = app.savectr[row];
    app.flightphase[f] = app.savephase[row];
    app.flightdist[f] = app.calcRemDist(f);
}

void restoreHotzone(Corvane& app, qint64 row, qint64 f) {
    for (qint64 t = 1; t <= app.hotmax; ++t) {
        app.hotlat(f, t) = app.savehotlat(row, t);
        app.hotlong(f, t) = app.savehotlong(row, t);
        app.hotalt(f, t) = app.savehotalt(row, t);
    }
    app.hotend[f] = app.savehotend[row];
    app.hotmove[f] = app.savehotmove[row];
}

bool hasGeneratedRow(const Corvane& app, const QString& name) {
    for (qint64 row = 0; row <= app.navid.ubound(); ++row) {
        if (app.navgenerated[row] && textEq(app.navid[row], name)) return true;
    }
    return false;
}

// A trial can drop the turn waypoint of an earlier, adopted solution and
// with it its navaid row; the restore brings the point back, and the radar
// must draw it again.
void redrawRestoredWaypoints(Corvane& app, qint64 f) {
    for (qint64 k = 0; k <= app.routectr[f] - 1; ++k) {
        const QString name = app.routename(f, k);
        const qsizetype length = name.size();
        if (length >= 2 && length <= 4) continue;  // aerodromes, position points, profile markers
        if (!hasGeneratedRow(app, name)) app.waypointDraw(f, k);
    }
}

}  // namespace

void Corvane::App60SaveRoutings(qint64 a, qint64 b) {
    CVN_METHOD("Corvane.App60SaveRoutings");
    fitPredictionFacts(*this);
    saveFlight(*this, 0, a);
    saveFlight(*this, 1, b);
    saveHotzone(*this, 0, a);
    saveHotzone(*this, 1, b);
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
