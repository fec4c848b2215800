#pragma once

#include "core/corvane.h"

namespace cvn::prefs {

// The rules of the columns of the four editable scenario lists. The cell
// checks of the preferences window apply them to the cell being edited; the
// scenario-file import applies them to every field of a file, so that a
// scenario enters the tables by the same rules either way.
//
// Each rule gets a cell's upper-cased text, may rewrite it in its normal form
// (a coordinate in its display form, a departure time as hh:mm:ss) and
// answers why the text is refused, or the empty text when it passes. A column
// without a rule passes.
QString aircraftCellProblem(qint64 column, QString& text);
QString aerodromeCellProblem(Corvane& app, qint64 column, QString& text);
QString navaidCellProblem(Corvane& app, qint64 column, QString& text);
// A flight's type, origin and destination are looked up in the aircraft and
// aerodrome lists as they stand; origin and destination are also held
// against the other end of the same row of the flight list.
QString flightCellProblem(Corvane& app, const Corvane::PrefsWindowData& lists, qint64 row, qint64 column,
                          QString& text);

// Whether the name in column 1 of the row is held by another row of the
// list too, letter case ignored.
bool nameHeldElsewhere(const Corvane::TextList& list, qint64 row);

// Whether the text holds a blank, or any other white space. Codes and flight
// names are written to scenario files in fixed columns that are read back
// up to a blank, so none of them may hold one.
bool holdsBlank(const QString& text);

// "<what> '<text>' is not 4 characters without blanks" for an aircraft type
// or aerodrome code that is not; empty otherwise.
QString codeProblem(const char* what, const QString& text);

// "<what> '<text>' is not between <lowest> and <highest>" when the whole
// number of the text lies outside lowest..highest (both included); empty
// otherwise.
QString rangeProblem(const char* what, const QString& text, qint64 lowest, qint64 highest);

// "<what> '<text>'" followed by the words: the start of every problem text.
QString problemText(const char* what, const QString& text, const QString& words);

}  // namespace cvn::prefs
