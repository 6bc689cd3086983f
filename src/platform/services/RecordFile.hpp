#pragma once
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <sys/types.h>
#include <vector>

#include "platform/services/FileWatch.hpp"

namespace platform {

/// A small file of fixed size rewritten whole many times a second. While the file on disk is the
/// one this holds open and already has the new content's size, a save is one positioned write
/// over it. Whether it still is that file is told by a watch on it where there is one (after any
/// event it is replaced whole, and it is looked up in the file system at each flush), and by a
/// look-up at every save where there is none. Otherwise (first save, another size, a file someone
/// else put there) it is replaced through a temporary file and a rename. A write of at most one page at offset 0 reaches the
/// page cache whole or not at all, so a killed game leaves the old or the new record.
///
/// A power cut can still tear the file between sectors, so two files go beside it, leaving its
/// own bytes as they are for every other reader of its format:
/// - the check file (path + ".check"): which file it describes (device, inode and size) and the
///   checksums of its last two contents, written before each write that changes the content, so
///   a killed game leaves a file that matches one of them, and a torn one matches neither;
/// - the backup (path + ".backup"): the last content flushed, replaced atomically and flushed at
///   each flush, to fall back to when the file is torn or damaged.
class RecordFile {
public:
    RecordFile() = default;
    ~RecordFile();
    RecordFile(const RecordFile&) = delete;
    RecordFile& operator=(const RecordFile&) = delete;

    /// Writes `bytes` as the whole content of `path`. Returns false (this save lost) on failure,
    /// with the reason in `whyNot` when given.
    bool write(const std::string& path, std::span<const std::uint8_t> bytes, std::string* whyNot = nullptr);
    /// Flushes what was written since the last flush to storage, the folder too after a rename,
    /// and replaces the backup with it. Returns false on failure, with the reason in `whyNot`.
    bool flush(std::string* whyNot = nullptr);
    /// Whether something was written since the last flush.
    bool hasUnflushedWrites() const { return unflushed_ || folderUnflushed_; }

    /// The file's content when it is whole: nothing when it cannot be read, or when its check file
    /// describes it and its checksum matches neither of its last two contents (a torn write),
    /// with the reason in `whyNot`. A file without a check file of its own is taken as it is.
    static std::optional<std::vector<std::uint8_t>> readChecked(const std::string& path, std::size_t maxBytes,
                                                                std::string* whyNot = nullptr);
    /// Where the check file and the backup of the file at `path` are kept.
    static std::string checkPath(const std::string& path) { return path + ".check"; }
    static std::string backupPath(const std::string& path) { return path + ".backup"; }
    /// The checksum the check file keeps for a content.
    static std::uint32_t checksum(std::span<const std::uint8_t> bytes);

private:
    void closeDescriptor();
    bool holdsFileAt(const std::string& path, std::size_t size);
    bool replace(const std::string& path, std::span<const std::uint8_t> bytes, std::uint32_t sum, std::string* whyNot);
    bool writeCheck(std::uint32_t sum, std::string* whyNot);
    bool flushCheckAndBackup(std::string* whyNot);
    std::uint32_t checksumOfChange(std::span<const std::uint8_t> bytes, std::size_t same);

    std::string path_;
    std::string checkPath_;
    int fd_ = -1;
    FileWatch watch_;
    // Set at each flush: the next save looks the held file up whatever the watch says, so one
    // cut short or lengthened in place by another program is replaced within a second.
    bool lookUp_ = true;
    int checkFd_ = -1;
    dev_t device_ = 0;
    ino_t inode_ = 0;
    std::size_t size_ = 0;
    bool unflushed_ = false;
    bool folderUnflushed_ = false;
    // The file's content as last written whole (for the backup) and its checksum, while known;
    // whether the check file on disk gives that checksum as its current one.
    std::vector<std::uint8_t> last_;
    std::uint32_t mainSum_ = 0;
    bool mainKnown_ = false;
    bool checkValid_ = false;
    // The checksum's state after the first headAt_ bytes of the last content, of headSize_ bytes.
    std::uint64_t head_ = 0;
    std::size_t headAt_ = 0;
    std::size_t headSize_ = 0;
    // The checksum of the backup on disk.
    std::uint32_t backupSum_ = 0;
    bool backupValid_ = false;
};

}  // namespace platform
