#pragma once

#include <atomic>
#include <thread>

namespace cvn {

// A file descriptor that signal handlers write to, on whatever thread the
// signal comes and at any moment. A handler borrows it for its write; the
// owner takes it away with retire(), which waits until no handler that
// took it before still holds it. So the owner can close it without a late
// handler writing into a descriptor that has been closed and given to
// something else meanwhile. Everything a handler touches is a lock-free
// atomic, as a signal handler may only touch.
class SignalDescriptor {
    static_assert(std::atomic<int>::is_always_lock_free, "a signal handler may touch only lock-free atomics");

public:
    // One handler's hold on the descriptor, for its write.
    class Borrow {
    public:
        explicit Borrow(SignalDescriptor& descriptor) : descriptor_(descriptor) {
            // Counted before the descriptor is read: a retire() that has
            // not seen this count yet has not taken the descriptor away yet
            // either, so this reads it only while it is still open.
            descriptor_.borrowers_.fetch_add(1);
            fd_ = descriptor_.fd_.load();
        }
        ~Borrow() { descriptor_.borrowers_.fetch_sub(1); }
        Borrow(const Borrow&) = delete;
        Borrow& operator=(const Borrow&) = delete;

        // The descriptor, -1 when there is none.
        int fd() const { return fd_; }

    private:
        SignalDescriptor& descriptor_;
        int fd_ = -1;
    };

    // Hands the descriptor to the handlers.
    void set(int fd) { fd_.store(fd); }

    // Takes the descriptor away from the handlers and returns it once no
    // handler holds it any more (a handler's write does not block, so that
    // is a moment). A handler interrupting this on its own thread is done
    // before this goes on.
    int retire() {
        const int fd = fd_.exchange(-1);
        while (borrowers_.load() != 0) std::this_thread::yield();
        return fd;
    }

private:
    std::atomic<int> fd_{-1};
    std::atomic<int> borrowers_{0};
};

}  // namespace cvn
