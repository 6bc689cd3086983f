#pragma once
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "hero/HeroData.hpp"

namespace arcwood {

class heroStats;

/// Writes and reads the save file: one HeroData in the binary serialisation format, at the
/// persistent data folder + "/herostats.txt".
class saveSystem {
public:
    /// Writes the whole record as the save file's content. A failed write loses this save only.
    static void heroSave(const heroStats& stats);
    /// The saved record, or nothing when there is no file or it holds no readable HeroData.
    static std::optional<HeroData> heroLoad();
    /// Flushes the last save to storage (on quitting and on going to the background).
    static void flushToStorage();

    /// The save file's path.
    static std::string savePath();
    /// The record as file bytes, and back; nothing for bytes that are not a HeroData.
    static std::vector<std::uint8_t> encode(const HeroData& data);
    static std::optional<HeroData> decode(std::span<const std::uint8_t> bytes);

    /// The code library the file names; a setting, since other readers may expect their own.
    static inline std::string libraryName = "Arcwood, Version=1.0.0.0, Culture=neutral, PublicKeyToken=null";
    /// Whether every save is flushed to storage as well (slower; off by default).
    static inline bool flushEverySave = false;

private:
    static void keepUnreadableSave(const std::string& path);
    // Set when the last load found a file it could not read; the next save keeps a copy first.
    static inline bool unreadableOnDisk_ = false;
    // Set while saves fail, so the failure is logged once and not every frame.
    static inline bool failing_ = false;
};

}  // namespace arcwood
