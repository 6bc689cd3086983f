#include "platform/services/ProgressStore.hpp"

#include <chrono>

#include "platform/services/FileStore.hpp"
#include "platform/core/Services.hpp"

namespace platform {

namespace {

const nlohmann::json& nullJson() {
    static const nlohmann::json null;
    return null;
}

// Parses the file's text with a bound on nesting; nullopt-like discarded value on any failure.
nlohmann::json parseBounded(const std::string& text) {
    int depth = 0;
    bool tooDeep = false;
    auto limit = [&](int, nlohmann::json::parse_event_t event, nlohmann::json&) {
        using E = nlohmann::json::parse_event_t;
        if (event == E::object_start || event == E::array_start)
            tooDeep = tooDeep || ++depth > ProgressStore::kMaxDepth;
        if (event == E::object_end || event == E::array_end) --depth;
        return !tooDeep;
    };
    nlohmann::json j = nlohmann::json::parse(text, limit, /*allow_exceptions=*/false);
    if (tooDeep) return nlohmann::json(nlohmann::json::value_t::discarded);
    return j;
}

}  // namespace

ProgressStore::ProgressStore(std::string path, Log& log) : path_(std::move(path)), log_(log) {}

const nlohmann::json& ProgressStore::section(std::string_view name) {
    loadOnce();
    const auto it = sections_.find(name);
    return it == sections_.end() ? nullJson() : *it;
}

bool ProgressStore::setSection(std::string_view name, nlohmann::json value) {
    loadOnce();
    const std::string key(name);
    const auto it = sections_.find(key);
    if (it != sections_.end() && *it == value) return true;
    sections_[key] = std::move(value);
    return write();
}

bool ProgressStore::eraseSection(std::string_view name) {
    loadOnce();
    if (sections_.erase(std::string(name)) == 0) return true;
    return write();
}

void ProgressStore::loadOnce() {
    if (loaded_) return;
    loaded_ = true;
    if (!fileExists(path_)) return;
    const auto bytes = readWholeFile(path_, kMaxBytes);
    if (!bytes) return keepDamagedFile("it could not be read or is larger than 1 MiB");
    const nlohmann::json j = parseBounded(std::string(bytes->begin(), bytes->end()));
    if (j.is_discarded() || !j.is_object()) return keepDamagedFile("it is not a JSON object");
    sections_ = j;
}

void ProgressStore::keepDamagedFile(const std::string& why) {
    const auto seconds =
        std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch()).count();
    std::string kept = path_ + ".unreadable-" + std::to_string(seconds);
    for (int n = 2; fileExists(kept); ++n)
        kept = path_ + ".unreadable-" + std::to_string(seconds) + "-" + std::to_string(n);
    // The damaged file is kept, not overwritten: what it held may still be recovered from it.
    if (copyFile(path_, kept))
        log_.error("The progress file " + path_ + " could not be read (" + why + "); it was kept as " + kept + ".");
    else
        log_.error("The progress file " + path_ + " could not be read (" + why + "), and keeping a copy of it failed.");
}

bool ProgressStore::write() {
    const std::string text = sections_.dump(1);
    const auto* data = reinterpret_cast<const std::uint8_t*>(text.data());
    return writeFileAtomically(path_, std::span<const std::uint8_t>(data, text.size()), Durability::Atomic);
}

}  // namespace platform
