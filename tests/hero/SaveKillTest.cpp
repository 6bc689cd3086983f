// Killing the game at random moments while it saves every frame never leaves a save that does
// not load: each save rewrites the file whole or not at all, and its check file agrees with it.
// Each round starts from a marker save the game never writes, so only the rounds that saved count.
// ARCWOOD_KILL_ROUNDS sets the number of kills (200 by default, so the suite stays quick; a
// longer run takes 1000).
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <thread>

#include "TempFolder.hpp"
#include "hero/saveSystem.hpp"
#include "platform/files/FileStore.hpp"
#include "platform/services/RecordFile.hpp"

namespace fs = std::filesystem;
extern char** environ;

namespace {

// A content folder with one scene holding the record, and a script that changes money every frame.
fs::path makeContent(const fs::path& root, int frames) {
    fs::create_directories(root / "scenes");
    std::ofstream(root / "build.json") << R"({"scenes": ["scenes/stats.json"]})";
    std::ofstream(root / "scenes/stats.json")
        << R"({"objects": [{"name": "Stats", "tag": "heroStats", "components": {"heroStats": {"health": 100}}}]})";
    std::ofstream script(root / "script.json");
    script << "[";
    for (int f = 0; f < frames; ++f)
        script << (f ? "," : "") << R"({"frame": )" << f
               << R"(, "set": {"object": "/Stats", "component": "heroStats", "field": "money", "value": )" << f * 7919
               << "}}";
    script << "]";
    return root;
}

pid_t startGame(const fs::path& content, const fs::path& data, int frames) {
    const std::string exe = ARCWOOD_EXE, contentDir = content.string(), dataDir = data.string(),
                      script = (content / "script.json").string(), frameCount = std::to_string(frames);
    std::vector<std::string> args{exe,        "--headless", "--scene", "0",        "--frames", frameCount, "--content",
                                  contentDir, "--data-dir", dataDir,   "--script", script,     "--dump",   "/dev/null"};
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    pid_t pid = 0;
    if (posix_spawn(&pid, exe.c_str(), nullptr, nullptr, argv.data(), environ) != 0) return -1;
    return pid;
}

int killRounds() {
    const char* text = std::getenv("ARCWOOD_KILL_ROUNDS");
    const int rounds = text ? std::atoi(text) : 0;
    return rounds > 0 ? rounds : 200;
}

}  // namespace

TEST(SaveUnderKill, EverySurvivingSaveLoads) {
    const TempFolder root{"arcwood-kill"};
    const int frames = 1000000;
    const fs::path content = makeContent(root / "content", 5000);
    const fs::path data = root / "data";
    fs::create_directories(data);
    // Start-up time varies with the build (sanitizers) and the load, so it is measured first:
    // the kills then fall within the first tenth of a second of saving.
    const auto started = std::chrono::steady_clock::now();
    const pid_t first = startGame(content, data, frames);
    ASSERT_GT(first, 0);
    while (!fs::exists(data / "herostats.txt") && std::chrono::steady_clock::now() - started < std::chrono::seconds(30))
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    const auto startup =
        std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - started);
    ::kill(first, SIGKILL);
    ::waitpid(first, nullptr, 0);
    std::mt19937 gen(1234);
    std::uniform_int_distribution<int> delayMs(0, 100);
    int seenSaves = 0;
    const int rounds = killRounds();
    arcwood::HeroData marker;
    marker.money = 1;  // no multiple of 7919: no save of the script's
    const auto markerBytes = arcwood::saveSystem::encode(marker);
    const std::string save = (data / "herostats.txt").string();
    // A round killed before its first save waits longer in the next: a machine that grew busier
    // since start-up was measured still has its kills land among the saves.
    auto wait = startup;
    for (int round = 0; round < rounds; ++round) {
        // Put in place as a restore would, through the record file, which keeps the check file true.
        platform::RecordFile restore;
        ASSERT_TRUE(restore.write(save, markerBytes));
        const pid_t pid = startGame(content, data, frames);
        ASSERT_GT(pid, 0);
        std::this_thread::sleep_for(wait + std::chrono::milliseconds(delayMs(gen)));
        ::kill(pid, SIGKILL);
        int status = 0;
        ::waitpid(pid, &status, 0);
        std::string whyNot;
        const auto bytes = platform::RecordFile::readChecked(save, 1 << 20, &whyNot);
        ASSERT_TRUE(bytes.has_value()) << "round " << round << ": " << whyNot;
        const auto record = arcwood::saveSystem::decode(*bytes);
        ASSERT_TRUE(record.has_value()) << "round " << round << ": a torn save of " << bytes->size() << " bytes";
        if (record->money == 1) {  // killed before its first save
            wait += std::chrono::milliseconds(5);
            continue;
        }
        ++seenSaves;
        EXPECT_EQ(record->money % 7919, 0);
    }
    EXPECT_GT(seenSaves, rounds / 2);
    std::printf("%d kills, %d with a save on disk, every one of them loadable\n", rounds, seenSaves);
}
