#pragma once
#include <fstream>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/services/Adverts.hpp"
#include "platform/content/Template.hpp"

namespace platform::frontend {

/// Everything the player did before one frame, and the frame's length: enough to play a session again.
struct FrameInput {
    double dt = 1.0 / 60.0;
    float horizontal = 0.0f;
    float vertical = 0.0f;
    /// Keys held through the frame, by name ("a", "left", "space"), sorted.
    std::vector<std::string> keys;
    bool fire1 = false;
    bool jump = false;
    /// Buttons clicked before the frame, by object path.
    std::vector<std::string> clicks;
    /// Input fields whose text the player changed: object path and the new text.
    std::vector<std::pair<std::string, std::string>> texts;
    /// What the advertising service did on its own before the frame (an advert loaded, the player
    /// closed one), so a replay reaches the same rewards.
    std::vector<AdvertEvent> adverts;
    /// Where a replayed frame was read ("file:line"), for the messages of a replay that cannot go
    /// on; no part of what the player did, so never part of a comparison.
    struct Origin {
        std::string where;
        bool operator==(const Origin&) const { return true; }
    } origin;

    bool operator==(const FrameInput&) const = default;
};

/// A play session on file, one JSON object a line: first a header (seed, scene, the settings that
/// steer play and the data folder's files at the start), then one line a frame. Keys are written
/// when they change.
class InputRecorder {
public:
    /// Opens the file and writes the header, with the aim assist as the game has it now; raises
    /// std::runtime_error when the file cannot be written.
    InputRecorder(const std::string& path, std::uint32_t seed, int scene, const std::string& dataFolder);
    void write(const FrameInput& frame);

private:
    std::ofstream out_;
    std::vector<std::string> lastKeys_;
};

/// A recorded session read back.
struct InputRecording {
    std::uint32_t seed = 1;
    int scene = 0;
    /// The aim assist while it was recorded; empty for recordings that do not say.
    std::optional<bool> aimAssist;
    /// The data folder's files at the start: relative path and bytes.
    std::vector<std::pair<std::string, std::string>> files;
    std::vector<FrameInput> frames;

    /// Raises ContentError naming the file and the line on bad text.
    static InputRecording read(const std::string& path);
    /// Writes the recorded files into a folder (created if missing).
    void restoreFiles(const std::string& folder) const;
    /// Gives the game the recorded settings, over the player's own; a setting the recording does
    /// not hold is left as it is.
    void applySettings() const;
};

/// A fresh folder under the system's temporary folder, removed with this object.
class TemporaryFolder {
public:
    TemporaryFolder();
    ~TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;
    const std::string& path() const { return path_; }

private:
    std::string path_;
};

}  // namespace platform::frontend
