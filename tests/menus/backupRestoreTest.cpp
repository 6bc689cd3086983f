// The hub's Back up and Restore, played through its buttons: a backup restored brings back the
// save and the progress as the reloaded hub shows them, a bad one changes nothing and says why,
// and in a browser the file goes out as a download and comes back through the file picker.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "hero/heroStats.hpp"
#include "hero/saveSystem.hpp"
#include "menus/LevelPlayHelpers.hpp"
#include "menus/backupRestore.hpp"
#include "platform/files/FileStore.hpp"
#include "platform/services/Host.hpp"
#include "platform/widgets/TextLabel.hpp"

using arcwood::heroStats;

namespace {

struct Hub : HubPlay {
    Hub() { click("/Canvas/StartCard"); }
    heroStats& record() const { return stage.get<heroStats>("/Stats"); }
    std::string note() const { return stage.get<platform::TextLabel>("/Canvas/Extras/Backup/Note").text; }
    bool noteShown() const { return shown("/Canvas/Extras/Backup/Note"); }
    std::string backupFile() const { return stage.engine.dataFolder + "/arcwood-backup.json"; }
    void setMoney(int money) {
        record().money = money;
        stage.step();  // the record saves itself
    }
};

// A browser's host as the page drives it: downloads are kept, the picker is counted.
struct PageHost : platform::Host {
    bool handsFiles() const override { return true; }
    bool handOver(const std::string& name, std::span<const std::uint8_t> bytes) const override {
        downloads.emplace_back(name, std::vector<std::uint8_t>(bytes.begin(), bytes.end()));
        return true;
    }
    void askForFile() const override { ++pickersOpened; }
    mutable std::vector<std::pair<std::string, std::vector<std::uint8_t>>> downloads;
    mutable int pickersOpened = 0;
};

struct Installed {
    explicit Installed(const platform::Host* h) : previous(platform::installHost(h)) {}
    ~Installed() { platform::installHost(previous); }
    const platform::Host* previous;
};

}  // namespace

TEST(backupRestore, RestoringTheBackupBringsBackTheSaveAndTheProgress) {
    Hub g;
    g.setMoney(777);
    g.stage.engine.progress().setSection("buildings", {{"0", {"house"}}});
    g.click("/Canvas/Extras/BackUp");
    EXPECT_TRUE(std::filesystem::exists(g.backupFile()));
    EXPECT_EQ(g.note(), "Backed up to " + g.backupFile());
    EXPECT_TRUE(g.noteShown());

    g.setMoney(5);
    g.stage.engine.progress().setSection("buildings", {{"0", {"house", "mill"}}});
    g.click("/Canvas/Extras/Restore");
    g.stage.step();  // the hub loaded again begins
    EXPECT_EQ(g.record().money, 777);
    EXPECT_EQ(g.stage.engine.progress().section("buildings"), (nlohmann::json{{"0", {"house"}}}));
    EXPECT_EQ(g.note(), "Restored from the backup.");
    EXPECT_TRUE(g.noteShown());
    // What the restored hub saves from now on is the restored record.
    g.stage.step(3);
    const auto saved = arcwood::saveSystem::heroLoad();
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->money, 777);
}

TEST(backupRestore, ABadBackupIsRefusedWithAMessageAndChangesNothing) {
    Hub g;
    g.setMoney(40);
    g.click("/Canvas/Extras/Restore");
    EXPECT_EQ(g.note(), "No backup to restore: Back up writes one to " + g.backupFile() + ".");
    std::ofstream(g.backupFile()) << R"({"arcwood": "backup", "version": 1, "save": "SGVsbG8=", "progress": {}})";
    const auto saveBefore = platform::readWholeFile(arcwood::saveSystem::savePath(), 1 << 20);
    g.click("/Canvas/Extras/Restore");
    EXPECT_EQ(g.note(), "Not restored: its save cannot be read. Nothing was changed.");
    EXPECT_EQ(g.record().money, 40);
    EXPECT_EQ(platform::readWholeFile(arcwood::saveSystem::savePath(), 1 << 20), saveBefore);
    // The note goes away by itself.
    g.stage.step(9 * 60);
    EXPECT_FALSE(g.noteShown());
}

TEST(backupRestore, InABrowserTheBackupIsDownloadedAndComesBackThroughThePicker) {
    const PageHost page;
    const Installed installed(&page);
    Hub g;
    g.setMoney(321);
    g.click("/Canvas/Extras/BackUp");
    ASSERT_EQ(page.downloads.size(), 1u);
    EXPECT_EQ(page.downloads[0].first, "arcwood-backup.json");
    EXPECT_FALSE(std::filesystem::exists(g.backupFile()));

    g.setMoney(1);
    g.click("/Canvas/Extras/Restore");
    EXPECT_EQ(page.pickersOpened, 1);
    EXPECT_EQ(g.record().money, 1);  // nothing chosen yet
    platform::deliverChosenFile(std::vector<std::uint8_t>{'{', '}'});
    g.stage.step();
    EXPECT_EQ(g.note(), "Not restored: it is not an Arcwood backup. Nothing was changed.");
    platform::deliverChosenFile(page.downloads[0].second);
    g.stage.step(2);
    EXPECT_EQ(g.record().money, 321);
    EXPECT_EQ(g.note(), "Restored from the backup.");
}
