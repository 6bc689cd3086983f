// The headless simulator as a player of scripts sees it: flags, the dump, and byte-identical runs.
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <fstream>
#include <memory>
#include <string>

#include <sys/wait.h>

#include "TempFolder.hpp"
#include "platform/content/Template.hpp"

namespace {

// The exit code and everything printed; out mixes standard output and standard error, since the
// command joins the two.
struct RunResult {
    int status;
    std::string out;
};

// The arguments go through the shell unquoted, so it splits them at spaces; a path with a space in
// it would arrive as two arguments.
RunResult runArcwood(const std::string& args) {
    const std::string cmd = std::string(ARCWOOD_EXE) + " " + args + " 2>&1";
    // The deleter closes the pipe if appending to the string throws.
    std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen(cmd.c_str(), "r"), pclose);
    std::string out;
    std::array<char, 4096> buf{};
    std::size_t n;
    while ((n = std::fread(buf.data(), 1, buf.size(), pipe.get())) > 0) out.append(buf.data(), n);
    // Releasing the pointer first keeps the deleter from closing the pipe a second time; the close
    // is made by hand because its result is the child's status.
    const int status = pclose(pipe.release());
    // The wait status packs more than the exit code, so the code is taken out of it: an exit with
    // 2 comes back as 2.
    return {WEXITSTATUS(status), out};
}

/// Writes a file in the test's folder; its path.
std::string writeFile(const TempFolder& folder, const std::string& name, const std::string& text) {
    const auto p = folder / name;
    // The temporary stream closes at the end of the statement, so the program started next sees
    // the whole file.
    std::ofstream(p) << text;
    return p.string();
}

const char* const script = R"([
  {"frame": 0, "axis": {"Horizontal": 1, "Vertical": -0.5}},
  {"frame": 10, "set": {"object": "/Ball", "component": "DemoMover", "field": "force", "value": 40}, "dump": true},
  {"frame": 30, "timeScale": 0.5, "keyDown": ["a"]},
  {"frame": 50, "keyUp": ["a"], "press": ["Fire1"]}
])";

}  // namespace

// Runs the same command twice and compares the raw text before parsing it, so key order and number
// formatting must repeat as well as the values.
TEST(Simulator, SameInputsGiveAByteIdenticalDump) {
    const TempFolder folder{"arcwood-sim"};
    const std::string s = writeFile(folder, "script.json", script);
    const std::string data = (folder / "data").string();
    const std::string args =
        "--headless --scene 4 --frames 90 --seed 7 --data-dir " + data + " --script " + s + " --dump -";
    // Both runs share one data folder, so the second also shows that what the first left there
    // does not change the dump.
    const RunResult a = runArcwood(args);
    const RunResult b = runArcwood(args);
    ASSERT_EQ(a.status, 0) << a.out;
    EXPECT_EQ(a.out, b.out);
    // Parsing the whole output also checks that nothing but the dump was printed, on either
    // stream.
    const auto dump = platform::Json::parse(a.out);
    EXPECT_EQ(dump["frame"], 90);
    EXPECT_EQ(dump["timeScale"], 0.5);
    // One step of the script asks for a dump, hence one snapshot.
    ASSERT_EQ(dump["snapshots"].size(), 1u);
    const auto& ball = dump["objects"][0];
    EXPECT_EQ(ball["path"], "/Ball");
    EXPECT_EQ(ball["components"][2]["type"], "DemoMover");
    EXPECT_EQ(ball["components"][2]["fields"]["force"], 40.0);
    // The script holds the horizontal axis at 1 and the vertical at -0.5, so the ball must have
    // gone right and down; bounds are used because the exact position is not the point here.
    EXPECT_GT(ball["position"][0].get<double>(), 1.0);
    EXPECT_LT(ball["position"][1].get<double>(), -0.5);
}

TEST(Simulator, FlagsAreCheckedAndExplained) {
    struct Case {
        const char* args;
        int status;
        const char* says;
    };
    // Status 2 is for a command line that cannot be understood, 1 for a run that fails, such as an
    // unknown scene. Numbers must be plain decimal, so 0x10 is refused, and --help wins even after
    // a bad value.
    const Case cases[] = {
        {"--help", 0, "--headless"},
        {"--version", 0, "arcwood "},
        {"--headless --bogus", 2, "unknown flag '--bogus'"},
        {"--headless --frames", 2, "--frames needs a value"},
        {"--headless --frames ten", 2, "--frames needs a number"},
        {"--headless --scene 0x10", 2, "--scene needs a number, got '0x10'"},
        {"--headless --scene x --help", 0, "--headless [options]"},
        {"--headless --scene 99 --frames 1", 1, "no scene has build index 99"},
    };
    for (const Case& c : cases) {
        const RunResult r = runArcwood(c.args);
        EXPECT_EQ(r.status, c.status) << c.args << "\n" << r.out;
        EXPECT_NE(r.out.find(c.says), std::string::npos) << c.args << "\n" << r.out;
    }
}

TEST(Simulator, ABadScriptStepIsNamed) {
    const TempFolder folder{"arcwood-sim-bad"};
    // The step is due at frame 1, so the run's 5 frames are enough to reach it; its index in the
    // message counts from 0.
    const std::string s =
        writeFile(folder, "bad-script.json",
                  R"([{"frame": 1, "set": {"object": "/Nobody", "component": "X", "field": "y", "value": 1}}])");
    const RunResult r = runArcwood("--headless --scene 4 --frames 5 --script " + s);
    EXPECT_EQ(r.status, 1);
    EXPECT_NE(r.out.find("step 0: no object at '/Nobody'"), std::string::npos) << r.out;
}
