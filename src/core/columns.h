#pragma once

#include "core/errors.h"

#include <QtGlobal>

#include <algorithm>
#include <vector>

namespace cvn {

// One column of a table: an array indexed from 0 whose upper bound is the
// highest index, -1 when empty. Every access is checked; an index outside
// the bounds raises the "Out of bounds" error instead of touching memory.
template <typename T>
class Column {
public:
    Column() = default;
    explicit Column(qint64 upperBound) { resize(upperBound); }

    // Columns belong to the application state for its whole life: they are
    // emptied and refilled in place, never copied or replaced.
    Column(const Column&) = delete;
    Column& operator=(const Column&) = delete;

    qint64 ubound() const { return static_cast<qint64>(items_.size()) - 1; }
    qint64 count() const { return static_cast<qint64>(items_.size()); }
    bool empty() const { return items_.empty(); }

    T& operator[](qint64 i) {
        check(i);
        return items_[static_cast<std::size_t>(i)];
    }
    const T& operator[](qint64 i) const {
        check(i);
        return items_[static_cast<std::size_t>(i)];
    }

    void append(const T& value) { items_.push_back(value); }

    void removeAt(qint64 i) {
        check(i);
        items_.erase(items_.begin() + static_cast<std::ptrdiff_t>(i));
    }

    // Resizes to the given upper bound; -1 empties. New elements hold the
    // element type's zero value.
    void resize(qint64 upperBound) {
        if (upperBound < -1) raiseOutOfBounds(upperBound, -1);
        items_.resize(static_cast<std::size_t>(upperBound + 1), T{});
    }

    void clear() { items_.clear(); }

    void sort() { std::sort(items_.begin(), items_.end()); }

    const std::vector<T>& values() const { return items_; }

private:
    void check(qint64 i) const {
        if (i < 0 || i >= static_cast<qint64>(items_.size())) raiseOutOfBounds(i, ubound());
    }

    std::vector<T> items_;
};

// A two-dimensional table [row][column], sized to fixed upper bounds and
// then written in place. Access is checked like Column.
template <typename T>
class Grid {
public:
    Grid() = default;
    Grid(qint64 rowBound, qint64 colBound) { resize(rowBound, colBound); }

    Grid(const Grid&) = delete;
    Grid& operator=(const Grid&) = delete;

    qint64 ubound(int dimension = 1) const { return dimension == 1 ? rows_ - 1 : cols_ - 1; }

    T& operator()(qint64 row, qint64 col) {
        check(row, col);
        return items_[static_cast<std::size_t>(row * cols_ + col)];
    }
    const T& operator()(qint64 row, qint64 col) const {
        check(row, col);
        return items_[static_cast<std::size_t>(row * cols_ + col)];
    }

    // Resizes to the given upper bounds; (-1, -1) empties. Every element
    // then holds the element type's zero value.
    void resize(qint64 rowBound, qint64 colBound) {
        if (rowBound < -1) raiseOutOfBounds(rowBound, -1);
        if (colBound < -1) raiseOutOfBounds(colBound, -1);
        rows_ = rowBound + 1;
        cols_ = colBound + 1;
        if (rows_ == 0 || cols_ == 0) rows_ = cols_ = 0;
        items_.assign(static_cast<std::size_t>(rows_ * cols_), T{});
    }

    void clear() { resize(-1, -1); }

private:
    void check(qint64 row, qint64 col) const {
        if (row < 0 || row >= rows_) raiseOutOfBounds(row, rows_ - 1);
        if (col < 0 || col >= cols_) raiseOutOfBounds(col, cols_ - 1);
    }

    qint64 rows_ = 0;
    qint64 cols_ = 0;
    std::vector<T> items_;
};

}  // namespace cvn
