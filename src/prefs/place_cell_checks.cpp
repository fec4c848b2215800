#include "core/corvane.h"
#include "prefs/cell_check_frame.h"

#include <limits>

namespace cvn {

namespace {

// A coordinate cell: a text the parser refuses is not plausible; an accepted
// one is rewritten in its display form. The empty text and "?" read as 0.
bool badLatitude(Corvane& app, QString& text) {
    const Corvane::CoordResult read = Corvane::parseLatitude(text);
    if (!read.ok) return true;
    text = app.convertLatNumText(read.value);
    return false;
}

bool badLongitude(Corvane& app, QString& text) {
    const Corvane::CoordResult read = Corvane::parseLongitude(text);
    if (!read.ok) return true;
    text = app.convertLongNumText(read.value);
    return false;
}

}  // namespace

bool Corvane::plausiAD(qint64 row, qint64 column) {
    CVN_METHOD("Corvane.plausiAD");
    return prefs::checkCell(*this, prefsWin.ListboxAD, row, column, [&](QString& text) {
        switch (column) {
        case 1: return text.size() != 4;  // aerodrome code
        case 2: return badLatitude(*this, text);
        case 3: return badLongitude(*this, text);
        // Altitude in feet: an aerodrome may lie below sea level, so there is
        // no lower bound.
        case 4: return prefs::outside(text, std::numeric_limits<qint64>::min(), 2000);
        default: return false;
        }
    });
}

bool Corvane::plausiNavaids(qint64 row, qint64 column) {
    CVN_METHOD("Corvane.plausiNavaids");
    return prefs::checkCell(*this, prefsWin.ListboxNavaids, row, column, [&](QString& text) {
        switch (column) {
        case 1: return text.size() < 1 || text.size() > 5;  // navaid name
        case 2: return badLatitude(*this, text);
        case 3: return badLongitude(*this, text);
        default: return false;
        }
    });
}

}  // namespace cvn
