#pragma once

#include "core/corvane.h"

#include <functional>

namespace cvn::prefs {

// The rule of one column: gets the cell's upper-cased text, may rewrite it
// in its normal form, and answers why the cell is not plausible, or the
// empty text when it is (see cell_rules.h).
using ColumnRule = std::function<QString(QString& text)>;

// The frame that the four cell checks share. A cell that the list does not
// hold (a negative row: no cell is being edited) is not plausible-checked and
// answers false, changing nothing. Otherwise the cell is upper-cased (kept in
// listcell as typed) and goes through its column's rule; then the row's name
// in column 1 must not be held by another row of the list. A cell that fails
// either test is marked "?", the Save button is disabled, and the answer is
// true. A passing cell changes nothing more: its caller decides about Save.
bool checkCell(Corvane& app, Corvane::TextList& list, qint64 row, qint64 column, const ColumnRule& rule);

}  // namespace cvn::prefs
