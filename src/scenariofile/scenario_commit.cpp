#include "core/corvane.h"
#include "prefs/text_number.h"
#include "scenariofile/scenario_text.h"

namespace cvn::scenariofile {

// The staged cells were checked and put in their normal form, so every
// conversion here succeeds: coordinates in display form, departure times as
// hh:mm:ss, numbers within their ranges, every flight's type in the table.
void commitScenario(Corvane& app, const StagedScenario& staged) {
    const Corvane::PrefsWindowData& lists = staged.lists;
    app.resetAircraft();
    app.resetScenario();

    const Corvane::TextList& aircraft = lists.ListboxAircraft;
    for (qint64 row = 0; row < aircraft.rowCount(); ++row) {
        app.actype.append(aircraft.cell(row, 1));
        app.acclbspd.append(integerOfText(aircraft.cell(row, 2)));
        app.accrzspd.append(integerOfText(aircraft.cell(row, 3)));
        app.acdesspd.append(integerOfText(aircraft.cell(row, 4)));
        app.acmaxalt.append(integerOfText(aircraft.cell(row, 5)));
        app.acroc.append(integerOfText(aircraft.cell(row, 6)));
        app.acrod.append(integerOfText(aircraft.cell(row, 7)));
        app.acmtow.append(integerOfText(aircraft.cell(row, 8)));
    }

    const Corvane::TextList& aerodromes = lists.ListboxAD;
    for (qint64 row = 0; row < aerodromes.rowCount(); ++row) {
        app.adname.append(aerodromes.cell(row, 1));
        app.adlat.append(Corvane::parseLatitude(aerodromes.cell(row, 2)).value);
        app.adlong.append(Corvane::parseLongitude(aerodromes.cell(row, 3)).value);
        app.adalt.append(integerOfText(aerodromes.cell(row, 4)));
    }

    const Corvane::TextList& navaids = lists.ListboxNavaids;
    for (qint64 row = 0; row < navaids.rowCount(); ++row) {
        app.navid.append(navaids.cell(row, 1));
        app.navlat.append(Corvane::parseLatitude(navaids.cell(row, 2)).value);
        app.navlong.append(Corvane::parseLongitude(navaids.cell(row, 3)).value);
        app.navgenerated.append(false);
    }

    const Corvane::TextList& flights = lists.ListboxFlights;
    for (qint64 row = 0; row < flights.rowCount(); ++row) {
        app.flightname.append(flights.cell(row, 1));
        app.flightorig.append(flights.cell(row, 3));
        app.flightdest.append(flights.cell(row, 4));
        app.flightstd.append(Corvane::parseTime(flights.cell(row, 5)).seconds);
        app.flightcrzalt.append(integerOfText(flights.cell(row, 6)));
        app.getACdata(flights.cell(row, 2));
    }

    if (staged.speedLine > 0) app.simspeed = integerOfText(staged.speedText);
    if (!staged.name.isEmpty()) app.impname = staged.name;
    if (staged.hasCentre) {
        app.rndlat = staged.rndlat;
        app.rndlong = staged.rndlong;
    }
}

}  // namespace cvn::scenariofile
