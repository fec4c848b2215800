#include "core/corvane.h"
#include "core/texts.h"

namespace cvn {

// A dot at each point of the given name between the present position and
// the destination. A point outside the airspace ends the search.
void Corvane::drawRouteMarkers(qint64 f, const QString& name, const QString& type, Colour colour) {
    CVN_METHOD("Corvane.drawRouteMarkers");
    for (qint64 i = 2; i <= routectr[f] - 2; ++i) {
        if (!textEq(routename(f, i), name)) continue;
        convertCoordPix(routelat(f, i), routelong(f, i));
        if (px == 0 || py == 0) return;
        appendDisplayItem(type, px, py, QStringLiteral("."), colour);
    }
}

void Corvane::drawTOC(qint64 f) { drawRouteMarkers(f, QStringLiteral("TOC"), QStringLiteral("C"), collila); }

void Corvane::drawTOD(qint64 f) { drawRouteMarkers(f, QStringLiteral("TOD"), QStringLiteral("T"), colblue); }

void Corvane::drawBOD(qint64 f) { drawRouteMarkers(f, QStringLiteral("BOD"), QStringLiteral("T"), collila); }

// Makes a turn waypoint that the solver generated visible: the route point
// becomes a navaid row, marked as generated, which the static layer draws
// while the point stays in the route. Aerodrome codes, PREV, PPOS, NEXT and
// the profile markers are never copied.
void Corvane::waypointDraw(qint64 f, qint64 k) {
    CVN_METHOD("Corvane.waypointDraw");
    const QString name = routename(f, k);
    const qsizetype length = name.size();
    if (length == 2 || length == 4) return;
    if (length == 3 && (textEq(name, QStringLiteral("TOC")) || textEq(name, QStringLiteral("TOD")) ||
                        textEq(name, QStringLiteral("BOD")))) {
        return;
    }
    appendNavaid({name, routelat(f, k), routelong(f, k), true});
}

}  // namespace cvn
