#pragma once

#include "core/corvane.h"

#include <array>
#include <limits>

namespace cvn::prefs {

// A whole-number setting of the preferences file: its key, the property that
// holds it, the values it may take and its default. A value read from the
// file outside the range, or not a multiple of the step, takes the default.
struct NumberSetting {
    const char* key;
    qint64 Corvane::*member;
    qint64 lowest;
    qint64 highest;
    qint64 step;
    qint64 fallback;
};

// The visits count is written plus one, so its largest value leaves room.
inline constexpr qint64 kMostVisits = std::numeric_limits<qint64>::max() - 1;

inline constexpr std::array<NumberSetting, 9> kNumberSettings = {{
    {"Visits", &Corvane::pVisits, 0, kMostVisits, 1, 0},
    {"Pref panel", &Corvane::pPanel, 0, 8, 1, 1},  // a tab of the preferences window
    {"Rules", &Corvane::pRule, 0, 2, 1, 1},        // a row of ruletab
    {"Order", &Corvane::pOrder, 0, 2, 1, 1},       // a row of ordertab
    {"Speed", &Corvane::pSpeed, 1, 999, 1, 60},
    {"Turn-off", &Corvane::pTurn, 5, 60, 1, 30},
    {"Level-change", &Corvane::pLvlch, 500, 1000, 100, 1000},
    {"Ahead", &Corvane::pAhead, 1, 10, 1, 10},
    {"Aside", &Corvane::pAside, 1, 10, 1, 3},
}};

inline bool accepts(const NumberSetting& setting, qint64 value) {
    return value >= setting.lowest && value <= setting.highest && value % setting.step == 0;
}

inline const QString kDefaultScenario = QStringLiteral("Switzerland");

// The windows whose places the "Windows" line remembers, in the order of
// that line.
struct WindowPlace {
    const char* code;
    qint64 Corvane::*top;
    qint64 Corvane::*left;
    qint64 Corvane::*height;
    qint64 Corvane::*width;
};

inline constexpr std::array<WindowPlace, 4> kWindowPlaces = {{
    {"WM", &Corvane::wmt, &Corvane::wml, &Corvane::wmh, &Corvane::wmw},
    {"WP", &Corvane::wpt, &Corvane::wpl, &Corvane::wph, &Corvane::wpw},
    {"WH", &Corvane::wht, &Corvane::whl, &Corvane::whh, &Corvane::whw},
    {"WR", &Corvane::wrt, &Corvane::wrl, &Corvane::wrh, &Corvane::wrw},
}};

}  // namespace cvn::prefs
