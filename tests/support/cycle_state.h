#pragma once

#include "scenario_run.h"

#include <algorithm>
#include <vector>

namespace cvn::testing {

// Everything a cycle leaves that a later cycle or the user sees: each
// flight's phase, status, present position and altitude, remaining distance
// and its row of the flights list, and the counters.
struct CycleState {
    std::vector<QString> phases, statuses;
    std::vector<double> positions;  // latitude, longitude, distance per flight
    std::vector<qint64> altitudes;
    std::vector<QStringList> flightRows;
    RunCounters counters;
    bool operator==(const CycleState&) const = default;
};

inline CycleState stateOf(Corvane& app) {
    CycleState s;
    for (qint64 f = 0; f <= app.flightname.ubound(); ++f) {
        s.phases.push_back(app.flightphase[f]);
        s.statuses.push_back(app.flightstatus[f]);
        s.positions.push_back(app.routelat(f, std::min<qint64>(1, app.routectr[f] - 1)));
        s.positions.push_back(app.routelong(f, std::min<qint64>(1, app.routectr[f] - 1)));
        s.positions.push_back(app.flightdist[f]);
        s.altitudes.push_back(app.routealt(f, std::min<qint64>(1, app.routectr[f] - 1)));
    }
    for (qint64 r = 0; r <= app.flightrows.ubound(); ++r) s.flightRows.push_back(app.flightrows[r]);
    s.counters = countersOf(app);
    return s;
}

}  // namespace cvn::testing
