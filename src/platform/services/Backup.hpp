#pragma once
#include <cstddef>
#include <cstdint>
#include <functional>
#include <nlohmann/json.hpp>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace platform {

class Log;

/// One file that keeps a copy of the player's two files, the save (its exact bytes) and the
/// progress file (its sections), as readable JSON:
///
///     {"arcwood": "backup", "version": 1, "save": "<the save as base64>", "progress": {...}}
///
/// A backup is checked whole before anything is replaced: one that is not a backup, of another
/// version, cut short, or holding a save or progress the game cannot read is refused with the
/// reason, and both files stay as they were. A good one replaces both through temporary files and
/// renames, flushed to storage. The game says what a readable save is; this class does not know
/// the save's record.
class Backup {
public:
    /// Whether these bytes are a save the game can read.
    using SaveCheck = std::function<bool(std::span<const std::uint8_t>)>;

    /// What a checked backup holds.
    struct Contents {
        std::vector<std::uint8_t> save;
        nlohmann::json progress;
    };

    /// Backs up and restores these two files; `log` hears of a restore that went wrong half-way.
    Backup(std::string saveFile, std::string progressFile, SaveCheck isReadableSave, Log& log);

    /// The backup text of the two files as they are now, or nothing with the reason in `whyNot`
    /// (no save yet, or a save or progress file that cannot be read). No progress file is an
    /// empty progress.
    std::optional<std::string> make(std::string& whyNot) const;
    /// What the backup text holds when every check passes; nothing with the reason otherwise.
    std::optional<Contents> check(std::span<const std::uint8_t> text, std::string& whyNot) const;
    /// Checks the backup text and, when it is good, replaces both files with what it holds. Returns
    /// what was restored, or nothing with the reason (and both files as they were).
    std::optional<Contents> restore(std::span<const std::uint8_t> text, std::string& whyNot) const;

    /// make() written to `path` (replaced atomically and flushed); false with the reason.
    bool writeTo(const std::string& path, std::string& whyNot) const;
    /// restore() of the file at `path`.
    std::optional<Contents> restoreFrom(const std::string& path, std::string& whyNot) const;

    /// The format's name and the version this game writes and reads.
    static constexpr const char* kFormat = "backup";
    static constexpr int kVersion = 1;
    /// The largest backup file read, and the largest save one may hold.
    static constexpr std::size_t kMaxBytes = std::size_t{4} << 20;
    static constexpr std::size_t kMaxSaveBytes = std::size_t{1} << 20;

private:
    bool replaceBoth(const Contents& contents, std::string& whyNot) const;

    std::string saveFile_;
    std::string progressFile_;
    SaveCheck isReadableSave_;
    Log& log_;
};

}  // namespace platform
