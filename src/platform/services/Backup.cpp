/*
 * Packs the save file and the progress file into one JSON text and puts them back from it. make()
 * reads and checks both files and builds the text; restore() runs check() over a given text and
 * hands the result to replaceBoth(), so neither file is touched until the whole text has been
 * accepted. writeTo() and restoreFrom() wrap these two with a file on disk. Both directions use
 * the same size limits and readability tests. A failing step returns nothing or false and leaves
 * its reason in whyNot.
 */
#include "platform/services/Backup.hpp"

#include <cstdio>

#include "platform/core/Services.hpp"
#include "platform/services/Base64.hpp"
#include "platform/files/FileStore.hpp"
#include "platform/services/ProgressStore.hpp"

namespace platform {

namespace {

using Json = nlohmann::json;

// On failure the value is a discarded one and the flags say why; with both false the text is
// simply not valid JSON.
struct Parsed {
    Json value;
    bool truncated = false;
    bool tooDeep = false;
};

// Parses JSON text nested at most `maxDepth` deep; a discarded value on any failure, which says
// whether the text simply stopped before its end.
Parsed parseBounded(std::span<const std::uint8_t> bytes, int maxDepth) {
    int depth = 0;
    bool tooDeep = false;
    auto limit = [&](int, Json::parse_event_t event, Json&) {
        using E = Json::parse_event_t;
        // tooDeep stays set once raised. With maxDepth 2, the text [[[1]]] raises it at the third
        // bracket, and from then on the callback tells the parser to drop what it reads, so the
        // deep part is not built up.
        if (event == E::object_start || event == E::array_start) tooDeep = tooDeep || ++depth > maxDepth;
        if (event == E::object_end || event == E::array_end) --depth;
        return !tooDeep;
    };
    try {
        Json j = Json::parse(bytes.begin(), bytes.end(), limit);
        // Dropping values through the callback does not make the parse fail, so the flag has to be
        // looked at here as well.
        if (tooDeep) return {Json(Json::value_t::discarded), false, true};
        return {std::move(j)};
    } catch (const Json::parse_error& e) {
        // The parser reports the end of the input one past the last byte.
        return {Json(Json::value_t::discarded), !tooDeep && e.byte > bytes.size(), tooDeep};
    }
}

bool isReadableProgress(const Json& progress) {
    // Measured as dump(1), the form replaceBoth() writes, so that a restored progress file fits
    // the limit make() reads it with. A discarded value is not an object and fails first.
    return progress.is_object() && progress.dump(1).size() <= ProgressStore::kMaxBytes;
}

std::span<const std::uint8_t> bytesOf(const std::string& text) {
    return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

}  // namespace

Backup::Backup(std::string saveFile, std::string progressFile, SaveCheck isReadableSave, Log& log)
    : saveFile_(std::move(saveFile)),
      progressFile_(std::move(progressFile)),
      isReadableSave_(std::move(isReadableSave)),
      log_(log) {}

std::optional<std::string> Backup::make(std::string& whyNot) const {
    if (!fileExists(saveFile_)) {
        whyNot = "there is no save yet";
        return std::nullopt;
    }
    const auto save = readWholeFile(saveFile_, kMaxSaveBytes);
    if (!save || !isReadableSave_(*save)) {
        whyNot = "the save file cannot be read";
        return std::nullopt;
    }
    Json progress = Json::object();
    if (fileExists(progressFile_)) {
        const auto bytes = readWholeFile(progressFile_, ProgressStore::kMaxBytes);
        // A failed read and a failed parse both become a discarded value, which the test below
        // refuses.
        progress = bytes ? parseBounded(*bytes, ProgressStore::kMaxDepth).value : Json(Json::value_t::discarded);
        if (!isReadableProgress(progress)) {
            whyNot = "the progress file cannot be read";
            return std::nullopt;
        }
    }
    // Written in the order a reader looks for them: what the file is, then what it holds.
    const nlohmann::ordered_json backup{
        {"arcwood", kFormat}, {"version", kVersion}, {"save", encodeBase64(*save)}, {"progress", progress}};
    return backup.dump(1) + "\n";
}

std::optional<Backup::Contents> Backup::check(std::span<const std::uint8_t> text, std::string& whyNot) const {
    const auto refuse = [&](std::string why) -> std::optional<Contents> {
        whyNot = std::move(why);
        return std::nullopt;
    };
    if (text.size() > kMaxBytes) return refuse("it is larger than a backup can be");
    // The progress sits one level inside the backup.
    const Parsed parsed = parseBounded(text, ProgressStore::kMaxDepth + 1);
    const Json& j = parsed.value;
    // This test and the next come before the format test: both cases leave a discarded value,
    // which would otherwise be reported as not being a backup at all.
    if (parsed.truncated) return refuse("it is cut short");
    if (parsed.tooDeep) return refuse("it is nested deeper than a backup can be");
    const auto format = j.is_object() ? j.find("arcwood") : j.end();
    if (j.is_discarded() || !j.is_object() || format == j.end() || *format != kFormat)
        return refuse("it is not an Arcwood backup");
    const auto version = j.find("version");
    // The integer test is needed besides the comparison, because the library holds 1.0 equal to 1;
    // a version written as 1.0 is refused.
    if (version == j.end() || !version->is_number_integer() || *version != kVersion)
        return refuse("it is a backup of another version (" + (version == j.end() ? "none" : version->dump()) +
                      ") than this game's (" + std::to_string(kVersion) + ")");
    const auto save = j.find("save");
    if (save == j.end() || !save->is_string()) return refuse("it holds no save");
    std::optional<std::vector<std::uint8_t>> saveBytes = decodeBase64(save->get_ref<const std::string&>());
    if (!saveBytes) return refuse("its save is damaged (not base64 text)");
    if (saveBytes->size() > kMaxSaveBytes || !isReadableSave_(*saveBytes)) return refuse("its save cannot be read");
    const auto progress = j.find("progress");
    if (progress == j.end()) return refuse("it holds no progress");
    if (!isReadableProgress(*progress)) return refuse("its progress cannot be read");
    return Contents{std::move(*saveBytes), *progress};
}

std::optional<Backup::Contents> Backup::restore(std::span<const std::uint8_t> text, std::string& whyNot) const {
    std::optional<Contents> contents = check(text, whyNot);
    if (!contents || !replaceBoth(*contents, whyNot)) return std::nullopt;
    return contents;
}

// Both new files are written in full beside the old ones before either is renamed over its old
// one, so a failure while writing leaves both old files; the old save is put back should the
// second rename fail.
bool Backup::replaceBoth(const Contents& contents, std::string& whyNot) const {
    // The new files lie in the same folders as the ones they replace, so that each rename stays
    // within one file system and can swap the file in a single step.
    const std::string newSave = saveFile_ + ".restore";
    const std::string newProgress = progressFile_ + ".restore";
    const std::string progressText = contents.progress.dump(1);
    // This may run when one of the files was not written yet or has already been renamed away;
    // removing a name that does not exist just fails, and that result is ignored.
    const auto discard = [&] {
        std::remove(newSave.c_str());
        std::remove(newProgress.c_str());
    };
    std::string why;
    if (!writeFileAtomically(newSave, contents.save, Durability::Flushed, &why) ||
        !writeFileAtomically(newProgress, bytesOf(progressText), Durability::Flushed, &why)) {
        discard();
        whyNot = "the new files could not be written (" + why + ")";
        return false;
    }
    const bool hadSave = fileExists(saveFile_);
    // No value means that a save exists but could not be read. The rename is then not tried, since
    // there would be no way back. Without a save there is nothing to keep, and hadSave remembers
    // that.
    const std::optional<std::vector<std::uint8_t>> oldSave =
        hadSave ? readWholeFile(saveFile_, kMaxSaveBytes) : std::vector<std::uint8_t>{};
    if (!oldSave || std::rename(newSave.c_str(), saveFile_.c_str()) != 0) {
        discard();
        whyNot = "the save could not be replaced";
        return false;
    }
    if (std::rename(newProgress.c_str(), progressFile_.c_str()) != 0) {
        discard();
        // The new save is already in place. Undoing that means writing the old bytes back or,
        // where there was no save before, deleting the new one.
        const bool putBack = hadSave ? writeFileAtomically(saveFile_, *oldSave, Durability::Flushed)
                                     : std::remove(saveFile_.c_str()) == 0;
        whyNot = putBack ? "the progress file could not be replaced"
                         : "the progress file could not be replaced, nor the old save put back";
        if (!putBack)
            log_.error("Restoring a backup replaced the save file " + saveFile_ +
                       " but not the progress file, and the old save could not be put back.");
        return false;
    }
    // Both are in place: a failed flush risks them only in a power cut, so the restore stands.
    if (!flushFileToStorage(saveFile_) || !flushFileToStorage(progressFile_))
        log_.error("The restored files " + saveFile_ + " and " + progressFile_ + " could not be flushed to storage.");
    return true;
}

bool Backup::writeTo(const std::string& path, std::string& whyNot) const {
    const std::optional<std::string> text = make(whyNot);
    // make() has already put its reason in whyNot; the code below adds one just for a failed
    // write.
    if (!text) return false;
    std::string why;
    if (writeFileAtomically(path, bytesOf(*text), Durability::Flushed, &why)) return true;
    whyNot = path + " could not be written (" + why + ")";
    return false;
}

std::optional<Backup::Contents> Backup::restoreFrom(const std::string& path, std::string& whyNot) const {
    std::string why;
    const auto text = readWholeFile(path, kMaxBytes, &why);
    if (!text) {
        whyNot = path + " cannot be read (" + why + ")";
        return std::nullopt;
    }
    return restore(*text, whyNot);
}

}  // namespace platform
