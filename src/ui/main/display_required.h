#pragma once

namespace cvn {

// The desktop's start needs a display. When Qt cannot open one it ends the
// process with a report of its own and status 134. While this watches the
// start, such an end says in one line that a display is needed instead, with
// status 1. Qt's other messages of the start are held, and handed on as
// usual once the start has succeeded (end()). One at a time in a process.
class DisplayRequired {
public:
    DisplayRequired();
    ~DisplayRequired() { end(); }
    DisplayRequired(const DisplayRequired&) = delete;
    DisplayRequired& operator=(const DisplayRequired&) = delete;

    // The start has succeeded: the usual message handling takes over.
    void end();

private:
    bool watching_ = false;
};

}  // namespace cvn
