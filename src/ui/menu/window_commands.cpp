#include "core/corvane.h"
#include "ui/menu/menu_commands.h"

#include <QWidget>

namespace cvn {

void MenuCommands::MenuWindowClose_Action() {
    CVN_METHOD("Corvane.MenuWindowClose_Action");
    const std::vector<QWidget*> windows = windowList();
    // The window's own closing runs, as when its frame closes it.
    if (!windows.empty()) windows.front()->close();
}

void MenuCommands::MenuWindowShow_Action() {
    CVN_METHOD("Corvane.MenuWindowShow_Action");
    const std::vector<QWidget*> windows = windowList();
    // The minimised window furthest back comes first.
    for (auto window = windows.rbegin(); window != windows.rend(); ++window) {
        if ((*window)->isMinimized()) {
            bringToFront(*window);
            return;
        }
    }
}

void MenuCommands::MenuWindowN_Action(int position) {
    CVN_METHOD("Corvane.MenuWindowN_Action");
    const std::vector<QWidget*> windows = windowList();
    if (position >= 0 && position < static_cast<int>(windows.size())) bringToFront(windows[static_cast<std::size_t>(position)]);
}

}  // namespace cvn
