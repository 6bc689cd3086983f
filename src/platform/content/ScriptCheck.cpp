/*
 * Checks the values of one script step before it is used, and raises ContentError at the first
 * that is wrong. checkScriptStep goes through the keys in a fixed order and hands each value to a
 * helper along with its label, such as "axis.Horizontal" or "call[1].object", which starts the
 * message. The step must be an object that has "frame"; the other keys are optional. Whether a
 * named object, component or field exists is not checked here.
 */
#include "platform/content/ScriptCheck.hpp"

#include <cmath>
#include <set>
#include <string>

#include "platform/content/Describe.hpp"
#include "platform/core/Engine.hpp"
#include "platform/core/Errors.hpp"

namespace platform {

namespace {

[[noreturn]] void refuse(const std::string& where, const std::string& what, const Json& got) {
    throw ContentError(where + ": " + what + ", got " + shown(got));
}

// Both bounds are allowed. The type is tested first, as get would raise Json's own exception for a
// text, and the negated range test refuses NaN too.
void checkNumber(const Json& v, const std::string& where, double low, double high) {
    if (!v.is_number() || !(v.get<double>() >= low && v.get<double>() <= high))
        refuse(where, "must be a number from " + shown(Json(low)) + " to " + shown(Json(high)), v);
}

// A null `allowed` accepts any name that is not empty. The message for a given set spells out its
// names, so it must change together with the `buttons` set below.
void checkNames(const Json& v, const std::string& where, const std::set<std::string>* allowed) {
    if (!v.is_array()) refuse(where, "expected a list of names", v);
    for (const Json& n : v)
        if (!n.is_string() || n.get<std::string>().empty() || (allowed && !allowed->count(n.get<std::string>())))
            refuse(where, allowed ? "expected \"Fire1\" or \"Jump\"" : "expected a key name", n);
}

// An entry of "call", "set" or "static": exactly these keys, each a text unless it is "value".
void checkEntry(const Json& e, const std::string& where, const std::set<std::string>& keys) {
    if (!e.is_object()) refuse(where, "expected an object", e);
    for (const auto& [k, v] : e.items()) {
        if (!keys.count(k)) throw ContentError(where + ": unknown key '" + k + "'");
        if (k != "value" && !v.is_string()) refuse(where + "." + k, "expected a text", v);
    }
    // The loop above refuses extra keys and this one missing keys; together they make the set
    // exact. "value" may be of any type, null included, but must be present.
    for (const std::string& k : keys)
        if (!e.contains(k)) throw ContentError(where + ": needs \"" + k + "\"");
}

// A single entry is labelled "call", one in a list "call[1]". An empty list passes, as there is
// nothing to check.
template <class Check>
void checkOneOrList(const Json& v, const std::string& where, Check check) {
    if (!v.is_array()) return check(v, where);
    for (std::size_t i = 0; i < v.size(); ++i) check(v[i], where + "[" + std::to_string(i) + "]");
}

}  // namespace

void checkScriptStep(const Json& step) {
    const Json& frame = step["frame"];
    // Json keeps unsigned and signed integers apart, and each is compared in its own type.
    // 18446744073709551615 read as signed would turn into -1; as unsigned it is simply too large.
    // -1 fails the signed test, and 5.0 is refused because it is not stored as an integer.
    const bool fits = frame.is_number_unsigned()
                          ? frame.get<std::uint64_t>() <= static_cast<std::uint64_t>(kLastScriptFrame)
                          : frame.is_number_integer() && frame.get<std::int64_t>() >= 0 &&
                                frame.get<std::int64_t>() <= kLastScriptFrame;
    if (!fits) refuse("frame", "must be a whole number from 0 to " + std::to_string(kLastScriptFrame), frame);
    if (step.contains("axis")) {
        if (!step["axis"].is_object()) refuse("axis", "expected {\"Horizontal\": h, \"Vertical\": v}", step["axis"]);
        for (const auto& [name, v] : step["axis"].items()) {
            if (name != "Horizontal" && name != "Vertical") throw ContentError("axis: unknown axis '" + name + "'");
            checkNumber(v, "axis." + name, -1.0, 1.0);
        }
    }
    // "press" takes just these names, while "keyDown" and "keyUp" take any key name.
    static const std::set<std::string> buttons{"Fire1", "Jump"};
    if (step.contains("keyDown")) checkNames(step["keyDown"], "keyDown", nullptr);
    if (step.contains("keyUp")) checkNames(step["keyUp"], "keyUp", nullptr);
    if (step.contains("press")) checkNames(step["press"], "press", &buttons);
    if (step.contains("timeScale")) checkNumber(step["timeScale"], "timeScale", 0.0, Engine::maxTimeScale);
    if (step.contains("dump") && !step["dump"].is_boolean()) refuse("dump", "expected true or false", step["dump"]);
    // The returned check holds a reference to its key set, so the sets passed in must outlive it;
    // those below are static. A temporary set would leave the reference dangling.
    const auto entries = [](const std::set<std::string>& keys) {
        return [&keys](const Json& e, const std::string& where) { checkEntry(e, where, keys); };
    };
    static const std::set<std::string> callKeys{"object", "behaviour", "operation"};
    static const std::set<std::string> setKeys{"object", "component", "field", "value"};
    static const std::set<std::string> staticKeys{"key", "value"};
    if (step.contains("call")) checkOneOrList(step["call"], "call", entries(callKeys));
    if (step.contains("set")) checkOneOrList(step["set"], "set", entries(setKeys));
    if (step.contains("static")) checkOneOrList(step["static"], "static", entries(staticKeys));
    static const std::set<std::string> typeKeys{"object", "text"};
    if (step.contains("type"))
        checkOneOrList(step["type"], "type", [](const Json& e, const std::string& where) {
            checkEntry(e, where, typeKeys);
            if (!e["text"].is_string()) refuse(where + ".text", "expected a text", e["text"]);
        });
    // An entry here is a plain path, not an object, so it does not go through checkEntry.
    if (step.contains("click"))
        checkOneOrList(step["click"], "click", [](const Json& p, const std::string& where) {
            if (!p.is_string()) refuse(where, "expected a path", p);
        });
}

}  // namespace platform
