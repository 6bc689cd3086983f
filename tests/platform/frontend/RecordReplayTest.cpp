// A recorded play session replays frame by frame to the same state, in this process and
// through the executable, starting from the recorded seed, scene and save.
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <stdexcept>

#include "platform/run/Dump.hpp"
#include "platform/core/Errors.hpp"
#include "platform/frontend/InputRecord.hpp"
#include "platform/frontend/Session.hpp"

using namespace platform::frontend;
namespace fs = std::filesystem;

namespace {

// A steered ball collecting gems, and a level flow whose buttons pause and resume time.
const char* const arena = R"({"settings": {"gravity": [0, 0]},
  "templates": {"gem": {"tag": "gem", "components": {"Collider": {"shape": "circle", "radius": 0.25, "isTrigger": true}}}},
  "objects": [
    {"name": "Ball", "components": {"RigidBody": {"gravityScale": 0, "linearDrag": 2, "freezeRotation": true},
      "Collider": {"shape": "circle", "radius": 0.5}, "DemoMover": {"force": 20}, "DemoCollector": {"collects": "gem"}}},
    {"name": "Gem", "base": "gem", "position": [2, 0, 0]},
    {"name": "Gem", "base": "gem", "position": [0, 2, 0]},
    {"name": "Menu", "children": [
      {"name": "Start", "components": {"Button": {"onClick": [{"object": "/Flow", "behaviour": "pease", "operation": "unpauseTheGame"}]}}}
    ]},
    {"name": "PauseButton", "components": {"Button": {"onClick": [{"object": "/Flow", "behaviour": "pease", "operation": "pauseTheGame"}]}}},
    {"name": "Flow", "components": {"pease": {"pauseMenuUI": "/Menu", "startButton": "/Menu/Start"}}}
  ]})";

// Smallest content folder a session can load: a build list naming one scene, and that scene. The
// folders are made first because an ofstream does not create missing parents and would write
// nothing, without an error.
struct ContentFolder {
    TemporaryFolder folder;
    ContentFolder() {
        fs::create_directories(fs::path(folder.path()) / "scenes");
        std::ofstream(fs::path(folder.path()) / "build.json") << R"({"scenes": ["scenes/arena.json"]})";
        std::ofstream(fs::path(folder.path()) / "scenes" / "arena.json") << arena;
    }
};

// A scripted session of 120 frames with three frame lengths in turn, 2.812 seconds in all. A
// replay that used one fixed length instead of the recorded ones would drift from it.
std::vector<FrameInput> playerInput() {
    std::vector<FrameInput> frames(120);
    for (std::size_t i = 0; i < frames.size(); ++i) {
        frames[i].dt = i % 3 == 0 ? 0.016 : i % 3 == 1 ? 0.021 : 0.0333;
        frames[i].horizontal = i > 10 && i < 60 ? 0.7f : 0.0f;
        // One third has no exact decimal or binary form, so comparing the frames read back with
        // these also checks that the recording keeps every digit a float needs.
        frames[i].vertical = i > 30 ? 1.0f / 3.0f : 0.0f;
        if (i > 20 && i < 25) frames[i].keys = {"left", "x"};
    }
    // Start closes the menu, the pause button stops time at frame 70 and Start resumes it at frame
    // 90. The recording so covers both running and paused frames.
    frames[2].clicks = {"/Menu/Start"};
    frames[5].fire1 = true;
    frames[70].clicks = {"/PauseButton"};
    frames[90].clicks = {"/Menu/Start"};
    return frames;
}

// Reads in binary, so the bytes compared are those on disk. A file that cannot be opened gives an
// empty string, not an error.
std::string readAll(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// The seed and content are the same for each session built here; the data folder is the caller's,
// so a test can give a replay a folder of its own.
platform::LaunchOptions optionsFor(const ContentFolder& content, const std::string& data) {
    platform::LaunchOptions o;
    o.seed = 5;
    o.contentDir = content.folder.path();
    o.dataDir = data;
    o.echoLog = false;
    return o;
}

}  // namespace

TEST(RecordReplay, ReplayReachesTheSameStateFromTheRecordedSave) {
    ContentFolder content;
    TemporaryFolder data, files;
    // The length is given because the text holds a zero byte: 4 + 1 + 5 = 10. Without it the
    // string would end at "save" and the test would not show that binary saves survive.
    std::ofstream(fs::path(data.path()) / "herostats.txt", std::ios::binary) << std::string("save\0bytes", 10);
    const std::string file = files.path() + "/session.jsonl";
    platform::Json recorded;
    {
        Session s(optionsFor(content, data.path()));
        // Recording starts before the first frame runs, so the file holds the whole input and the
        // save as it was at the start.
        s.record(file);
        for (const FrameInput& f : playerInput()) s.runFrame(f);
        recorded = platform::dumpState(s.engine);
    }
    EXPECT_EQ(recorded["objects"][0]["path"], "/Ball");
    EXPECT_GT(recorded["objects"][0]["position"][0].get<double>(), 0.5);  // it did move

    const InputRecording rec = InputRecording::read(file);
    EXPECT_EQ(rec.seed, 5u);
    // Compared for exact equality, frame lengths and axes included: a small rounding in the file
    // would be enough to change the replayed physics.
    EXPECT_EQ(rec.frames, playerInput());
    ASSERT_EQ(rec.files.size(), 1u);
    EXPECT_EQ(rec.files[0].first, "herostats.txt");
    EXPECT_EQ(rec.files[0].second, std::string("save\0bytes", 10));

    TemporaryFolder elsewhere;
    // The save goes into a fresh folder before the second session is built, so that session starts
    // from the recorded save and nothing the first one left behind can help it.
    rec.restoreFiles(elsewhere.path());
    Session again(optionsFor(content, elsewhere.path()));
    for (const FrameInput& f : rec.frames) again.runFrame(f);
    EXPECT_EQ(platform::dumpState(again.engine), recorded);
}

TEST(RecordReplay, TheExecutableReplaysARecordingHeadless) {
    ContentFolder content;
    TemporaryFolder data, files;
    const std::string file = files.path() + "/session.jsonl";
    platform::Json recorded;
    {
        Session s(optionsFor(content, data.path()));
        s.record(file);
        for (const FrameInput& f : playerInput()) s.runFrame(f);
        recorded = platform::dumpState(s.engine);
    }
    const std::string out = files.path() + "/dump.json";
    // The command names no seed, so the executable has to take it from the recording. Error output
    // joins the normal output to show up in the test's log.
    const std::string cmd = std::string(ARCWOOD_EXE) + " --headless --replay " + file + " --content " +
                            content.folder.path() + " --dump " + out + " 2>&1";
    // An assertion that ends the test here, since after a failed run there may be no dump to
    // parse.
    ASSERT_EQ(std::system(cmd.c_str()), 0);
    const platform::Json replayed = platform::Json::parse(readAll(out));
    EXPECT_EQ(replayed["objects"], recorded["objects"]);
    // One frame for each recorded input: the headless run neither stops early nor adds a frame at
    // the end.
    EXPECT_EQ(replayed["frame"], 120);
    EXPECT_EQ(replayed["timeScale"], recorded["timeScale"]);
}

TEST(RecordReplay, OnlyASeededSessionRecords) {
    // A replay starts from the recorded seed, so a session left at the generator's own start has none to give.
    ContentFolder content;
    TemporaryFolder data, files;
    platform::LaunchOptions unseeded = optionsFor(content, data.path());
    // The missing seed is the one difference from the options that record without trouble in the
    // other tests, so the exception can be put down to it.
    unseeded.seed.reset();
    Session s(unseeded);
    EXPECT_THROW(s.record(files.path() + "/session.jsonl"), std::logic_error);
}

TEST(RecordReplay, BadRecordingsAreNamedByLine) {
    TemporaryFolder files;
    const std::string file = files.path() + "/bad.jsonl";
    std::ofstream(file) << R"({"arcwood": "arcwood-input", "version": 1, "seed": 1, "scene": 0})"
                           "\n"
                        << R"({"dt": 0.016, "axes": [0, 0], "press": ["Jump"]})"
                           "\n"
                        << R"({"dt": 0.016, "axes": [0], "press": ["Jump"]})"
                           "\n";
    try {
        InputRecording::read(file);
        FAIL() << "read a bad recording";
    } catch (const platform::ContentError& e) {
        EXPECT_NE(std::string(e.what()).find("bad.jsonl:3"), std::string::npos) << e.what();
    }
    // Opening the file again empties it. Now a frame stands where the header belongs, and that
    // must be refused as well.
    std::ofstream(file) << R"({"dt": 0.016})"
                           "\n";
    EXPECT_THROW(InputRecording::read(file), platform::ContentError);
}

TEST(RecordReplay, RecordedFilesCannotLeaveTheDataFolder) {
    InputRecording rec;
    rec.files = {{"../outside.txt", "x"}};
    TemporaryFolder folder;
    EXPECT_THROW(rec.restoreFiles(folder.path()), platform::ContentError);
    // The exception alone would not prove enough: the file could have been written before the
    // check. The name climbs one level, so the parent folder is where it would have landed.
    EXPECT_FALSE(fs::exists(fs::path(folder.path()).parent_path() / "outside.txt"));
}

TEST(RecordReplay, OutOfRangeNumbersAreRefusedNotConverted) {
    TemporaryFolder files;
    const std::string file = files.path() + "/odd.jsonl";
    const std::string header = R"({"arcwood": "arcwood-input", "version": 1, "seed": 1, "scene": 0})";
    const std::string frame = R"({"dt": 0.016, "axes": [0, 0]})";
    // Each case is a whole recording whose second line (or header) holds one bad number.
    const std::pair<std::string, const char*> cases[] = {
        {R"({"arcwood": "arcwood-input", "version": 1e20, "seed": 1, "scene": 0})", ":1"},
        {R"({"arcwood": "arcwood-input", "version": 1, "seed": 1e20, "scene": 0})", ":1"},
        {R"({"arcwood": "arcwood-input", "version": 1, "seed": -1, "scene": 0})", ":1"},
        {R"({"arcwood": "arcwood-input", "version": 1, "seed": 4294967296, "scene": 0})", ":1"},
        {R"({"arcwood": "arcwood-input", "version": 1, "seed": 1, "scene": 1e20})", ":1"},
        {R"({"arcwood": "arcwood-input", "version": 1, "seed": 1, "scene": 1.5})", ":1"},
        {header + "\n" + R"({"dt": 1e400, "axes": [0, 0]})", ":2"},
        {header + "\n" + R"({"dt": -0.01, "axes": [0, 0]})", ":2"},
        {header + "\n" + R"({"dt": 0.016, "axes": [1e300, 0]})", ":2"},
        {header + "\n" + R"({"dt": 0.016, "axes": [0, -1.5]})", ":2"},
    };
    // A good frame follows each bad text, so only the one number can be at fault. The seed
    // 4294967296 is 2^32, one past the largest 32-bit value; 1e400 is too large for a double and
    // 1e300 for a float.
    for (const auto& [text, line] : cases) {
        // The unnamed stream closes at the end of this statement, so the text is on disk before
        // the reader opens the file.
        std::ofstream(file) << text << "\n" << frame << "\n";
        try {
            InputRecording::read(file);
            ADD_FAILURE() << "read " << text;
        } catch (const platform::ContentError& e) {
            EXPECT_NE(std::string(e.what()).find(std::string("odd.jsonl") + line), std::string::npos) << e.what();
        }
    }
    // The other side of the limits: the largest 32-bit seed, a frame of a whole second and axes at
    // exactly -1 and 1 are all accepted.
    std::ofstream(file) << R"({"arcwood": "arcwood-input", "version": 1, "seed": 4294967295, "scene": 1})"
                           "\n"
                        << R"({"dt": 1, "axes": [-1, 1]})"
                           "\n";
    const InputRecording edge = InputRecording::read(file);
    EXPECT_EQ(edge.seed, 4294967295u);
    EXPECT_EQ(edge.frames.at(0).vertical, 1.0f);
}

TEST(RecordReplay, ALinkInTheDataFolderNeitherLetsAReplayWriteOutsideNorIsRecordedThrough) {
    TemporaryFolder data, outside, files;
    const fs::path kept = fs::path(outside.path()) / "kept.txt";
    // This file lies outside the data folder and is reachable from it in two ways: through a
    // linked folder and through a link to the file itself.
    std::ofstream(kept) << "the player's own";
    fs::create_directory_symlink(outside.path(), fs::path(data.path()) / "sub");
    fs::create_symlink(kept, fs::path(data.path()) / "linked.txt");
    std::ofstream(fs::path(data.path()) / "herostats.txt", std::ios::binary) << "save";

    // On replay: a name through a folder link, or a file that is a link, writes nothing anywhere.
    const std::vector<std::pair<std::string, std::string>> throughLinks[] = {
        {{"herostats.txt", "new"}, {"sub/kept.txt", "x"}},
        {{"herostats.txt", "new"}, {"linked.txt", "x"}},
    };
    // Each list puts a harmless name before the one that goes through a link. The names must
    // therefore all be checked before the first file is written.
    for (const auto& list : throughLinks) {
        InputRecording rec;
        rec.files = list;
        try {
            rec.restoreFiles(data.path());
            ADD_FAILURE() << list[1].first << " was written";
        } catch (const platform::ContentError& e) {
            EXPECT_NE(std::string(e.what()).find(list[1].first), std::string::npos) << e.what();
        }
        EXPECT_EQ(readAll(kept.string()), "the player's own") << list[1].first;
        // Still the old save, not "new": a refused recording leaves even its acceptable files
        // unwritten.
        EXPECT_EQ(readAll(data.path() + "/herostats.txt"), "save") << list[1].first;
    }

    // On record: the links are left out, by name and by content; the recording replays.
    const std::string file = files.path() + "/session.jsonl";
    { InputRecorder recorder(file, 1, 0, data.path()); }
    // The recorder was destroyed at the end of its block above, so the recording is complete when
    // it is read.
    const InputRecording rec = InputRecording::read(file);
    // Of the three entries in the data folder only the plain file is recorded. The contents of
    // kept.txt appear under neither of its two names.
    ASSERT_EQ(rec.files.size(), 1u);
    EXPECT_EQ(rec.files[0].first, "herostats.txt");
    TemporaryFolder elsewhere;
    EXPECT_NO_THROW(rec.restoreFiles(elsewhere.path()));
}

TEST(RecordReplay, StoredFilesAreReadAsStrictBase64AndLongNamesAreCutInMessages) {
    TemporaryFolder files;
    const std::string file = files.path() + "/files.jsonl";
    const std::string header = R"({"arcwood": "arcwood-input", "version": 1, "seed": 1, "scene": 0, "files": {)";
    // Four ways to break the encoding: padding alone, a length that is no multiple of four,
    // padding inside a group, and a last digit with spare bits set. R is 17, binary 010001, and
    // the low four bits would be lost. The last case is a number under a very long name.
    const std::pair<std::string, const char*> cases[] = {
        {R"("a": ")" + std::string(1000, '=') + R"(")", R"("files": 'a': bad base64 text)"},
        {R"("a": "QQ")", R"("files": 'a': bad base64 text: 2 characters)"},
        {R"("a": "Q=Q=")", R"("files": 'a': bad base64 text)"},
        {R"("a": "QR==")", R"("files": 'a': bad base64 text: its last digit)"},
        {R"(")" + std::string(5000, 'n') + R"(": 5)", "expected base64 text, got 5"},
    };
    for (const auto& [listed, expected] : cases) {
        // The header text stops inside the files object, so the two braces written here close that
        // object and then the header itself.
        std::ofstream(file, std::ios::trunc) << header << listed << "}}\n";
        try {
            InputRecording::read(file);
            ADD_FAILURE() << expected;
        } catch (const platform::ContentError& e) {
            const std::string message = e.what();
            EXPECT_NE(message.find(expected), std::string::npos) << message.substr(0, 300);
            // The cap holds although one case has 1000 characters of data and another a name of
            // 5000, so neither is quoted in full.
            EXPECT_LT(message.size(), 400u) << expected;
        }
    }
    // Every length of the last group reads as the standard alphabet has it.
    const std::pair<const char*, const char*> known[] = {{"", ""},        {"YQ==", "a"},        {"YWI=", "ab"},
                                                         {"YWJj", "abc"}, {"YWJjZA==", "abcd"}, {"+/8=", "\xfb\xff"}};
    // The last pair uses both non-alphanumeric digits: + is 62, / is 63 and 8 is 60, which gives
    // the bits 11111011 11111111 and two spare zeros. The first pair shows that an empty file is
    // kept as an entry.
    for (const auto& [text, bytes] : known) {
        std::ofstream(file, std::ios::trunc) << header << R"("f": ")" << text << "\"}}\n";
        EXPECT_EQ(InputRecording::read(file).files.at(0).second, bytes) << text;
    }
}
