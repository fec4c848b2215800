#include "core/corvane.h"

namespace cvn {

namespace {

struct AircraftType {
    const char* type;
    qint64 climbSpeed, cruiseSpeed, descentSpeed;  // knots
    qint64 maxAltitude;                             // feet
    qint64 rateOfClimb, rateOfDescent;              // feet per minute
    qint64 maxTakeOffMass;
};

// The built-in aircraft types, in table order.
constexpr AircraftType kBuiltInTypes[] = {
    {"C172", 80, 120, 140, 12000, 800, 1500, 1200},
    {"PA34", 120, 150, 120, 10000, 1000, 2000, 2100},
    {"S340", 200, 300, 250, 25000, 1500, 2000, 13200},
    {"F100", 250, 300, 250, 35000, 1500, 2500, 44000},
    {"AVRJ", 250, 300, 250, 31000, 1500, 2500, 46000},
    {"A320", 250, 450, 250, 39000, 2000, 3000, 73500},
    {"B777", 250, 490, 250, 41000, 2000, 3000, 351000},
};

}  // namespace

// Appends without emptying the table first; callers empty it when needed.
void Corvane::fillAircraft() {
    for (const AircraftType& t : kBuiltInTypes) {
        appendAircraftType({QString::fromLatin1(t.type), t.climbSpeed, t.cruiseSpeed, t.descentSpeed, t.maxAltitude,
                            t.rateOfClimb, t.rateOfDescent, t.maxTakeOffMass});
    }
}

}  // namespace cvn
