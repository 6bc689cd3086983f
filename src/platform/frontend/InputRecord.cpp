/*
 * Stores a play session as text, one JSON object a line, and reads it back. The recorder puts the
 * seed, scene, play settings and a base64 copy of the data folder's files in a header line, then
 * adds a line a frame. Held keys appear only in frames where they change, so writer and reader
 * each carry the last set along, both starting from none, and frames must be read in order.
 * Reading checks types and ranges and raises ContentError with file and line. Putting the recorded
 * files and settings in place is left to separate calls on the result.
 */
#include "platform/frontend/InputRecord.hpp"

#include <cstdint>
#include <cstring>
#include <filesystem>
#include <random>
#include <sstream>
#include <stdexcept>

#include "platform/content/Content.hpp"
#include "platform/content/Describe.hpp"
#include "platform/core/Errors.hpp"

namespace platform::frontend {

namespace fs = std::filesystem;

namespace {

const char* const magic = "arcwood-input";
// Goes into each header and must match exactly on reading, so a change here makes existing
// recordings unreadable.
constexpr int version = 1;
// A save bigger than this is not a save; it is left out of the recording.
constexpr std::uintmax_t largestFile = 8u << 20;

// A digit's value is its position here. Encoding indexes this text and decoding searches it, so
// both depend on the same order.
const char* const alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

// Packs three bytes into 24 bits and writes them as four digits of six bits. The bytes of "Hi"
// (0x48, 0x69) fill only 16 bits, giving the values 18, 6 and 36 and one padding sign: "SGk=".
std::string toBase64(const std::string& bytes) {
    std::string out;
    std::size_t i = 0;
    for (; i + 2 < bytes.size(); i += 3) {
        // Through unsigned char first, since a plain char may be signed and a byte from 0x80 up
        // would spread its sign over the other bits.
        const unsigned v = (static_cast<unsigned>(static_cast<unsigned char>(bytes[i])) << 16u) |
                           (static_cast<unsigned>(static_cast<unsigned char>(bytes[i + 1])) << 8u) |
                           static_cast<unsigned char>(bytes[i + 2]);
        for (int s = 18; s >= 0; s -= 6) out += alphabet[(v >> s) & 63];
    }
    // One or two bytes are left. The missing ones count as zero bits, which is what the decoder's
    // check of the last digit expects.
    if (i < bytes.size()) {
        unsigned v = static_cast<unsigned>(static_cast<unsigned char>(bytes[i])) << 16u;
        if (i + 1 < bytes.size()) v |= static_cast<unsigned>(static_cast<unsigned char>(bytes[i + 1])) << 8u;
        out += alphabet[(v >> 18) & 63];
        out += alphabet[(v >> 12) & 63];
        out += i + 1 < bytes.size() ? alphabet[(v >> 6) & 63] : '=';
        out += '=';
    }
    return out;
}

// Strict: whole groups of four, padding only at the end, unused bits zero; anything else is refused
// rather than read as something else.
std::string fromBase64(const std::string& text) {
    if (text.size() % 4 != 0)
        throw ContentError("bad base64 text: " + std::to_string(text.size()) + " characters, not a multiple of 4");
    // For an empty text find_last_not_of gives npos and the unsigned sum wraps round to 0, so
    // empty text passes and decodes to no bytes. For "====" it gives 4, which is refused below.
    const std::size_t padding = text.size() - text.find_last_not_of('=') - 1;
    if (padding > 2 || (!text.empty() && padding == text.size()))
        throw ContentError("bad base64 text: " + std::to_string(padding) + " padding characters");
    std::string out;
    unsigned v = 0;
    int bits = 0;
    for (std::size_t i = 0; i < text.size() - padding; ++i) {
        const char c = text[i];
        // strchr also finds the terminating zero of the alphabet, so a zero character has to be
        // ruled out first or it would count as digit 64. A '=' before the final padding is not
        // found and is refused here.
        const char* at = c == '\0' ? nullptr : std::strchr(alphabet, c);
        if (!at) throw ContentError("bad base64 text: character " + std::to_string(i) + " is no base64 digit");
        // Old bits run off the top of v harmlessly: at most 12 low bits are still needed at any
        // time, the up to 6 not yet written and the 6 just added.
        v = (v << 6) | static_cast<unsigned>(at - alphabet);
        bits += 6;
        if (bits >= 8) {
            bits -= 8;
            out += static_cast<char>((v >> bits) & 0xff);
        }
    }
    // The bits left over belong to no byte. "SGk=" leaves two zero bits and passes; "SGl=" would
    // decode to the same bytes but leaves 01 and is refused, so each byte string has one accepted
    // spelling.
    if ((v & ((1u << bits) - 1u)) != 0) throw ContentError("bad base64 text: its last digit has bits past the end");
    return out;
}

// Whether `path` (resolved) lies inside the folder `root` (resolved).
bool liesWithin(const fs::path& root, const fs::path& path) {
    // With root /d, the path /d/a gives "a" and /e/a gives "../e/a", which is refused. The result
    // is empty when no relative path exists, as between two drives. The comparison is on text
    // alone, hence the need for resolved paths.
    const fs::path rel = path.lexically_relative(root);
    return !rel.empty() && *rel.begin() != ".." && !rel.is_absolute();
}

// A name as messages show it: long names are cut, so that a message stays a line.
std::string shortened(const std::string& name) {
    constexpr std::size_t longest = 80;
    return name.size() <= longest ? name : name.substr(0, longest) + "...";
}

std::string readBytes(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// Null `keys` means the held keys are the same as in the frame before, and the field is left out.
// An empty list is still written, because it says that all keys were released. Other empty fields
// are dropped, and the reader takes their absence as nothing done.
Json frameToJson(const FrameInput& f, const std::vector<std::string>* keys) {
    Json j{{"dt", f.dt}, {"axes", Json::array({f.horizontal, f.vertical})}};
    if (keys) j["keys"] = *keys;
    Json press = Json::array();
    if (f.fire1) press.push_back("Fire1");
    if (f.jump) press.push_back("Jump");
    if (!press.empty()) j["press"] = press;
    if (!f.clicks.empty()) j["clicks"] = f.clicks;
    if (!f.texts.empty()) {
        Json texts = Json::array();
        for (const auto& [path, text] : f.texts) texts.push_back({{"object", path}, {"text", text}});
        j["texts"] = texts;
    }
    if (!f.adverts.empty()) {
        Json adverts = Json::array();
        for (const AdvertEvent& a : f.adverts) adverts.push_back(a.toJson());
        j["adverts"] = adverts;
    }
    return j;
}

const Json& required(const Json& j, const char* key) {
    // Checked first because operator[] on a const object has no defined result for a missing key.
    // A value that is no object contains nothing and ends here too.
    if (!j.contains(key)) throw ContentError("needs \"" + std::string(key) + "\"");
    return j[key];
}

/// A whole number in [low, high]; anything else (a fraction, 1e20) is refused before it is converted.
std::int64_t wholeNumber(const Json& j, const char* key, std::int64_t low, std::int64_t high) {
    const Json& v = required(j, key);
    // Unsigned values are compared in their own type, so one above the signed range cannot turn
    // negative and slip through. They are not compared with `low`, so `low` must not be above 0;
    // both callers pass 0.
    const bool fits = v.is_number_unsigned()
                          ? v.get<std::uint64_t>() <= static_cast<std::uint64_t>(high)
                          : v.is_number_integer() && v.get<std::int64_t>() >= low && v.get<std::int64_t>() <= high;
    if (!fits)
        throw ContentError("\"" + std::string(key) + "\" must be a whole number from " + std::to_string(low) + " to " +
                           std::to_string(high) + ", got " + shown(v));
    return v.get<std::int64_t>();
}

/// A number in [low, high]; the JSON reader turns 1e400 into infinity, which this refuses too.
double boundedNumber(const Json& v, const char* what, double low, double high) {
    // Written as a negated "inside the range" so that NaN, for which every comparison is false, is
    // refused as well.
    if (!v.is_number() || !(v.get<double>() >= low && v.get<double>() <= high))
        throw ContentError(std::string(what) + " must be a number from " + std::to_string(low) + " to " +
                           std::to_string(high) + ", got " + shown(v));
    return v.get<double>();
}

/// The texts of a list field; anything else is refused with the field named.
std::vector<std::string> textList(const Json& j, const char* key) {
    if (!j.contains(key)) return {};
    const Json& v = j[key];
    if (!v.is_array()) throw ContentError("\"" + std::string(key) + "\": expected a list, got " + shown(v));
    std::vector<std::string> out;
    for (const Json& e : v) {
        if (!e.is_string()) throw ContentError("\"" + std::string(key) + "\": expected texts, got " + shown(e));
        out.push_back(e.get<std::string>());
    }
    return out;
}

// `keys` is both input and output: it holds the keys of the frame before and is replaced only when
// this frame has a "keys" field. The caller must pass the same list for each frame, in file order.
FrameInput frameFromJson(const Json& j, std::vector<std::string>& keys) {
    if (!j.is_object()) throw ContentError("a frame is an object, got " + shown(j));
    FrameInput f;
    // A frame longer than a second is not a recorded frame; the engine would cap it anyway.
    f.dt = boundedNumber(required(j, "dt"), "\"dt\"", 0.0, 1.0);
    const Json& axes = required(j, "axes");
    if (!axes.is_array() || axes.size() != 2) throw ContentError("\"axes\": expected [h, v], got " + shown(axes));
    f.horizontal = static_cast<float>(boundedNumber(axes[0], "an axis", -1.0, 1.0));
    f.vertical = static_cast<float>(boundedNumber(axes[1], "an axis", -1.0, 1.0));
    if (j.contains("keys")) keys = textList(j, "keys");
    f.keys = keys;
    for (const std::string& name : textList(j, "press")) {
        if (name != "Fire1" && name != "Jump") throw ContentError("\"press\": unknown virtual button '" + name + "'");
        (name == "Fire1" ? f.fire1 : f.jump) = true;
    }
    f.clicks = textList(j, "clicks");
    if (j.contains("texts")) {
        if (!j["texts"].is_array()) throw ContentError("\"texts\": expected a list, got " + shown(j["texts"]));
        for (const Json& t : j["texts"]) {
            if (!t.is_object() || !t.contains("object") || !t.contains("text") || !t["object"].is_string() ||
                !t["text"].is_string())
                throw ContentError("\"texts\": expected {\"object\": path, \"text\": text}, got " + shown(t));
            f.texts.emplace_back(t["object"].get<std::string>(), t["text"].get<std::string>());
        }
    }
    if (j.contains("adverts")) {
        if (!j["adverts"].is_array()) throw ContentError("\"adverts\": expected a list, got " + shown(j["adverts"]));
        for (const Json& a : j["adverts"]) f.adverts.push_back(AdvertEvent::fromJson(a));
    }
    return f;
}

// The game's static that holds the aim assist setting.
const char* const aimAssistStatic = "aimAssist.on";

/// A static's value is a plain one here; no path or template needs resolving.
class PlainValues : public LoadContext {
public:
    Object& object(const std::string& path) override { throw ContentError("no object " + path + " here"); }
    Template findTemplate(const std::string& name) override { throw ContentError("no template " + name + " here"); }
};

/// The settings that steer play, as the game holds them; empty where the game has no such static.
Json playSettings() {
    Json settings = Json::object();
    if (const StaticInfo* on = ClassRegistry::instance().findStatic(aimAssistStatic)) settings["aimAssist"] = on->get();
    return settings;
}

// A missing field leaves `aimAssist` empty, which applySettings takes as leaving the game's value
// alone; only a value of the wrong type is an error.
void readPlaySettings(const Json& header, InputRecording& r) {
    if (!header.contains("settings")) return;
    const Json& settings = header["settings"];
    if (!settings.is_object()) throw ContentError("\"settings\": expected an object, got " + shown(settings));
    if (!settings.contains("aimAssist")) return;
    const Json& aim = settings["aimAssist"];
    if (!aim.is_boolean()) throw ContentError("\"settings\": \"aimAssist\": expected true or false, got " + shown(aim));
    r.aimAssist = aim.get<bool>();
}

/// The recorded data folder: file names and their bytes as base64 text.
void readFiles(const Json& header, InputRecording& r) {
    if (!header.contains("files")) return;
    const Json& files = header["files"];
    if (!files.is_object()) throw ContentError("\"files\": expected {name: base64 text}, got " + shown(files));
    for (const auto& [name, data] : files.items()) {
        const std::string field = "\"files\": '" + shortened(name) + "': ";
        if (!data.is_string()) throw ContentError(field + "expected base64 text, got " + shown(data));
        // The decoder knows only the text, so its message is raised again with the file's name in
        // front; read() then adds the line.
        try {
            r.files.emplace_back(name, fromBase64(data.get<std::string>()));
        } catch (const ContentError& e) {
            throw ContentError(field + e.what());
        }
    }
}

}  // namespace

// The output is opened before the data folder is walked, so a recording kept inside that folder
// already exists by then and has to be skipped. A missing data folder sets `ec`, ends the loop at
// once and leaves an empty file list.
InputRecorder::InputRecorder(const std::string& path, std::uint32_t seed, int scene, const std::string& dataFolder)
    : out_(path, std::ios::binary) {
    if (!out_) throw std::runtime_error("cannot write " + path);
    Json files = Json::object();
    std::error_code ec;
    const fs::path record = fs::weakly_canonical(path, ec);
    const fs::path root = fs::weakly_canonical(dataFolder, ec);
    // Links are neither followed nor stored: a link's target is no file of the data folder, and
    // its name resolved would lie outside it. Folder links are not entered either.
    for (auto it = fs::recursive_directory_iterator(dataFolder, ec); !ec && it != fs::recursive_directory_iterator();
         it.increment(ec)) {
        // When the size cannot be read, file_size gives the largest possible number, so such a
        // file is skipped like one that is too big.
        if (it->is_symlink(ec) || !it->is_regular_file(ec) || it->file_size(ec) > largestFile) continue;
        const fs::path real = fs::weakly_canonical(it->path(), ec);
        if (ec || real == record || !liesWithin(root, real)) continue;
        const std::string rel = it->path().lexically_relative(dataFolder).generic_string();
        // Only the file at the top of the folder is meant; one of the same name in a subfolder is
        // recorded. The setting that steers play travels in the header's "settings" instead.
        if (rel == "settings.json") continue;
        files[rel] = toBase64(readBytes(it->path()));
    }
    const Json header{{"arcwood", magic}, {"version", version},         {"seed", seed},
                      {"scene", scene},   {"settings", playSettings()}, {"files", files}};
    out_ << header.dump() << "\n";
    // Puts the header on disk before the first frame, so a session that ends early still leaves a
    // readable start.
    out_.flush();
}

void InputRecorder::write(const FrameInput& frame) {
    // Compared before `lastKeys_` is overwritten. As that list starts empty, a first frame without
    // keys writes no "keys" field, which matches the empty list the reader starts with.
    const bool changed = frame.keys != lastKeys_;
    lastKeys_ = frame.keys;
    out_ << frameToJson(frame, changed ? &frame.keys : nullptr).dump() << "\n";
    // Flushed each frame: the recording of a session that crashed is still whole.
    out_.flush();
}

InputRecording InputRecording::read(const std::string& path) {
    std::istringstream in(readContentFile(path));
    InputRecording r;
    std::string line;
    int number = 0;
    std::vector<std::string> keys;
    while (std::getline(in, line)) {
        // Blank lines are counted before they are skipped, so the numbers in messages agree with a
        // text editor.
        ++number;
        if (line.empty()) continue;
        const std::string where = path + ":" + std::to_string(number);
        try {
            const Json j = parseJson(line, where);
            if (number == 1) {
                if (!j.is_object() || j.value("arcwood", "") != magic)
                    throw ContentError(where + ": not an arcwood input recording");
                // A header without a version counts as version 0 and is refused. The type is
                // tested before the conversion, so a text or a fraction gets this message too.
                const Json found = j.value("version", Json(0));
                if (!found.is_number_integer() || found.get<std::int64_t>() != version)
                    throw ContentError(where + ": recording version " + shown(found) + " is not " +
                                       std::to_string(version));
                r.seed = static_cast<std::uint32_t>(wholeNumber(j, "seed", 0, UINT32_MAX));
                r.scene = static_cast<int>(wholeNumber(j, "scene", 0, INT32_MAX));
                readPlaySettings(j, r);
                readFiles(j, r);
                continue;
            }
            r.frames.push_back(frameFromJson(j, keys));
            // Kept so that a replay which cannot go on can name the line; it takes no part in
            // comparing frames.
            r.frames.back().origin.where = where;
        } catch (const Json::exception& e) {
            throw ContentError(where + ": " + e.what());
        } catch (const ContentError& e) {
            const std::string what = e.what();
            // Some messages already begin with the file and line, such as those raised above, so
            // the prefix is added only where it is absent.
            throw ContentError(what.rfind(where, 0) == 0 ? what : where + ": " + what);
        }
    }
    if (number == 0) throw ContentError(path + ": empty recording");
    return r;
}

namespace {

// Where a recorded file goes in the real folder `root`, its folders made when `make`; refused
// when its name or a link on its way leads outside the folder.
fs::path placeIn(const fs::path& root, const std::string& name, bool make) {
    // Normalising first exposes hidden climbs: "a/../../b" becomes "../b" and is refused, while
    // "a/../b" becomes plain "b". A name ending in a slash has no file name and is refused as
    // well.
    const fs::path rel = fs::path(name).lexically_normal();
    if (rel.is_absolute() || rel.empty() || *rel.begin() == ".." || !rel.has_filename())
        throw ContentError("recorded file '" + shortened(name) + "' lies outside the data folder");
    fs::path at = root;
    for (const fs::path& part : rel.parent_path()) {
        at /= part;
        // Tested at each step down, before the folder is made or entered, since a link at any
        // level could lead out of `root`. Folders that do not exist yet pass, which lets the
        // checking round run without creating them.
        if (fs::is_symlink(at) || (fs::exists(at) && !fs::is_directory(at)))
            throw ContentError("recorded file '" + shortened(name) + "' would be written through '" +
                               shortened(part.string()) + "', which is a link or no folder");
        if (make) fs::create_directory(at);
    }
    const fs::path target = at / rel.filename();
    if (fs::is_symlink(target) || fs::is_directory(target))
        throw ContentError("recorded file '" + shortened(name) + "' would be written through a link or over a folder");
    return target;
}

}  // namespace

void InputRecording::restoreFiles(const std::string& folder) const {
    fs::create_directories(folder);
    // Resolved against the real folder, links in it included: a link may lead anywhere. Every
    // name is checked before anything is written.
    const fs::path root = fs::canonical(folder);
    // This round only checks, with the returned paths dropped: a name that leads outside raises
    // here, before any file has been written.
    for (const auto& [name, bytes] : files) placeIn(root, name, false);
    for (const auto& [name, bytes] : files) {
        const fs::path target = placeIn(root, name, true);
        // Binary mode keeps the recorded bytes unchanged on systems that translate line ends. A
        // file already there under the same name is replaced.
        std::ofstream out(target, std::ios::binary);
        out << bytes;
        if (!out) throw std::runtime_error("cannot write " + target.string());
    }
}

void InputRecording::applySettings() const {
    PlainValues plain;
    // Does nothing when the recording does not state the setting or the game has no such static.
    if (aimAssist)
        if (const StaticInfo* on = ClassRegistry::instance().findStatic(aimAssistStatic))
            on->set(Json(*aimAssist), plain);
}

TemporaryFolder::TemporaryFolder() {
    std::random_device rd;
    // Two random numbers make it unlikely that two runs share a folder, which matters because the
    // destructor deletes the whole folder.
    const fs::path p = fs::temp_directory_path() / ("arcwood-" + std::to_string(rd()) + "-" + std::to_string(rd()));
    fs::create_directories(p);
    path_ = p.string();
}

TemporaryFolder::~TemporaryFolder() {
    std::error_code ec;
    // The form with an error code is used because a destructor must not throw; a folder that
    // cannot be removed is left behind.
    fs::remove_all(path_, ec);
}

}  // namespace platform::frontend
