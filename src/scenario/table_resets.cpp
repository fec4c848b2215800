#include "core/corvane.h"

namespace cvn {

void Corvane::resetAircraft() {
    forEachAcColumn([](auto& column) { column.clear(); });
}

void Corvane::resetScenario() {
    forEachAdColumn([](auto& column) { column.clear(); });
    forEachFlightColumn([](auto& column) { column.clear(); });
    flightorigad.clear();
    flightdestad.clear();
    // Generated turn-waypoint rows go with the navaids they stand among.
    forEachNavColumn([](auto& column) { column.clear(); });
}

// Route and save tables for the flights now loaded: emptied first, so that
// every element starts fresh whatever the previous scenario left.
void Corvane::resetRoutings() {
    CVN_METHOD("Corvane.resetRoutings");
    const qint64 n = flightname.ubound();
    forEachRouteGrid([&](auto& grid) {
        grid.clear();
        grid.resize(n, routemax);
    });
    routectr.clear();
    routectr.resize(n);
    forEachSaveRouteGrid([&](auto& grid) {
        grid.clear();
        grid.resize(1, routemax);
    });
    savectr.clear();
    savectr.resize(1);
    savephase.clear();
    savephase.resize(1);
}

void Corvane::resetHotzones() {
    CVN_METHOD("Corvane.resetHotzones");
    hotmax = pAhead * 60;
    const qint64 n = flightname.ubound();
    forEachHotGrid([&](auto& grid) {
        grid.clear();
        grid.resize(n, hotmax);
    });
    forEachSaveHotGrid([&](auto& grid) {
        grid.clear();
        grid.resize(1, hotmax);
    });
}

}  // namespace cvn
