#pragma once

#include "core/errors.h"

#include <QtGlobal>

#include <algorithm>
#include <type_traits>
#include <vector>

namespace cvn {

namespace detail {

// std::vector<bool> packs its elements into bits and cannot hand out a
// bool&; a bool column keeps each element whole in a slot of its own.
struct BoolSlot {
    bool value = false;
    friend bool operator<(const BoolSlot& a, const BoolSlot& b) { return a.value < b.value; }
};

template <typename T>
struct ColumnSlot {
    using type = T;
    static T& get(T& slot) { return slot; }
    static const T& get(const T& slot) { return slot; }
    static T make(const T& value) { return value; }
};

template <>
struct ColumnSlot<bool> {
    using type = BoolSlot;
    static bool& get(BoolSlot& slot) { return slot.value; }
    static const bool& get(const BoolSlot& slot) { return slot.value; }
    static BoolSlot make(bool value) { return BoolSlot{value}; }
};

}  // namespace detail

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
        return Slot::get(items_[static_cast<std::size_t>(i)]);
    }
    const T& operator[](qint64 i) const {
        check(i);
        return Slot::get(items_[static_cast<std::size_t>(i)]);
    }

    void append(const T& value) { items_.push_back(Slot::make(value)); }

    void removeAt(qint64 i) {
        check(i);
        items_.erase(items_.begin() + static_cast<std::ptrdiff_t>(i));
    }

    // Inserts before index i; i one past the upper bound appends.
    void insertAt(qint64 i, const T& value) {
        if (i < 0 || i > static_cast<qint64>(items_.size())) raiseOutOfBounds(i, count());
        items_.insert(items_.begin() + static_cast<std::ptrdiff_t>(i), Slot::make(value));
    }

    // Resizes to the given upper bound; -1 empties. New elements hold the
    // element type's zero value.
    void resize(qint64 upperBound) {
        if (upperBound < -1) raiseOutOfBounds(upperBound, -1);
        items_.resize(static_cast<std::size_t>(upperBound + 1), Stored{});
    }

    void clear() { items_.clear(); }

    void sort() { std::sort(items_.begin(), items_.end()); }

    const std::vector<T>& values() const
        requires(!std::is_same_v<T, bool>)
    {
        return items_;
    }

private:
    using Slot = detail::ColumnSlot<T>;
    using Stored = typename Slot::type;

    void check(qint64 i) const {
        if (i < 0 || i >= static_cast<qint64>(items_.size())) raiseOutOfBounds(i, ubound());
    }

    std::vector<Stored> items_;
};

// The fewest and the most rows among the columns that the visitor passes
// on; forEach(f) calls f once per column, as the tables' visitors do.
struct LengthSpan {
    qint64 shortest = 0;
    qint64 longest = 0;
    bool equal() const { return shortest == longest; }
};

template <typename ForEach>
LengthSpan lengthSpan(ForEach&& forEach) {
    LengthSpan span{-1, -1};
    forEach([&span](const auto& column) {
        const qint64 rows = column.count();
        if (span.shortest < 0 || rows < span.shortest) span.shortest = rows;
        if (rows > span.longest) span.longest = rows;
    });
    return span;
}

// Raises the "Out of bounds" error unless the columns have equal lengths,
// naming the table's last row and the shortest column's bound: a column left
// behind by a table change shows at that change, not at a later read of the
// row it lacks. A few comparisons per change, so it is always on.
template <typename ForEach>
void requireEqualLengths(ForEach&& forEach) {
    const LengthSpan span = lengthSpan(forEach);
    if (!span.equal()) raiseOutOfBounds(span.longest - 1, span.shortest - 1);
}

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
        return Slot::get(items_[static_cast<std::size_t>(row * cols_ + col)]);
    }
    const T& operator()(qint64 row, qint64 col) const {
        check(row, col);
        return Slot::get(items_[static_cast<std::size_t>(row * cols_ + col)]);
    }

    // Resizes to the given upper bounds; (-1, -1) empties. Every element
    // then holds the element type's zero value.
    void resize(qint64 rowBound, qint64 colBound) {
        if (rowBound < -1) raiseOutOfBounds(rowBound, -1);
        if (colBound < -1) raiseOutOfBounds(colBound, -1);
        rows_ = rowBound + 1;
        cols_ = colBound + 1;
        if (rows_ == 0 || cols_ == 0) rows_ = cols_ = 0;
        items_.assign(static_cast<std::size_t>(rows_ * cols_), Stored{});
    }

    void clear() { resize(-1, -1); }

private:
    using Slot = detail::ColumnSlot<T>;
    using Stored = typename Slot::type;

    void check(qint64 row, qint64 col) const {
        if (row < 0 || row >= rows_) raiseOutOfBounds(row, rows_ - 1);
        if (col < 0 || col >= cols_) raiseOutOfBounds(col, cols_ - 1);
    }

    qint64 rows_ = 0;
    qint64 cols_ = 0;
    std::vector<Stored> items_;
};

}  // namespace cvn
