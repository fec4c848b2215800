#include "core/corvane.h"

#include "conflict/hotzone_job.h"
#include "conflict/pair_shortcuts.h"
#include "core/usage_log.h"

#include <QThreadPool>

namespace cvn {

// Construction creates every array with its starting bounds and leaves every
// scalar at its zero value; the start-up definitions give the constants their
// values later.
Corvane::Corvane(Platform& platform) : platform_(platform) {
    forEachRouteGrid([](auto& grid) { grid.resize(0, 0); });
    routectr.resize(0);
    forEachSaveRouteGrid([](auto& grid) { grid.resize(0, 0); });
    savectr.resize(0);
    savephase.resize(0);
    forEachSaveHotGrid([](auto& grid) { grid.resize(0, 0); });
    forEachHotGrid([](auto& grid) { grid.resize(-1, -1); });
    logThread = std::make_unique<NoUsageLog>();
}

Corvane::~Corvane() = default;

}  // namespace cvn
