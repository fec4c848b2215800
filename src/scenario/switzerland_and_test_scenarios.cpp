#include "scenario/built_in_scenarios.h"

namespace cvn {

namespace {

// Switzerland: four aerodromes, six flights departing within five minutes (two
// routes flown both ways), and six navaids on no route.
constexpr AerodromeRow kSwitzerlandAerodromes[] = {
    {"LSGG", "4614.0N", "00607.0E", 1411},
    {"LFSB", "4735.0N", "00732.0E", 885},
    {"LSZB", "4654.7N", "00729.9E", 1500},
    {"LSZH", "4728.0N", "00833.0E", 1417},
};

constexpr FlightRow kSwitzerlandFlights[] = {
    {"HB-LEL", "PA34", "00:02:20", "LFSB", "LSZB", 10000},
    {"HB-LEU", "PA34", "00:01:00", "LFSB", "LSZH", 10000},
    {"LX123B", "A320", "00:01:40", "LSZH", "LFSB", 10000},
    {"F-SENE", "PA34", "00:00:00", "LSZB", "LSGG", 10000},
    {"BA456D", "B777", "00:05:00", "LSZH", "LSGG", 10000},
    {"LX789W", "A320", "00:02:00", "LSGG", "LSZH", 10000},
};

constexpr NavaidRow kSwitzerlandNavaids[] = {
    {"WIL", "4710.7N", "00754.4E"},
    {"FRI", "4646.7N", "00713.6E"},
    {"SPR", "4628.1N", "00626.9E"},
    {"HOC", "4728.0N", "00739.9E"},
    {"TRA", "47.689N", "8.437E"},
    {"KLO", "47.457N", "8.546E"},
};

// Test: a fast aircraft closing on a slow one from behind on the same route.
constexpr AerodromeRow kTestAerodromes[] = {
    {"ADXX", "5100S", "15000.0E", 1000},
    {"ADYY", "5200S", "15200.0E", 500},
};

constexpr FlightRow kTestFlights[] = {
    {"N1234X", "C172", "00:00:00", "ADXX", "ADYY", 8000},
    {"N5678Y", "B777", "00:03:00", "ADXX", "ADYY", 8000},
};

}  // namespace

void Corvane::Scenario1Switzerland() {
    appendScenarioRows({kSwitzerlandAerodromes, kSwitzerlandFlights, kSwitzerlandNavaids});
}

void Corvane::Scenario9Test() { appendScenarioRows({kTestAerodromes, kTestFlights}); }

}  // namespace cvn
