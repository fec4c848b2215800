#pragma once

#include "core/colour.h"
#include "core/errors.h"

#include <array>
#include <cstddef>
#include <initializer_list>

namespace cvn {

// A figure of the radar's display list: straight segments given as offsets
// in pixels from the figure's origin (x right, y down). The outline runs
// along the segments and closes back to the first start point; the enclosed
// area is filled. A figure of one segment is a line.
struct FigureSegment {
    float x1 = 0, y1 = 0, x2 = 0, y2 = 0;

    bool operator==(const FigureSegment&) const = default;
};

// The few segments of one figure, held inside it: the display list is
// rebuilt at every cycle, and figures that kept their segments on the heap
// would allocate for every symbol and trail drawn. Adding one more than
// there is room for is an internal error.
class FigureSegments {
public:
    static constexpr std::size_t kRoom = 4;
    using value_type = FigureSegment;
    using const_iterator = const FigureSegment*;
    using iterator = const_iterator;

    FigureSegments() = default;
    FigureSegments(std::initializer_list<FigureSegment> segments) {
        for (const FigureSegment& segment : segments) push_back(segment);
    }

    void push_back(const FigureSegment& segment) {
        if (count_ >= kRoom) raiseOutOfBounds(static_cast<qint64>(count_), static_cast<qint64>(kRoom) - 1);
        items_[count_++] = segment;
    }

    std::size_t size() const { return count_; }
    bool empty() const { return count_ == 0; }
    const FigureSegment& at(std::size_t i) const {
        if (i >= count_) raiseOutOfBounds(static_cast<qint64>(i), static_cast<qint64>(count_) - 1);
        return items_[i];
    }
    const FigureSegment& front() const { return at(0); }
    const_iterator begin() const { return items_.data(); }
    const_iterator end() const { return items_.data() + count_; }

    bool operator==(const FigureSegments& other) const {
        if (count_ != other.count_) return false;
        for (std::size_t i = 0; i < count_; ++i) {
            if (!(items_[i] == other.items_[i])) return false;
        }
        return true;
    }

private:
    std::array<FigureSegment, kRoom> items_{};
    std::size_t count_ = 0;
};

struct VectorFigure {
    FigureSegments segments;
    int borderOpacity = 100;  // 0 transparent .. 100 opaque
    Colour borderColour = 0;
    Colour fillColour = 0;
    double rotation = 0;  // radians about the origin, clockwise on screen

    bool operator==(const VectorFigure&) const = default;
};

}  // namespace cvn
