#pragma once
#include <string>

namespace platform {

/// Tells, without a system call, whether a file may have been moved, removed or replaced since
/// the last look. On Linux an inotify watch on the file (its links changed, it moved) raises a
/// signal whose handler counts events, and a look compares the count. Where no watch can be set
/// (the browser, no inotify, a program that handles that signal itself) or once the watch is
/// lost, nothing is watched, and the caller asks the file system itself.
class FileWatch {
public:
    FileWatch() = default;
    ~FileWatch();
    FileWatch(const FileWatch&) = delete;
    FileWatch& operator=(const FileWatch&) = delete;

    /// Watches the file at `path` (not following a link) from now on, instead of any earlier
    /// one; false when it cannot.
    bool watch(const std::string& path);
    /// Stops watching.
    void stop();
    /// Whether a watch is set.
    bool watching() const { return fd_ >= 0; }
    /// Whether the watched file had an event (links changed, moved) since the last call or since
    /// `watch`. An event of another watch in the process may answer yes too: the caller then
    /// does what it does after an event once more than needed.
    bool hadEvent();

private:
    int fd_ = -1;
    [[maybe_unused]] unsigned seen_ = 0;  // unused where there are no watches
};

}  // namespace platform
