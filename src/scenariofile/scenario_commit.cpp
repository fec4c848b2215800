/*
 * Replaces the aircraft, aerodrome, navaid and flight tables with the rows of a staged scenario,
 * then takes over its optional speed, name and centre. Nothing here reports a failure or tests a
 * parser's result, so checkStagedScenario must have accepted the same staged data first; it also
 * writes the upper-cased cells back into the lists read here.
 */
#include "core/corvane.h"
#include "prefs/text_number.h"
#include "scenariofile/scenario_text.h"

namespace cvn::scenariofile {

// The staged cells were checked and put in their normal form, so every
// conversion here succeeds: coordinates in display form, departure times as
// hh:mm:ss, numbers within their ranges, every flight's type in the table.
void commitScenario(Corvane& app, const StagedScenario& staged) {
    const Corvane::PrefsWindowData& lists = staged.lists;
    // The old tables are lost from here on. Both resets are needed, as resetScenario leaves the
    // aircraft types alone.
    app.resetAircraft();
    app.resetScenario();

    const Corvane::TextList& aircraft = lists.ListboxAircraft;
    for (qint64 row = 0; row < aircraft.rowCount(); ++row) {
        app.appendAircraftType({aircraft.cell(row, 1), integerOfText(aircraft.cell(row, 2)),
                                integerOfText(aircraft.cell(row, 3)), integerOfText(aircraft.cell(row, 4)),
                                integerOfText(aircraft.cell(row, 5)), integerOfText(aircraft.cell(row, 6)),
                                integerOfText(aircraft.cell(row, 7)), integerOfText(aircraft.cell(row, 8))});
    }

    const Corvane::TextList& aerodromes = lists.ListboxAD;
    for (qint64 row = 0; row < aerodromes.rowCount(); ++row) {
        app.appendAerodrome({aerodromes.cell(row, 1), Corvane::parseLatitude(aerodromes.cell(row, 2)).value,
                             Corvane::parseLongitude(aerodromes.cell(row, 3)).value,
                             integerOfText(aerodromes.cell(row, 4))});
    }

    const Corvane::TextList& navaids = lists.ListboxNavaids;
    for (qint64 row = 0; row < navaids.rowCount(); ++row) {
        app.appendNavaid({navaids.cell(row, 1), Corvane::parseLatitude(navaids.cell(row, 2)).value,
                          Corvane::parseLongitude(navaids.cell(row, 3)).value, false});
    }

    const Corvane::TextList& flights = lists.ListboxFlights;
    for (qint64 row = 0; row < flights.rowCount(); ++row) {
        // The record's order differs from the list's: cell 2 goes last. A time such as 00:02:20 is
        // stored as 140 seconds.
        app.appendFlight({flights.cell(row, 1), flights.cell(row, 3), flights.cell(row, 4),
                          Corvane::parseTime(flights.cell(row, 5)).seconds, integerOfText(flights.cell(row, 6)),
                          flights.cell(row, 2)});
    }

    // Without a speed line the running speed stays as it was.
    if (staged.speedLine > 0) app.simspeed = integerOfText(staged.speedText);
    // An empty name keeps the impname that loadSelectedRow took from the chooser row.
    if (!staged.name.isEmpty()) app.impname = staged.name;
    if (staged.hasCentre) {
        app.rndlat = staged.rndlat;
        app.rndlong = staged.rndlong;
    }
}

}  // namespace cvn::scenariofile
