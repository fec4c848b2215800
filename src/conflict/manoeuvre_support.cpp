/*
 * Copies one flight's state before a trial manoeuvre and writes it back if refuse() is called;
 * leaving scope without that call keeps the changes. Navaid rows are not copied but recovered from
 * the drop record, which guards share and which empties when the last of them ends. The two
 * queries below serve the same manoeuvres, finding a profile marker and testing an insertion
 * beforehand.
 */
#include "conflict/trial_guard.h"
#include "core/texts.h"

namespace cvn {

namespace conflict {

TrialGuard::TrialGuard(Corvane& app, qint64 f)
    : app_(app),
      f_(f),
      routectr_(app.routectr[f]),
      flightdist_(app.flightdist[f]),
      flightphase_(app.flightphase[f]),
      flightstatus_(app.flightstatus[f]),
      ctrwpt_(app.ctrwpt),
      navCount_(app.navid.count()),
      firstDrop_(app.navDrops.rows.size()) {
    points_.reserve(static_cast<std::size_t>(app.routemax + 1));
    // Slots past the point count are copied too, so refuse() need not know how many points the
    // trial added.
    for (qint64 k = 0; k <= app.routemax; ++k) {
        points_.push_back({app.routename(f, k), app.routelat(f, k), app.routelong(f, k), app.routetrk(f, k),
                           app.routedist(f, k), app.routealt(f, k)});
    }
    ++app.navDrops.trials;
}

TrialGuard::~TrialGuard() {
    // The outermost trial's end settles every drop made under it.
    if (--app_.navDrops.trials == 0) app_.navDrops.rows.clear();
}

qint64 TrialGuard::refuse() {
    for (qint64 k = 0; k <= app_.routemax; ++k) {
        const Point& p = points_[static_cast<std::size_t>(k)];
        app_.routename(f_, k) = p.name;
        app_.routelat(f_, k) = p.lat;
        app_.routelong(f_, k) = p.lon;
        app_.routetrk(f_, k) = p.trk;
        app_.routedist(f_, k) = p.dist;
        app_.routealt(f_, k) = p.alt;
    }
    app_.routectr[f_] = routectr_;
    app_.flightdist[f_] = flightdist_;
    app_.flightphase[f_] = flightphase_;
    app_.flightstatus[f_] = flightstatus_;
    app_.ctrwpt = ctrwpt_;
    restoreNavaids();
    return -1;
}

// With nested guards, an inner one made after 2 drops has firstDrop_ 2: it puts back later drops
// and leaves entries 0 and 1 to the outer guard.
void TrialGuard::restoreNavaids() {
    std::vector<NavaidDrops::Dropped>& dropped = app_.navDrops.rows;
    while (dropped.size() > firstDrop_) {
        app_.insertNavaid(dropped.back().row, dropped.back().record);
        dropped.pop_back();
    }
    // What is left beyond the old length was appended under this guard.
    app_.forEachNavColumn([this](auto& column) { column.resize(navCount_ - 1); });
}

}  // namespace conflict

// Matches by prefix, from the slot after the present position; 0 can therefore only mean not
// found.
qint64 Corvane::markerFind(qint64 f, const QString& name) const {
    for (qint64 k = 2; k <= routectr[f] - 1; ++k) {
        if (routename(f, k).startsWith(name, Qt::CaseInsensitive)) return k;
    }
    return 0;
}

// Slots 0 to routectr - 1 are in use, so with routemax 10 a count of 10 still leaves slot 10 free.
bool Corvane::insertionFits(qint64 f, double distance, double altitude) const {
    // The same checks as the insertion makes, and a free slot for it.
    return distance > 0 && distance <= flightdist[f] && altitude >= 0 && routectr[f] <= routemax;
}

}  // namespace cvn
