#pragma once

#include <QPoint>
#include <QSize>
#include <QtGlobal>

class QWidget;

namespace cvn {

// Where a window with a remembered place opens: at the remembered top and
// left when a top above 0 is remembered, moved up or left where it would
// reach beyond the screen, otherwise centred; in either case never above
// 50 pixels from the top or left of the screen's edge. Returns the left
// (x) and top (y) of the window's content area.
QPoint openingPlace(qint64 rememberedTop, qint64 rememberedLeft, QSize window, QSize screen);

// The window's geometry as the preferences remember it: top, left, height
// and width of its content area.
struct WindowGeometry {
    qint64& top;
    qint64& left;
    qint64& height;
    qint64& width;
};

// Opens the window at its place by the rule above and stores the place it
// got into the remembered geometry.
void placeOnOpening(QWidget& window, WindowGeometry remembered, QSize screen);

}  // namespace cvn
