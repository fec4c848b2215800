#include "core/process_signals.h"

#include "core/signal_descriptor.h"

#include <QSocketNotifier>

#include <array>
#include <atomic>
#include <cerrno>
#include <climits>
#include <csignal>

#include <fcntl.h>
#include <unistd.h>

namespace cvn {

void keepFileSizeLimitFromEndingTheProcess() { std::signal(SIGXFSZ, SIG_IGN); }

namespace {

constexpr std::array<int, 3> kQuitSignals = {SIGTERM, SIGINT, SIGHUP};

// The pipe's writing end, for the handler, which may run on any thread.
SignalDescriptor gPipeIn;

// The status with which a quit signal ends the process at once, from the
// moment a quit's last steps have begun; kNotEnding before.
constexpr int kNotEnding = INT_MIN;
static_assert(std::atomic<int>::is_always_lock_free, "a signal handler may touch only lock-free atomics");
std::atomic<int> gEndStatus{kNotEnding};

extern "C" void noteQuitSignal(int signal) {
    const int endStatus = gEndStatus.load();
    if (endStatus != kNotEnding) ::_exit(endStatus);
    const int savedErrno = errno;
    const unsigned char number = static_cast<unsigned char>(signal);
    {
        const SignalDescriptor::Borrow pipeIn(gPipeIn);
        // A full pipe already holds a signal that is yet to be handled.
        if (pipeIn.fd() >= 0) {
            [[maybe_unused]] const ssize_t written = ::write(pipeIn.fd(), &number, 1);
        }
    }
    errno = savedErrno;
}

}  // namespace

struct QuitSignals::Caught {
    int pipeOut = -1;
    int pipeIn = -1;
    std::array<bool, kQuitSignals.size()> installed{};
    std::array<struct sigaction, kQuitSignals.size()> earlier{};
    std::unique_ptr<QSocketNotifier> notifier;
    std::function<void(int)> action;

    // The number of the last signal in the pipe, 0 when it was empty.
    int drain() const {
        int last = 0;
        unsigned char buffer[64];
        for (;;) {
            const ssize_t got = ::read(pipeOut, buffer, sizeof buffer);
            if (got > 0) {
                last = buffer[got - 1];
                continue;
            }
            if (got < 0 && errno == EINTR) continue;
            return last;
        }
    }
};

QuitSignals::QuitSignals() : caught_(std::make_unique<Caught>()) {
    gEndStatus.store(kNotEnding);
    int ends[2];
    if (::pipe2(ends, O_CLOEXEC | O_NONBLOCK) != 0) return;  // the signals keep their usual effect
    caught_->pipeOut = ends[0];
    caught_->pipeIn = ends[1];
    gPipeIn.set(ends[1]);

    struct sigaction catching {};
    catching.sa_handler = noteQuitSignal;
    catching.sa_flags = SA_RESTART;
    sigemptyset(&catching.sa_mask);
    for (const int signal : kQuitSignals) sigaddset(&catching.sa_mask, signal);
    for (std::size_t i = 0; i < kQuitSignals.size(); ++i) {
        struct sigaction& earlier = caught_->earlier[i];
        if (::sigaction(kQuitSignals[i], nullptr, &earlier) != 0 || earlier.sa_handler == SIG_IGN) continue;
        caught_->installed[i] = ::sigaction(kQuitSignals[i], &catching, nullptr) == 0;
    }
}

QuitSignals::~QuitSignals() {
    for (std::size_t i = 0; i < kQuitSignals.size(); ++i) {
        if (caught_->installed[i]) ::sigaction(kQuitSignals[i], &caught_->earlier[i], nullptr);
    }
    gEndStatus.store(kNotEnding);
    caught_->notifier.reset();
    if (caught_->pipeIn < 0) return;
    // A handler that took the writing end before is done with it first.
    ::close(gPipeIn.retire());
    ::close(caught_->pipeOut);
}

void QuitSignals::endAtOnceFromNowOn(int status) { gEndStatus.store(status); }

void QuitSignals::watch(std::function<void(int)> action) {
    caught_->notifier.reset();
    caught_->action = std::move(action);
    if (caught_->pipeOut < 0 || !caught_->action) return;
    caught_->notifier = std::make_unique<QSocketNotifier>(caught_->pipeOut, QSocketNotifier::Read);
    Caught* caught = caught_.get();
    QObject::connect(caught->notifier.get(), &QSocketNotifier::activated, [caught] {
        // Emptied first: a signal that comes while the action runs (inside
        // a message box of its own, say) calls it again.
        const int signal = caught->drain();
        if (signal != 0 && caught->action) caught->action(signal);
    });
}

}  // namespace cvn
