/*
 * Appends an item to the radar's display list, kept as parallel columns that share one index.
 */
#include "core/corvane.h"

namespace cvn {

void Corvane::appendDisplayItem(const QString& type, qint64 x, qint64 y, const QString& text, Colour colour,
                                const VectorFigure& figure) {
    ztype.append(type);
    zx.append(x);
    zy.append(y);
    ztxt.append(text);
    zcol.append(colour);
    zfig.append(figure);
    // Checked last, since the columns differ in length between the appends.
    requireEqualLengths([this](auto&& f) { forEachDisplayColumn(f); });
}

}  // namespace cvn
