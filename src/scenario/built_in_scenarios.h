#pragma once

#include "core/corvane.h"

#include <span>

namespace cvn {

// One row of a fixed built-in scenario, with every coordinate and time as the
// text that its parser reads.
struct AerodromeRow {
    const char* name;
    const char* latitude;
    const char* longitude;
    qint64 elevation;  // feet
};

struct FlightRow {
    const char* name;
    const char* type;  // appended last, through the aircraft type lookup
    const char* departure;
    const char* origin;
    const char* destination;
    qint64 cruiseAltitude;  // feet
};

struct NavaidRow {
    const char* name;
    const char* latitude;
    const char* longitude;
};

struct Corvane::BuiltInScenario {
    std::span<const AerodromeRow> aerodromes;
    std::span<const FlightRow> flights;
    std::span<const NavaidRow> navaids = {};
};

// The built-in scenarios in the order the scenario chooser lists them.
struct BuiltInEntry {
    const char* name;
    void (Corvane::*builder)();
    bool adminOnly;
};

inline constexpr BuiltInEntry kBuiltInScenarios[] = {
    {"Switzerland", &Corvane::Scenario1Switzerland, false},
    {"Fan", &Corvane::Scenario2Fan, false},
    {"Crossing", &Corvane::Scenario3Crossing, false},
    {"Box", &Corvane::Scenario4Box, false},
    {"Opposite", &Corvane::Scenario6Opposite, false},
    {"Star", &Corvane::Scenario5Star, false},
    {"Formation", &Corvane::Scenario7Formation, false},
    {"Random", &Corvane::Scenario8Random, false},
    {"Test", &Corvane::Scenario9Test, true},
};

}  // namespace cvn
