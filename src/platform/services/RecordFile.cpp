#include "platform/services/RecordFile.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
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

// The check file: a mark, the described file's device, inode and size, the checksums of its
// previous and current contents, and a checksum of these 32 bytes, all little-endian.
constexpr std::array<std::uint8_t, 4> kCheckMark{'A', 'W', 'C', '1'};
constexpr std::size_t kCheckSize = 36;

struct Check {
    std::uint64_t device = 0, inode = 0;
    std::uint32_t size = 0, previous = 0, current = 0;
};

void put(std::uint8_t* at, std::uint64_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) at[i] = static_cast<std::uint8_t>(value >> (8 * i));
}

std::uint64_t get(const std::uint8_t* at, int bytes) {
    std::uint64_t value = 0;
    for (int i = 0; i < bytes; ++i) value |= std::uint64_t{at[i]} << (8 * i);
    return value;
}

std::array<std::uint8_t, kCheckSize> encodeCheck(const Check& c) {
    std::array<std::uint8_t, kCheckSize> out{};
    std::memcpy(out.data(), kCheckMark.data(), kCheckMark.size());
    put(out.data() + 4, c.device, 8);
    put(out.data() + 12, c.inode, 8);
    put(out.data() + 20, c.size, 4);
    put(out.data() + 24, c.previous, 4);
    put(out.data() + 28, c.current, 4);
    put(out.data() + 32, RecordFile::checksum(std::span(out.data(), 32)), 4);
    return out;
}

std::optional<Check> decodeCheck(std::span<const std::uint8_t> in) {
    if (in.size() != kCheckSize || !std::equal(kCheckMark.begin(), kCheckMark.end(), in.begin())) return std::nullopt;
    if (get(in.data() + 32, 4) != RecordFile::checksum(in.first(32))) return std::nullopt;
    const auto word = [&](int at) { return static_cast<std::uint32_t>(get(in.data() + at, 4)); };
    return Check{get(in.data() + 4, 8), get(in.data() + 12, 8), word(20), word(24), word(28)};
}

bool pwriteAll(int fd, std::span<const std::uint8_t> bytes, const std::string& path, std::string* whyNot) {
    if (const int fault = injectedWriteFault ? injectedWriteFault(path) : 0) {
        if (whyNot) *whyNot = std::strerror(fault);
        return false;
    }
    ssize_t n;
    do n = ::pwrite(fd, bytes.data(), bytes.size(), 0);
    while (n < 0 && errno == EINTR);
    if (n == static_cast<ssize_t>(bytes.size())) return true;
    if (whyNot) *whyNot = n < 0 ? std::strerror(errno) : "the write was cut short";
    return false;
}

// Opens a file just written, for the positioned writes that follow; -1 when it is no regular file.
int openWritten(const std::string& path, struct stat& st) {
    const int fd = ::open(path.c_str(), O_WRONLY | O_CLOEXEC | O_NOFOLLOW);
    if (fd < 0) return -1;
    if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode)) return fd;
    ::close(fd);
    return -1;
}

}  // namespace

std::uint32_t RecordFile::checksum(std::span<const std::uint8_t> bytes) {
    // CRC-32 by hand: zlib is no dependency of the browser build, and the table is small.
    static const std::array<std::uint32_t, 256> table = [] {
        std::array<std::uint32_t, 256> t{};
        for (std::uint32_t i = 0; i < 256; ++i) {
            std::uint32_t c = i;
            for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
            t[i] = c;
        }
        return t;
    }();
    std::uint32_t crc = 0xFFFFFFFFu;
    for (const std::uint8_t b : bytes) crc = table[(crc ^ b) & 0xFFu] ^ (crc >> 8);
    return crc ^ 0xFFFFFFFFu;
}

RecordFile::~RecordFile() {
    closeDescriptor();
    if (checkFd_ >= 0) ::close(checkFd_);
}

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
    const std::uint32_t sum = checksum(bytes);
    if (!holdsFileAt(path, bytes.size())) return replace(path, bytes, sum, whyNot);
    // The check goes first: killed between the two writes, the file still matches its previous sum.
    if ((!checkValid_ || sum != currentSum_) && !writeCheck(sum, whyNot)) return false;
    unflushed_ = true;
    if (!pwriteAll(fd_, bytes, path, whyNot)) {
        // A short or failed write may have torn the file; the next save replaces it whole.
        closeDescriptor();
        checkValid_ = false;
        return false;
    }
    last_.assign(bytes.begin(), bytes.end());
    return true;
}

bool RecordFile::replace(const std::string& path, std::span<const std::uint8_t> bytes, std::uint32_t sum,
                         std::string* whyNot) {
    closeDescriptor();
    if (path != path_) {  // another data folder: new files
        unflushed_ = folderUnflushed_ = backupValid_ = false;
        if (checkFd_ >= 0) ::close(checkFd_);
        checkFd_ = -1;
    }
    path_ = path;
    size_ = bytes.size();
    // The check names the new file before the rename: killed in between, the old file is no file
    // it describes and is taken as it is; after it, the new file matches it. A check left by an
    // earlier file can never describe the new one, even when the inode number comes back.
    const auto describeNew = [&](std::uint64_t device, std::uint64_t inode) {
        device_ = static_cast<dev_t>(device);
        inode_ = static_cast<ino_t>(inode);
        checkValid_ = false;
        return writeCheck(sum, whyNot);
    };
    if (!writeFileAtomically(path, bytes, Durability::Atomic, whyNot, describeNew)) return false;
    unflushed_ = folderUnflushed_ = true;
    last_.assign(bytes.begin(), bytes.end());
    struct stat st {};
    const int fd = openWritten(path, st);
    if (fd < 0) return true;  // saved all the same; the next save replaces the file again
    if (st.st_dev != device_ || st.st_ino != inode_) {
        ::close(fd);  // replaced by someone else already
        return true;
    }
    fd_ = fd;
    return true;
}

bool RecordFile::writeCheck(std::uint32_t sum, std::string* whyNot) {
    const Check c{static_cast<std::uint64_t>(device_), static_cast<std::uint64_t>(inode_),
                  static_cast<std::uint32_t>(size_), checkValid_ ? currentSum_ : sum, sum};
    const auto bytes = encodeCheck(c);
    const std::string path = checkPath(path_);
    struct stat st {};
    const bool held = checkFd_ >= 0 && ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode) &&
                      static_cast<std::size_t>(st.st_size) == kCheckSize && st.st_ino == checkInode_ &&
                      st.st_dev == device_;
    if (held ? !pwriteAll(checkFd_, bytes, path, whyNot)
             : !writeFileAtomically(path, bytes, Durability::Atomic, whyNot)) {
        checkValid_ = false;
        return false;
    }
    if (!held) {
        if (checkFd_ >= 0) ::close(checkFd_);
        checkFd_ = openWritten(path, st);
        checkInode_ = st.st_ino;
        folderUnflushed_ = true;
    }
    currentSum_ = sum;
    checkValid_ = true;
    return true;
}

bool RecordFile::flush(std::string* whyNot) {
    if (!hasUnflushedWrites()) return true;
    // After a rename the folder entry must reach storage too, or a power cut may bring back the old file.
    const bool ok = fd_ >= 0 && !folderUnflushed_ ? ::fdatasync(fd_) == 0 : flushFileToStorage(path_, whyNot);
    if (!ok) {
        if (whyNot && fd_ >= 0 && !folderUnflushed_) *whyNot = std::strerror(errno);
        return false;
    }
    if (!flushCheckAndBackup(whyNot)) return false;
    unflushed_ = folderUnflushed_ = false;
    return true;
}

bool RecordFile::flushCheckAndBackup(std::string* whyNot) {
    if (checkFd_ >= 0 && ::fdatasync(checkFd_) != 0) {
        if (whyNot) *whyNot = std::strerror(errno);
        return false;
    }
    const std::uint32_t sum = checksum(last_);
    if (last_.empty() || (backupValid_ && sum == backupSum_ && fileExists(backupPath(path_)))) return true;
    if (!writeFileAtomically(backupPath(path_), last_, Durability::Flushed, whyNot)) return false;
    backupSum_ = sum;
    backupValid_ = true;
    return true;
}

std::optional<std::vector<std::uint8_t>> RecordFile::readChecked(const std::string& path, std::size_t maxBytes,
                                                                 std::string* whyNot) {
    struct stat st {};
    auto bytes = readWholeFile(path, maxBytes, whyNot);
    if (!bytes || ::stat(path.c_str(), &st) != 0) return std::nullopt;
    const std::string check = checkPath(path);
    if (!fileExists(check)) return bytes;  // written before checks were kept, or by another program
    const auto checkBytes = readWholeFile(check, kCheckSize * 2);
    const std::optional<Check> c = checkBytes ? decodeCheck(*checkBytes) : std::nullopt;
    if (!c) {
        if (whyNot) *whyNot = "its check file " + check + " is damaged";
        return std::nullopt;
    }
    // A file put in place by someone else is no file the check describes.
    if (c->device != static_cast<std::uint64_t>(st.st_dev) || c->inode != static_cast<std::uint64_t>(st.st_ino) ||
        c->size != bytes->size())
        return bytes;
    const std::uint32_t sum = checksum(*bytes);
    if (sum == c->current || sum == c->previous) return bytes;
    if (whyNot) *whyNot = "it was torn by an interrupted write: it matches neither of its last two saves";
    return std::nullopt;
}

}  // namespace platform
