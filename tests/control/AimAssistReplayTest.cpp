// A recording keeps the aim assist setting it was played with, so its replay turns the gun as
// the recorded session did whatever the replaying player's own setting.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "TempFolder.hpp"
#include "control/aimAssist.hpp"
#include "platform/run/Dump.hpp"
#include "platform/core/Errors.hpp"
#include "platform/frontend/InputRecord.hpp"
#include "platform/frontend/Session.hpp"
#include "platform/frontend/Settings.hpp"

namespace fe = platform::frontend;

namespace {

/// The level entered past its start card, then the hero steering up and firing as enemies come.
std::vector<fe::FrameInput> play() {
    std::vector<fe::FrameInput> frames(300);
    frames[2].clicks = {"/Canvas/PauseMenu/StartCard/Start"};
    for (std::size_t i = 10; i < frames.size(); ++i) {
        frames[i].vertical = i < 60 ? 0.6f : 0.0f;
        frames[i].horizontal = i > 120 && i < 160 ? -0.5f : 0.0f;
        if (i % 20 == 0) frames[i].clicks = {"/Canvas/PrimaryWeapon"};
    }
    return frames;
}

/// A returning player's data folder: the arena's first-visit training is behind them.
void returningPlayer(const TempFolder& data) {
    std::ofstream(data / "progress.json") << R"({"training": {"seen": true}})";
}

platform::LaunchOptions levelOn(const TempFolder& data) {
    platform::LaunchOptions o;
    o.scene = 1;
    o.seed = 77;
    o.dataDir = data.string();
    o.echoLog = false;
    return o;
}

/// Plays the frames with the given setting, recording them when a file is named; the state after.
platform::Json playWith(bool aim, const std::string& recordTo = {}) {
    TempFolder data{"arcwood-aim-replay"};
    returningPlayer(data);
    fe::Session s(levelOn(data));
    fe::Settings settings;
    settings.aimAssist = aim;
    settings.applyToGame();
    if (!recordTo.empty()) s.record(recordTo);
    for (const fe::FrameInput& f : play()) s.runFrame(f);
    return platform::dumpState(s.engine)["objects"];
}

std::string readAll(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

}  // namespace

TEST(AimAssistReplay, TheRecordingHoldsTheSettingAndTheReplayUsesIt) {
    // The setting matters to this play: the gun turns with it on.
    ASSERT_NE(playWith(true), playWith(false));

    for (const bool aim : {false, true}) {
        TempFolder files{"arcwood-aim-recording"};
        const std::string file = (files / "session.jsonl").string();
        const platform::Json recorded = playWith(aim, file);
        EXPECT_EQ(fe::InputRecording::read(file).aimAssist, aim);

        // The replaying player has the opposite setting in their own settings file.
        TempFolder data{"arcwood-aim-player"};
        std::ofstream(data / "settings.json") << R"({"aimAssist": )" << (aim ? "false" : "true") << "}";
        const std::string out = (files / "dump.json").string();
        const std::string cmd = std::string(ARCWOOD_EXE) + " --headless --replay " + file + " --data-dir " +
                                data.string() + " --dump " + out + " 2>&1";
        ASSERT_EQ(std::system(cmd.c_str()), 0) << cmd;
        EXPECT_EQ(platform::Json::parse(readAll(out))["objects"], recorded) << "aim assist " << aim;
    }
}

TEST(AimAssistReplay, ARecordingWithoutTheSettingLeavesThePlayersOwn) {
    TempFolder files{"arcwood-aim-old"};
    const std::string file = (files / "old.jsonl").string();
    std::ofstream(file) << R"({"arcwood": "arcwood-input", "version": 1, "seed": 1, "scene": 0, "files": {}})"
                           "\n"
                        << R"({"dt": 0.016, "axes": [0, 0]})"
                           "\n";
    const fe::InputRecording old = fe::InputRecording::read(file);
    EXPECT_FALSE(old.aimAssist.has_value());
    for (const bool own : {false, true}) {
        arcwood::aimAssist::on = own;
        old.applySettings();
        EXPECT_EQ(arcwood::aimAssist::on, own);
    }
    fe::InputRecording kept;
    kept.aimAssist = false;
    kept.applySettings();
    EXPECT_FALSE(arcwood::aimAssist::on);
    arcwood::aimAssist::on = true;
}

TEST(AimAssistReplay, ABadSettingIsNamedWithItsLine) {
    TempFolder files{"arcwood-aim-bad"};
    const std::string file = (files / "bad.jsonl").string();
    for (const char* settings :
         {R"("settings": [true])", R"("settings": {"aimAssist": "off"})", R"("settings": {"aimAssist": 1})"}) {
        std::ofstream(file) << R"({"arcwood": "arcwood-input", "version": 1, "seed": 1, "scene": 0, )" << settings
                            << "}\n";
        try {
            fe::InputRecording::read(file);
            ADD_FAILURE() << "read " << settings;
        } catch (const platform::ContentError& e) {
            EXPECT_NE(std::string(e.what()).find("bad.jsonl:1"), std::string::npos) << e.what();
            EXPECT_NE(std::string(e.what()).find("\"settings\""), std::string::npos) << e.what();
        }
    }
}
