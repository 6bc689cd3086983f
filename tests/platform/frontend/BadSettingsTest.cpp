// Broken settings files: each row a file in the data folder and the one message it gives. The
// game starts every time, with the defaults for whatever is wrong.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include <sys/stat.h>

#include "platform/frontend/InputRecord.hpp"
#include "platform/frontend/Settings.hpp"

using platform::frontend::Settings;
namespace fs = std::filesystem;

namespace {

struct Row {
    std::string text;
    std::string expected;
};

// Gives `depth` opening brackets and as many closing ones: 3 gives [[[]]]. The brackets balance,
// so the depth is the only thing wrong with the text. `depth` must not be negative, as the cast
// would turn it into a huge size.
std::string deep(int depth) {
    return std::string(static_cast<std::size_t>(depth), '[') + std::string(static_cast<std::size_t>(depth), ']');
}

}  // namespace

TEST(BadSettings, EachBrokenFileGivesOneNamedMessageAndTheDefaults) {
    platform::frontend::TemporaryFolder data;
    // The name ends like a font's but the content is plain text, so the row using it passes only
    // if the file itself is looked at. The path is spliced into that row between two raw strings.
    const std::string notAFont = data.path() + "/notes.ttf";
    std::ofstream(notAFont) << "these are notes, not glyphs";
    // Some rows break the text as a whole, others a single key. /dev/zero exists but is endless
    // and no regular file, so it must be refused without being read to its end.
    const std::vector<Row> rows = {
        {deep(100000), "settings.json: nested deeper than 200 levels - using the default settings"},
        {"{\"volume\": " + deep(100000) + "}", "settings.json: nested deeper than 200 levels (in \"volume\"[0][0]...)"},
        {R"({"volume": 1e400})", "settings.json: number overflow parsing '1e400' - using the default settings"},
        {R"({"volume": "nan"})", "settings.json: \"volume\" must be a number from 0 to 1, got \"nan\" - using 0.8"},
        {R"({"touchScale": 1e39})", "settings.json: \"touchScale\" is 1e+39, outside 0.5 to 2 - using 1"},
        {R"({"font": ")" + notAFont + R"("})",
         "settings.json: \"font\": \"" + notAFont + "\" is not a TrueType font - using /usr/share/fonts"},
        {R"({"font": ")" + data.path() + R"("})", "settings.json: \"font\": no file at"},
        {R"({"font": "/dev/zero"})", "settings.json: \"font\": no file at \"/dev/zero\""},
        {R"({"viewHeight": [)" + std::string(100000, '1') + "]}", "settings.json: number overflow parsing '11111111"},
        {"", "settings.json: parse error at line 1, column 1"},
        {"[1, 2]", "settings.json: expected {\"key\": value, ...} - using the default settings"},
    };
    for (const Row& row : rows) {
        std::ofstream(data.path() + "/settings.json", std::ios::binary | std::ios::trunc) << row.text;
        std::vector<std::string> messages;
        const Settings s = Settings::loadOrCreate(data.path(), messages);
        // One fault gives exactly one message. The test stops here otherwise, since messages[0] is
        // used below.
        ASSERT_EQ(messages.size(), 1u) << row.expected;
        EXPECT_NE(messages[0].find(row.expected), std::string::npos) << messages[0].substr(0, 300);
        EXPECT_LT(messages[0].size(), 400u) << row.expected;
        // Compared with a fresh Settings, so the test need not be edited when a default changes.
        EXPECT_EQ(s.font, Settings{}.font) << row.expected;
        EXPECT_EQ(s.volume, Settings{}.volume) << row.expected;
    }
}

TEST(BadSettings, AFolderOrFifoInTheSettingsPlaceIsNamedAndNeverWaitedOn) {
    for (const bool fifo : {false, true}) {
        // Both cases use the same path, so each needs a folder of its own.
        platform::frontend::TemporaryFolder data;
        const std::string path = data.path() + "/settings.json";
        if (fifo)
            ASSERT_EQ(::mkfifo(path.c_str(), 0644), 0);
        else
            fs::create_directories(path);
        std::vector<std::string> messages;
        Settings::loadOrCreate(data.path(), messages);
        ASSERT_EQ(messages.size(), 1u);
        EXPECT_NE(
            messages[0].find(path + ": cannot be read (it is " + (fifo ? "not a regular file" : "a folder") + ")"),
            std::string::npos)
            << messages[0];
    }
}

TEST(BadSettings, TheDefaultsAreWrittenWholeThroughARename) {
    platform::frontend::TemporaryFolder data;
    // What a kill between creating and writing the file used to leave: now only a stray temporary.
    std::ofstream(data.path() + "/settings.json.tmp") << "";
    std::vector<std::string> messages;
    // There is no settings.json yet, only the stray temporary, which must neither be reported nor
    // get in the way.
    Settings::loadOrCreate(data.path(), messages);
    EXPECT_TRUE(messages.empty());
    // The rename moves the temporary into place, so none is left behind.
    EXPECT_FALSE(fs::exists(data.path() + "/settings.json.tmp"));
    std::vector<std::string> again;
    // Reads back what the first call wrote; a file cut short would give a message.
    Settings::loadOrCreate(data.path(), again);
    // The streamed part runs only if the check fails, so front() is not called on an empty vector.
    EXPECT_TRUE(again.empty()) << again.front();
}
