#include "core/corvane.h"
#include "core/numbers.h"
#include "core/text_writing.h"

namespace cvn {

// The flight's name and, when it is in the air, its flight level, written
// beside its symbol in the given colour.
void Corvane::drawData(qint64 f, Colour colour) {
    CVN_METHOD("Corvane.drawData");
    // A landed flight keeps a single route point, its destination.
    const qint64 point = routectr[f] >= 2 ? 1 : 0;
    convertCoordPix(routelat(f, point), routelong(f, point));
    if (px == 0 || py == 0) return;

    const qint64 first = zx.count();
    appendDisplayItem(QStringLiteral("D"), px + 6, py + 16, flightname[f], colour);
    if (isInflight(f)) {
        const qint64 level = floorToInt(static_cast<double>(routealt(f, 1)) / 100);
        dataBlockLevel.resize(0);
        dataBlockLevel.append(QLatin1String("FL"));
        appendZeroFilled(dataBlockLevel, level, 3);
        appendDisplayItem(QStringLiteral("D"), px + 6, py + 28, dataBlockLevel, colour);
    }

    // Near the right or bottom edge the whole block moves inwards; the test
    // is made on its last line.
    const qint64 last = zx.ubound();
    if (zx[last] > canvas.width - 45) {
        for (qint64 k = first; k <= last; ++k) zx[k] = zx[k] - 45;
    }
    if (zy[last] > canvas.height - 20) {
        for (qint64 k = first; k <= last; ++k) zy[k] = zy[k] - 20;
    }
}

// Once per cycle: keeps an orange block drawn for three more cycles after it
// was chosen, otherwise picks the moving flight whose symbol lies under the
// mouse. blipctr holds flight x 100 + the cycles still to draw.
void Corvane::showBlipData() {
    CVN_METHOD("Corvane.showBlipData");
    if (blipctr > 0) {
        const qint64 k = floorToInt(static_cast<double>(blipctr) / 100);
        const qint64 n = blipctr - 100 * k;
        // A countdown left over from a scenario with more flights is dropped.
        if (n >= 1 && n <= 3 && k <= flightname.ubound()) {
            drawData(k, colorange);
            blipctr = blipctr - 1;
            return;
        }
    }

    blipctr = 0;
    mx = canvas.mouseWindowX - canvas.left;
    my = canvas.mouseWindowY - canvas.top;
    if (mx < 1 || mx >= canvas.width || my < 1 || my >= canvas.height) return;

    for (qint64 i = 0; i <= flightname.ubound(); ++i) {
        if (!isMoving(i)) continue;
        convertCoordPix(routelat(i, 1), routelong(i, 1));
        if (px == 0 || py == 0) continue;
        if (px - 16 < mx && mx < px + 16 && py - 16 < my && my < py + 16) {
            drawData(i, colorange);
            blipctr = i * 100 + 3;
            return;
        }
    }
}

}  // namespace cvn
