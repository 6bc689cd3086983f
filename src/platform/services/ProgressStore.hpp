#pragma once
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

namespace platform {

class Log;

/// The game's own progress beside the hero's save: "progress.json" in the data folder, one JSON
/// object of named sections (bought buildings, the bag, seen screens). The hero's save file is
/// never touched by it. The file is read on first use and rewritten atomically only when a
/// section actually changes.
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
};

}  // namespace platform
