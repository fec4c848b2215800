// Stand-ins for operations of other subsystems that the scenario set-up
// calls and that are not built yet. Each does the least its callers rely on.
// Delete each one in the change that defines the real operation.
#include "core/corvane.h"

namespace cvn {

// Radar static layer: only empties the display list, so that nothing drawn
// for an earlier airspace stays.
void Corvane::resetAirspace() {
    forEachDisplayColumn([](auto& column) { column.clear(); });
}

}  // namespace cvn
