// The save file: golden bytes against an independent writer, exact values, the round trip of
// every field through real scenes, and damaged or unwritable files that lose nothing.
#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cerrno>
#include <filesystem>
#include <fstream>
#include <functional>
#include <limits>
#include <set>

#include <sys/stat.h>

#include "TempFolder.hpp"
#include "hero/heroStats.hpp"
#include "hero/saveSystem.hpp"
#include "platform/files/FileStore.hpp"
#include "platform/services/ProgressStore.hpp"
#include "platform/services/RecordFile.hpp"
#include "platform/testing/Stage.hpp"

using arcwood::HeroData;
using arcwood::heroStats;
using arcwood::saveSystem;
namespace fs = std::filesystem;

namespace {

// The limit of 1 << 20 bytes, one MiB, is far above the size of a save; the same limit is used for
// the reads throughout these tests.
std::vector<std::uint8_t> fixture(const std::string& name) {
    return *platform::readWholeFile(std::string(ARCWOOD_TEST_FIXTURES) + "/save/" + name, 1 << 20);
}

// The values the independent writer stored in reference.bin.
HeroData referenceValues() {
    // These must stay equal to what reference.bin holds: the byte comparisons and the reading
    // tests both lean on them. A change here needs a new fixture.
    HeroData d;
    d.health = 100, d.strangth = 25, d.speed = 3, d.mana = 50, d.magnet = 7, d.money = 123456, d.jem = -20;
    d.uphealth = std::bit_cast<float>(0x42160000u), d.newUphealth = 1;
    d.upstrangth = std::bit_cast<float>(0x3dcccccdu), d.newUpstrangth = 2;
    d.upspeed = std::bit_cast<float>(0x42f00000u), d.newUpspeed = 3;
    // The bit pattern is negative zero, which an ordinary comparison would not tell from 0.
    d.upmana = std::bit_cast<float>(0x80000000u), d.newUpmana = -1;
    // The smallest positive float, lost by any writer that flushes subnormals, next to the largest
    // int.
    d.upmagnet = std::bit_cast<float>(0x00000001u), d.newUpmagnet = 2147483647;
    // Written as a subtraction because 2147483648 alone does not fit an int.
    d.healthCost = -2147483647 - 1, d.strangthCost = 935, d.speedCost = 224, d.manaCost = 45;
    d.wapenType = 2, d.scanderyWapenType = 3, d.potionHP = 3, d.potionMP = 0, d.potionPF = 9;
    d.w0 = true, d.w1 = false, d.w2 = true, d.w3 = false, d.w4 = true;
    d.sw0 = false, d.sw1 = true, d.sw2 = false, d.sw3 = true, d.sw4 = true;
    d.codeBeenUsed1 = true, d.codeBeenUsed2 = false, d.codeBeenUsed3 = true;
    return d;
}

// Turns floats into their bits before a comparison. With plain == negative zero would equal zero,
// and a NaN would differ from itself even after a perfect round trip.
template <class T>
auto comparable(T v) {
    // The branches return different types, so the choice has to be made at compile time for the
    // deduced return type to work.
    if constexpr (std::is_same_v<T, float>)
        return std::bit_cast<std::uint32_t>(v);
    else
        return v;
}

// Compares all 39 members, floats by their bits.
void expectSame(const HeroData& a, const HeroData& b) {
// The macro is applied to each entry of the member list, so a member added to that list is
// compared without a change here; #name puts the member's name into the failure message.
#define ARCWOOD_EXPECT_MEMBER(type, name) EXPECT_EQ(comparable(a.name), comparable(b.name)) << #name;
    ARCWOOD_HERODATA_MEMBERS(ARCWOOD_EXPECT_MEMBER)
#undef ARCWOOD_EXPECT_MEMBER
}

// Wraps the given JSON members into a scene with a single record object; the tag stays the same
// whatever the fields are.
std::string statsScene(const std::string& fields) {
    return R"({"objects": [{"name": "Stats", "tag": "heroStats", "components": {"heroStats": {)" + fields + "}}}]}";
}

// The configured values of a new game. A money of 10 later tells a record that was not loaded from
// one that was.
const char* const newGame = R"("health": 100, "mana": 50, "money": 10, "jem": 5, "uphealth": 37.5, "magnetCost": 77)";

// Gives each test a data folder named after it and a known library name. A restart is played by
// destroying the stage and calling start again on the same folder.
class SaveFile : public ::testing::Test {
protected:
    // The library name is static and is written into each save. Some tests change it, so it is set
    // again before every test.
    void SetUp() override {
        saveSystem::libraryName = "Arcwood, Version=1.0.0.0, Culture=neutral, PublicKeyToken=null";
    }
    // Must stay declared before folder, which is initialised from it.
    const TempFolder temp{std::string("arcwood-save-") +
                          ::testing::UnitTest::GetInstance()->current_test_info()->name()};
    std::string folder = temp.string();
    void TearDown() override { fs::remove_all(folder); }
    // A stage on this test's data folder, as a fresh process would start it.
    std::unique_ptr<platform::Stage> start(const std::string& fields) {
        // Some tests delete the folder between rounds, so it is made again here if needed.
        fs::create_directories(folder);
        auto s = std::make_unique<platform::Stage>(statsScene(fields));
        s->engine.dataFolder = folder;
        // The stage built its scene before the folder was set; load again as the game would.
        s->engine.loadSceneNow(0);
        return s;
    }
    std::string savePath() const { return folder + "/herostats.txt"; }
    // Puts bytes in the save's place without going through the game's writer, so no check file or
    // backup is made for them.
    void writeSave(const std::vector<std::uint8_t>& bytes) {
        fs::create_directories(folder);
        std::ofstream(savePath(), std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }
};

}  // namespace

TEST_F(SaveFile, WriterReproducesTheIndependentWriterByteForByte) {
    // The reference was written under this name, and the name is part of the stream, so the bytes
    // can match only with it.
    saveSystem::libraryName = "GameCore, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null";
    EXPECT_EQ(saveSystem::encode(referenceValues()), fixture("reference.bin"));
    // Later saves only rewrite the values in the stream kept from the first: still the same bytes.
    HeroData other;
    // Encodes quite different values in between. If the next encoding failed to rewrite a member,
    // its value from here would remain and the bytes would differ.
    other.money = -1, other.uphealth = -0.0f, other.w4 = true;
    saveSystem::encode(other);
    EXPECT_EQ(saveSystem::encode(referenceValues()), fixture("reference.bin"));
}

TEST_F(SaveFile, TheFileOnDiskIsTheIndependentWritersStreamAloneWhateverIsKeptBesideIt) {
    saveSystem::libraryName = "GameCore, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null";
    auto s = start(newGame);
    s->step();  // the first save replaces the file; the next ones rewrite it in place
    // Copied in after the first tick, because the record takes its starting values when the scene
    // begins.
    referenceValues().copyInto(s->get<heroStats>("/Stats"));
    s->step(2);
    // The flush brings the backup up to date, so the backup can be compared with the same bytes
    // below.
    saveSystem::flushToStorage();
    EXPECT_EQ(*platform::readWholeFile(savePath(), 1 << 20), fixture("reference.bin"));
    EXPECT_EQ(*platform::readWholeFile(platform::RecordFile::backupPath(savePath()), 1 << 20),
              fixture("reference.bin"));
}

namespace {
// The lowest, highest and an odd value of a member's type (a NaN with a payload for floats).
template <class T>
void setEdges(T& low, T& high, T& odd) {
    // Bools are handled apart because they have only two values, so odd repeats true. For floats
    // the NaN carries a payload that a conversion through another type could lose.
    if constexpr (std::is_same_v<T, bool>) {
        low = false, high = true, odd = true;
    } else if constexpr (std::is_same_v<T, float>) {
        low = -std::numeric_limits<float>::max(), high = std::numeric_limits<float>::infinity();
        odd = std::bit_cast<float>(0x7fc01234u);
    } else {
        // The four bytes of the odd value all differ, so a swapped byte order would show.
        low = std::numeric_limits<T>::min(), high = std::numeric_limits<T>::max(), odd = 0x01020304;
    }
}
}  // namespace

TEST_F(SaveFile, EveryValueRewrittenInTheKeptStreamReadsBackExactly) {
    // The three records differ in every member. Going through low, high, odd and low again makes
    // each encoding overwrite other values, and the last pass proves that nothing of odd stays
    // behind.
    HeroData low, high, odd;
#define ARCWOOD_EDGES(type, name) setEdges(low.name, high.name, odd.name);
    ARCWOOD_HERODATA_MEMBERS(ARCWOOD_EDGES)
#undef ARCWOOD_EDGES
    for (const HeroData& d : {low, high, odd, low}) {
        const auto read = saveSystem::decode(saveSystem::encode(d));
        ASSERT_TRUE(read.has_value());
        expectSame(*read, d);
    }
}

TEST_F(SaveFile, ReaderReturnsTheExactValuesAndRefusesOtherClasses) {
    const auto read = saveSystem::decode(fixture("reference.bin"));
    ASSERT_TRUE(read.has_value());
    expectSame(*read, referenceValues());
    // A well-formed stream of another class gives no record at all, not one filled in part.
    EXPECT_FALSE(saveSystem::decode(fixture("other-class.bin")).has_value());
}

TEST_F(SaveFile, FirstStartCreatesTheFileAndARestartLoadsEveryField) {
    auto first = start(newGame);
    // Starting the scene alone writes nothing; the file appears with the first tick.
    EXPECT_FALSE(fs::exists(savePath()));
    auto& stats = first->get<heroStats>("/Stats");
    const HeroData values = referenceValues();
    first->step();
    ASSERT_TRUE(fs::exists(savePath()));
    values.copyInto(stats);  // every one of the 39 fields, the unused ones too
    first->step();
    // The first game must be gone before the second starts, as after a real restart.
    first.reset();
    // The configured health of 1 differs from the saved 100, so a load that did nothing would be
    // noticed.
    auto second = start(R"("health": 1, "magnetCost": 77)");
    second->step();
    auto& loaded = second->get<heroStats>("/Stats");
    expectSame(HeroData(loaded), values);
    // This field is not part of the record, so it keeps the value from the second scene.
    EXPECT_EQ(loaded.magnetCost, 77);
}

TEST_F(SaveFile, MagnetCostIsNeitherSavedNorLoaded) {
    auto s = start(R"("magnetCost": 12345)");
    s->step();
    const auto bytes = *platform::readWholeFile(savePath(), 1 << 20);
    const std::string text(bytes.begin(), bytes.end());
    // Field names stand as plain text in the stream. The search for newUpmagnet below proves that,
    // so not finding magnetCost means something.
    EXPECT_EQ(text.find("magnetCost"), std::string::npos);
    EXPECT_NE(text.find("newUpmagnet"), std::string::npos);
}

TEST_F(SaveFile, UnreadableFilesLeaveTheNewGameValuesAndAreKeptBesideTheNewSave) {
    // The valid reference is spoiled in two ways: cut to 300 bytes, and with its first byte
    // changed. A save of another class and an empty file complete the four cases.
    auto cut = fixture("reference.bin");
    cut.resize(300);
    auto flipped = fixture("reference.bin");
    flipped[0] = 0x7f;
    const std::vector<std::pair<const char*, std::vector<std::uint8_t>>> damaged = {
        {"other class", fixture("other-class.bin")}, {"empty", {}}, {"cut short", cut}, {"damaged", flipped}};
    for (const auto& [what, bytes] : damaged) {
        // Each case starts from an empty folder, so files kept from the case before are not
        // counted again.
        fs::remove_all(folder);
        writeSave(bytes);
        auto s = start(newGame);
        auto& stats = s->get<heroStats>("/Stats");
        s->step();
        EXPECT_EQ(stats.money, 10) << what;
        EXPECT_EQ(stats.health, 100) << what;
        // A second tick saves once more, so the counts below also show that an unreadable file is
        // set aside and reported once and not on each save.
        s->step();
        const auto now = saveSystem::decode(*platform::readWholeFile(savePath(), 1 << 20));
        ASSERT_TRUE(now.has_value()) << what;
        EXPECT_EQ(now->money, 10) << what;
        int kept = 0;
        // The search with rfind at position 0 matches only names that begin with the prefix. The
        // kept file must hold the damaged bytes unchanged.
        for (const auto& e : fs::directory_iterator(folder))
            if (e.path().filename().string().rfind("herostats.txt.unreadable-", 0) == 0) {
                ++kept;
                EXPECT_EQ(*platform::readWholeFile(e.path().string(), 1 << 20), bytes) << what;
            }
        EXPECT_EQ(kept, 1) << what;
        int errors = 0;
        // Each comparison adds 0 or 1, so the sum counts the error lines and ignores other levels.
        for (const auto& line : s->engine.log.lines()) errors += line.level == platform::Log::Level::Error;
        EXPECT_EQ(errors, 1) << what;
    }
}

TEST_F(SaveFile, MoneyChangedDuringAFrameIsOnDiskByTheEndOfTheNextFrame) {
    auto s = start(newGame);
    s->step();
    // Changed between two ticks; the single tick that follows must already put 11 on disk.
    s->get<heroStats>("/Stats").money += 1;
    s->step();
    EXPECT_EQ(saveSystem::decode(*platform::readWholeFile(savePath(), 1 << 20))->money, 11);
}

TEST_F(SaveFile, AnUnwritableFolderLosesThatFrameOnlyAndKeepsTheRecord) {
    auto s = start(newGame);
    // A plain file where the folder should be: no write can succeed, whoever runs the test.
    const std::string blocked = folder + "/blocked";
    std::ofstream(blocked) << "x";
    s->engine.dataFolder = blocked;
    s->get<heroStats>("/Stats").money = 42;
    // All three saves fail, but the failure must not leave the tick as an exception, and the
    // record in memory must stay as it is.
    EXPECT_NO_THROW(s->step(3));
    EXPECT_EQ(s->get<heroStats>("/Stats").money, 42);
    // The player is not told; the log says it once, with the reason, for the three failed frames.
    ASSERT_EQ(s->engine.log.lines().size(), 1u);
    EXPECT_NE(s->engine.log.lines()[0].text.find("Not a directory"), std::string::npos)
        << s->engine.log.lines()[0].text;
    // With the folder back, one tick is enough to save the 42 that could not be written before.
    s->engine.dataFolder = folder;
    s->step();
    EXPECT_EQ(saveSystem::decode(*platform::readWholeFile(savePath(), 1 << 20))->money, 42);
}

TEST_F(SaveFile, ASceneChangeCarriesTheRecordOver) {
    fs::create_directories(folder);
    // The second scene has a money of 0 of its own, so the 500 seen at the end can only come from
    // the saved record.
    platform::Stage s(statsScene(newGame), "{}", {statsScene(R"("money": 0)")});
    s.engine.dataFolder = folder;
    s.engine.loadSceneNow(0);
    s.step();
    s.get<heroStats>("/Stats").money = 500;
    // Only asks for the change; the load happens at the end of the following step, after the old
    // scene has had its tick.
    s.engine.requestSceneLoad(1);
    s.step();  // the outgoing scene's last tick saves 500, then the level replaces it
    EXPECT_EQ(s.get<heroStats>("/Stats").money, 0);  // not begun yet: configured value
    s.step();
    EXPECT_EQ(s.get<heroStats>("/Stats").money, 500);
}

TEST_F(SaveFile, AFifoInTheSavesPlaceNeitherHangsTheStartNorStopsTheSave) {
    fs::create_directories(folder);
    // A named pipe without a writer blocks an ordinary open for reading, so a start that opened it
    // that way would never return.
    ASSERT_EQ(::mkfifo(savePath().c_str(), 0644), 0);
    auto s = start(newGame);  // opening the FIFO to read it would wait for a writer for ever
    s->step();
    EXPECT_EQ(s->get<heroStats>("/Stats").money, 10);
    s->get<heroStats>("/Stats").money = 7;
    s->step();
    // The save takes the pipe's place as a regular file; writing into the pipe would have stored
    // nothing.
    EXPECT_TRUE(fs::is_regular_file(savePath()));
    EXPECT_EQ(saveSystem::decode(*platform::readWholeFile(savePath(), 1 << 20))->money, 7);
}

TEST_F(SaveFile, AFolderInTheSavesPlaceIsLoggedOnceAndSavingResumesWhenItGoes) {
    // Creates a folder under the save's own name, so the save can be neither read nor replaced.
    fs::create_directories(savePath());
    auto s = start(newGame);
    // Five ticks fail for the same reason but give one log line, which must name both the path and
    // the cause.
    s->step(5);
    EXPECT_EQ(s->get<heroStats>("/Stats").money, 10);
    ASSERT_EQ(s->engine.log.lines().size(), 1u);
    const std::string line = s->engine.log.lines()[0].text;
    EXPECT_NE(line.find(savePath()), std::string::npos) << line;
    EXPECT_NE(line.find("Is a directory"), std::string::npos) << line;
    fs::remove(savePath());
    s->get<heroStats>("/Stats").money = 33;
    s->step();
    EXPECT_EQ(saveSystem::decode(*platform::readWholeFile(savePath(), 1 << 20))->money, 33);
    // Still one line: the saving that works again adds no message.
    EXPECT_EQ(s->engine.log.lines().size(), 1u);
}

TEST_F(SaveFile, SpecialFilesAreNeverReadAsFiles) {
    fs::create_directories(folder);
    const std::string fifo = folder + "/pipe";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0644), 0);
    const std::vector<std::pair<std::string, std::string>> cases = {
        {fifo, "not a regular file"}, {folder, "it is a folder"}, {"/dev/zero", "not a regular file"}};
    // Each path must be refused with its own reason. A size limit alone would not be enough:
    // /dev/zero never ends, and the pipe would block before the first byte.
    for (const auto& [path, reason] : cases) {
        std::string why;
        EXPECT_FALSE(platform::readWholeFile(path, 1 << 20, &why).has_value()) << path;
        EXPECT_NE(why.find(reason), std::string::npos) << path << ": " << why;
    }
}

namespace {
// Tells a rewrite in place from a replacement: writing into a file keeps its inode, while renaming
// a new file over it brings another. A failed stat gives 0.
std::uintmax_t inodeOf(const std::string& path) {
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 ? static_cast<std::uintmax_t>(st.st_ino) : 0;
}
}  // namespace

TEST_F(SaveFile, SavesOfOneSizeRewriteTheFileInPlaceAndAnyOtherFileIsReplacedWhole) {
    auto s = start(newGame);
    auto& stats = s->get<heroStats>("/Stats");
    s->step();
    const std::uintmax_t first = inodeOf(savePath());
    stats.money = 20;
    // Two more saves of the same length: the inode must stay the same while the contents change.
    s->step(2);
    EXPECT_EQ(inodeOf(savePath()), first);
    EXPECT_EQ(saveSystem::decode(*platform::readWholeFile(savePath(), 1 << 20))->money, 20);

    // A longer library name makes a longer record: the file is replaced, not overwritten in place.
    saveSystem::libraryName += " (longer)";
    stats.money = 30;
    s->step();
    const std::uintmax_t longer = inodeOf(savePath());
    EXPECT_NE(longer, first);
    EXPECT_EQ(saveSystem::decode(*platform::readWholeFile(savePath(), 1 << 20))->money, 30);

    // A file of the same size put there by someone else is replaced too, never written through
    // the copy the game holds open.
    auto foreign = *platform::readWholeFile(savePath(), 1 << 20);
    std::ofstream(folder + "/other", std::ios::binary)
        .write(reinterpret_cast<const char*>(foreign.data()), static_cast<std::streamsize>(foreign.size()));
    // The rename puts a new inode under the save's name with the same size and contents, so the
    // size alone cannot give the exchange away.
    fs::rename(folder + "/other", savePath());
    stats.money = 40;
    s->step();
    // Had the game written through the file it held open, the path would still show the 30 of the
    // copied file.
    EXPECT_EQ(saveSystem::decode(*platform::readWholeFile(savePath(), 1 << 20))->money, 40);
    // No temporary file is left: only the save, its check file and its backup.
    const std::set<std::string> expected{"herostats.txt", "herostats.txt.check", "herostats.txt.backup"};
    for (const auto& e : fs::directory_iterator(folder)) EXPECT_TRUE(expected.count(e.path().filename())) << e.path();
}

TEST_F(SaveFile, WithInPlaceRewritingOffEverySaveReplacesTheFile) {
    // The switch is static, so it is set back below, before the checks, and later tests in the
    // process find it on again.
    saveSystem::rewriteInPlace = false;
    auto s = start(newGame);
    s->step();
    const std::uintmax_t first = inodeOf(savePath());
    s->get<heroStats>("/Stats").money = 20;
    s->step();
    saveSystem::rewriteInPlace = true;
    // The second save has the same length as the first, so with rewriting on it would have kept
    // the inode.
    EXPECT_NE(inodeOf(savePath()), first);
    EXPECT_EQ(saveSystem::decode(*platform::readWholeFile(savePath(), 1 << 20))->money, 20);
}

namespace {
// Joins the first 512 bytes of one save to the rest of another. Both must be at least 512 bytes
// long, and the result has the length of the second.
std::vector<std::uint8_t> spliced(const std::vector<std::uint8_t>& head, const std::vector<std::uint8_t>& tail) {
    std::vector<std::uint8_t> out(head.begin(), head.begin() + 512);
    out.insert(out.end(), tail.begin() + 512, tail.end());
    return out;
}
// Takes its argument by value, so the caller's save stays intact; the length does not change, only
// the contents after byte 512.
std::vector<std::uint8_t> zeroedTail(std::vector<std::uint8_t> bytes) {
    std::fill(bytes.begin() + 512, bytes.end(), std::uint8_t{0});
    return bytes;
}
}  // namespace

TEST_F(SaveFile, ATornOrDamagedSaveIsNeverLoadedAndItsBackupIsNamedOnceAndLoaded) {
    using Damage =
        std::vector<std::uint8_t> (*)(const std::vector<std::uint8_t>& older, const std::vector<std::uint8_t>& newer);
    const std::vector<std::pair<const char*, Damage>> damages = {
        // Sectors of two saves, as a power cut may leave them: health of one, money and jems of the other.
        {"spliced at 512", [](const auto& older, const auto& newer) { return spliced(older, newer); }},
        {"zeroed tail", [](const auto&, const auto& newer) { return zeroedTail(newer); }},
    };
    for (const auto& [what, damage] : damages) {
        fs::remove_all(folder);
        auto s = start(newGame);
        auto& stats = s->get<heroStats>("/Stats");
        stats.health = 300, stats.money = 1000, stats.jem = 70;
        s->step();
        saveSystem::flushToStorage();  // as at the last second's flush: the backup holds this
        const auto older = *platform::readWholeFile(savePath(), 1 << 20);
        stats.health = 400, stats.money = 2000, stats.jem = 80;
        // Saved but not flushed, so the backup still holds the older record with a money of 1000.
        s->step();
        const auto newer = *platform::readWholeFile(savePath(), 1 << 20);
        // The game must be gone before the damage is done, or its next save would repair the file.
        s.reset();
        const auto torn = damage(older, newer);
        // Opening with in as well keeps the stream from emptying the file first, so the same inode
        // is overwritten. That matters: the check file goes on belonging to this save, while a
        // replaced file would be taken as it is.
        std::ofstream(savePath(), std::ios::binary | std::ios::in)
            .write(reinterpret_cast<const char*>(torn.data()), static_cast<std::streamsize>(torn.size()));
        if (std::string(what) == "spliced at 512") {
            // The format alone cannot tell: the mix reads as a record.
            const auto mix = saveSystem::decode(torn);
            ASSERT_TRUE(mix.has_value());
            EXPECT_EQ(mix->health, 300);
            EXPECT_EQ(mix->money, 2000);
        }
        // The configured 1 and 5 match neither save, so each possible source of the loaded values
        // can be told apart.
        auto restarted = start(R"("health": 1, "money": 5)");
        restarted->step();
        const auto& loaded = restarted->get<heroStats>("/Stats");
        EXPECT_EQ(loaded.health, 300) << what;
        // The money decides: the spliced file would give 2000 with the same health of 300, and
        // only the backup has 1000.
        EXPECT_EQ(loaded.money, 1000) << what;
        EXPECT_EQ(loaded.jem, 70) << what;
        std::vector<std::string> errors;
        for (const auto& line : restarted->engine.log.lines())
            if (line.level == platform::Log::Level::Error) errors.push_back(line.text);
        ASSERT_EQ(errors.size(), 1u) << what;
        EXPECT_NE(errors[0].find(savePath() + " could not be read"), std::string::npos) << errors[0];
        EXPECT_NE(errors[0].find("backup copy"), std::string::npos) << errors[0];
        // The damaged file is kept as it was, and the new save is whole.
        int kept = 0;
        for (const auto& e : fs::directory_iterator(folder))
            if (e.path().filename().string().rfind("herostats.txt.unreadable-", 0) == 0)
                kept += *platform::readWholeFile(e.path().string(), 1 << 20) == torn;
        EXPECT_EQ(kept, 1) << what;
        // The tick after the load has saved the restored record, and equal values give equal
        // bytes, so the new save is the older one again.
        EXPECT_EQ(platform::RecordFile::readChecked(savePath(), 1 << 20), older) << what;
    }
}

TEST_F(SaveFile, ASaveWithoutItsOwnCheckFileIsTakenAsItIs) {
    // Written by another program (a new inode), or before check files were kept.
    auto s = start(newGame);
    s->step();
    s.reset();
    const auto reference = fixture("reference.bin");
    // The atomic write puts a new file in the save's place, so the check file left by the first
    // game no longer belongs to it. A mismatch with that check must not count as damage here.
    ASSERT_TRUE(platform::writeFileAtomically(savePath(), reference, platform::Durability::Atomic));
    auto restarted = start(newGame);
    restarted->step();
    expectSame(HeroData(restarted->get<heroStats>("/Stats")), referenceValues());
}

TEST_F(SaveFile, FailedFlushesAreLoggedOnceForEachFileAndFlushingGoesOn) {
    auto s = start(newGame);
    auto& stats = s->get<heroStats>("/Stats");
    s->step();
    // From here on each flush reports an input/output error, while ordinary writes still work. The
    // hook is global, so it is cleared below.
    platform::injectedFlushFault = [](const std::string&) { return EIO; };
    for (int i = 0; i < 3; ++i) {
        ++stats.money;
        // The section gets a new value on each pass, so the progress file has something to write
        // and flush every time.
        s->engine.progress().setSection("seen", i);
        s->step();
        saveSystem::flushToStorage();  // as on going to the background
    }
    platform::injectedFlushFault = nullptr;
    ++stats.money;
    s->step();
    saveSystem::flushToStorage();
    std::vector<std::string> errors;
    for (const auto& line : s->engine.log.lines())
        if (line.level == platform::Log::Level::Error) errors.push_back(line.text);
    // Three rounds with two failing files each would make six messages; one for each file is
    // expected.
    ASSERT_EQ(errors.size(), 2u);
    for (const char* file : {"The progress file ", "The save file "}) {
        const auto it =
            std::find_if(errors.begin(), errors.end(), [&](const std::string& e) { return e.rfind(file, 0) == 0; });
        ASSERT_NE(it, errors.end()) << file;
        EXPECT_NE(it->find("could not be flushed to storage (Input/output error)"), std::string::npos) << *it;
    }
    // Flushed once the device works again: the backup holds the last record.
    const auto backup = platform::readWholeFile(platform::RecordFile::backupPath(savePath()), 1 << 20);
    ASSERT_TRUE(backup.has_value());
    // The money went from 10 to 13 in the failing rounds and to 14 after them, so the backup has
    // caught up with the last change.
    EXPECT_EQ(saveSystem::decode(*backup)->money, 14);
}

TEST_F(SaveFile, ASaveMovedRemovedOrReplacedBetweenFramesIsWrittenAgainAtItsPathByTheNextFrame) {
    // A failed ASSERT inside a lambda leaves only the lambda, so the test itself would go on to
    // its later checks.
    const auto copyTo = [](const std::string& from, const std::string& to) {
        ASSERT_TRUE(
            platform::writeFileAtomically(to, *platform::readWholeFile(from, 1 << 20), platform::Durability::Atomic));
    };
    // Each entry plays someone handling the files between two frames: it gets the path of the save
    // and a spare path beside it.
    const std::vector<std::pair<const char*, std::function<void(const std::string& save, const std::string& aside)>>>
        hands = {
            {"removed", [](const std::string& save, const std::string&) { fs::remove(save); }},
            {"renamed over",
             [&](const std::string& save, const std::string& aside) {
                 copyTo(save, aside);
                 fs::rename(aside, save);
             }},
            // The moved file keeps its one link: only a watch on it tells that it left its name.
            {"moved away, a copy in its place",
             [&](const std::string& save, const std::string& aside) {
                 fs::rename(save, aside);
                 copyTo(aside, save);
             }},
        };
    for (const auto& [what, hand] : hands) {
        fs::remove_all(folder);
        auto s = start(newGame);
        auto& stats = s->get<heroStats>("/Stats");
        s->step(2);  // the file is held open from the second save on
        const std::string aside = folder + "/aside";
        hand(savePath(), aside);
        stats.money = 55;
        s->step();
        // The checked read also needs the check file to agree, so the save and its check must both
        // have been written anew.
        const auto bytes = platform::RecordFile::readChecked(savePath(), 1 << 20);
        ASSERT_TRUE(bytes.has_value()) << what;
        EXPECT_EQ(saveSystem::decode(*bytes)->money, 55) << what;
        // Only the third case leaves this file behind. It is the one the game held open, and its
        // old 10 shows that the new record did not go into it.
        if (fs::exists(aside)) {
            EXPECT_EQ(saveSystem::decode(*platform::readWholeFile(aside, 1 << 20))->money, 10) << what;
        }
    }
}

TEST_F(SaveFile, EverySaveInPlaceMatchesItsCheckWhereverTheRecordChanged) {
    auto s = start(newGame);
    auto& stats = s->get<heroStats>("/Stats");
    // The first save replaces the file and the second opens it for rewriting, so the changes below
    // are all saved in place.
    s->step(2);
    // First, middle and last values, one alone and several at once, and back to an earlier record.
    const std::vector<std::pair<const char*, std::function<void()>>> changes = {
        {"first value", [&] { stats.health = 7; }},
        {"last value", [&] { stats.codeBeenUsed3 = true; }},
        {"a float", [&] { stats.upmana = 1.5f; }},
        {"first and last", [&] { stats.health = 8, stats.codeBeenUsed3 = false; }},
        {"last only", [&] { stats.codeBeenUsed2 = true; }},
        {"first again", [&] { stats.health = 100; }},
    };
    // The changes build on each other, so the check has to follow a record that has already been
    // altered, not a fresh one each time.
    for (const auto& [what, change] : changes) {
        change();
        s->step();
        std::string whyNot;
        const auto bytes = platform::RecordFile::readChecked(savePath(), 1 << 20, &whyNot);
        ASSERT_TRUE(bytes.has_value()) << what << ": " << whyNot;
        const auto check = *platform::readWholeFile(platform::RecordFile::checkPath(savePath()), 64);
        // The check's current checksum, at bytes 28 to 31, is the whole file's.
        std::uint32_t current = 0;
        // The checksum is stored with its lowest byte first, so the loop runs from byte 31 down to
        // 28: bytes 01 02 00 00 give 0x0201.
        for (int i = 3; i >= 0; --i) current = current << 8 | std::uint32_t{check[static_cast<std::size_t>(28 + i)]};
        // Computed afresh over the whole file, so a checksum that was carried on wrongly after a
        // partial rewrite would show here.
        EXPECT_EQ(current, platform::RecordFile::checksum(*bytes)) << what;
    }
}
