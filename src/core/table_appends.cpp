/*
 * Adds rows to tables held as parallel columns, where one index means one row across them. Navaids
 * can also be inserted in the middle or dropped. A flight takes two calls: appendFlight fills its
 * scenario and type columns, appendFlightStartState its state columns, and each checks just the
 * groups it fills.
 */
#include "core/corvane.h"
#include "core/flight_phases.h"

namespace cvn {

// Each table grows through one function here, which appends to every column
// of the table and then checks that they still agree in length.

void Corvane::appendAerodrome(const AerodromeRecord& row) {
    adname.append(row.name);
    adlat.append(row.lat);
    adlong.append(row.lon);
    adalt.append(row.alt);
    requireEqualLengths([this](auto&& f) { forEachAdColumn(f); });
}

void Corvane::appendAircraftType(const AircraftTypeRecord& row) {
    actype.append(row.type);
    acclbspd.append(row.climbSpeed);
    accrzspd.append(row.cruiseSpeed);
    acdesspd.append(row.descentSpeed);
    acmaxalt.append(row.maxAltitude);
    acroc.append(row.rateOfClimb);
    acrod.append(row.rateOfDescent);
    acmtow.append(row.maxTakeOffMass);
    requireEqualLengths([this](auto&& f) { forEachAcColumn(f); });
}

void Corvane::appendNavaid(const NavaidRecord& row) { insertNavaid(navid.count(), row); }

void Corvane::insertNavaid(qint64 at, const NavaidRecord& row) {
    navid.insertAt(at, row.name);
    navlat.insertAt(at, row.lat);
    navlong.insertAt(at, row.lon);
    navgenerated.insertAt(at, row.generated);
    requireEqualLengths([this](auto&& f) { forEachNavColumn(f); });
}

void Corvane::dropNavaid(qint64 row) {
    // While trials run, the row is copied before it is removed, with its position at that moment.
    // Dropping row 2 twice in a row records 2 both times, so putting rows back has to go from the
    // last entry to the first.
    if (navDrops.trials > 0) {
        navDrops.rows.push_back({row, {navid[row], navlat[row], navlong[row], navgenerated[row]}});
    }
    forEachNavColumn([row](auto& column) { column.removeAt(row); });
    requireEqualLengths([this](auto&& f) { forEachNavColumn(f); });
}

void Corvane::appendFlight(const FlightRecord& row) {
    flightname.append(row.name);
    flightorig.append(row.origin);
    flightdest.append(row.destination);
    flightstd.append(row.departure);
    flightcrzalt.append(row.cruiseAltitude);
    // Must come before the check, which also covers the type columns that this lookup fills from
    // the type code.
    getACdata(row.type);
    requireEqualLengths([this](auto&& f) {
        forEachFlightScenarioColumn(f);
        forEachFlightTypeColumn(f);
    });
}

void Corvane::appendFlightStartState() {
    flightphase.append(kBoarding);
    flightstatus.append(QString());
    flightdist.append(0.0);
    flighteta.append(0);
    flightconf.append(0);
    requireEqualLengths([this](auto&& f) { forEachFlightStateColumn(f); });
}

void Corvane::appendScenarioFile(const QString& name, const QString& path) {
    stabname.append(name);
    stabpath.append(path);
    requireEqualLengths([this](auto&& f) { forEachScenarioFileColumn(f); });
}

// A choice's text and path share one index, so they go in together.
void Corvane::appendSceneChoice(const QString& text, const QString& path) {
    popupSceneText.append(text);
    popupScenePath.append(path);
    requireEqualLengths([this](auto&& f) { forEachPopupSceneColumn(f); });
}

}  // namespace cvn
