// The settings file: made with its comments when missing, each value checked with a message
// naming its key, and the default kept for a bad one.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/testing/Stage.hpp"
#include "platform/frontend/Settings.hpp"

using platform::frontend::Settings;

// The first call finds no file in the fresh temporary folder and has to write one; the second call
// reads that file back. Both calls append to the same list, so the later emptiness check covers
// the two of them together.
TEST(Settings, MissingFileIsWrittenWithCommentsAndReadsBackAsTheDefaults) {
    platform::Stage s(R"({"objects": []})");
    const std::string folder = s.useTemporaryDataFolder();
    std::vector<std::string> messages;
    const Settings made = Settings::loadOrCreate(folder, messages);
    EXPECT_TRUE(messages.empty());
    std::ifstream in(folder + "/settings.json");
    std::stringstream text;
    // If no file had been written, nothing would be copied here and the search for the volume
    // comment would fail, so this also proves that the file exists.
    text << in.rdbuf();
    EXPECT_NE(text.str().find("// Master volume"), std::string::npos);
    const Settings again = Settings::loadOrCreate(folder, messages);
    // The streamed text is evaluated when the check fails, so front() is not called on an empty
    // list.
    EXPECT_TRUE(messages.empty()) << messages.front();
    EXPECT_EQ(again.volume, made.volume);
    EXPECT_EQ(again.font, "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf");
}

// The numbers sit on the ends of their ranges: 0 for volume (0 to 1), 2 for touchScale (0.5 to 2)
// and 4 for viewHeight (4 to 40). These ends must count as inside, and whole numbers must be
// accepted where a float is stored.
TEST(Settings, GoodValuesAreTakenBetweenComments) {
    std::vector<std::string> messages;
    const Settings s = Settings::parse(R"(// mine
        {"volume": 0, // silent
         "fullscreen": true, "touchScale": 2, "showFps": true, "viewHeight": 4})",
                                       messages);
    EXPECT_TRUE(messages.empty());
    EXPECT_EQ(s.volume, 0.0f);
    EXPECT_TRUE(s.fullscreen);
    EXPECT_EQ(s.touchScale, 2.0f);
    EXPECT_TRUE(s.showFps);
    EXPECT_EQ(s.viewHeight, 4.0f);
}

// One row of bad input. Both key and says must occur in the single message that parsing the text
// gives; when the whole text is rejected, key holds the file name or the reader's error instead of
// a setting.
struct BadValue {
    const char* text;
    const char* key;  // named in the message
    const char* says;
    // GoogleTest finds this by argument-dependent lookup and shows the row's JSON in its output
    // instead of the raw bytes of the struct.
    friend void PrintTo(const BadValue& c, std::ostream* os) { *os << c.text; }
};

class SettingsBadValues : public ::testing::TestWithParam<BadValue> {};

TEST_P(SettingsBadValues, MessageNamesTheKeyAndTheDefaultStays) {
    std::vector<std::string> messages;
    const Settings s = Settings::parse(GetParam().text, messages);
    // This has to be fatal: with an empty list, messages[0] below would read out of bounds.
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_NE(messages[0].find(GetParam().key), std::string::npos) << messages[0];
    EXPECT_NE(messages[0].find(GetParam().says), std::string::npos) << messages[0];
    // All six fields are compared, not just the one named in the row, so a bad value can't disturb
    // its neighbours either.
    const Settings defaults;
    EXPECT_EQ(s.volume, defaults.volume);
    EXPECT_EQ(s.fullscreen, defaults.fullscreen);
    EXPECT_EQ(s.touchScale, defaults.touchScale);
    EXPECT_EQ(s.showFps, defaults.showFps);
    EXPECT_EQ(s.font, defaults.font);
    EXPECT_EQ(s.viewHeight, defaults.viewHeight);
}

// A bad value costs its own setting, while text that can't be read costs the whole file. In the
// trailing comma row the reader has already passed volume 0.5, yet volume must end at the default
// 0.8. The array row is valid JSON but not an object, and the bytes ff fe are not valid UTF-8.
INSTANTIATE_TEST_SUITE_P(
    Each, SettingsBadValues,
    ::testing::Values(BadValue{R"({"volume": 1.5})", "\"volume\"", "outside 0 to 1 - using 0.8"},
                      BadValue{R"({"volume": -0.1})", "\"volume\"", "outside 0 to 1"},
                      BadValue{R"({"volume": "loud"})", "\"volume\"", "must be a number"},
                      BadValue{R"({"touchScale": 0.4})", "\"touchScale\"", "outside 0.5 to 2 - using 1"},
                      BadValue{R"({"touchScale": 2.01})", "\"touchScale\"", "outside 0.5 to 2"},
                      BadValue{R"({"fullscreen": 1})", "\"fullscreen\"", "must be true or false"},
                      BadValue{R"({"showFps": "yes"})", "\"showFps\"", "must be true or false"},
                      BadValue{R"({"font": ""})", "\"font\"", "must be the path"},
                      BadValue{R"({"font": "/no/such/font.ttf"})", "\"font\"", "no file at"},
                      BadValue{R"({"viewHeight": 100})", "\"viewHeight\"", "outside 4 to 40"},
                      BadValue{R"({"colour": "red"})", "\"colour\"", "unknown key"},
                      BadValue{R"({"volume": 0.5,})", "settings.json", "using the default settings"},
                      BadValue{R"([1, 2])", "settings.json", "using the default settings"},
                      // Numbers no type can hold stop the reader itself; the game still starts.
                      BadValue{R"({"volume": 1e999})", "number overflow parsing '1e999'", "using the default settings"},
                      BadValue{R"({"viewHeight": -1e999})", "settings.json", "using the default settings"},
                      BadValue{R"({"volume": NaN})", "settings.json", "using the default settings"},
                      BadValue{"", "settings.json", "using the default settings"},
                      BadValue{"{\"font\": \"\xff\xfe\"}", "settings.json", "using the default settings"},
                      BadValue{R"({"volume": 0.5)", "settings.json", "using the default settings"}));

TEST(Settings, AnOverflowingFileInTheDataFolderGivesTheDefaultsAndOneMessage) {
    platform::Stage s(R"({"objects": []})");
    const std::string folder = s.useTemporaryDataFolder();
    // The temporary stream is closed at the end of this statement, so the text is on disk before
    // loadOrCreate opens it.
    std::ofstream(folder + "/settings.json") << R"({"volume": 1e999, "showFps": true})";
    std::vector<std::string> messages;
    const Settings read = Settings::loadOrCreate(folder, messages);
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0], "settings.json: number overflow parsing '1e999' - using the default settings");
    EXPECT_EQ(read.volume, Settings{}.volume);
    // The file asks for showFps true, which is a good value by itself; it stays false because the
    // overflow drops the whole file.
    EXPECT_FALSE(read.showFps);
}

TEST(Settings, AFolderWhereTheFileShouldBeGivesTheDefaults) {
    platform::Stage s(R"({"objects": []})");
    const std::string folder = s.useTemporaryDataFolder();
    // A directory takes the file's name, so the path exists but can't be read as text or replaced
    // by simply writing a new file. The load must still return, with one message, instead of
    // throwing.
    std::filesystem::create_directory(folder + "/settings.json");
    std::vector<std::string> messages;
    const Settings read = Settings::loadOrCreate(folder, messages);
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_NE(messages[0].find("using the default settings"), std::string::npos) << messages[0];
    EXPECT_EQ(read.viewHeight, Settings{}.viewHeight);
}
