#include "core/corvane.h"
#include "prefs/settings_table.h"

namespace cvn {

// Debug mode, the window lefts, heights and widths and the running speed
// keep their values: only the settings proper return to their defaults.
void Corvane::PrefsDefaults() {
    pVers = shortVersion();
    pLast = dt.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    pUpgrade = true;
    pScenario = prefs::kDefaultScenario;
    for (const prefs::NumberSetting& setting : prefs::kNumberSettings) this->*setting.member = setting.fallback;
    for (const prefs::WindowPlace& place : prefs::kWindowPlaces) this->*place.top = 0;
}

}  // namespace cvn
