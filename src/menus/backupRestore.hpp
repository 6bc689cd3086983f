#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "hero/heroStats.hpp"
#include "platform/content/Describe.hpp"
#include "platform/services/Backup.hpp"
#include "platform/widgets/TextLabel.hpp"

namespace arcwood {

/// The hub's "Back up" and "Restore": one file holding the save and the progress file. In a
/// browser, Back up downloads it and Restore opens the file picker; elsewhere both use
/// `arcwood-backup.json` in the data folder. A refused backup changes nothing and says why; a
/// good one replaces both files and loads the scene again, so all of the hub shows what it holds.
class backupRestore : public platform::Behaviour {
    ARCWOOD_COMPONENT(backupRestore);

    /// The live record, given the restored save at once so that its next save keeps it.
    platform::Ref<heroStats> hs;
    /// The note that tells the player what happened, shown for `noteSeconds` (unscaled).
    platform::ObjectRef note;
    platform::Ref<platform::TextLabel> noteText;
    float noteSeconds = 8.0f;

    /// The note shown after the scene loads again, once a restore went through.
    static inline std::string noteAfterLoad;

    /// Makes the backup: downloaded in a browser, written to backupPath() elsewhere.
    void backUp();
    /// Restores a backup: the one the player chooses in a browser, backupPath() elsewhere.
    void restore();
    /// Restores a backup from its bytes, as the browser's picker delivers them.
    void restoreFrom(const std::vector<std::uint8_t>& bytes);

    void begin() override;
    void tick() override;

    /// The file name a backup is offered under, and its place in the data folder.
    static constexpr const char* fileName = "arcwood-backup.json";
    static std::string backupPath();
    /// The backup of the current data folder's save and progress file.
    static platform::Backup dataBackup();

private:
    void show(const std::string& text);
    float shownFor = 0.0f;
};

}  // namespace arcwood
