#pragma once

#include <QList>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QtGlobal>

namespace cvn {

// Places are always the window's content area, never its frame: the frame's
// size is the window manager's and is not known before the window shows, so
// a place taken from the frame and given back as the content area moves the
// window by its title bar at every opening.

// Where a window with a remembered place opens: at the remembered top and
// left when a top above 0 is remembered, moved up or left where it would
// reach beyond the screen, otherwise centred; in either case never above
// 50 pixels from the top or left of the screen's edge. Returns the left
// (x) and top (y) of the window's content area.
QPoint openingPlace(qint64 rememberedTop, qint64 rememberedLeft, QSize window, QSize screen);

// A place remembered from another screen arrangement may lie where no
// screen is now. The content area is kept where it is when the strip just
// above it (the title bar's lower edge) lies on one of the screens, wide
// enough to grab; otherwise it moves onto the first screen, the primary
// one, with room above for the title bar. The screens are their available
// areas, the primary one first. Returns the content area's left and top.
QPoint keepTitleBarOnScreen(QRect content, const QList<QRect>& screens);

}  // namespace cvn
