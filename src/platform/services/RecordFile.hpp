#pragma once
#include <cstdint>
#include <span>
#include <string>
#include <sys/types.h>

namespace platform {

/// A small file of fixed size rewritten whole many times a second. While the file on disk is the
/// one this holds open and already has the new content's size, a save is one positioned write
/// over it; otherwise (first save, another size, a file someone else put there) it is replaced
/// through a temporary file and a rename. A write of at most one page at offset 0 reaches the
/// page cache whole or not at all, so a killed game leaves the old or the new record.
class RecordFile {
public:
    RecordFile() = default;
    ~RecordFile();
    RecordFile(const RecordFile&) = delete;
    RecordFile& operator=(const RecordFile&) = delete;

    /// Writes `bytes` as the whole content of `path`. Returns false (this save lost) on failure,
    /// with the reason in `whyNot` when given.
    bool write(const std::string& path, std::span<const std::uint8_t> bytes, std::string* whyNot = nullptr);
    /// Flushes what was written since the last flush to storage, the folder too after a rename.
    bool flush();
    /// Whether something was written since the last flush.
    bool hasUnflushedWrites() const { return unflushed_ || folderUnflushed_; }

private:
    void closeDescriptor();
    bool holdsFileAt(const std::string& path, std::size_t size) const;
    bool replace(const std::string& path, std::span<const std::uint8_t> bytes, std::string* whyNot);

    std::string path_;
    int fd_ = -1;
    dev_t device_ = 0;
    ino_t inode_ = 0;
    bool unflushed_ = false;
    bool folderUnflushed_ = false;
};

}  // namespace platform
