/*
 * Stores a list as rows of text cells and checks row and column before touching a cell, so a bad
 * index goes to raiseOutOfBounds, while hasCell merely answers false.
 */
#include "core/corvane.h"

namespace cvn {

bool Corvane::TextList::hasCell(qint64 row, qint64 column) const {
    return row >= 0 && row < rowCount() && column >= 0 && column < columns_;
}

QString Corvane::TextList::cell(qint64 row, qint64 column) const {
    if (row < 0 || row >= rowCount()) raiseOutOfBounds(row, rowCount() - 1);
    if (column < 0 || column >= columns_) raiseOutOfBounds(column, columns_ - 1);
    return rows_[static_cast<std::size_t>(row)][column];
}

void Corvane::TextList::setCell(qint64 row, qint64 column, const QString& text) {
    if (row < 0 || row >= rowCount()) raiseOutOfBounds(row, rowCount() - 1);
    if (column < 0 || column >= columns_) raiseOutOfBounds(column, columns_ - 1);
    rows_[static_cast<std::size_t>(row)][column] = text;
}

void Corvane::TextList::addRow(const QString& firstCell) {
    // The row gets its full width at once, so setCell can fill the later columns; with no columns
    // even the first text is dropped.
    QStringList cells(columns_);
    if (columns_ > 0) cells[0] = firstCell;
    rows_.push_back(cells);
}

void Corvane::TextList::removeRow(qint64 row) {
    if (row < 0 || row >= rowCount()) raiseOutOfBounds(row, rowCount() - 1);
    rows_.erase(rows_.begin() + static_cast<std::ptrdiff_t>(row));
    if (selected_ == row) {
        selected_ = -1;
    } else if (selected_ > row) {
        // The selection stays on the same row as it moves up: with row 4 selected, removing row 1
        // makes it 3.
        selected_ -= 1;
    }
}

// Only the exact text counts, so "?5" is no mark.
bool Corvane::TextList::isMark(qint64 row, qint64 column) const { return cell(row, column) == QStringLiteral("?"); }

bool Corvane::TextList::holdsMark() const {
    for (const QStringList& cells : rows_) {
        for (const QString& text : cells) {
            if (text == QStringLiteral("?")) return true;
        }
    }
    return false;
}

}  // namespace cvn
