#pragma once

#include "core/window_places.h"

class QWidget;

namespace cvn {

class Platform;

// The window's geometry as the preferences remember it: top, left, height
// and width of its content area.
struct WindowGeometry {
    qint64& top;
    qint64& left;
    qint64& height;
    qint64& width;
};

// Opens the window at its place by the opening rule, with its title bar on
// one of the platform's screens, and stores the place it got into the
// remembered geometry.
void placeOnOpening(QWidget& window, WindowGeometry remembered, Platform& platform);

}  // namespace cvn
