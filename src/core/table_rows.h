#pragma once

#include <QString>
#include <QtGlobal>

#include <cstddef>
#include <vector>

namespace cvn {

// One row of a scenario table, as its single append takes it: a writer fills
// the whole record, so no column can be left behind.

struct AerodromeRecord {
    QString name;
    double lat = 0;  // degrees, north positive
    double lon = 0;  // degrees, east positive
    qint64 alt = 0;  // feet
};

struct AircraftTypeRecord {
    QString type;
    qint64 climbSpeed = 0;    // knots
    qint64 cruiseSpeed = 0;   // knots
    qint64 descentSpeed = 0;  // knots
    qint64 maxAltitude = 0;   // feet
    qint64 rateOfClimb = 0;   // feet per minute
    qint64 rateOfDescent = 0; // feet per minute
    qint64 maxTakeOffMass = 0;
};

struct NavaidRecord {
    QString name;
    double lat = 0;
    double lon = 0;
    bool generated = false;
};

// A flight's own columns and its type code, whose lookup fills the
// performance columns.
struct FlightRecord {
    QString name;
    QString origin;
    QString destination;
    qint64 departure = 0;       // seconds of simulated time
    qint64 cruiseAltitude = 0;  // feet
    QString type;
};

// Navaid rows dropped while trial manoeuvres run, in the order dropped and
// each with the position it had then, so that a refused trial can put the
// table back row for row. Kept empty outside trials; its storage is reused.
struct NavaidDrops {
    struct Dropped {
        qint64 row;
        NavaidRecord record;
    };
    std::vector<Dropped> rows;
    int trials = 0;  // trials running, nested ones counted
};

}  // namespace cvn
