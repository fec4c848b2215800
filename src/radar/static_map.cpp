#include "core/corvane.h"
#include "core/texts.h"

#include <cmath>

namespace cvn {

namespace {

VectorFigure lineFigure(float x1, float y1, float x2, float y2, Colour colour, double rotation) {
    VectorFigure figure;
    figure.segments.push_back({x1, y1, x2, y2});
    figure.borderOpacity = 100;
    figure.borderColour = colour;
    figure.fillColour = colour;
    figure.rotation = rotation;
    return figure;
}

}  // namespace

// Empties the display list and writes the part of the picture that does not
// move: aerodromes, navaids (generated turn waypoints included), the centre
// of a random scenario and the geographic lines that cross the airspace.
void Corvane::resetAirspace() {
    CVN_METHOD("Corvane.resetAirspace");
    forEachDisplayColumn([](auto& column) { column.clear(); });

    for (qint64 i = 0; i <= adname.ubound(); ++i) drawAD(adname[i], adlat[i], adlong[i]);
    for (qint64 j = 0; j <= navid.ubound(); ++j) drawNavaid(navid[j], navlat[j], navlong[j]);

    if (selectedSceneText().startsWith(QLatin1String("Random"), Qt::CaseInsensitive)) {
        drawSpot(static_cast<double>(rndlat), static_cast<double>(rndlong), colorange);
    }

    if (airnorth > 66.5 && airsouth < 66.5) drawGeoDots(QStringLiteral("N"));
    if (airnorth > 23.5 && airsouth < 23.5) drawGeoDots(QStringLiteral("K"));
    if (airnorth > 0 && airsouth < 0) drawGeoDots(QStringLiteral("E"));
    if (airnorth > -23.5 && airsouth < -23.5) drawGeoDots(QStringLiteral("C"));
    if (airnorth > -66.5 && airsouth < -66.5) drawGeoDots(QStringLiteral("S"));
    if (aireast - airwest < 180 && aireast > 0 && airwest < 0) drawGeoDots(QStringLiteral("G"));
    if (std::abs(aireast - airwest) > 180 && aireast > 0 && airwest < 0) drawGeoDots(QStringLiteral("Z"));
}

// A magenta X of two strokes and the code in magenta beside it.
void Corvane::drawAD(const QString& name, double latitude, double longitude) {
    CVN_METHOD("Corvane.drawAD");
    convertCoordPix(latitude, longitude);
    if (px == 0 || py == 0) return;

    const double quarterTurn = 90 / rad;
    appendDisplayItem(QStringLiteral("A"), px, py, QString(), colblack,
                      lineFigure(-2, -2, 2, 2, colmagenta, quarterTurn));
    appendDisplayItem(QStringLiteral("A"), px, py, QString(), colblack,
                      lineFigure(2, -2, -2, 2, colmagenta, quarterTurn));
    appendDisplayItem(QStringLiteral("A"), px + 6, py + 13, name, colmagenta);

    // Near the right or bottom edge the label moves to the other side.
    const qint64 label = zx.ubound();
    if (px > canvas.width - 20) zx[label] = px - 38;
    if (py > canvas.height - 20) zy[label] = py - 15;
}

// A blue triangle pointing up, its apex 2 pixels above the position, and the
// name in blue beside it.
void Corvane::drawNavaid(const QString& name, double latitude, double longitude) {
    CVN_METHOD("Corvane.drawNavaid");
    convertCoordPix(latitude, longitude);
    if (px == 0 || py == 0) return;

    VectorFigure triangle = lineFigure(0, 0, -3, -5, colblue, 180 / rad);
    triangle.segments.push_back({-3, -5, 3, -5});
    const qint64 symbolY = py - 2;
    appendDisplayItem(QStringLiteral("N"), px, symbolY, QString(), colblack, triangle);
    appendDisplayItem(QStringLiteral("N"), px + 6, py + 14, name, colblue);

    const qint64 label = zx.ubound();
    if (px > canvas.width - 20) zx[label] = px - 38;
    if (symbolY > canvas.height - 20) zy[label] = symbolY - 15;
}

// One dot, drawn as the text ".", at the position.
void Corvane::drawSpot(double latitude, double longitude, Colour colour) {
    CVN_METHOD("Corvane.drawSpot");
    convertCoordPix(latitude, longitude);
    if (px == 0 || py == 0) return;
    appendDisplayItem(QStringLiteral("S"), px, py, QStringLiteral("."), colour);
}

}  // namespace cvn
