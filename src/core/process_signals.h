#pragma once

#include <functional>
#include <memory>

namespace cvn {

// Makes a write beyond the file-size limit (ulimit -f) fail with "File too
// large" instead of ending the process by signal, so that it is reported
// like any other failed write. Once, at start-up.
void keepFileSizeLimitFromEndingTheProcess();

// SIGTERM, SIGINT and SIGHUP (a desktop logout, Ctrl+C in a terminal, a
// closed terminal) become a call on the event loop instead of killing the
// process. From construction on, the three are caught by a handler that only
// writes their number into a pipe, all that a signal handler may safely do;
// watch() reads the pipe on the event loop of the calling thread and runs
// the action there, also for the signals caught before. A signal that was
// ignored when the program started (as nohup leaves SIGHUP) stays ignored.
// One at a time in a process; its end puts the earlier handling back.
class QuitSignals {
public:
    QuitSignals();
    ~QuitSignals();
    QuitSignals(const QuitSignals&) = delete;
    QuitSignals& operator=(const QuitSignals&) = delete;

    // Runs the action with the signal's number whenever signals have come;
    // several that come together run it once, with the last one's number.
    // Needs the thread's event loop (a Qt application on the main thread).
    // An empty action ends the watch, before that event loop goes; signals
    // that come then only wait in the pipe.
    void watch(std::function<void(int signal)> action);

    // The last steps of a quit have begun (the usage log's closing wait):
    // from now on a quit signal ends the process at once with the status,
    // in its handler, whatever the main thread is waiting for. Called again
    // with the status when it changes. Nothing while no QuitSignals catches.
    static void endAtOnceFromNowOn(int status);

private:
    struct Caught;
    std::unique_ptr<Caught> caught_;
};

}  // namespace cvn
