// --backup FILE and --restore FILE: the data folder's save and progress file to one backup and
// back from the command line; a bad backup exits with its reason and leaves the folder as it was.
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include <sys/wait.h>

#include <nlohmann/json.hpp>

#include "TempFolder.hpp"

namespace {

struct RunResult {
    int status;
    std::string out;
};

// Runs the program through the shell and waits for it to end. `args` is pasted in unquoted, so its
// paths must hold no spaces or shell characters.
RunResult runArcwood(const std::string& args) {
    // Error output is joined to standard output, so a test finds a message whichever of the two it
    // was written to.
    const std::string cmd = std::string(ARCWOOD_EXE) + " " + args + " 2>&1";
    std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen(cmd.c_str(), "r"), pclose);
    std::string out;
    std::array<char, 4096> buf{};
    std::size_t n;
    while ((n = std::fread(buf.data(), 1, buf.size(), pipe.get())) > 0) out.append(buf.data(), n);
    // `release` takes the pipe from its owner before closing it by hand: the exit status is
    // needed, and the deleter would otherwise close it a second time. The deleter still serves if
    // reading throws.
    const int status = pclose(pipe.release());
    return {WEXITSTATUS(status), out};
}

std::string readText(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

}  // namespace

TEST(BackupCommand, BacksUpAndRestoresTheDataFolder) {
    const TempFolder folder{"arcwood-backup-cmd"};
    const std::string played = (folder / "played").string();
    // A few frames of the hub make its save; the progress file is the player's own.
    ASSERT_EQ(runArcwood("--headless --scene 0 --frames 3 --data-dir " + played + " --dump /dev/null").status, 0);
    // The unnamed stream is closed at the end of this statement, so the text is on disk before the
    // next command starts.
    std::ofstream(folder / "played" / "progress.json") << R"({"training": {"seen": true}})";
    const std::string backup = (folder / "copy.json").string();
    const RunResult made = runArcwood("--backup " + backup + " --data-dir " + played);
    ASSERT_EQ(made.status, 0) << made.out;

    // The test itself puts nothing in this folder, so what is read from it below was written by
    // the restore.
    const std::string fresh = (folder / "fresh").string();
    const RunResult restored = runArcwood("--restore " + backup + " --data-dir " + fresh);
    ASSERT_EQ(restored.status, 0) << restored.out;
    // The save must come back byte for byte. The progress is compared as parsed JSON, so spacing
    // and key order may differ.
    EXPECT_EQ(readText(folder / "fresh" / "herostats.txt"), readText(folder / "played" / "herostats.txt"));
    EXPECT_EQ(nlohmann::json::parse(readText(folder / "fresh" / "progress.json")),
              nlohmann::json::parse(R"({"training": {"seen": true}})"));
}

TEST(BackupCommand, ABadBackupExitsWithItsReasonAndChangesNothing) {
    const TempFolder folder{"arcwood-backup-cmd"};
    const std::string data = (folder / "data").string();
    ASSERT_EQ(runArcwood("--headless --scene 0 --frames 3 --data-dir " + data + " --dump /dev/null").status, 0);
    // Kept from before the restore, to be compared with the file afterwards.
    const std::string save = readText(folder / "data" / "herostats.txt");
    std::ofstream(folder / "bad.json") << R"({"arcwood": "backup", "version": 1, "save": "SGVsbG8=", "progress": {}})";
    const RunResult r = runArcwood("--restore " + (folder / "bad.json").string() + " --data-dir " + data);
    // A refused restore exits with 1, while options that cannot be combined exit with 2, as
    // checked at the end.
    EXPECT_EQ(r.status, 1);
    EXPECT_NE(r.out.find("not restored: its save cannot be read; nothing was changed"), std::string::npos) << r.out;
    EXPECT_EQ(readText(folder / "data" / "herostats.txt"), save);
    // The bad backup also carries a progress section. No progress file may appear, so a refused
    // save must keep the rest from being written too.
    EXPECT_FALSE(std::filesystem::exists(folder / "data" / "progress.json"));

    const RunResult both = runArcwood("--backup a.json --restore b.json");
    EXPECT_EQ(both.status, 2);
    EXPECT_NE(both.out.find("--backup and --restore do not go together"), std::string::npos) << both.out;
}
