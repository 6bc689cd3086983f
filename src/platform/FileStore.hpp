#pragma once
#include <cstddef>
#include <cstdint>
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

/// Replaces `path` with `bytes` through a temporary file in the same folder and a rename, so no
/// reader ever sees a torn file. Returns false (leaving the old file) when anything fails.
bool writeFileAtomically(const std::string& path, std::span<const std::uint8_t> bytes, Durability durability);

/// Flushes an existing file and its folder to storage. Returns false on failure.
bool flushFileToStorage(const std::string& path);

/// The whole file, or nullopt when it is missing, unreadable or larger than `maxBytes`.
std::optional<std::vector<std::uint8_t>> readWholeFile(const std::string& path, std::size_t maxBytes);

/// Whether something exists at `path`.
bool fileExists(const std::string& path);

/// Copies a file; returns false on failure.
bool copyFile(const std::string& from, const std::string& to);

}  // namespace platform
