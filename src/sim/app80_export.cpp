#include "core/corvane.h"

namespace cvn {

// Stand-in until the scenario files land: offers the save dialog and writes
// nothing. Remove this file when the real export is built.
void Corvane::App80Export() {
    platform().saveFileDialog(platform().appDataFolder() + QStringLiteral("/Corvane"), pScenario,
                              QStringLiteral("TEXT;????;cvnx"));
}

}  // namespace cvn
