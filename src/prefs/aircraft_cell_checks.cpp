#include "core/corvane.h"
#include "prefs/cell_check_frame.h"

namespace cvn {

bool Corvane::plausiAircraft(qint64 row, qint64 column) {
    CVN_METHOD("Corvane.plausiAircraft");
    return prefs::checkCell(*this, prefsWin.ListboxAircraft, row, column, [&](QString& text) {
        switch (column) {
        case 1: return text.size() != 4;  // type code
        case 2:                           // climb, cruise and descent speeds, knots
        case 3:
        case 4: return prefs::outside(text, 1, 999);
        case 5: return prefs::outside(text, 1, 43000);  // maximum altitude, feet
        case 6:                                         // rates of climb and descent, feet per minute
        case 7: return prefs::outside(text, 1, 5000);
        case 8: return prefs::outside(text, 1, 500000);  // maximum take-off mass
        default: return false;
        }
    });
}

}  // namespace cvn
