/*
 * Keeps the sections as one JSON object in memory, loaded on first access, and rewrites the whole
 * file from it on a change. While dirty_ is set, memory is ahead of the file; only a successful
 * write() clears it, so setSection, eraseSection, writePending and flush all try again until then.
 * While unflushed_ is set, the file is ahead of storage, and only flush() clears that.
 */
#include "platform/services/ProgressStore.hpp"

#include <chrono>
#include <cstdio>

#include "platform/content/JsonDepth.hpp"
#include "platform/core/Services.hpp"
#include "platform/files/FileStore.hpp"

namespace platform {

namespace {

// section() returns a reference, so the null for a missing name must outlive the call.
const nlohmann::json& nullJson() {
    static const nlohmann::json null;
    return null;
}

// The file's sections, or the reason they cannot be taken from its text.
nlohmann::json parseSections(const std::string& text, std::string& whyNot) {
    // Depth is checked on the text before the parser builds anything from it.
    if (const auto at = firstTooDeep(text, ProgressStore::kMaxDepth)) {
        whyNot = "it is nested deeper than " + std::to_string(ProgressStore::kMaxDepth) + " levels at byte " +
                 std::to_string(*at);
        return nlohmann::json(nlohmann::json::value_t::discarded);
    }
    // Without exceptions a syntax error gives a discarded value. The caller tests whyNot, not the
    // value, since text such as "[1]" parses well and is still refused.
    nlohmann::json j = nlohmann::json::parse(text, nullptr, /*allow_exceptions=*/false);
    if (j.is_discarded())
        whyNot = "it is not valid JSON";
    else if (!j.is_object())
        whyNot = "it holds a JSON " + std::string(j.type_name()) + ", not an object of sections";
    return j;
}

}  // namespace

ProgressStore::ProgressStore(std::string path, Log& log) : path_(std::move(path)), log_(log) {}

// The reference points into sections_: erasing that section ends it, and setting the section
// changes what it shows.
const nlohmann::json& ProgressStore::section(std::string_view name) {
    loadOnce();
    const auto it = sections_.find(name);
    return it == sections_.end() ? nullJson() : *it;
}

bool ProgressStore::setSection(std::string_view name, nlohmann::json value) {
    loadOnce();
    const std::string key(name);
    const auto it = sections_.find(key);
    // An equal value leaves the file alone unless an earlier write failed; then repeating the same
    // call retries that write and returns its result.
    if (it != sections_.end() && *it == value) return !dirty_ || write();
    sections_[key] = std::move(value);
    dirty_ = true;
    return write();
}

bool ProgressStore::eraseSection(std::string_view name) {
    loadOnce();
    if (sections_.erase(std::string(name)) == 0) return !dirty_ || write();
    dirty_ = true;
    return write();
}

bool ProgressStore::writePending() { return !dirty_ || write(); }

bool ProgressStore::flush() {
    // A failed write does not end the flush: an earlier write that succeeded may still be waiting
    // for storage. The result stays false even if that flush works.
    const bool written = writePending();
    if (!unflushed_) return written;
    std::string whyNot;
    if (flushFileToStorage(path_, &whyNot)) {
        unflushed_ = flushFailing_ = false;
        return written;
    }
    if (!flushFailing_)
        log_.error("The progress file " + path_ + " could not be flushed to storage (" + whyNot +
                   "); a power cut may lose its last changes. Flushing is tried again.");
    flushFailing_ = true;
    return false;
}

std::string ProgressStore::notice() const { return dirty_ && writeFailing_ ? "Progress is not being saved" : ""; }

void ProgressStore::loadOnce() {
    if (loaded_) return;
    // Set before reading, so a damaged file is handled once and the store goes on with its empty
    // object.
    loaded_ = true;
    if (!fileExists(path_)) return;
    std::string whyNot;
    const auto bytes = readWholeFile(path_, kMaxBytes, &whyNot);
    if (!bytes) return keepDamagedFile(whyNot);
    nlohmann::json j = parseSections(std::string(bytes->begin(), bytes->end()), whyNot);
    if (!whyNot.empty()) return keepDamagedFile(whyNot);
    sections_ = std::move(j);
}

void ProgressStore::keepDamagedFile(const std::string& why) {
    const std::string what = "The progress file " + path_ + " could not be read (" + why + ")";
    // Something that is no file (a folder) is left where it is: the next write reports it.
    if (!isRegularFile(path_)) return log_.error(what + "; it is left in place.");
    const auto seconds =
        std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch()).count();
    std::string kept = path_ + ".unreadable-" + std::to_string(seconds);
    // A name already taken gets a number, from "-2" upwards, because rename() would replace an
    // existing file on POSIX systems.
    for (int n = 2; fileExists(kept); ++n)
        kept = path_ + ".unreadable-" + std::to_string(seconds) + "-" + std::to_string(n);
    // The damaged file is moved aside, not overwritten: what it held may still be recovered from
    // it, and the next start, finding no file, does not keep it a second time.
    if (std::rename(path_.c_str(), kept.c_str()) == 0)
        log_.error(what + "; it was kept as " + kept + ".");
    else
        log_.error(what + ", and moving it aside failed; it is left in place.");
}

bool ProgressStore::write() {
    const std::string text = sections_.dump(1);
    const auto* data = reinterpret_cast<const std::uint8_t*>(text.data());
    std::string whyNot;
    if (writeFileAtomically(path_, std::span<const std::uint8_t>(data, text.size()), Durability::Atomic, &whyNot)) {
        // Tested before the flag is cleared below, so the recovery is logged once, and only after
        // a failure.
        if (writeFailing_) log_.info("The progress file " + path_ + " is written again.");
        dirty_ = writeFailing_ = false;
        unflushed_ = true;
        return true;
    }
    if (!writeFailing_)
        log_.error("The progress file " + path_ + " cannot be written (" + whyNot +
                   "); the changes are kept and written as soon as it can be.");
    writeFailing_ = true;
    return false;
}

}  // namespace platform
