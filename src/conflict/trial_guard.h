#pragma once

#include "core/corvane.h"

#include <vector>

namespace cvn::conflict {

// What a manoeuvre may change of one flight and of the run: its whole route
// row, point count, remaining distance, phase and status, the waypoint
// counter and the navaid table (a dropped turn waypoint takes its row
// with it). A manoeuvre that finds on the way that it cannot be made puts
// all of it back, so that a refused manoeuvre leaves no trace.
//
// Of the navaid table only the changes are kept: the length it had, and the
// rows dropped since, which the table itself records while a guard lives.
// Rows are only ever appended at the end, so putting the dropped rows back in
// reverse order and cutting the table to its old length restores it exactly.
class TrialGuard {
public:
    TrialGuard(Corvane& app, qint64 f);
    ~TrialGuard();
    TrialGuard(const TrialGuard&) = delete;
    TrialGuard& operator=(const TrialGuard&) = delete;

    // Puts everything back as it was when the guard was made; returns -1,
    // the manoeuvres' answer for a refusal.
    qint64 refuse();

private:
    struct Point {
        QString name;
        double lat, lon, trk, dist;
        qint64 alt;
    };

    void restoreNavaids();

    Corvane& app_;
    qint64 f_;
    std::vector<Point> points_;
    qint64 routectr_;
    double flightdist_;
    QString flightphase_;
    QString flightstatus_;
    qint64 ctrwpt_;
    qint64 navCount_;         // navaid rows when the guard was made
    std::size_t firstDrop_;  // this guard's first entry in the table's drop record
};

}  // namespace cvn::conflict
