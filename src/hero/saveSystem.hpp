#pragma once
#include <chrono>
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
    /// Writes the whole record as the save file's content, and flushes it to storage at most once
    /// a second. A failed write loses this save only.
    static void heroSave(const heroStats& stats);
    /// The saved record, or nothing when there is no file or it holds no readable HeroData. A save
    /// torn by an interrupted write or damaged is never read in part: its backup copy, flushed at
    /// most a second earlier, is loaded instead when it is readable.
    static std::optional<HeroData> heroLoad();
    /// Flushes the saves not yet on storage (on quitting and on going to the background).
    static void flushToStorage();

    /// The save file's path.
    static std::string savePath();
    /// The record as file bytes, and back; nothing for bytes that are not a HeroData.
    static std::vector<std::uint8_t> encode(const HeroData& data);
    static std::optional<HeroData> decode(std::span<const std::uint8_t> bytes);
    /// As encode, into a stream kept between saves: only the values are rewritten (valid until
    /// the next call).
    static std::span<const std::uint8_t> encodeInPlace(const HeroData& data);

    /// The code library the file names; a setting, since other readers may expect their own.
    static inline std::string libraryName = "Arcwood, Version=1.0.0.0, Culture=neutral, PublicKeyToken=null";
    /// Whether every save is flushed to storage as well (slower; off by default).
    static inline bool flushEverySave = false;
    /// Whether a save of the same size overwrites the file in place; off, every save replaces the
    /// file through a temporary file and a rename (a metadata commit each time).
    static inline bool rewriteInPlace = true;
    /// The longest time a save may stay in memory only; a power cut loses at most this much play.
    static constexpr std::chrono::seconds flushInterval{1};

private:
    static std::vector<std::uint8_t> buildStream(const HeroData& data);
    static void keepUnreadableSave(const std::string& path);
    static bool writeRecord(const std::string& path, std::span<const std::uint8_t> bytes, std::string& whyNot);
    static void flushWhenDue();
    static void reportFlush(bool ok, const std::string& whyNot);
    // Set when the last load found a file it could not read; the next save keeps a copy first.
    static inline bool unreadableOnDisk_ = false;
    static inline std::string unreadableReason_;
    // Set when that load took the backup copy instead.
    static inline bool loadedBackup_ = false;
    // Set while flushes fail, so the failure is logged once.
    static inline bool flushFailing_ = false;
    // Set while saves fail, so the failure is logged once and not every frame.
    static inline bool failing_ = false;
};

}  // namespace arcwood
