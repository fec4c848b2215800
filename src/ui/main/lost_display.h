#pragma once

#include <functional>

namespace cvn {

// The X server goes away while the program runs. Qt's X11 platform finds
// its connection broken as an event pass begins on the main thread, says
// so in a warning ("The X11 connection broke ...") and ends the process
// with exit(1) right after it, which would lose the session. While this
// watches, that warning first runs the action, there on the main thread:
// at the start of an event pass, where the program's state is whole as
// for any event. The action is to end the process itself; if it returns,
// Qt's end follows. The warning is handed on as usual before.
// One at a time in a process, once the desktop application has started.
class LostDisplay {
public:
    explicit LostDisplay(std::function<void()> action);
    ~LostDisplay();
    LostDisplay(const LostDisplay&) = delete;
    LostDisplay& operator=(const LostDisplay&) = delete;
};

}  // namespace cvn
