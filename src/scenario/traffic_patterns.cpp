/*
 * Keeps artificial traffic patterns as constant tables and hands each pattern's aerodromes and
 * flights to appendScenarioRows in one call. The two tables are joined by name: a flight row's
 * fourth and fifth entries repeat identifiers from its own pattern's aerodrome table, so a rename
 * has to be made in both. Rows are appended, so the tables must be emptied first, as
 * App13InitScenario does before it runs a builder.
 */
#include "scenario/built_in_scenarios.h"

namespace cvn {

namespace {

// Fan: five flights fanning out from AD01, crossed by one flight due south.
constexpr AerodromeRow kFanAerodromes[] = {
    {"AD01", "6200.0S", "09500.0W", 0}, {"AD11", "6100.0S", "09000.0W", 0},
    {"AD12", "6130.0S", "09000.0W", 0}, {"AD13", "6200.0S", "09000.0W", 0},
    {"AD14", "6230.0S", "09000.0W", 0}, {"AD15", "6300.0S", "09000.0W", 0},
    {"ADNN", "6030.0S", "09200.0W", 0}, {"ADSS", "6330.0S", "09200.0W", 0},
};

// Each fan flight cruises 1000 ft below the one before it, from 12000 down to 8000. LX999X shares
// its 12000 ft with LX111A alone and leaves 7 minutes after it.
constexpr FlightRow kFanFlights[] = {
    {"LX111A", "AVRJ", "00:00:00", "AD01", "AD11", 12000},
    {"LX222B", "AVRJ", "00:04:30", "AD01", "AD12", 11000},
    {"LX333C", "AVRJ", "00:09:00", "AD01", "AD13", 10000},
    {"LX444D", "AVRJ", "00:12:00", "AD01", "AD14", 9000},
    {"LX555E", "AVRJ", "00:14:30", "AD01", "AD15", 8000},
    {"LX999X", "F100", "00:07:00", "ADNN", "ADSS", 12000},
};

// Crossing: the two diagonals of a 2-degree square, each flown both ways.
constexpr AerodromeRow kCrossingAerodromes[] = {
    {"ADNW", "0400.0N", "00200.0E", 0},
    {"ADNE", "0400.0N", "00400.0E", 0},
    {"ADSE", "0200.0N", "00400.0E", 0},
    {"ADSW", "0200.0N", "00200.0E", 0},
};

// Equal start times and altitudes bring all four to the crossing near 3N 3E at about the same
// time; changing either in one row would break that.
constexpr FlightRow kCrossingFlights[] = {
    {"LX111A", "F100", "00:00:00", "ADNW", "ADSE", 10000},
    {"LX222B", "F100", "00:00:00", "ADNE", "ADSW", 10000},
    {"LX333C", "F100", "00:00:00", "ADSE", "ADNW", 10000},
    {"LX444D", "F100", "00:00:00", "ADSW", "ADNE", 10000},
};

// Opposite: five meridians, each with one head-on pair, and one late flight
// diagonally across all five tracks.
constexpr AerodromeRow kOppositeAerodromes[] = {
    {"ADS1", "2000.0S", "14900.0W", 0}, {"ADS2", "2000.0S", "14850.0W", 0},
    {"ADS3", "2000.0S", "14840.0W", 0}, {"ADS4", "2000.0S", "14830.0W", 0},
    {"ADS5", "2000.0S", "14820.0W", 0}, {"ADN1", "1900.0S", "14900.0W", 0},
    {"ADN2", "1900.0S", "14850.0W", 0}, {"ADN3", "1900.0S", "14840.0W", 0},
    {"ADN4", "1900.0S", "14830.0W", 0}, {"ADN5", "1900.0S", "14820.0W", 0},
};

// Each pair shares a meridian, altitude and start time, so it meets about halfway, near 19 degrees
// 30 minutes south. HB-CZZ cruises 2000 ft lower.
constexpr FlightRow kOppositeFlights[] = {
    {"HB-CAA", "C172", "00:00:00", "ADS1", "ADN1", 7000},
    {"HB-CBB", "C172", "00:00:00", "ADS2", "ADN2", 7000},
    {"HB-CDD", "C172", "00:00:00", "ADS3", "ADN3", 7000},
    {"HB-CEE", "C172", "00:00:00", "ADS4", "ADN4", 7000},
    {"HB-CFF", "C172", "00:00:00", "ADS5", "ADN5", 7000},
    {"HB-CGG", "C172", "00:00:00", "ADN1", "ADS1", 7000},
    {"HB-CHH", "C172", "00:00:00", "ADN2", "ADS2", 7000},
    {"HB-CII", "C172", "00:00:00", "ADN3", "ADS3", 7000},
    {"HB-CJJ", "C172", "00:00:00", "ADN4", "ADS4", 7000},
    {"HB-CKK", "C172", "00:00:00", "ADN5", "ADS5", 7000},
    {"HB-CZZ", "C172", "00:15:00", "ADS5", "ADN1", 5000},
};

// Star: eight aerodromes around one centre, each joined with the one opposite.
constexpr AerodromeRow kStarAerodromes[] = {
    {"AD01", "6200.0S", "09500.0W", 0}, {"AD02", "6130.0S", "09730.0W", 0},
    {"AD03", "6000.0S", "09900.0W", 0}, {"AD04", "5830.0S", "09730.0W", 0},
    {"AD05", "5800.0S", "09500.0W", 0}, {"AD06", "5830.0S", "09230.0W", 0},
    {"AD07", "6000.0S", "09100.0W", 0}, {"AD08", "6130.0S", "09230.0W", 0},
};

// The centre is 60S 95W. At that latitude 4 degrees of longitude, to AD03, are about as long as 2
// degrees of latitude, to AD01: roughly 120 NM. Flights starting together therefore converge there
// almost together.
constexpr FlightRow kStarFlights[] = {
    {"LX111A", "AVRJ", "00:00:00", "AD01", "AD05", 20000},
    {"LX222B", "AVRJ", "00:00:00", "AD02", "AD06", 20000},
    {"LX333C", "AVRJ", "00:00:00", "AD03", "AD07", 20000},
    {"LX444D", "AVRJ", "00:00:00", "AD04", "AD08", 20000},
    {"LX555E", "AVRJ", "00:00:00", "AD05", "AD01", 20000},
    {"LX666F", "AVRJ", "00:00:00", "AD06", "AD02", 20000},
    {"LX777G", "AVRJ", "00:00:00", "AD07", "AD03", 20000},
    {"LX888H", "AVRJ", "00:00:00", "AD08", "AD04", 20000},
};

}  // namespace

// No navaids are passed here or in the builders below, so that part of the argument keeps its
// default.
void Corvane::Scenario2Fan() { appendScenarioRows({kFanAerodromes, kFanFlights}); }

void Corvane::Scenario3Crossing() { appendScenarioRows({kCrossingAerodromes, kCrossingFlights}); }

void Corvane::Scenario6Opposite() { appendScenarioRows({kOppositeAerodromes, kOppositeFlights}); }

void Corvane::Scenario5Star() { appendScenarioRows({kStarAerodromes, kStarFlights}); }

}  // namespace cvn
