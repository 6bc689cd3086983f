#include "platform/services/FileWatch.hpp"

#if defined(__linux__) && !defined(__EMSCRIPTEN__)
#define ARCWOOD_INOTIFY 1
#include <fcntl.h>
#include <signal.h>
#include <sys/inotify.h>
#include <unistd.h>

#include <atomic>
#include <cstdint>
#include <cstring>
#endif

namespace platform {

#ifdef ARCWOOD_INOTIFY

namespace {

// The events of every watch in the process, counted by the signal handler.
std::atomic<unsigned> events{0};
static_assert(std::atomic<unsigned>::is_always_lock_free, "counted in a signal handler");

void countEvent(int) { events.fetch_add(1, std::memory_order_relaxed); }

// The watches' signal is SIGIO, handled here only while nothing else in the program handles or
// ignores it. SA_RESTART: a system call the signal interrupts goes on.
bool signalHandled() {
    static const bool handled = [] {
        struct sigaction old {};
        if (::sigaction(SIGIO, nullptr, &old) != 0 || (old.sa_flags & SA_SIGINFO) || old.sa_handler != SIG_DFL)
            return false;
        struct sigaction sa {};
        sa.sa_handler = countEvent;
        sigemptyset(&sa.sa_mask);
        sa.sa_flags = SA_RESTART;
        return ::sigaction(SIGIO, &sa, nullptr) == 0;
    }();
    return handled;
}

// Reads every queued event; false when one says the watch is gone (removed, or events lost).
bool drain(int fd) {
    alignas(inotify_event) char buffer[4096];
    bool intact = true;
    for (;;) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n <= 0) return intact;
        for (ssize_t at = 0; at + static_cast<ssize_t>(sizeof(inotify_event)) <= n;) {
            inotify_event event;
            std::memcpy(&event, buffer + at, sizeof event);
            if (event.mask & (IN_IGNORED | IN_Q_OVERFLOW)) intact = false;
            at += static_cast<ssize_t>(sizeof event + event.len);
        }
    }
}

}  // namespace

FileWatch::~FileWatch() { stop(); }

bool FileWatch::watch(const std::string& path) {
    stop();
    if (!signalHandled()) return false;
    // Counted from here: an event of the new watch is one after this.
    seen_ = events.load(std::memory_order_relaxed);
    const int fd = ::inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    if (fd < 0) return false;
    constexpr std::uint32_t mask = IN_ATTRIB | IN_MOVE_SELF | IN_DELETE_SELF | IN_DONT_FOLLOW;
    if (::fcntl(fd, F_SETOWN, ::getpid()) != 0 || ::fcntl(fd, F_SETFL, O_NONBLOCK | O_ASYNC) != 0 ||
        ::inotify_add_watch(fd, path.c_str(), mask) < 0) {
        ::close(fd);
        return false;
    }
    fd_ = fd;
    return true;
}

void FileWatch::stop() {
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
}

bool FileWatch::hadEvent() {
    const unsigned now = events.load(std::memory_order_relaxed);
    if (fd_ < 0 || now == seen_) return false;
    seen_ = now;
    if (!drain(fd_)) stop();
    return true;
}

#else

FileWatch::~FileWatch() = default;
bool FileWatch::watch(const std::string&) { return false; }
void FileWatch::stop() {}
bool FileWatch::hadEvent() { return false; }

#endif

}  // namespace platform
