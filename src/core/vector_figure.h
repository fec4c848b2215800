#pragma once

#include "core/colour.h"

#include <vector>

namespace cvn {

// A figure of the radar's display list: straight segments given as offsets
// in pixels from the figure's origin (x right, y down). The outline runs
// along the segments and closes back to the first start point; the enclosed
// area is filled. A figure of one segment is a line.
struct FigureSegment {
    float x1 = 0, y1 = 0, x2 = 0, y2 = 0;

    bool operator==(const FigureSegment&) const = default;
};

struct VectorFigure {
    std::vector<FigureSegment> segments;
    int borderOpacity = 100;  // 0 transparent .. 100 opaque
    Colour borderColour = 0;
    Colour fillColour = 0;
    double rotation = 0;  // radians about the origin, clockwise on screen

    bool operator==(const VectorFigure&) const = default;
};

}  // namespace cvn
