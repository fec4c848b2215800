#include "scenario/built_in_scenarios.h"

namespace cvn {

// The one row-building procedure of every fixed scenario: all aerodromes, then
// all flights (the type last, so that its lookup appends the flight's
// performance columns to the row just begun), then the navaids.
void Corvane::appendScenarioRows(const BuiltInScenario& scenario) {
    CVN_METHOD("Corvane.appendScenarioRows");
    for (const AerodromeRow& row : scenario.aerodromes) {
        adname.append(QString::fromLatin1(row.name));
        adlat.append(convertLatTextNum(QString::fromLatin1(row.latitude)));
        adlong.append(convertLongTextNum(QString::fromLatin1(row.longitude)));
        adalt.append(row.elevation);
    }
    for (const FlightRow& row : scenario.flights) {
        flightname.append(QString::fromLatin1(row.name));
        flightorig.append(QString::fromLatin1(row.origin));
        flightdest.append(QString::fromLatin1(row.destination));
        flightstd.append(convertTimeNum(QString::fromLatin1(row.departure)));
        flightcrzalt.append(row.cruiseAltitude);
        getACdata(QString::fromLatin1(row.type));
    }
    for (const NavaidRow& row : scenario.navaids) {
        navid.append(QString::fromLatin1(row.name));
        navlat.append(convertLatTextNum(QString::fromLatin1(row.latitude)));
        navlong.append(convertLongTextNum(QString::fromLatin1(row.longitude)));
        navgenerated.append(false);
    }
}

}  // namespace cvn
