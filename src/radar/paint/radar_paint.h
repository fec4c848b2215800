#pragma once

#include "core/colour.h"

#include <QImage>
#include <QString>

class QPainter;

namespace cvn {

class Corvane;

// Draws the display list onto the painter, item after item: a text item as
// text of 10 pixels in the application's font whose baseline starts at the
// anchor, a figure item as its figure with the origin on the anchor. It
// neither clears the surface nor changes the list.
void paintDisplayList(QPainter& painter, const Corvane& app);

// One of the program's pictures by its file name ("airspace.jpg", "cv.jpg",
// ...), at the given size. A picture that cannot be loaded becomes a plain
// area of the fallback colour: a missing picture is never an error.
QImage loadPicture(const QString& fileName, int width, int height, Colour fallback);

// The colour of the radar backdrop where its picture cannot be had: the
// near-black of the picture itself.
inline constexpr Colour kRadarBackdropFallback = 0x000604;

// The radar backdrop "airspace.jpg" at the canvas's size.
QImage radarBackdrop(const Corvane& app);

// The whole radar picture as the canvas shows it: the backdrop with the
// display list painted over it.
QImage renderRadar(const Corvane& app);

}  // namespace cvn
