#include "scenario/built_in_scenarios.h"

namespace cvn {

namespace {

// Box: the crossing square, then once around it clockwise from the north-west
// corner and once counter-clockwise, two departures a minute.
constexpr FlightRow kBoxFlightsAround[] = {
    {"LX100E", "F100", "00:01:00", "ADNW", "ADNE", 10000},
    {"LX200F", "F100", "00:01:00", "ADNE", "ADSE", 10000},
    {"LX300G", "F100", "00:02:00", "ADSE", "ADSW", 10000},
    {"LX400H", "F100", "00:02:00", "ADSW", "ADNW", 10000},
    {"LX500I", "F100", "00:03:00", "ADNW", "ADSW", 10000},
    {"LX600J", "F100", "00:03:00", "ADSW", "ADSE", 10000},
    {"LX700K", "F100", "00:04:00", "ADSE", "ADNE", 10000},
    {"LX800L", "F100", "00:04:00", "ADNE", "ADNW", 10000},
};

// Formation: two blocks of nine aerodromes mirrored across the 0 meridian;
// every route is flown both ways by two flights leaving at the same time.
constexpr AerodromeRow kFormationAerodromes[] = {
    {"AD01", "2000.0N", "00330.0W", 0}, {"AD02", "2000.0N", "00230.0W", 0},
    {"AD03", "2000.0N", "00130.0W", 0}, {"AD04", "1950.0N", "00330.0W", 0},
    {"AD05", "1950.0N", "00230.0W", 0}, {"AD06", "1950.0N", "00130.0W", 0},
    {"AD07", "1940.0N", "00330.0W", 0}, {"AD08", "1940.0N", "00230.0W", 0},
    {"AD09", "1940.0N", "00130.0W", 0}, {"AD11", "2000.0N", "00130.0E", 0},
    {"AD12", "2000.0N", "00230.0E", 0}, {"AD13", "2000.0N", "00330.0E", 0},
    {"AD14", "1950.0N", "00130.0E", 0}, {"AD15", "1950.0N", "00230.0E", 0},
    {"AD16", "1950.0N", "00330.0E", 0}, {"AD17", "1940.0N", "00130.0E", 0},
    {"AD18", "1940.0N", "00230.0E", 0}, {"AD19", "1940.0N", "00330.0E", 0},
};

constexpr FlightRow kFormationFlights[] = {
    {"UA101W", "A320", "00:00:00", "AD01", "AD13", 15000},
    {"UA102W", "A320", "00:08:00", "AD02", "AD12", 14000},
    {"UA103W", "A320", "00:16:00", "AD03", "AD11", 13000},
    {"UA104W", "A320", "00:00:00", "AD04", "AD16", 15000},
    {"UA105W", "A320", "00:08:00", "AD05", "AD15", 14000},
    {"UA106W", "A320", "00:16:00", "AD06", "AD14", 13000},
    {"UA107W", "A320", "00:00:00", "AD07", "AD19", 15000},
    {"UA108W", "A320", "00:08:00", "AD08", "AD18", 14000},
    {"UA109W", "A320", "00:16:00", "AD09", "AD17", 13000},
    {"UA201E", "A320", "00:16:00", "AD11", "AD03", 13000},
    {"UA202E", "A320", "00:08:00", "AD12", "AD02", 14000},
    {"UA203E", "A320", "00:00:00", "AD13", "AD01", 15000},
    {"UA204E", "A320", "00:16:00", "AD14", "AD06", 13000},
    {"UA205E", "A320", "00:08:00", "AD15", "AD05", 14000},
    {"UA206E", "A320", "00:00:00", "AD16", "AD04", 15000},
    {"UA207E", "A320", "00:16:00", "AD17", "AD09", 13000},
    {"UA208E", "A320", "00:08:00", "AD18", "AD08", 14000},
    {"UA209E", "A320", "00:00:00", "AD19", "AD07", 15000},
};

}  // namespace

// The aerodromes and first four flights of Box are those of Crossing, row for
// row; the flights around the square follow them.
void Corvane::Scenario4Box() {
    Scenario3Crossing();
    appendScenarioRows({{}, kBoxFlightsAround});
}

void Corvane::Scenario7Formation() { appendScenarioRows({kFormationAerodromes, kFormationFlights}); }

}  // namespace cvn
