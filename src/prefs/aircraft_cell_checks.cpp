/*
 * Holds the column rules of the aircraft list and runs them on an edited cell through the shared
 * cell check, which does the marking and the test for duplicate names.
 */
#include "core/corvane.h"
#include "prefs/cell_check_frame.h"
#include "prefs/cell_rules.h"

namespace cvn {

QString prefs::aircraftCellProblem(qint64 column, QString& text) {
    switch (column) {
    case 1: return codeProblem("Aircraft type", text);
    // Speeds in knots.
    case 2: return rangeProblem("Climb speed", text, 1, 999);
    case 3: return rangeProblem("Cruise speed", text, 1, 999);
    case 4: return rangeProblem("Descent speed", text, 1, 999);
    case 5: return rangeProblem("Maximum altitude", text, 1, 43000);  // feet
    // Rates of climb and descent, feet per minute.
    case 6: return rangeProblem("Rate of climb", text, 1, 5000);
    case 7: return rangeProblem("Rate of descent", text, 1, 5000);
    case 8: return rangeProblem("Maximum take-off mass", text, 1, 500000);
    // Columns without a rule pass.
    default: return QString();
    }
}

bool Corvane::plausiAircraft(qint64 row, qint64 column) {
    CVN_METHOD("Corvane.plausiAircraft");
    // The rule receives only the text, so the lambda supplies the column. Capturing by reference
    // works because checkCell calls it before returning.
    return prefs::checkCell(*this, prefsWin.ListboxAircraft, row, column,
                            [&](QString& text) { return prefs::aircraftCellProblem(column, text); });
}

}  // namespace cvn
