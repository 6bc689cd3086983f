/*
 * Reads the player's settings from a JSON file, or writes one with the defaults when there is
 * none, and hands one of them on to the game. loadOrCreate fetches the text, parse guards against
 * exceptions and parseChecked passes the root through one small reader per key. Each reader starts
 * from the default already in the field and replaces it only with a value that passes its checks.
 * Problems become lines in the caller's message list, so one bad key does not cost the player the
 * others.
 */
#include "platform/frontend/Settings.hpp"

#include <charconv>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/content/Content.hpp"
#include "platform/content/Describe.hpp"
#include "platform/core/Errors.hpp"
#include "platform/files/FileStore.hpp"

namespace platform::frontend {

namespace {

// Serves both as the name on disk and as the start of the messages about the contents, which
// reason() checks for.
const char* const fileName = "settings.json";

std::string show(const Json& j) { return shown(j); }

// TrueType and OpenType files, and collections of them, open with one of these four bytes.
bool looksLikeFont(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    char head[4] = {};
    // A file shorter than four bytes fails the read and is no font.
    if (!in.read(head, sizeof head)) return false;
    const std::string tag(head, sizeof head);
    // The first tag begins with a zero byte, so its length has to be given; as a plain C string it
    // would be empty.
    return tag == std::string("\0\1\0\0", 4) || tag == "true" || tag == "OTTO" || tag == "ttcf";
}

/// The shortest text that reads back as the same float: 0.8, not 0.800000011920929.
std::string show(float v) {
    char buffer[32];
    // to_chars ignores the locale, so the decimal separator is a point and the written file stays
    // valid JSON.
    const auto end = std::to_chars(buffer, buffer + sizeof buffer, v).ptr;
    return std::string(buffer, end);
}

void readNumber(const Json& root, const char* key, float low, float high, float& value,
                std::vector<std::string>& messages) {
    if (!root.contains(key)) return;
    const Json& j = root[key];
    // value still holds the default here, and every refusal below leaves it untouched, so the
    // message names what is really used.
    const std::string fallback = " - using " + show(value);
    if (!j.is_number()) {
        messages.push_back(std::string(fileName) + ": \"" + key + "\" must be a number from " + show(low) + " to " +
                           show(high) + ", got " + show(j) + fallback);
        return;
    }
    // Checked as a double before narrowing, so a number such as 1e300 is refused by the range
    // instead of overflowing the float. The negated test also refuses NaN.
    const double v = j.get<double>();
    if (!(v >= low && v <= high)) {
        messages.push_back(std::string(fileName) + ": \"" + key + "\" is " + show(j) + ", outside " + show(low) +
                           " to " + show(high) + fallback);
        return;
    }
    value = static_cast<float>(v);
}

void readBool(const Json& root, const char* key, bool& value, std::vector<std::string>& messages) {
    if (!root.contains(key)) return;
    const Json& j = root[key];
    // Nothing is converted: 1 or "true" in quotes is refused like any other wrong type.
    if (!j.is_boolean()) {
        messages.push_back(std::string(fileName) + ": \"" + key + "\" must be true or false, got " + show(j) +
                           " - using " + (value ? "true" : "false"));
        return;
    }
    value = j.get<bool>();
}

// The path is accepted only if it passes three checks in turn: a string that is not empty, a
// regular file, and a known font tag in its first bytes. A damaged font with a good tag still
// passes.
void readFont(const Json& root, std::string& value, std::vector<std::string>& messages) {
    if (!root.contains("font")) return;
    const Json& j = root["font"];
    if (!j.is_string() || j.get<std::string>().empty()) {
        messages.push_back(std::string(fileName) + ": \"font\" must be the path of a .ttf file, got " + show(j) +
                           " - using " + value);
        return;
    }
    // With an error code, a path that cannot be examined counts as no file instead of throwing,
    // which would cost the player all the other settings.
    std::error_code ec;
    if (!std::filesystem::is_regular_file(j.get<std::string>(), ec)) {
        messages.push_back(std::string(fileName) + ": \"font\": no file at " + show(j) + " - using " + value);
        return;
    }
    if (!looksLikeFont(j.get<std::string>())) {
        messages.push_back(std::string(fileName) + ": \"font\": " + show(j) + " is not a TrueType font - using " +
                           value);
        return;
    }
    value = j.get<std::string>();
}

void readAdverts(const Json& root, std::string& value, std::vector<std::string>& messages) {
    if (!root.contains("adverts")) return;
    const Json& j = root["adverts"];
    // A value that is not a string becomes empty text, which matches none of the three words, so
    // one branch reports both kinds of mistake.
    const std::string given = j.is_string() ? j.get<std::string>() : std::string();
    if (given != "working" && given != "failing" && given != "never ready") {
        messages.push_back(std::string(fileName) +
                           ": \"adverts\" must be \"working\", \"failing\" or \"never ready\", got " + show(j) +
                           " - using " + value);
        return;
    }
    value = given;
}

/// The reader's own words for a file it could not take ("number overflow parsing '1e999'"),
/// without the library's bracketed error code.
std::string reason(const std::exception& e) {
    std::string text = e.what();
    const std::size_t code = text.find("[json.exception.");
    // The bracketed code may stand anywhere in the text. For "[json.exception.parse_error.101]
    // parse error" the cut runs through the bracket and the space after it and leaves "parse
    // error".
    if (code != std::string::npos) {
        const std::size_t end = text.find("] ", code);
        if (end != std::string::npos) text.erase(code, end + 2 - code);
    }
    // The file name is added only where the text does not already begin with it, so it is not
    // doubled.
    if (text.rfind(fileName, 0) != 0) text = std::string(fileName) + ": " + text;
    return text;
}

}  // namespace

Settings Settings::parse(const std::string& text, std::vector<std::string>& messages) {
    // However damaged the file is (bad syntax, numbers too large for any type, odd bytes), the
    // game still starts: the failure is reported once and every value keeps its default.
    std::vector<std::string> found;
    // Messages are gathered in found and passed on only on success. If parseChecked throws part
    // way, its notes on single keys are dropped, because they would name values that are then
    // replaced by the defaults.
    try {
        const Settings s = parseChecked(text, found);
        messages.insert(messages.end(), found.begin(), found.end());
        return s;
    } catch (const std::exception& e) {
        messages.push_back(reason(e) + " - using the default settings");
        return Settings{};
    }
}

Settings Settings::parseChecked(const std::string& text, std::vector<std::string>& messages) {
    Settings s;
    // Throws on text it cannot parse, which parse() turns into a single message. A well-formed
    // root of another type, such as a list, is handled just below without an exception.
    const Json root = parseJson(text, fileName);
    if (!root.is_object()) {
        messages.push_back(std::string(fileName) + ": expected {\"key\": value, ...} - using the default settings");
        return s;
    }
    readNumber(root, "volume", 0.0f, 1.0f, s.volume, messages);
    readBool(root, "fullscreen", s.fullscreen, messages);
    readNumber(root, "touchScale", 0.5f, 2.0f, s.touchScale, messages);
    readBool(root, "showFps", s.showFps, messages);
    readFont(root, s.font, messages);
    readNumber(root, "viewHeight", 4.0f, 40.0f, s.viewHeight, messages);
    readAdverts(root, s.adverts, messages);
    readNumber(root, "advertReadySeconds", 0.0f, 30.0f, s.advertReadySeconds, messages);
    readNumber(root, "advertSeconds", 1.0f, 60.0f, s.advertSeconds, messages);
    readBool(root, "aimAssist", s.aimAssist, messages);
    // A misspelt key would otherwise have no effect and no explanation. A new setting has to be
    // added to this list as well as to the readers above and to toText, or its own line in the
    // file is reported as unknown.
    for (const auto& [key, value] : root.items())
        if (key != "volume" && key != "fullscreen" && key != "touchScale" && key != "showFps" && key != "font" &&
            key != "viewHeight" && key != "adverts" && key != "advertReadySeconds" && key != "advertSeconds" &&
            key != "aimAssist")
            messages.push_back(std::string(fileName) + ": unknown key \"" + key + "\" is ignored");
    return s;
}

// What is written here is read back by parse() on the next start, so parseJson has to accept the
// // lines, and the key names and ranges in the text must agree with parseChecked. Strings go
// through Json to get their quotes and escapes, which a font path with a backslash needs.
std::string Settings::toText() const {
    std::ostringstream o;
    o << "// Arcwood settings. Delete this file to get the defaults back.\n"
      << "{\n"
      << "  // Master volume of all sounds, from 0 (silent) to 1.\n"
      << "  \"volume\": " << show(volume) << ",\n"
      << "  // Start in fullscreen (F11 switches while playing).\n"
      << "  \"fullscreen\": " << (fullscreen ? "true" : "false") << ",\n"
      << "  // Size of the on-screen stick, from 0.5 to 2.\n"
      << "  \"touchScale\": " << show(touchScale) << ",\n"
      << "  // Show the frame rate in the bottom left corner.\n"
      << "  \"showFps\": " << (showFps ? "true" : "false") << ",\n"
      << "  // The TrueType font for all text (Debian package fonts-dejavu-core).\n"
      << "  \"font\": " << show(Json(font)) << ",\n"
      << "  // World units seen from the bottom to the top of the screen, from 4 to 40.\n"
      << "  \"viewHeight\": " << show(viewHeight) << ",\n"
      << "  // The test adverts: \"working\", \"failing\" (each advert fails) or \"never ready\".\n"
      << "  \"adverts\": " << show(Json(adverts)) << ",\n"
      << "  // Seconds until an advert is ready (0 to 30) and how long one plays (1 to 60).\n"
      << "  \"advertReadySeconds\": " << show(advertReadySeconds) << ",\n"
      << "  \"advertSeconds\": " << show(advertSeconds) << ",\n"
      << "  // Turn the hero's gun toward the nearest enemy in front of it.\n"
      << "  \"aimAssist\": " << (aimAssist ? "true" : "false") << "\n"
      << "}\n";
    return o.str();
}

namespace {

/// The game's statics take plain values here; no path or template needs resolving.
class PlainValues : public LoadContext {
public:
    // Both lookups throw, so a static whose value turned out to need an object or template would
    // fail loudly instead of getting a wrong one.
    Object& object(const std::string& path) override { throw ContentError("no object " + path + " here"); }
    Template findTemplate(const std::string& name) override { throw ContentError("no template " + name + " here"); }
};

}  // namespace

void Settings::applyToGame() const {
    PlainValues plain;
    // If no static is registered under this name, the call does nothing.
    if (const StaticInfo* on = ClassRegistry::instance().findStatic("aimAssist.on")) on->set(Json(aimAssist), plain);
}

// Returns usable settings whether the file is read, refused or newly written; what went wrong is
// told only through messages.
Settings Settings::loadOrCreate(const std::string& folder, std::vector<std::string>& messages) {
    const std::filesystem::path path = std::filesystem::path(folder) / fileName;
    std::error_code missing;
    if (std::filesystem::exists(path, missing)) {
        // A file that is there but cannot be read (its permissions, a folder, a FIFO) is the
        // player's: it is kept, never waited on.
        std::string text;
        try {
            text = readContentFile(path.string());
        } catch (const ContentError& e) {
            messages.push_back(std::string(e.what()) + " - using the default settings");
            return Settings{};
        }
        return parse(text, messages);
    }
    const Settings defaults;
    // Written as the save is, so a kill half-way leaves no file rather than an empty one.
    const std::string text = defaults.toText();
    std::string whyNot;
    // A failed write, as in a read-only folder, costs only a message, and the game goes on with
    // the defaults. The span only views text, which must therefore live until the call returns.
    if (!writeFileAtomically(path.string(), std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()),
                             Durability::Atomic, &whyNot))
        messages.push_back(path.string() + ": cannot be written (" + whyNot + ") - using the default settings");
    return defaults;
}

}  // namespace platform::frontend
