#pragma once

#include <functional>

namespace cvn {

// The X server goes away while the program runs. Qt's X11 platform then
// says so in a warning ("The X11 connection broke ...") and ends the
// process with exit(1) right after it, which would lose the session: as an
// event pass begins on the main thread and finds the connection broken, or
// inside a call into the display (Xlib's I/O error). While this watches,
// that warning first runs the action, when it comes on the main thread and
// the connection has indeed failed. The action must not need the desktop
// (it may come in the middle of a call into it) and is to end the process
// itself; if it returns, Qt's end follows. The warning is handed on as
// usual before. One at a time in a process, once the desktop application
// has started.
class LostDisplay {
public:
    explicit LostDisplay(std::function<void()> action);
    ~LostDisplay();
    LostDisplay(const LostDisplay&) = delete;
    LostDisplay& operator=(const LostDisplay&) = delete;
};

}  // namespace cvn
