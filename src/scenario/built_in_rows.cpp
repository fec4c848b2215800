#include "scenario/built_in_scenarios.h"

namespace cvn {

// The one row-building procedure of every fixed scenario: all aerodromes, then
// all flights (the type last, so that its lookup appends the flight's
// performance columns to the row just begun), then the navaids.
void Corvane::appendScenarioRows(const BuiltInScenario& scenario) {
    CVN_METHOD("Corvane.appendScenarioRows");
    for (const AerodromeRow& row : scenario.aerodromes) {
        appendAerodrome({QString::fromLatin1(row.name), convertLatTextNum(QString::fromLatin1(row.latitude)),
                         convertLongTextNum(QString::fromLatin1(row.longitude)), row.elevation});
    }
    for (const FlightRow& row : scenario.flights) {
        appendFlight({QString::fromLatin1(row.name), QString::fromLatin1(row.origin),
                      QString::fromLatin1(row.destination), convertTimeNum(QString::fromLatin1(row.departure)),
                      row.cruiseAltitude, QString::fromLatin1(row.type)});
    }
    for (const NavaidRow& row : scenario.navaids) {
        appendNavaid({QString::fromLatin1(row.name), convertLatTextNum(QString::fromLatin1(row.latitude)),
                      convertLongTextNum(QString::fromLatin1(row.longitude)), false});
    }
}

}  // namespace cvn
