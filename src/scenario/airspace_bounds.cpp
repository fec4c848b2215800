#include "core/corvane.h"

#include <cmath>
#include <utility>

namespace cvn {

namespace {

// Widest longitude extent a box may reach before its edges are snapped
// outward to 10-minute steps. The snap adds less than half a degree, so the
// final box stays narrower than 180 degrees, the widest that the two forms of
// the bounds can hold.
constexpr double kMaxWidth = 179.5;

// The box being computed: the edges as the bounds hold them, and whether it
// spans the 180-degree meridian (then east holds its western side).
struct Box {
    double north = 0;
    double south = 0;
    double east = 0;
    double west = 0;
    bool dateLine = false;

    double width() const { return dateLine ? (180 - east) + (180 + west) : east - west; }

    // Moves both longitude edges outward by d degrees (inward when d is
    // negative), across the 180-degree meridian where they reach it.
    void widenLongitude(Corvane& app, double d) {
        if (!dateLine) {
            east = app.trunc180(east + d);
            west = app.trunc180(west - d);
        } else {
            east = app.trunc180(east - d);
            west = app.trunc180(west + d);
        }
    }

    // Brings the bounds back to their form after the longitude edges moved:
    // a box whose western side lies east of its eastern side spans the 180
    // degree meridian, and one that no longer does is ordinary.
    void settleForm() {
        const double westSide = dateLine ? east : west;
        const double eastSide = dateLine ? west : east;
        dateLine = westSide > eastSide;
        east = dateLine ? westSide : eastSide;
        west = dateLine ? eastSide : westSide;
    }
};

// The short form of a coordinate text beside the canvas: the degrees, the
// hemisphere letter, then the minutes ("46°50'00.0\"N" reads "46N50").
QString axisLabel(const QString& text) {
    const qsizetype degree = text.indexOf(QChar(0x00B0));
    return text.left(degree) + text.right(1) + text.mid(degree + 1, 2);
}

}  // namespace

// The radar's latitude-longitude box around all aerodromes: widened by
// margins, corrected towards the square shape of the canvas and snapped
// outward to whole 10-minute steps. It always ends as a valid box: latitudes
// within -90..90 and south of north, and a longitude extent below 180 degrees
// in one of the two forms (ordinary, or across the 180-degree meridian).
void Corvane::App13InitAirspace() {
    CVN_METHOD("Corvane.App13InitAirspace");
    Box box;
    const qint64 last = adname.ubound();

    // Extremes; a scenario without aerodromes gets the box of a single one at 0/0.
    if (last >= 0) {
        box.north = box.south = adlat[0];
        box.east = box.west = adlong[0];
    }
    for (qint64 i = 1; i <= last; ++i) {
        if (adlat[i] > box.north) box.north = adlat[i];
        if (adlat[i] < box.south) box.south = adlat[i];
        if (adlong[i] > box.east) box.east = adlong[i];
        if (adlong[i] < box.west) box.west = adlong[i];
    }

    // Spread over more than half the globe: the box runs from the smallest
    // eastern longitude eastward across the 180-degree meridian to the
    // greatest western one. A longitude of exactly 0 counts for neither.
    if (std::fabs(box.east - box.west) > 180) {
        box.dateLine = true;
        box.east = 999;
        box.west = -999;
        for (qint64 i = 0; i <= last; ++i) {
            if (adlong[i] > 0 && adlong[i] < box.east) box.east = adlong[i];
            if (adlong[i] < 0 && adlong[i] > box.west) box.west = adlong[i];
        }
    }

    // All on one parallel or one meridian: half a degree either way. Next to
    // the 180-degree meridian that widening can carry an edge across it, so
    // the form is settled before the extents are measured.
    if (box.north == box.south) {
        box.north = box.north + 0.5;
        box.south = box.south - 0.5;
    }
    if (box.east == box.west) box.widenLongitude(*this, 0.5);
    box.north = trunc90(box.north);
    box.south = trunc90(box.south);
    box.settleForm();

    double h = std::fabs(box.north - box.south);
    double w = box.dateLine ? (180 - box.east) + (180 + box.west) : std::fabs(box.east - box.west);
    if (h < 0.8) h = 1.0;
    if (w < 0.8) w = 1.0;

    // Margins of a tenth of each extent. A box that would grow past the widest
    // allowed keeps that width around the middle of its aerodromes instead.
    box.north = trunc90(box.north + 0.1 * h);
    box.south = trunc90(box.south - 0.1 * h);
    double margin = 0.1 * w;
    if (w + margin + margin > kMaxWidth) {
        margin = (kMaxWidth - w) / 2;
        w = kMaxWidth / 1.2;
    }
    box.widenLongitude(*this, margin);
    box.settleForm();

    // Shape correction: a sixth of the shortfall on each side of the extent
    // that shows narrower than the other at the reference latitude. Near a
    // pole the wanted longitude extent grows without bound; it stops at the
    // widest box allowed.
    const double reference = trunc90(std::fabs(box.north - h / 2));
    const double wanted = h / std::cos(reference / rad);
    if (wanted > w) {
        double d = (wanted - w) / 6;
        if (box.width() + d + d > kMaxWidth) d = (kMaxWidth - box.width()) / 2;
        box.widenLongitude(*this, d);
    } else {
        const double hWanted = h * w / wanted;
        const double d = (hWanted - h) / 6;
        box.north = trunc90(box.north + d);
        box.south = trunc90(box.south - d);
    }
    box.settleForm();

    // Every edge outward to a whole 10-minute step; at a pole the edge stays
    // on it, and an edge snapped past the 180-degree meridian wraps over it.
    const QString up = QStringLiteral("up");
    const QString down = QStringLiteral("down");
    box.north = trunc90(roundingMin(box.north, up));
    box.south = trunc90(roundingMin(box.south, down));
    if (!box.dateLine) {
        box.east = trunc180(roundingMin(box.east, up));
        box.west = trunc180(roundingMin(box.west, down));
    } else {
        box.east = trunc180(roundingMin(box.east, down));
        box.west = trunc180(roundingMin(box.west, up));
    }
    box.settleForm();

    airnorth = box.north;
    airsouth = box.south;
    aireast = box.east;
    airwest = box.west;

    const double middle = box.dateLine ? trunc180(aireast + ((180 - aireast) + (180 + airwest)) / 2)
                                       : airwest + (aireast - airwest) / 2;
    mainWin.labelYSWText = axisLabel(convertLatNumText(airsouth));
    mainWin.labelYNWText = axisLabel(convertLatNumText(airnorth));
    mainWin.labelYWWText = axisLabel(convertLatNumText(airsouth + (airnorth - airsouth) / 2));
    mainWin.labelXSWText = axisLabel(convertLongNumText(box.dateLine ? aireast : airwest));
    mainWin.labelXSEText = axisLabel(convertLongNumText(box.dateLine ? airwest : aireast));
    mainWin.labelXSSText = axisLabel(convertLongNumText(middle));

    resetAirspace();
    platform().viewChanged(ViewChange::Restart);
}

}  // namespace cvn
