#include "hero/saveSystem.hpp"

#include <chrono>
#include <cstring>

#include "hero/heroStats.hpp"
#include "platform/core/Engine.hpp"
#include "platform/files/FileStore.hpp"
#include "platform/services/ProgressStore.hpp"
#include "platform/services/RecordFile.hpp"
#include "platform/nrbf/Nrbf.hpp"

namespace arcwood {

namespace nrbf = platform::nrbf;

namespace {

// The save file held open between saves, and when the saves last reached storage.
platform::RecordFile file_;
std::chrono::steady_clock::time_point lastFlush_{};

template <class T>
constexpr nrbf::PrimitiveType wireType() {
    if constexpr (std::is_same_v<T, bool>) return nrbf::PrimitiveType::Boolean;
    if constexpr (std::is_same_v<T, float>) return nrbf::PrimitiveType::Single;
    return nrbf::PrimitiveType::Int32;
}

// Members are matched by name, as a standard reader does, and only with the exact wire type:
// another class layout is no save.
template <class T>
bool takeMember(const std::vector<nrbf::Member>& members, const char* name, T& into) {
    for (const nrbf::Member& m : members) {
        if (m.name != name) continue;
        const T* v = std::get_if<T>(&m.value);
        if (m.type != wireType<T>() || !v) return false;
        into = *v;
        return true;
    }
    return false;
}

}  // namespace

std::string saveSystem::savePath() { return platform::engine().dataFolder + "/herostats.txt"; }

namespace {

// One member's value at its place in the stream: little-endian, floats bit for bit, bools one byte.
template <class T>
std::size_t putValue(std::uint8_t* at, T value) {
    if constexpr (std::is_same_v<T, bool>) {
        *at = value ? 1 : 0;
        return 1;
    } else {
        std::uint32_t bits;
        std::memcpy(&bits, &value, sizeof bits);
        for (int i = 0; i < 4; ++i) at[i] = static_cast<std::uint8_t>(bits >> (8 * i));
        return 4;
    }
}

constexpr std::size_t valueBytes() {
    std::size_t n = 0;
#define ARCWOOD_VALUE_SIZE(type, name) n += std::is_same_v<type, bool> ? 1 : 4;
    ARCWOOD_HERODATA_MEMBERS(ARCWOOD_VALUE_SIZE)
#undef ARCWOOD_VALUE_SIZE
    return n;
}

// The last stream built, for its library name: a save only rewrites its values, which sit in
// member order just before the closing MessageEnd byte.
struct Stream {
    std::string library;
    std::vector<std::uint8_t> bytes;
};

Stream& lastStream() {
    static Stream s;
    return s;
}

}  // namespace

std::span<const std::uint8_t> saveSystem::encodeInPlace(const HeroData& data) {
    Stream& s = lastStream();
    if (s.bytes.empty() || s.library != libraryName) {
        s.bytes = buildStream(data);
        s.library = libraryName;
        return s.bytes;
    }
    std::uint8_t* at = s.bytes.data() + s.bytes.size() - 1 - valueBytes();
#define ARCWOOD_PUT_MEMBER(type, name) at += putValue(at, data.name);
    ARCWOOD_HERODATA_MEMBERS(ARCWOOD_PUT_MEMBER)
#undef ARCWOOD_PUT_MEMBER
    return s.bytes;
}

std::vector<std::uint8_t> saveSystem::encode(const HeroData& data) {
    const std::span<const std::uint8_t> bytes = encodeInPlace(data);
    return {bytes.begin(), bytes.end()};
}

std::vector<std::uint8_t> saveSystem::buildStream(const HeroData& data) {
    nrbf::ClassObject object;
    object.className = "HeroData";
    object.libraryName = libraryName;
#define ARCWOOD_TO_MEMBER(type, name) \
    object.members.push_back({#name, wireType<type>(), nrbf::PrimitiveValue(data.name)});
    ARCWOOD_HERODATA_MEMBERS(ARCWOOD_TO_MEMBER)
#undef ARCWOOD_TO_MEMBER
    return nrbf::writeRootObject(object);
}

std::optional<HeroData> saveSystem::decode(std::span<const std::uint8_t> bytes) {
    const std::optional<nrbf::ClassObject> object = nrbf::readRootObject(bytes);
    if (!object || object->className != "HeroData" || object->members.size() != HeroData::memberCount())
        return std::nullopt;
    HeroData data;
    bool ok = true;
#define ARCWOOD_FROM_MEMBER(type, name) ok = ok && takeMember(object->members, #name, data.name);
    ARCWOOD_HERODATA_MEMBERS(ARCWOOD_FROM_MEMBER)
#undef ARCWOOD_FROM_MEMBER
    if (!ok) return std::nullopt;
    return data;
}

void saveSystem::heroSave(const heroStats& stats) {
    // The path is formed again only when the folder changes: a save costs about its write.
    static std::string folder, path;
    if (path.empty() || folder != platform::engine().dataFolder) {
        folder = platform::engine().dataFolder;
        path = savePath();
    }
    if (unreadableOnDisk_) keepUnreadableSave(path);
    const HeroData data(stats);
    const auto bytes = encodeInPlace(data);
    // A failed write loses this frame's save only; the next tick tries again. The player is not
    // told; the log says it once per run of failures, with the reason.
    std::string whyNot;
    if (writeRecord(path, bytes, whyNot)) {
        failing_ = false;
    } else if (!failing_) {
        failing_ = true;
        platform::engine().log.error("The save file " + path + " cannot be written (" + whyNot +
                                     "); saving is tried again every frame.");
    }
    // Progress whose write failed is written again with the save, every frame, until it can be;
    // the store logs a failure once and shows its notice, so the result needs no handling here.
    (void)platform::engine().progress().writePending();
    flushWhenDue();
}

bool saveSystem::writeRecord(const std::string& path, std::span<const std::uint8_t> bytes, std::string& whyNot) {
    if (rewriteInPlace) return file_.write(path, bytes, &whyNot);
    const auto durability = flushEverySave ? platform::Durability::Flushed : platform::Durability::Atomic;
    return platform::writeFileAtomically(path, bytes, durability, &whyNot);
}

void saveSystem::flushWhenDue() {
    const auto now = std::chrono::steady_clock::now();
    if (!flushEverySave && now - lastFlush_ < flushInterval) return;
    std::string whyNot;
    const bool ok = file_.flush(&whyNot);
    reportFlush(ok, whyNot);
    (void)platform::engine().progress().flush();  // logged once by the store when it fails
    lastFlush_ = now;
}

std::optional<HeroData> saveSystem::heroLoad() {
    const std::string path = savePath();
    unreadableOnDisk_ = false;
    failing_ = false;
    // A folder, FIFO or device in the save's place holds no save and is not kept aside. A missing
    // save is a new game, whatever backup is left beside it.
    if (!platform::fileExists(path) || !platform::isRegularFile(path)) return std::nullopt;
    std::string whyNot;
    const auto bytes = platform::RecordFile::readChecked(path, nrbf::kMaxStreamBytes, &whyNot);
    std::optional<HeroData> data = bytes ? decode(*bytes) : std::nullopt;
    if (data) return data;
    unreadableOnDisk_ = true;
    unreadableReason_ = bytes ? "it holds no readable HeroData" : whyNot;
    const auto backup = platform::readWholeFile(platform::RecordFile::backupPath(path), nrbf::kMaxStreamBytes);
    data = backup ? decode(*backup) : std::nullopt;
    loadedBackup_ = data.has_value();
    return data;
}

void saveSystem::flushToStorage() {
    lastFlush_ = std::chrono::steady_clock::now();
    (void)platform::engine().progress().flush();  // logged once by the store when it fails
    std::string whyNot;
    if (file_.hasUnflushedWrites()) {
        const bool ok = file_.flush(&whyNot);
        reportFlush(ok, whyNot);
        return;
    }
    const std::string path = savePath();
    if (!rewriteInPlace && platform::fileExists(path)) {
        const bool ok = platform::flushFileToStorage(path, &whyNot);
        reportFlush(ok, whyNot);
    }
}

void saveSystem::keepUnreadableSave(const std::string& path) {
    unreadableOnDisk_ = false;
    const auto seconds =
        std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch()).count();
    std::string kept = path + ".unreadable-" + std::to_string(seconds);
    for (int n = 2; platform::fileExists(kept); ++n)
        kept = path + ".unreadable-" + std::to_string(seconds) + "-" + std::to_string(n);
    // The damaged save is kept, not lost: the player's progress may still be recovered from it.
    const std::string what = "The save file " + path + " could not be read (" + unreadableReason_ + ")";
    const std::string taken = loadedBackup_ ? "; its backup copy " + platform::RecordFile::backupPath(path) +
                                                  ", at most a second older, was loaded instead."
                                            : "; the game starts from its new-game values.";
    if (platform::copyFile(path, kept))
        platform::engine().log.error(what + "; it was kept as " + kept + taken);
    else
        platform::engine().log.error(what + ", and keeping a copy of it failed" + taken);
}

void saveSystem::reportFlush(bool ok, const std::string& whyNot) {
    if (ok || flushFailing_) {
        flushFailing_ = !ok;
        return;
    }
    flushFailing_ = true;
    platform::engine().log.error("The save file " + savePath() + " could not be flushed to storage (" + whyNot +
                                 "); a power cut may lose more than a second of play until it can.");
}

}  // namespace arcwood
