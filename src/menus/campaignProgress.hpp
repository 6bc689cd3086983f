#pragma once
#include <cstdint>

namespace platform {
class ProgressStore;
}

namespace arcwood {

/// What the campaign remembers of one arena, in the progress file's section "campaign":
/// {"arenas": {"1": {"points": 120, "stars": 2}, ...}}; an arena listed there is cleared.
struct ArenaRecord {
    bool cleared = false;
    std::int32_t points = 0;
    std::int32_t stars = 0;
};

inline constexpr const char* campaignSection = "campaign";

/// The record of arena `arena` (from 1); a value of the wrong kind in the file reads as not cleared.
ArenaRecord arenaRecord(platform::ProgressStore& progress, int arena);
/// Arena 1 is always open; every other once the one before is cleared.
bool arenaUnlocked(platform::ProgressStore& progress, int arena);
/// Notes a clear, keeping the best points and stars; the file is written only when that changes.
/// False when the write failed (the store keeps the value and writes it with the next change).
bool recordClear(platform::ProgressStore& progress, int arena, std::int32_t points, std::int32_t stars);

}  // namespace arcwood
