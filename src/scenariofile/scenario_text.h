#pragma once

#include "core/corvane.h"

#include <QByteArrayView>

#include <utility>
#include <vector>

namespace cvn::scenariofile {

// Every scenario file begins with the product name.
inline const QString kProductName = QStringLiteral("Corvane");

// The largest file that is read as a scenario.
inline constexpr qint64 kMostFileBytes = 1024 * 1024;

// The most rows one table of a scenario file may have.
inline constexpr qint64 kMostRows = 999;

// The text of a scenario file for the tables as they are now, saved under
// the file name given. False, with the reason, when a value of the tables
// cannot be written so that it reads back: a departure time outside one day,
// a latitude beyond 90 or a longitude beyond 180 degrees.
bool scenarioFileText(Corvane& app, const QString& fileName, QString& text, QString& problem);

// A scenario read from a file and checked, not yet in the tables. The four
// tables are held as the preferences window holds them, one text cell per
// value, so that the window's column rules judge them; every row keeps the
// number of the file line it came from.
struct StagedScenario {
    Corvane::PrefsWindowData lists;
    std::vector<qint64> aircraftLines, aerodromeLines, navaidLines, flightLines;
    qint64 speedLine = 0;  // 0: the file sets no simulation speed
    QString speedText;
    qint64 nameLine = 0;   // 0: the file names no scenario
    QString nameLineText;  // that whole line
    QString name;          // the scenario name in it
    bool hasCentre = false;  // the name carries a random scenario's centre
    qint64 rndlat = 0;
    qint64 rndlong = 0;
    // Rows found outside any section, skipped: their line numbers and texts.
    std::vector<std::pair<qint64, QString>> strays;
};

// Why a file is refused, and where: line 0 when no one line is to blame.
struct ReadProblem {
    qint64 line = 0;
    QString reason;
};

// Reads and checks the whole text of a scenario file: its form, every value
// by the rules of the preferences window's cells, the references between the
// tables and the row counts. False, with the first problem met, when
// anything is refused. Nothing but the staged scenario is written.
bool readScenarioText(Corvane& app, const QString& text, StagedScenario& staged, ReadProblem& problem);

// Reads a scenario file from disk (a regular file of at most kMostFileBytes
// bytes, UTF-8 text) and checks it as readScenarioText does.
bool readScenarioFile(Corvane& app, const QString& path, StagedScenario& staged, ReadProblem& problem);

// Reads the bytes of a scenario file, which must be UTF-8 text, and checks
// them as readScenarioText does.
bool readScenarioBytes(Corvane& app, QByteArrayView bytes, StagedScenario& staged, ReadProblem& problem);

// Checks the staged tables with the column rules, rewriting every value in
// its normal form (the reader's last step).
bool checkStagedScenario(Corvane& app, StagedScenario& staged, ReadProblem& problem);

// Empties the scenario tables and fills them with a checked scenario; sets
// simspeed, impname and the random centre when the file gave them.
void commitScenario(Corvane& app, const StagedScenario& staged);

// A file's name as a notice shows it: control characters are shown as "?".
QString shownFileName(const QString& path);

// The notice for a refused file: the reason, then the file and the line.
QString refusalNotice(Corvane& app, const QString& path, const ReadProblem& problem);

}  // namespace cvn::scenariofile
