#include "ui/main/window_placement.h"

#include "core/platform.h"

#include <QWidget>

namespace cvn {

void placeOnOpening(QWidget& window, WindowGeometry remembered, Platform& platform) {
    const QSize size = window.size();
    const QPoint opening = openingPlace(remembered.top, remembered.left, size, platform.primaryScreenSize());
    const QPoint place = keepTitleBarOnScreen(QRect(opening, size), platform.availableScreens());
    // The content area, not the frame: see the note on places.
    window.setGeometry(QRect(place, size));
    remembered.top = place.y();
    remembered.left = place.x();
    remembered.height = size.height();
    remembered.width = size.width();
}

}  // namespace cvn
