#pragma once

#include <QString>

namespace cvn {

// The desktop's start needs a display. When Qt cannot start its platform
// it ends the process with a report of its own and status 134. While this
// watches the start, such an end has status 1 and says why: in one line
// that a display is needed when none was named, and otherwise with Qt's own
// messages of the start, which name the display or the platform that
// failed. Qt's other messages of the start are held, and handed on as
// usual once the start has succeeded (end()). One at a time in a process.
class DisplayRequired {
public:
    // The program's arguments: "-platform" chooses a platform too.
    DisplayRequired(int argc, char** argv);
    ~DisplayRequired() { end(); }
    DisplayRequired(const DisplayRequired&) = delete;
    DisplayRequired& operator=(const DisplayRequired&) = delete;

    // The start has succeeded: the usual message handling takes over.
    void end();

private:
    bool watching_ = false;
};

// Whether the start names a display for its platform. The platforms are
// those the start tries ("wayland;xcb", each possibly with ":options"; empty
// for the desktop's default, X11 or Wayland): a display is named unless
// every one of them is X11 or Wayland and neither display variable is set.
bool startNamesADisplay(const QString& platforms, const QString& display, const QString& waylandDisplay);

}  // namespace cvn
