#include "platform/services/RecordFile.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "platform/services/FileStore.hpp"

namespace platform {

namespace {

// A write larger than a page may be cut between pages by a kill; such records are replaced instead.
std::size_t pageSize() {
    static const long size = ::sysconf(_SC_PAGESIZE);
    return size > 0 ? static_cast<std::size_t>(size) : 4096;
}

}  // namespace

RecordFile::~RecordFile() { closeDescriptor(); }

void RecordFile::closeDescriptor() {
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
}

bool RecordFile::holdsFileAt(const std::string& path, std::size_t size) const {
    if (fd_ < 0 || path != path_ || size > pageSize()) return false;
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return false;
    return st.st_dev == device_ && st.st_ino == inode_ && static_cast<std::uint64_t>(st.st_size) == size;
}

bool RecordFile::write(const std::string& path, std::span<const std::uint8_t> bytes, std::string* whyNot) {
    if (!holdsFileAt(path, bytes.size())) return replace(path, bytes, whyNot);
    ssize_t n;
    do n = ::pwrite(fd_, bytes.data(), bytes.size(), 0);
    while (n < 0 && errno == EINTR);
    unflushed_ = true;
    if (n == static_cast<ssize_t>(bytes.size())) return true;
    if (whyNot) *whyNot = n < 0 ? std::strerror(errno) : "the write was cut short";
    // A short or failed write may have torn the file; the next save replaces it whole.
    closeDescriptor();
    return false;
}

bool RecordFile::replace(const std::string& path, std::span<const std::uint8_t> bytes, std::string* whyNot) {
    closeDescriptor();
    if (path != path_) unflushed_ = folderUnflushed_ = false;  // another data folder: a new file
    path_ = path;
    if (!writeFileAtomically(path, bytes, Durability::Atomic, whyNot)) return false;
    unflushed_ = folderUnflushed_ = true;
    const int fd = ::open(path.c_str(), O_WRONLY | O_CLOEXEC | O_NOFOLLOW);
    if (fd < 0) return true;  // saved all the same; the next save replaces the file again
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        return true;
    }
    fd_ = fd;
    device_ = st.st_dev;
    inode_ = st.st_ino;
    return true;
}

bool RecordFile::flush() {
    if (!hasUnflushedWrites()) return true;
    // After a rename the folder entry must reach storage too, or a power cut may bring back the old file.
    const bool ok = fd_ >= 0 && !folderUnflushed_ ? ::fdatasync(fd_) == 0 : flushFileToStorage(path_);
    if (ok) unflushed_ = folderUnflushed_ = false;
    return ok;
}

}  // namespace platform
