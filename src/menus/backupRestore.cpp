/*
 * Bundles the save and the progress file into one backup and puts them back, through the browser's
 * download and file picker or a file in the data folder, as handsFiles() decides. Both ways of
 * restoring meet in restoreFrom(), which replaces the files, refreshes what is held in memory and
 * requests the scene again. The picker answers later, so tick() polls for the chosen file.
 * Messages go through show(), except the one for a finished restore, which waits in a static until
 * the scene has loaded again.
 */
#include "menus/backupRestore.hpp"

#include "hero/saveSystem.hpp"
#include "platform/core/Engine.hpp"
#include "platform/files/FileStore.hpp"
#include "platform/services/Host.hpp"

namespace arcwood {

ARCWOOD_REGISTER(backupRestore);

void backupRestore::describe(platform::Describer<backupRestore>& d) {
    d.field("hs", &backupRestore::hs)
        .field("note", &backupRestore::note)
        .field("noteText", &backupRestore::noteText)
        .field("noteSeconds", &backupRestore::noteSeconds)
        .runtime("shownFor", &backupRestore::shownFor)
        .nonNegative("noteSeconds")
        .statik("noteAfterLoad", &backupRestore::noteAfterLoad)
        .operation("backUp", &backupRestore::backUp)
        .operation("restore", &backupRestore::restore);
}

std::string backupRestore::backupPath() { return platform::engine().dataFolder + "/" + fileName; }

platform::Backup backupRestore::dataBackup() {
    platform::Engine& e = platform::engine();
    // The function passed in lets Backup test whether bytes decode as a hero save.
    return platform::Backup(
        saveSystem::savePath(), e.dataFolder + "/progress.json",
        [](std::span<const std::uint8_t> bytes) { return saveSystem::decode(bytes).has_value(); }, e.log);
}

void backupRestore::begin() {
    if (platform::Object* n = note.tryGet()) n->setActive(false);
    // Taking the text also empties it, so it shows once and not on every later load. This has to
    // follow the hiding above, which would otherwise switch the note off again.
    if (!noteAfterLoad.empty()) show(std::exchange(noteAfterLoad, {}));
}

void backupRestore::tick() {
    if (const auto chosen = platform::takeChosenFile()) restoreFrom(*chosen);
    platform::Object* n = note.tryGet();
    if (!n || !n->activeSelf()) return;
    shownFor += platform::time().unscaledDeltaTime;
    if (shownFor >= noteSeconds) n->setActive(false);
}

void backupRestore::show(const std::string& text) {
    noteText->text = text;
    // A new message gets its full time even when an older one is still showing.
    shownFor = 0.0f;
    if (platform::Object* n = note.tryGet()) n->setActive(true);
    platform::engine().log.info(text);
}

void backupRestore::backUp() {
    const platform::Backup backup = dataBackup();
    std::string whyNot;
    if (!platform::host().handsFiles()) {
        const std::string path = backupPath();
        const bool written = backup.writeTo(path, whyNot);
        show(written ? "Backed up to " + path : "No backup made: " + whyNot + ".");
        return;
    }
    const std::optional<std::string> text = backup.make(whyNot);
    if (!text) return show("No backup made: " + whyNot + ".");
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(text->data());
    // The bytes are a view into `text`, which therefore has to outlive this call.
    if (platform::host().handOver(fileName, {bytes, text->size()}))
        show("Backed up: the browser keeps arcwood-backup.json with your downloads.");
    else
        show("No backup made: the browser refused the download.");
}

void backupRestore::restore() {
    if (platform::host().handsFiles()) {
        // Only asks for the file; tick() picks up the bytes once the player has chosen.
        platform::host().askForFile();
        return;
    }
    const std::string path = backupPath();
    if (!platform::fileExists(path)) return show("No backup to restore: Back up writes one to " + path + ".");
    std::string whyNot;
    const auto bytes = platform::readWholeFile(path, platform::Backup::kMaxBytes, &whyNot);
    if (!bytes) return show("Not restored: " + path + " cannot be read (" + whyNot + "). Nothing was changed.");
    restoreFrom(*bytes);
}

void backupRestore::restoreFrom(const std::vector<std::uint8_t>& bytes) {
    std::string whyNot;
    const std::optional<platform::Backup::Contents> restored = dataBackup().restore(bytes, whyNot);
    if (!restored) return show("Not restored: " + whyNot + ". Nothing was changed.");
    platform::Engine& e = platform::engine();
    // The file on disk has just been replaced, so the progress held in memory must be read again
    // or the hub would go on showing the old records.
    e.reloadProgress();
    // The record saves itself every frame: from now on it saves what was restored.
    if (const std::optional<HeroData> data = saveSystem::decode(restored->save); data && hs.tryGet())
        data->copyInto(*hs);
    // Kept for the next begin(), because a note shown now would vanish with the scene.
    noteAfterLoad = "Restored from the backup.";
    e.requestSceneLoad(e.sceneIndex());
}

}  // namespace arcwood
