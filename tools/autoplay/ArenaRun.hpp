#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "Autoplayer.hpp"
#include "hero/HeroData.hpp"
#include "platform/content/Template.hpp"

namespace platform {
class Content;
}

namespace autoplay {

/// How one arena is played.
struct ArenaRunOptions {
    /// The arena's build index.
    int scene = 1;
    /// The game's random seed and the player's.
    std::uint32_t seed = 1;
    /// The hero's save at the start; none is a new game (the scene's own values).
    std::optional<arcwood::HeroData> start;
    /// A scratch data folder; it is emptied first.
    std::string dataDir;
    /// The content, read once for many runs.
    std::shared_ptr<platform::Content> content;
    /// The longest fight, in seconds of game time, before the run counts as not cleared.
    double maxSeconds = 300.0;
    HudPaths paths;
    /// When set, every frame's moves are appended here as steps of the simulator's script.
    platform::Json* moves = nullptr;
};

/// What one run of an arena came to.
struct ArenaReport {
    int scene = 0;
    std::uint32_t seed = 0;
    bool cleared = false;
    /// Seconds of game time from the start card to the end of the last wave (or of the run).
    double seconds = 0.0;
    float healthLost = 0.0f;
    int potionsDrunk = 0;
    int revives = 0;
    std::int32_t coins = 0;
    std::int32_t points = 0;
    /// Frames run, and the state the run ended in (for replaying it).
    std::int64_t frames = 0;
    platform::Json finalState;

    platform::Json toJson() const;
};

/// Plays the arena with the autoplayer until it is cleared and the card stops the fight (or a few
/// seconds of sweeping coins have passed), the hero has fallen with no jems to revive, or the
/// time is up.
ArenaReport playArena(const ArenaRunOptions& options);

}  // namespace autoplay
