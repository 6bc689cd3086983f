#include "platform/services/RecordFile.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstring>

#include "platform/files/FileStore.hpp"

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

// The links, device, inode and size of an open file. On Linux only these are asked for: a stat
// that reads the file's times makes the file system give the next write a fine-grained time,
// which marks the inode dirty at every frame's write and more than doubles its cost.
bool describeOpenFile(int fd, std::uint64_t& links, std::uint64_t& device, std::uint64_t& inode, std::uint64_t& size) {
#if defined(__linux__) && !defined(__EMSCRIPTEN__) && defined(STATX_INO)
    struct statx sx {};
    if (::statx(fd, "", AT_EMPTY_PATH, STATX_NLINK | STATX_INO | STATX_SIZE, &sx) != 0) return false;
    constexpr unsigned wanted = STATX_NLINK | STATX_INO | STATX_SIZE;
    if ((sx.stx_mask & wanted) != wanted) return false;
    links = sx.stx_nlink;
    device = static_cast<std::uint64_t>(makedev(sx.stx_dev_major, sx.stx_dev_minor));
    inode = sx.stx_ino;
    size = sx.stx_size;
#else
    struct stat st {};
    if (::fstat(fd, &st) != 0) return false;
    links = static_cast<std::uint64_t>(st.st_nlink);
    device = static_cast<std::uint64_t>(st.st_dev);
    inode = static_cast<std::uint64_t>(st.st_ino);
    size = static_cast<std::uint64_t>(st.st_size);
#endif
    return true;
}

}  // namespace

namespace {

// The checksum below in its three parts, so that a content's unchanged head can be stepped over
// once for many saves.
constexpr std::uint64_t kSumStep = 0x9E3779B97F4A7C15u;

std::uint64_t sumStart(std::size_t size) { return size * kSumStep; }

// Steps over the whole eight-byte words from `from` to `to` (both multiples of eight).
std::uint64_t sumWords(std::uint64_t h, const std::uint8_t* data, std::size_t from, std::size_t to) {
    for (std::size_t i = from; i < to; i += 8) h = (h ^ get(data + i, 8)) * kSumStep, h ^= h >> 29;
    return h;
}

std::uint32_t sumFinish(std::uint64_t h, std::span<const std::uint8_t> bytes) {
    const std::size_t i = bytes.size() & ~std::size_t{7};
    if (i < bytes.size()) h = (h ^ get(bytes.data() + i, static_cast<int>(bytes.size() - i))) * kSumStep;
    h ^= h >> 33;
    h *= 0xFF51AFD7ED558CCDu;
    h ^= h >> 33;
    return static_cast<std::uint32_t>(h ^ (h >> 32));
}

// How many leading bytes two contents of one size share, found a word at a time.
std::size_t sharedHead(std::span<const std::uint8_t> a, std::span<const std::uint8_t> b) {
    std::size_t i = 0;
    for (std::uint64_t x, y; i + 8 <= a.size(); i += 8) {
        std::memcpy(&x, a.data() + i, 8);
        std::memcpy(&y, b.data() + i, 8);
        if (x != y) break;
    }
    while (i < a.size() && a[i] == b[i]) ++i;
    return i;
}

}  // namespace

std::uint32_t RecordFile::checksum(std::span<const std::uint8_t> bytes) {
    // Eight bytes a step, each step mixed by a multiply, and the length folded in: a torn file
    // (two contents spliced, a zeroed tail) matches neither sum but by chance (2^-32), at a cost
    // small beside the write itself. No defence against a forger, which a save needs none of.
    return sumFinish(sumWords(sumStart(bytes.size()), bytes.data(), 0, bytes.size() & ~std::size_t{7}), bytes);
}

std::uint32_t RecordFile::checksumOfChange(std::span<const std::uint8_t> bytes, std::size_t same) {
    // The kept state covers the first headAt_ bytes of the last content; the new one shares its
    // first `same` bytes (a record's header and member names come back unchanged).
    if (headSize_ != bytes.size() || headAt_ > same) {
        head_ = sumStart(bytes.size());
        headAt_ = 0;
        headSize_ = bytes.size();
    }
    const std::size_t words = bytes.size() & ~std::size_t{7};
    const std::size_t keep = std::min(same & ~std::size_t{7}, words);
    head_ = sumWords(head_, bytes.data(), headAt_, keep);
    headAt_ = keep;
    return sumFinish(sumWords(head_, bytes.data(), keep, words), bytes);
}

RecordFile::~RecordFile() {
    closeDescriptor();
    if (checkFd_ >= 0) ::close(checkFd_);
}

void RecordFile::closeDescriptor() {
    watch_.stop();
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
}

bool RecordFile::holdsFileAt(const std::string& path, std::size_t size) {
    if (fd_ < 0 || path != path_ || size > pageSize()) return false;
    if (watch_.watching()) {
        // Moved, removed or replaced, the watched file has an event, after which it is replaced
        // whole; without one, no look-up but at the flush.
        if (watch_.hadEvent()) return false;
        if (!lookUp_) return size == size_;
    }
    lookUp_ = false;
    // The file held open is still the one at the path while it keeps its name: one replaced
    // (renamed over) or removed has no link left. No path lookup each frame.
    std::uint64_t links = 0, device = 0, inode = 0, bytes = 0;
    if (!describeOpenFile(fd_, links, device, inode, bytes)) return false;
    // The browser's file system answers fstat for the path the file was opened by and always
    // reports one link: there a file renamed over the held one shows as another inode.
    return links != 0 && device == static_cast<std::uint64_t>(device_) && inode == static_cast<std::uint64_t>(inode_) &&
           bytes == size;
}

bool RecordFile::write(const std::string& path, std::span<const std::uint8_t> bytes, std::string* whyNot) {
    const std::size_t same = mainKnown_ && bytes.size() == last_.size() ? sharedHead(bytes, last_) : 0;
    // An unchanged record (most frames) needs neither a checksum nor a new check.
    const bool unchanged = mainKnown_ && checkValid_ && same == bytes.size();
    const std::uint32_t sum = unchanged ? mainSum_ : checksumOfChange(bytes, same);
    if (!holdsFileAt(path, bytes.size())) return replace(path, bytes, sum, whyNot);
    // The check goes first: killed between the two writes, the file still matches its previous sum.
    if (!unchanged && !writeCheck(sum, whyNot)) return false;
    unflushed_ = true;
    if (!pwriteAll(fd_, bytes, path, whyNot)) {
        // A short or failed write may have torn the file; the next save replaces it whole.
        closeDescriptor();
        mainKnown_ = false;
        return false;
    }
    if (!unchanged) last_.assign(bytes.begin(), bytes.end());
    mainSum_ = sum;
    mainKnown_ = true;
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
    checkPath_ = checkPath(path);
    size_ = bytes.size();
    // The check names the new file before the rename: killed in between, the old file is no file
    // it describes and is taken as it is; after it, the new file matches it. A check left by an
    // earlier file can never describe the new one, even when the inode number comes back.
    const auto describeNew = [&](std::uint64_t device, std::uint64_t inode) {
        device_ = static_cast<dev_t>(device);
        inode_ = static_cast<ino_t>(inode);
        mainKnown_ = false;  // a new file: it has no previous content
        return writeCheck(sum, whyNot);
    };
    if (!writeFileAtomically(path, bytes, Durability::Atomic, whyNot, describeNew)) return false;
    unflushed_ = folderUnflushed_ = true;
    last_.assign(bytes.begin(), bytes.end());
    headSize_ = 0;  // the kept head was another content's
    mainSum_ = sum;
    mainKnown_ = true;
    // Watched before it is opened: a file put in its place before the open is another inode,
    // and one put there after it is an event.
    watch_.watch(path);
    lookUp_ = true;
    struct stat st {};
    const int fd = openWritten(path, st);
    if (fd < 0 || st.st_dev != device_ || st.st_ino != inode_) {
        // Saved all the same (the file may have been replaced by someone else already): the next
        // save replaces the file again.
        if (fd >= 0) ::close(fd);
        watch_.stop();
        return true;
    }
    fd_ = fd;
    return true;
}

bool RecordFile::writeCheck(std::uint32_t sum, std::string* whyNot) {
    const Check c{static_cast<std::uint64_t>(device_), static_cast<std::uint64_t>(inode_),
                  static_cast<std::uint32_t>(size_), mainKnown_ ? mainSum_ : sum, sum};
    const auto bytes = encodeCheck(c);
    const std::string& path = checkPath_;
    // Whether the check file held open is still in place is asked at each flush, not each write.
    struct stat st {};
    const bool held = checkFd_ >= 0;
    if (held ? !pwriteAll(checkFd_, bytes, path, whyNot)
             : !writeFileAtomically(path, bytes, Durability::Atomic, whyNot)) {
        checkValid_ = false;
        return false;
    }
    if (!held) {
        if (checkFd_ >= 0) ::close(checkFd_);
        checkFd_ = openWritten(path, st);
        folderUnflushed_ = true;
    }
    checkValid_ = true;
    return true;
}

bool RecordFile::flush(std::string* whyNot) {
    lookUp_ = true;
    if (!hasUnflushedWrites()) return true;
    // After a rename the folder entry must reach storage too, or a power cut may bring back the old file.
    const bool ok = fd_ >= 0 && !folderUnflushed_ ? !injected(injectedFlushFault, path_) && ::fdatasync(fd_) == 0
                                                  : flushFileToStorage(path_, whyNot);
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
    if (!last_.empty() && !(backupValid_ && sum == backupSum_ && fileExists(backupPath(path_)))) {
        if (!writeFileAtomically(backupPath(path_), last_, Durability::Flushed, whyNot)) return false;
        backupSum_ = sum;
        backupValid_ = true;
    }
    // A check file replaced or removed by someone else is written again, whole, at the next save.
    struct stat st {};
    if (checkFd_ >= 0 && (::fstat(checkFd_, &st) != 0 || st.st_nlink == 0 || st.st_size != kCheckSize)) {
        ::close(checkFd_);
        checkFd_ = -1;
        checkValid_ = false;
    }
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
