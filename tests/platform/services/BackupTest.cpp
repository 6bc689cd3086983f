// The backup of the save and the progress file: a round trip gives back the save's exact bytes and
// the progress, and every bad backup is refused with its reason, leaving both files as they were.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "TempFolder.hpp"
#include "platform/core/Services.hpp"
#include "platform/services/Backup.hpp"
#include "platform/services/Base64.hpp"

namespace {

using Bytes = std::vector<std::uint8_t>;

// A stand-in save format: a readable save starts with "SAVE" (the game's own check is the record's decoder).
bool startsWithSave(std::span<const std::uint8_t> bytes) {
    // The size is tested first because the four-byte range would run past the end of a shorter
    // save; an empty one is simply unreadable.
    return bytes.size() >= 4 && std::string(bytes.begin(), bytes.begin() + 4) == "SAVE";
}

// Bytes above 127 keep their bit pattern whether or not char is signed, so the conversion loses
// nothing.
Bytes bytesOf(const std::string& s) { return Bytes(s.begin(), s.end()); }

// Binary mode keeps line endings as they are in the file. A file that cannot be opened reads as an
// empty string, so comparing with non-empty text also proves that the file is there.
std::string readText(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

void writeText(const std::filesystem::path& p, const std::string& text) { std::ofstream(p, std::ios::binary) << text; }

// A temporary folder with the paths of one save and one progress file. Neither file exists until a
// test writes it, and backup() builds a new Backup on the same two paths at each call, so nothing
// is remembered between calls.
struct Folder {
    TempFolder temp{"arcwood-backup"};
    platform::Log log;
    std::string save() const { return (temp / "herostats.txt").string(); }
    std::string progress() const { return (temp / "progress.json").string(); }
    platform::Backup backup() { return platform::Backup(save(), progress(), startsWithSave, log); }
    std::vector<std::string> names() const {
        std::vector<std::string> n;
        for (const auto& e : std::filesystem::directory_iterator(temp.path()))
            n.push_back(e.path().filename().string());
        // The directory is listed in no particular order, so the names are sorted to be compared
        // with a fixed list.
        std::sort(n.begin(), n.end());
        return n;
    }
};

// A save with every byte value, so that base64 and the file keep binary data exactly.
std::string binarySave() {
    std::string s = "SAVE";
    // The first byte added is zero; appending one char at a time keeps it, where a C string would
    // end there. The result has 4 + 256 + 3 = 263 bytes.
    for (int i = 0; i < 256; ++i) s += static_cast<char>(i);
    // A line ending and the byte 0x1a are what a stream in text mode may alter on some platforms.
    return s + "\r\n\x1a";
}

// Builds a backup by hand so that its parts can be wrong. The version and the progress are pasted
// in as raw JSON: 2 gives a number and "\"1\"" a string, while the save is always encoded
// properly.
std::string backupText(const std::string& save, const std::string& progress, const std::string& version = "1") {
    const std::string saveText = platform::encodeBase64(bytesOf(save));
    return R"({"arcwood": "backup", "version": )" + version + R"(, "save": ")" + saveText + R"(", "progress": )" +
           progress + "}";
}

}  // namespace

TEST(Backup, RoundTripGivesBackTheSavesBytesAndTheProgress) {
    Folder from;
    writeText(from.save(), binarySave());
    writeText(from.progress(), R"({"buildings": {"0": ["house", "mill"]}, "training": {"seen": true}})");
    std::string whyNot;
    const std::optional<std::string> text = from.backup().make(whyNot);
    // The text is dereferenced further down, so the test has to stop here if there is none.
    ASSERT_TRUE(text) << whyNot;

    Folder to;
    // The target starts with other contents, so that the checks below see a replacement and not
    // merely a creation.
    writeText(to.save(), "SAVE other");
    writeText(to.progress(), R"({"bag": [1]})");
    const auto restored = to.backup().restore(bytesOf(*text), whyNot);
    ASSERT_TRUE(restored) << whyNot;
    EXPECT_EQ(readText(to.save()), binarySave());
    // The progress is compared as parsed JSON, since its spacing may change on the way, whereas
    // the save must match byte for byte.
    EXPECT_EQ(nlohmann::json::parse(readText(to.progress())),
              nlohmann::json::parse(R"({"buildings": {"0": ["house", "mill"]}, "training": {"seen": true}})"));
    EXPECT_EQ(restored->save, bytesOf(binarySave()));
    // No temporary file is left beside them.
    EXPECT_EQ(to.names(), (std::vector<std::string>{"herostats.txt", "progress.json"}));
}

TEST(Backup, TheFileIsReadableJsonNamingItsFormatAndVersion) {
    Folder f;
    writeText(f.save(), "SAVE1");
    std::string whyNot;
    const std::string backupFile = (f.temp / "arcwood-backup.json").string();
    ASSERT_TRUE(f.backup().writeTo(backupFile, whyNot)) << whyNot;
    const nlohmann::json j = nlohmann::json::parse(readText(backupFile));
    EXPECT_EQ(j["arcwood"], "backup");
    EXPECT_EQ(j["version"], 1);
    // The five bytes of SAVE1 make one full group of three and one of two, hence eight characters
    // with a single padding sign.
    EXPECT_EQ(j["save"], "U0FWRTE=");
    // No progress file yet is an empty progress.
    EXPECT_EQ(j["progress"], nlohmann::json::object());
    // This folder holds neither file, so restoring has to create both.
    Folder to;
    ASSERT_TRUE(to.backup().restoreFrom(backupFile, whyNot)) << whyNot;
    EXPECT_EQ(readText(to.save()), "SAVE1");
    EXPECT_EQ(readText(to.progress()), "{}");
}

TEST(Backup, NoBackupIsMadeOfAMissingOrUnreadableFile) {
    const struct {
        const char* name;
        const char* save;
        const char* progress;
        const char* why;
    } cases[] = {
        {"no save yet", nullptr, "{}", "there is no save yet"},
        {"unreadable save", "HERO", "{}", "the save file cannot be read"},
        {"unreadable progress", "SAVE", "{\"bag\": [", "the progress file cannot be read"},
        {"progress not an object", "SAVE", "[1, 2]", "the progress file cannot be read"},
    };
    for (const auto& c : cases) {
        Folder f;
        // A null save means that the file is not written at all, which is a different case from
        // one that exists but fails the check.
        if (c.save) writeText(f.save(), c.save);
        writeText(f.progress(), c.progress);
        std::string whyNot;
        EXPECT_FALSE(f.backup().make(whyNot)) << c.name;
        EXPECT_EQ(whyNot, c.why) << c.name;
    }
}

TEST(Backup, BadBackupsAreRefusedWithTheirReasonAndReplaceNothing) {
    // A valid backup, used only as the source of the truncated rows.
    const std::string good = backupText("SAVE new", R"({"bag": [2]})");
    // Forty nested lists; with the progress object and the backup object around them the text is
    // 42 levels deep.
    const std::string deep = std::string(40, '[') + std::string(40, ']');
    // Each row should fail for one reason, and the reason must match exactly. Text that ends too
    // early, empty text included, is told apart from text that is no backup. The version is quoted
    // as it stands in the JSON, so a text version keeps its quotes. The line break in the base64
    // row is a JSON escape, which becomes a real newline before the save is decoded.
    const struct {
        const char* name;
        std::string text;
        const char* why;
    } cases[] = {
        {"not JSON", "Dear diary, today I played.", "it is not an Arcwood backup"},
        {"another JSON file", R"({"volume": 0.5, "fullscreen": true})", "it is not an Arcwood backup"},
        {"another format", R"({"arcwood": "recording", "version": 1})", "it is not an Arcwood backup"},
        {"a list", "[1, 2, 3]", "it is not an Arcwood backup"},
        {"empty", "", "it is cut short"},
        {"truncated", good.substr(0, good.size() / 2), "it is cut short"},
        {"truncated at the last brace", good.substr(0, good.size() - 1), "it is cut short"},
        {"a newer version", backupText("SAVE new", "{}", "2"),
         "it is a backup of another version (2) than this game's (1)"},
        {"a version as text", backupText("SAVE new", "{}", "\"1\""),
         "it is a backup of another version (\"1\") than this game's (1)"},
        {"no save", R"({"arcwood": "backup", "version": 1, "progress": {}})", "it holds no save"},
        {"bad base64", R"({"arcwood": "backup", "version": 1, "save": "U0FW!RTE=", "progress": {}})",
         "its save is damaged (not base64 text)"},
        {"base64 with a line break", R"({"arcwood": "backup", "version": 1, "save": "U0FW\nRTE=", "progress": {}})",
         "its save is damaged (not base64 text)"},
        {"base64 without its padding", R"({"arcwood": "backup", "version": 1, "save": "U0FWRTE", "progress": {}})",
         "its save is damaged (not base64 text)"},
        {"unreadable save", backupText("HERO", "{}"), "its save cannot be read"},
        {"empty save", backupText("", "{}"), "its save cannot be read"},
        {"no progress", R"({"arcwood": "backup", "version": 1, "save": "U0FWRTE="})", "it holds no progress"},
        {"progress not an object", backupText("SAVE new", "[1, 2]"), "its progress cannot be read"},
        {"progress as text", backupText("SAVE new", "\"{}\""), "its progress cannot be read"},
        {"progress nested too deep", backupText("SAVE new", "{\"bag\": " + deep + "}"),
         "it is nested deeper than a backup can be"},
        {"too large", std::string(platform::Backup::kMaxBytes + 1, ' '), "it is larger than a backup can be"},
    };
    // Every row starts from a folder with both old files and checks them afterwards, so a restore
    // that replaced one file before finding the fault in the other part would show.
    for (const auto& c : cases) {
        Folder f;
        writeText(f.save(), "SAVE old");
        writeText(f.progress(), R"({"bag": [1]})");
        std::string whyNot;
        EXPECT_FALSE(f.backup().restore(bytesOf(c.text), whyNot)) << c.name;
        EXPECT_EQ(whyNot, c.why) << c.name;
        EXPECT_EQ(readText(f.save()), "SAVE old") << c.name;
        EXPECT_EQ(readText(f.progress()), R"({"bag": [1]})") << c.name;
        // The exact list of names also rules out a temporary file left behind by the refusal.
        EXPECT_EQ(f.names(), (std::vector<std::string>{"herostats.txt", "progress.json"})) << c.name;
    }
}

TEST(Backup, AFailedWriteLeavesBothOldFiles) {
    Folder f;
    writeText(f.save(), "SAVE old");
    writeText(f.progress(), R"({"bag": [1]})");
    // A folder where the new progress file would be written makes its write fail after the save's.
    std::filesystem::create_directory(f.progress() + ".restore.tmp");
    std::string whyNot;
    // The backup itself is valid, so the only thing that can stop it is the blocked write.
    EXPECT_FALSE(f.backup().restore(bytesOf(backupText("SAVE new", "{}")), whyNot));
    // A search that may only match at position 0 is a test of the beginning; what follows in the
    // message is left open.
    EXPECT_EQ(whyNot.rfind("the new files could not be written", 0), 0u) << whyNot;
    EXPECT_EQ(readText(f.save()), "SAVE old");
    EXPECT_EQ(readText(f.progress()), R"({"bag": [1]})");
    // The save's new file had already been written beside the old one when the progress failed, so
    // it has to be cleared away again.
    EXPECT_FALSE(std::filesystem::exists(f.save() + ".restore"));
}

// Each byte string has just one accepted spelling. TQ== gives M, but the R of TR== sets bits that
// no byte uses, so it is refused, as is the F of TWF=. Missing, misplaced or surplus padding,
// white space and the URL-safe alphabet are refused too.
TEST(Base64, DecodesOnlyCanonicalText) {
    const struct {
        const char* text;
        // No value means that the text must be refused; an empty string is a successful decoding
        // to zero bytes.
        std::optional<std::string> bytes;
    } cases[] = {
        {"", std::string()},     {"TQ==", std::string("M")}, {"TWE=", std::string("Ma")}, {"TWFu", std::string("Man")},
        {"TR==", std::nullopt},  {"TWF=", std::nullopt},     {"TQ=", std::nullopt},       {"TQ", std::nullopt},
        {"T===", std::nullopt},  {"====", std::nullopt},     {"TQ=A", std::nullopt},      {"TW\nFu", std::nullopt},
        {" TWFu", std::nullopt}, {"TW-u", std::nullopt},     {"TWFu====", std::nullopt},
    };
    for (const auto& c : cases) {
        const auto decoded = platform::decodeBase64(c.text);
        // Both sides must agree on having a value before the expected bytes are dereferenced
        // below.
        ASSERT_EQ(decoded.has_value(), c.bytes.has_value()) << c.text;
        if (decoded) {
            EXPECT_EQ(std::string(decoded->begin(), decoded->end()), *c.bytes) << c.text;
        }
    }
    // The lengths run from 250 to 256, so every remainder by three, and with it every amount of
    // padding, comes up at least twice.
    for (std::size_t n = 0; n < 7; ++n) {
        const Bytes data(bytesOf(binarySave().substr(0, n + 250)));
        EXPECT_EQ(platform::decodeBase64(platform::encodeBase64(data)), data) << n;
    }
}
