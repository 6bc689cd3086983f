// The progress file beside the hero's save: sections survive a restart, unchanged values do not
// rewrite the file, and a damaged file is kept aside with one logged error.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/files/FileStore.hpp"
#include "platform/services/ProgressStore.hpp"
#include "platform/testing/Stage.hpp"

namespace fs = std::filesystem;

namespace {

const char* kEmptyScene = R"({"objects": []})";

// Counts the lines at error level only; each comparison adds 0 or 1.
int errorLines(const platform::Log& log) {
    int n = 0;
    for (const auto& line : log.lines()) n += line.level == platform::Log::Level::Error;
    return n;
}

// Counts the files whose names begin with the prefix; whatever follows the hyphen is left open.
int keptCopies(const std::string& folder) {
    int n = 0;
    for (const auto& e : fs::directory_iterator(folder))
        if (e.path().filename().string().rfind("progress.json.unreadable-", 0) == 0) ++n;
    return n;
}

}  // namespace

TEST(ProgressStore, SectionsSurviveANewEngineOnTheSameFolder) {
    // The first stage stays alive while the second reads, so the section must be on disk as soon
    // as setSection returns, not only once the engine is gone.
    platform::Stage first(kEmptyScene);
    const std::string folder = first.engine.dataFolder;
    first.engine.progress().setSection("buildings", {{"0", {"farm", "mill"}}});
    {
        platform::Stage second(kEmptyScene);
        // The folder is changed before this engine's progress is first asked for, so its first
        // read is already from the shared folder.
        second.engine.dataFolder = folder;
        EXPECT_EQ(second.engine.progress().section("buildings"), (nlohmann::json{{"0", {"farm", "mill"}}}));
        EXPECT_TRUE(second.engine.progress().section("bag").is_null());
    }
}

TEST(ProgressStore, AnUnchangedSectionDoesNotRewriteTheFile) {
    platform::Stage s(kEmptyScene);
    auto& store = s.engine.progress();
    store.setSection("seen", true);
    // With the file deleted, a write shows itself by bringing the file back: the same value must
    // not, a different one must.
    fs::remove(store.path());
    store.setSection("seen", true);
    EXPECT_FALSE(fs::exists(store.path()));
    store.setSection("seen", false);
    EXPECT_TRUE(fs::exists(store.path()));
}

TEST(ProgressStore, DamagedFilesAreKeptAsideAndReportedOnce) {
    // Three kinds of damage: JSON that is cut short, valid JSON that is not an object, and lists
    // nested 100 deep.
    const std::string cases[] = {"{\"buildings\": [1, 2", "[1, 2, 3]", std::string(100, '[') + std::string(100, ']')};
    for (const std::string& text : cases) {
        platform::Stage s(kEmptyScene);
        const std::string path = s.engine.dataFolder + "/progress.json";
        std::ofstream(path) << text;
        auto& store = s.engine.progress();
        EXPECT_TRUE(store.section("buildings").is_null()) << text.substr(0, 20);
        // A second read of the damaged file must add neither another kept copy nor another error.
        store.section("bag");
        EXPECT_EQ(keptCopies(s.engine.dataFolder), 1) << text.substr(0, 20);
        int errors = 0;
        for (const auto& line : s.engine.log.lines()) errors += line.level == platform::Log::Level::Error;
        EXPECT_EQ(errors, 1);
        // The store has to stay usable after the damage: the new section is written and the file
        // can be read again within 1048576 bytes.
        store.setSection("bag", {1});
        EXPECT_EQ(platform::readWholeFile(path, 1 << 20).has_value(), true);
    }
}

// Fills the file as near to the limit as whole elements allow and expects every element back with
// nothing logged.
TEST(ProgressStore, AFileOfTheLargestSizeHoldingOnlyEmptyObjectsIsRead) {
    // The worst case for a nesting check made value by value: read in one pass, it is quick.
    platform::Stage s(kEmptyScene);
    // This opening is 10 characters long and the closing part 4; the loop goes on only while
    // another 3-character element and the closing still fit.
    std::string text = "{\"list\": [";
    while (text.size() + 3 + 4 <= platform::ProgressStore::kMaxBytes) text += "{},";
    text += "{}]}";
    std::ofstream(s.engine.dataFolder + "/progress.json") << text;
    // Taking off the 14 fixed characters and dividing by 3 counts the looped elements, and one
    // more is in the closing part. A text of 20 characters would hold (20 - 14) / 3 + 1 = 3.
    EXPECT_EQ(s.engine.progress().section("list").size(), (text.size() - 14) / 3 + 1);
    for (const auto& line : s.engine.log.lines()) ADD_FAILURE() << line.text;
}

TEST(ProgressStore, EachFaultOfTheFileIsNamedInItsOwnWords) {
    // With 32 levels allowed, the 33rd opening bracket is the first one too many, and counted from
    // 0 it stands at byte 32. The last row is a single byte over the size limit.
    const std::pair<std::string, const char*> cases[] = {
        {"{\"bag\": [1, 2", "not valid JSON"},
        {"[1, 2, 3]", "holds a JSON array, not an object of sections"},
        {std::string(40, '[') + std::string(40, ']'), "nested deeper than 32 levels at byte 32"},
        {std::string(platform::ProgressStore::kMaxBytes + 1, ' '), "larger than 1048576 bytes"},
    };
    for (const auto& [text, words] : cases) {
        platform::Stage s(kEmptyScene);
        std::ofstream(s.engine.dataFolder + "/progress.json") << text;
        EXPECT_TRUE(s.engine.progress().section("bag").is_null());
        // Exactly one line is required before it is indexed, so a fault that is reported twice
        // fails as well.
        ASSERT_EQ(s.engine.log.lines().size(), 1u) << words;
        EXPECT_NE(s.engine.log.lines()[0].text.find(words), std::string::npos) << s.engine.log.lines()[0].text;
    }
}

TEST(ProgressStore, ADamagedFileIsKeptAsideOnceNotAtEveryStart) {
    platform::Stage s(kEmptyScene);
    std::ofstream(s.engine.dataFolder + "/progress.json") << "{\"bag\": [1, 2";
    for (int start = 0; start < 3; ++start) {
        // A new store on each pass stands for a new start of the game, so the single copy cannot
        // be due to something a store remembers.
        platform::ProgressStore store(s.engine.dataFolder + "/progress.json", s.engine.log);
        store.section("bag");  // read, nothing written
    }
    EXPECT_EQ(keptCopies(s.engine.dataFolder), 1);
}

// A write fails, the data folder changes, and the kept change must go to the old folder if it can
// and never into the new one. If the old file still cannot be written, one more error tells of the
// loss.
TEST(ProgressStore, ChangesKeptInMemoryGoToTheirOwnFolderBeforeTheDataFolderChanges) {
    struct Case {
        const char* what;
        bool writableAgain;  // whether the old file can be written by the time the folder changes
    };
    for (const Case& c : {Case{"the fault mended", true}, Case{"the fault lasting", false}}) {
        platform::Stage s(kEmptyScene);
        const std::string first = s.engine.dataFolder;
        const std::string second = first + "/elsewhere";
        fs::create_directory(second);
        fs::create_directory(first + "/progress.json");  // a folder in the file's place: writes fail
        s.step();
        // The result is false because the file was not written; the value stays in memory for a
        // later attempt.
        EXPECT_FALSE(s.engine.progress().setSection("bag", nlohmann::json::array({1, 2}))) << c.what;
        // Taken after the failed write, so that any error logged for it is not counted against the
        // folder change.
        const int errorsBefore = errorLines(s.engine.log);
        if (c.writableAgain) fs::remove(first + "/progress.json");
        s.engine.dataFolder = second;
        // The step comes after the change of folder and before the checks, giving the engine a
        // frame in which to act on it.
        s.step();
        EXPECT_TRUE(s.engine.progress().section("bag").is_null()) << c.what;
        if (c.writableAgain) {
            // A separate store reads the old folder directly, as the engine's own now belongs to
            // the new one.
            platform::ProgressStore old(first + "/progress.json", s.engine.log);
            EXPECT_EQ(old.section("bag"), nlohmann::json::array({1, 2})) << c.what;
            EXPECT_EQ(errorLines(s.engine.log), errorsBefore) << c.what;
        } else {
            // Exactly one new error is required first, which makes the last line of the log the
            // one to look into.
            ASSERT_EQ(errorLines(s.engine.log), errorsBefore + 1) << c.what;
            const std::string& line = s.engine.log.lines().back().text;
            // The line must name the old file as well as the new folder. The new folder's path
            // begins with the old one's, so the old path is searched for together with its file
            // name.
            EXPECT_NE(line.find(first + "/progress.json"), std::string::npos) << line;
            EXPECT_NE(line.find(second), std::string::npos) << line;
        }
    }
}
