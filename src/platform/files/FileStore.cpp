/*
 * Replaces, flushes, reads and copies files, reporting failure through the return value and, in
 * most calls, an optional reason text. A replacement is written in full to a temporary file beside
 * the target, flushed if asked, shown to the callback and only then renamed over the target.
 * System reasons are read from errno, so each must be taken before a later call can overwrite it.
 */
#include "platform/files/FileStore.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>

namespace platform {

namespace {

// Closes a descriptor on every path out of a function.
class Descriptor {
public:
    explicit Descriptor(int fd) : fd_(fd) {}
    ~Descriptor() {
        if (fd_ >= 0) ::close(fd_);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int get() const { return fd_; }
    // Gives up the descriptor before closing it, so the destructor cannot close the same number
    // again. The result matters because some write errors are only reported at close.
    bool close() {
        const int fd = fd_;
        fd_ = -1;
        return ::close(fd) == 0;
    }

private:
    int fd_;
};

void explain(std::string* whyNot, const std::string& what) {
    if (whyNot) *whyNot = what;
}

std::string systemReason() { return std::strerror(errno); }

// Opens only a regular file: a FIFO or a device at the path would block the game or is no file of
// ours. Non-blocking open returns at once for those; fstat then tells them apart.
int openRegular(const std::string& path, int flags, std::string* whyNot) {
    // The 0644 mode counts only when flags hold O_CREAT and the file is new.
    const int fd = ::open(path.c_str(), flags | O_NONBLOCK | O_CLOEXEC, 0644);
    if (fd < 0) {
        explain(whyNot, systemReason());
        return -1;
    }
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        explain(whyNot, S_ISDIR(st.st_mode) ? "it is a folder" : "it is not a regular file");
        ::close(fd);
        return -1;
    }
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    return fd;
}

bool writeAll(int fd, const std::string& path, std::span<const std::uint8_t> bytes) {
    // An injected fault is put in errno, so the caller reports it just like a failed write.
    if (const int fault = injectedWriteFault ? injectedWriteFault(path) : 0) {
        errno = fault;
        return false;
    }
    std::size_t done = 0;
    // A write may take fewer bytes than asked: if 6 of 10 are accepted, done becomes 6 and the
    // next call offers the last 4. An interrupted call is simply repeated. Empty input skips the
    // loop and succeeds.
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        done += static_cast<std::size_t>(n);
    }
    return true;
}

// A bare name such as "save.json" has an empty parent, which cannot be opened, so it becomes ".".
std::string folderOf(const std::string& path) {
    const auto parent = std::filesystem::path(path).parent_path();
    return parent.empty() ? std::string(".") : parent.string();
}

// A rename changes the folder, not the file, so syncing the file alone does not secure its new
// name.
bool flushFolder(const std::string& folder) {
    Descriptor dir(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    return dir.get() >= 0 && ::fsync(dir.get()) == 0;
}

}  // namespace

bool writeFileAtomically(const std::string& path, std::span<const std::uint8_t> bytes, Durability durability,
                         std::string* whyNot) {
    return writeFileAtomically(path, bytes, durability, whyNot, {});
}

bool writeFileAtomically(const std::string& path, std::span<const std::uint8_t> bytes, Durability durability,
                         std::string* whyNot, const BeforeRename& beforeRename) {
    // One temporary name per target: a save that dies half-way is overwritten by the next one.
    const std::string temp = path + ".tmp";
    {
        Descriptor fd(openRegular(temp, O_WRONLY | O_CREAT | O_TRUNC, whyNot));
        if (fd.get() < 0) return false;
        // The content is synced before the rename; otherwise a power cut could leave the new name
        // pointing at data that never reached storage.
        const bool written =
            writeAll(fd.get(), temp, bytes) && (durability == Durability::Atomic || ::fsync(fd.get()) == 0);
        if (!written) explain(whyNot, systemReason());
        struct stat st {};
        // The callback is skipped after a failed write, and told is then true, so that the write's
        // reason stands. It is also true when no callback was given.
        const bool told = !written || !beforeRename ||
                          (::fstat(fd.get(), &st) == 0 &&
                           beforeRename(static_cast<std::uint64_t>(st.st_dev), static_cast<std::uint64_t>(st.st_ino)));
        // The close comes first in this test so that it runs whatever the other two flags say.
        if (!fd.close() || !written || !told) {
            // Only a failed close gets its reason here: a failed write has already set one, and
            // the callback gives its own.
            if (written && told) explain(whyNot, systemReason());
            ::unlink(temp.c_str());
            return false;
        }
    }
    // Both names are in one folder, so the rename replaces the target in a single step.
    if (::rename(temp.c_str(), path.c_str()) != 0) {
        explain(whyNot, systemReason());
        ::unlink(temp.c_str());
        return false;
    }
    if (durability == Durability::Atomic || flushFolder(folderOf(path))) return true;
    explain(whyNot, systemReason());
    return false;
}

bool flushFileToStorage(const std::string& path, std::string* whyNot) {
    Descriptor fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
    // The injected fault sets errno as a real fsync failure would, so the reason below fits
    // whichever step stopped the chain.
    if (fd.get() >= 0 && !injected(injectedFlushFault, path) && ::fsync(fd.get()) == 0 && flushFolder(folderOf(path)))
        return true;
    explain(whyNot, systemReason());
    return false;
}

std::optional<std::vector<std::uint8_t>> readWholeFile(const std::string& path, std::size_t maxBytes,
                                                       std::string* whyNot) {
    Descriptor fd(openRegular(path, O_RDONLY, whyNot));
    if (fd.get() < 0) return std::nullopt;
    struct stat st {};
    if (::fstat(fd.get(), &st) != 0) {
        explain(whyNot, systemReason());
        return std::nullopt;
    }
    // Checked before the buffer is allocated, so a huge file costs no memory. A file of exactly
    // maxBytes is accepted.
    if (static_cast<std::uint64_t>(st.st_size) > maxBytes) {
        explain(whyNot, "it is larger than " + std::to_string(maxBytes) + " bytes");
        return std::nullopt;
    }
    std::vector<std::uint8_t> bytes(static_cast<std::size_t>(st.st_size));
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::read(fd.get(), bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            explain(whyNot, systemReason());
            return std::nullopt;
        }
        if (n == 0) break;  // the file shrank while we read it
        done += static_cast<std::size_t>(n);
    }
    // Drops the unread tail if the file shrank: 100 bytes expected and 80 read leaves 80. Bytes
    // appended after the fstat are not read.
    bytes.resize(done);
    return bytes;
}

bool isRegularFile(const std::string& path) {
    std::error_code ec;
    // With the error code overload, a failed lookup gives false instead of throwing.
    return std::filesystem::is_regular_file(path, ec);
}

bool fileExists(const std::string& path) {
    std::error_code ec;
    return std::filesystem::exists(path, ec);
}

bool copyFile(const std::string& from, const std::string& to) {
    std::error_code ec;
    // With the none option an existing target is an error, so the copy returns false and does not
    // overwrite it.
    return std::filesystem::copy_file(from, to, std::filesystem::copy_options::none, ec);
}

}  // namespace platform
