#pragma once
#include <string>
#include <vector>

namespace platform::frontend {

/// The player's settings, read from "settings.json" in the data folder (JSON with // comments).
struct Settings {
    /// Master volume, 0..1.
    float volume = 0.8f;
    bool fullscreen = false;
    /// Size of the on-screen stick, 0.5..2.
    float touchScale = 1.0f;
    bool showFps = false;
    std::string font = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
    /// World units shown from the bottom to the top of the screen, 4..40.
    float viewHeight = 12.0f;
    /// The test advertising service: "working", "failing" (every advert fails) or "never ready".
    std::string adverts = "working";
    /// Seconds (unscaled) until an advert is ready, 0..30, and how long one plays, 1..60.
    float advertReadySeconds = 1.0f;
    float advertSeconds = 5.0f;
    /// Turns the hero's gun toward the nearest enemy in front (aimAssist).
    bool aimAssist = true;

    /// Reads settings text. Each bad or unknown value adds a message naming its key and keeps the default.
    static Settings parse(const std::string& text, std::vector<std::string>& messages);
    /// The settings file with its comments, holding these values.
    std::string toText() const;
    /// Reads the folder's settings file, writing one with the defaults first when there is none.
    static Settings loadOrCreate(const std::string& folder, std::vector<std::string>& messages);
    /// Hands the settings that steer play (the aim assist) to the game's behaviours.
    void applyToGame() const;

private:
    static Settings parseChecked(const std::string& text, std::vector<std::string>& messages);
};

}  // namespace platform::frontend
