#pragma once
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

namespace platform {

class Log;

/// The game's own progress beside the hero's save: "progress.json" in the data folder, one JSON
/// object of named sections (bought buildings, the bag, seen screens). The hero's save file is
/// never touched by it. The file is read on first use and rewritten atomically only when a
/// section actually changes. A change whose write fails is logged once with the reason, kept in
/// memory and written again by writePending (every frame that saves the hero, on quitting and on
/// going to the background) until a write succeeds; flush puts the file on storage.
class ProgressStore {
public:
    /// A store for the file at `path`; nothing is read until a section is asked for.
    ProgressStore(std::string path, Log& log);

    /// The section's value, or null when the file has none (or could not be read).
    const nlohmann::json& section(std::string_view name);
    /// Replaces a section and rewrites the file when the value differs; false when the write failed
    /// (the value is kept in memory and written again with the next change).
    bool setSection(std::string_view name, nlohmann::json value);
    /// Removes a section (same writing rule as setSection).
    bool eraseSection(std::string_view name);

    /// Writes the sections again when an earlier write failed; true when nothing is left unwritten.
    /// Reads nothing and costs nothing while no change is pending.
    bool writePending();
    /// Writes what is pending, then flushes the file and its folder to storage when the file was
    /// written since the last flush. False when either failed (each logged once).
    bool flush();
    /// Whether a change is held in memory only, because its write failed.
    bool hasUnwrittenChanges() const { return dirty_; }
    /// A short notice for the player while changes cannot be kept, or an empty text.
    std::string notice() const;

    /// The file's path.
    const std::string& path() const { return path_; }

    /// The largest file read; a larger one counts as damaged.
    static constexpr std::size_t kMaxBytes = 1u << 20;
    /// The deepest nesting accepted in the file.
    static constexpr int kMaxDepth = 32;

private:
    void loadOnce();
    void keepDamagedFile(const std::string& why);
    bool write();

    std::string path_;
    Log& log_;
    nlohmann::json sections_ = nlohmann::json::object();
    bool loaded_ = false;
    bool dirty_ = false;         // a change not yet in the file
    bool unflushed_ = false;     // written since the last flush to storage
    bool writeFailing_ = false;  // the last write failed (logged once per run of failures)
    bool flushFailing_ = false;  // the last flush failed (logged once per run of failures)
};

}  // namespace platform
