#pragma once

#include "core/corvane.h"

#include <vector>

namespace cvn::conflict {

// What a manoeuvre may change of one flight and of the run: its whole route
// row, point count, remaining distance, phase and status, the waypoint
// counter and the navaid table (a dropped turn waypoint takes its row
// with it). A manoeuvre that finds on the way that it cannot be made puts
// all of it back, so that a refused manoeuvre leaves no trace.
class TrialGuard {
public:
    TrialGuard(Corvane& app, qint64 f);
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

    Corvane& app_;
    qint64 f_;
    std::vector<Point> points_;
    qint64 routectr_;
    double flightdist_;
    QString flightphase_;
    QString flightstatus_;
    qint64 ctrwpt_;
    std::vector<QString> navid_;
    std::vector<double> navlat_;
    std::vector<double> navlong_;
    std::vector<bool> navgenerated_;
};

}  // namespace cvn::conflict
