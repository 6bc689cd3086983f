// The whole level, played for twenty seconds by a fixed script, always ends in the same state:
// a pinned hash of the final dump. A change to any behaviour, the physics or the level's content
// moves the hash; when that change is meant, run this test and pin the hash it prints.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include "TempFolder.hpp"
#include "platform/run/Simulator.hpp"

namespace {

const char* const play = R"([
  {"frame": 1, "click": "/Canvas/PauseMenu/StartCard/Start"},
  {"frame": 2, "axis": {"Horizontal": 0.0, "Vertical": 1}},
  {"frame": 100, "click": "/Canvas/PrimaryWeapon"},
  {"frame": 160, "axis": {"Horizontal": -1, "Vertical": 0.3}},
  {"frame": 200, "click": "/Canvas/PrimaryWeapon"},
  {"frame": 240, "click": "/Canvas/WeaponSwap"},
  {"frame": 260, "click": "/Canvas/SecondaryWeapon"},
  {"frame": 320, "axis": {"Horizontal": 1, "Vertical": -1}},
  {"frame": 420, "click": "/Canvas/SecondaryWeapon"},
  {"frame": 500, "axis": {"Horizontal": 0.5, "Vertical": 1}},
  {"frame": 620, "click": "/Canvas/WeaponSwap"},
  {"frame": 640, "click": "/Canvas/PrimaryWeapon"},
  {"frame": 800, "axis": {"Horizontal": 0, "Vertical": 0}},
  {"frame": 900, "click": "/Canvas/PauseButton"},
  {"frame": 960, "click": "/Canvas/PauseMenu/Resume"}
])";

// FNV-1a, 64 bits: small, stable across platforms, and plenty to tell two dumps apart.
std::uint64_t fnv1a(const std::string& text) {
    std::uint64_t h = 14695981039346656037ull;
    for (char c : text) h = (h ^ static_cast<unsigned char>(c)) * 1099511628211ull;
    return h;
}

}  // namespace

TEST(LevelDeterminism, ScriptedPlayEndsInThePinnedState) {
    const TempFolder folder{"arcwood-determinism"};
    std::filesystem::create_directories(folder / "data");
    std::ofstream(folder / "play.json") << play;
    platform::SimulatorOptions options;
    options.scene = 1;
    options.frames = 1200;
    options.seed = 20261223;
    options.dataDir = (folder / "data").string();
    options.scriptFile = (folder / "play.json").string();
    const platform::Json first = platform::runHeadless(options);
    std::filesystem::remove_all(folder / "data");
    std::filesystem::create_directories(folder / "data");
    const platform::Json second = platform::runHeadless(options);
    const std::uint64_t hash = fnv1a(first.dump());
    EXPECT_EQ(hash, fnv1a(second.dump())) << "two runs of one script differ";
    EXPECT_TRUE(first["log"].empty()) << first["log"].dump(2);
    EXPECT_EQ(hash, 0x7b8cbc5b7775a21full) << "pinned hash; the dump's hash is 0x" << std::hex << hash;
}
