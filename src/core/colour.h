#pragma once

#include <QtGlobal>

namespace cvn {

// An opaque RGB colour, 0xRRGGBB. The logic needs no more than this; the
// painting layer turns it into its own colour type.
using Colour = quint32;

constexpr int colourRed(Colour c) { return static_cast<int>((c >> 16) & 0xFF); }
constexpr int colourGreen(Colour c) { return static_cast<int>((c >> 8) & 0xFF); }
constexpr int colourBlue(Colour c) { return static_cast<int>(c & 0xFF); }

}  // namespace cvn
