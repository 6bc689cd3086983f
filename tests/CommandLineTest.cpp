// The arcwood executable's options as a player types them: each refusal names the option and what
// was wrong with it, and what is accepted reaches the run.
#include "CommandLine.hpp"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace {

using arcwood::CommandLine;

// Splits the line at white space, with no quoting, and puts the program name first as argv has it.
// An option value containing a space therefore can't be written in these tests.
CommandLine readLine(const std::string& line) {
    std::istringstream in("arcwood " + line);
    std::vector<std::string> words;
    for (std::string w; in >> w;) words.push_back(w);
    std::vector<const char*> argv;
    // Taken only once words is complete: a growing vector moves its strings, which could leave
    // earlier pointers dangling. words must also outlive the read call.
    for (const std::string& w : words) argv.push_back(w.c_str());
    return CommandLine::read(static_cast<int>(argv.size()), argv.data());
}

// Returns the refusal's message, or a marker that matches no expected message, so a line accepted
// by mistake fails its comparison. Other exception types are not caught here and fail the test.
std::string refusal(const std::string& line) {
    try {
        readLine(line);
    } catch (const arcwood::CommandLineError& e) {
        return e.message;
    }
    return "(accepted)";
}

TEST(CommandLine, BadInputIsRefusedNamingTheOption) {
    struct Case {
        const char* line;
        const char* says;
    };
    // Several numbers sit just past a limit: 4294967296 is 2^32, one more than a 32-bit seed
    // holds, and 2147483648 is 2^31, one more than a signed 32-bit scene holds. 4294967360 is 2^32
    // + 64, which would pass as a width of 64 if it were cut to 32 bits. "nan" parses as a number,
    // so the range check has to refuse it. "--frames ten --frames 2" shows that a later good value
    // doesn't excuse an earlier bad one.
    const Case cases[] = {
        {"--bogus", "unknown flag '--bogus'"},
        {"-h", "unknown flag '-h'"},
        {"--headless extra", "unknown flag 'extra'"},
        {"--headless --scene", "--scene needs a value"},
        {"--headless --dump", "--dump needs a value"},
        {"--scene x", "--scene needs a number, got 'x'"},
        {"--scene 1x", "--scene needs a number, got '1x'"},
        {"--scene 0x10", "--scene needs a number, got '0x10'"},
        {"--frames 1e3", "--frames needs a number, got '1e3'"},
        {"--frames ten --frames 2", "--frames needs a number, got 'ten'"},
        {"--frames -1", "--frames must not be negative"},
        {"--dt x", "--dt needs a number, got 'x'"},
        {"--dt 2", "--dt must be from 0 to 1 second"},
        {"--dt nan", "--dt must be from 0 to 1 second"},
        {"--seed abc", "--seed needs a number, got 'abc'"},
        {"--seed -1", "--seed needs a number, got '-1'"},
        {"--seed 4294967296", "--seed needs a number, got '4294967296'"},
        {"--scene 2147483648", "--scene needs a number, got '2147483648'"},
        {"--size 4294967360x720", "--size needs a number, got '4294967360'"},
        {"--size 100", "--size needs WIDTHxHEIGHT, got '100'"},
        {"--size axb", "--size needs a number, got 'a'"},
        {"--size 10x10", "--size must be between 64x64 and 8192x8192, got '10x10'"},
        {"--hints mouse", "--hints needs touch, keyboard or controller, got 'mouse'"},
        {"--headless --screenshot a.png", "--headless and --screenshot do not go together"},
        {"--record r --headless", "--record records the player in the window; leave out --headless and --screenshot"},
        {"--record r --replay q", "--record and --replay do not go together"},
        {"--backup a --restore b", "--backup and --restore do not go together"},
        {"--backup a --headless",
         "--backup and --restore run alone; leave out --headless, --screenshot, --record and --replay"},
        {"--replay r --seed 2", "--replay plays the recorded seed and scene; leave out --seed and --scene"},
        {"--replay r --scene 1", "--replay plays the recorded seed and scene; leave out --seed and --scene"},
    };
    // The whole message is compared, so rewording one means changing its row. The line is printed
    // on failure, and the remaining cases still run.
    for (const Case& c : cases) EXPECT_EQ(refusal(c.line), c.says) << c.line;
}

TEST(CommandLine, TheLastOfARepeatedOptionCounts) {
    // Each repeated option has two different valid values, so keeping the first would show in the
    // checks below.
    const CommandLine c = readLine(
        "--headless --frames 10 --frames 20 --size 100x100 --size 540x960 --hints touch --dump a.json --dump b.json");
    EXPECT_EQ(c.sim.frames, 20);
    EXPECT_EQ(c.sim.dumpFile, "b.json");
    EXPECT_EQ(c.width, 540);
    EXPECT_EQ(c.height, 960);
    EXPECT_EQ(c.hints, platform::frontend::InputDevice::Touch);
}

TEST(CommandLine, AnOptionTakesTheNextWordWhateverItLooksLike) {
    // --dump takes "--headless" as its file name, so headless stays false. 4294967295 is the
    // largest 32-bit seed, and a negative scene gets through the reading of options.
    const CommandLine c = readLine("--dump --headless --seed 4294967295 --scene -2");
    EXPECT_EQ(c.sim.dumpFile, "--headless");
    EXPECT_FALSE(c.headless);
    EXPECT_EQ(c.sim.seed, 4294967295u);
    EXPECT_EQ(c.sim.scene, -2);
}

TEST(CommandLine, OnlyTheOptionsGivenOverrideTheRunsOwnChoices) {
    // With no option but --headless the given flags stay false, while frames and dumpFile hold
    // their defaults.
    const CommandLine none = readLine("--headless");
    EXPECT_FALSE(none.framesGiven || none.dumpGiven || none.seedGiven || none.sceneGiven);
    EXPECT_EQ(none.sim.frames, 60);
    EXPECT_EQ(none.sim.dumpFile, "-");
    // 60 and "-" equal those defaults, so the values alone can't tell a given option from an
    // absent one; the flags must.
    const CommandLine all = readLine("--scene 0 --frames 60 --seed 1 --dump -");
    EXPECT_TRUE(all.framesGiven && all.dumpGiven && all.seedGiven && all.sceneGiven);
}

}  // namespace
