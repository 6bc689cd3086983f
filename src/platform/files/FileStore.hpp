#pragma once
#include <cstddef>
#include <cerrno>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace platform {

/// How hard a write tries to reach storage.
enum class Durability {
    /// Written and renamed into place: a crash of the game leaves the old or the new file.
    Atomic,
    /// Also flushed (the file before the rename, the folder after): a power cut loses nothing.
    Flushed,
};

/// A fault put in the way of this process's writes, so that a full disk or a read-only folder can
/// be met without mounting one: given the path about to be written (a temporary file, a file
/// rewritten in place), the errno its write fails with, or 0 to let it through.
inline std::function<int(const std::string& path)> injectedWriteFault;
/// The same for flushes to storage (a failing device): given the path about to be flushed.
inline std::function<int(const std::string& path)> injectedFlushFault;

/// The fault injected for `path` by `fault`, set as errno; 0 when there is none.
inline int injected(const std::function<int(const std::string&)>& fault, const std::string& path) {
    const int error = fault ? fault(path) : 0;
    if (error) errno = error;
    return error;
}

/// Replaces `path` with `bytes` through a temporary file in the same folder and a rename, so no
/// reader ever sees a torn file. Returns false (leaving the old file) when anything fails, with
/// the reason in `whyNot` when given.
bool writeFileAtomically(const std::string& path, std::span<const std::uint8_t> bytes, Durability durability,
                         std::string* whyNot = nullptr);

/// Told the device and inode the new file will have, just before it is renamed into place; its
/// false leaves the old file (the reason is then its own to give).
using BeforeRename = std::function<bool(std::uint64_t device, std::uint64_t inode)>;
/// As above, calling `beforeRename` once the new content is written and before the rename.
bool writeFileAtomically(const std::string& path, std::span<const std::uint8_t> bytes, Durability durability,
                         std::string* whyNot, const BeforeRename& beforeRename);

/// Flushes an existing file and its folder to storage. Returns false on failure, with the reason in
/// `whyNot` when given.
bool flushFileToStorage(const std::string& path, std::string* whyNot = nullptr);

/// The whole file, or nullopt when it is missing, unreadable, not a regular file (a folder, a FIFO,
/// a device: never waited on) or larger than `maxBytes`, with the reason in `whyNot` when given.
std::optional<std::vector<std::uint8_t>> readWholeFile(const std::string& path, std::size_t maxBytes,
                                                       std::string* whyNot = nullptr);

/// Whether `path` names a regular file (following links); false for folders, FIFOs and devices.
bool isRegularFile(const std::string& path);

/// Whether something exists at `path`.
bool fileExists(const std::string& path);

/// Copies a file; returns false on failure.
bool copyFile(const std::string& from, const std::string& to);

}  // namespace platform
