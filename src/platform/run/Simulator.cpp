/*
 * Runs the game for a set number of frames under a script of timed steps and returns its state as
 * JSON. Script::parse checks the whole list up front and files each step under its frame.
 * runHeadless then alternates Launch::applyScript, which reaches applyStep through Script::apply,
 * with runFrame, and dumps the state after the frames whose steps ask for it. Errors in a step
 * leave with the script's name and the step's index added. The content folder helpers here serve
 * Launch when its options name no folder.
 */
#include "platform/run/Simulator.hpp"

#include <filesystem>
#include <set>
#include <fstream>
#include <sstream>

#include "platform/widgets/Button.hpp"
#include "platform/content/Content.hpp"
#include "platform/content/Describe.hpp"
#include "platform/run/Dump.hpp"
#include "platform/core/Engine.hpp"
#include "platform/services/Host.hpp"
#include "platform/widgets/InputField.hpp"
#include "platform/run/Launch.hpp"
#include "platform/content/ScriptCheck.hpp"

namespace platform {

namespace {

// Assignments and calls from a script resolve absolute paths in the running scene.
class SceneContext : public LoadContext {
public:
    explicit SceneContext(Engine& e) : engine_(e) {}
    Object& object(const std::string& path) override {
        Object* o = engine_.findByPath(path);
        if (!o) throw ContentError("no object at '" + path + "'");
        return *o;
    }
    Template findTemplate(const std::string& name) override {
        // An engine without content yields an unset template, so it ends in the same error as an
        // unknown name.
        Template t = engine_.content() ? engine_.content()->findTemplate(name) : Template();
        if (!t.isSet()) throw ContentError("no template named '" + name + "'");
        return t;
    }

private:
    Engine& engine_;
};

// Lets a step give one entry or a list: "click": "A" and "click": ["A", "B"] both work.
template <class F>
void forEach(const Json& j, F f) {
    if (j.is_array())
        for (const Json& e : j) f(e);
    else
        f(j);
}

// Compares the registered class name exactly; when an object has several components of that class,
// the first one is taken.
Component& componentOf(Object& o, const std::string& cls) {
    for (const auto& c : o.components())
        if (c->classInfo().name == cls) return *c;
    throw ContentError("object '" + o.path() + "' has no " + cls);
}

// The parts of a step take effect in the order of this code, not the order written in the script:
// input first, then adverts, time scale, statics, field changes, calls, typing and clicks. A click
// therefore sees the fields set in its own step. Nothing is rolled back, so when one part raises
// an error the earlier parts stay applied.
void applyStep(Engine& e, const Json& step) {
    SceneContext ctx(e);
    if (step.contains("axis"))
        for (const auto& [name, v] : step["axis"].items()) {
            // Checked first, since the choice below would take any other name for Vertical.
            if (name != "Horizontal" && name != "Vertical") throw ContentError("unknown axis '" + name + "'");
            e.input.setAxis(name == "Horizontal" ? Axis::Horizontal : Axis::Vertical, v.get<float>());
        }
    if (step.contains("keyDown"))
        for (const Json& k : step["keyDown"]) e.input.setKey(k.get<std::string>(), true);
    if (step.contains("keyUp"))
        for (const Json& k : step["keyUp"]) e.input.setKey(k.get<std::string>(), false);
    if (step.contains("press"))
        for (const Json& b : step["press"]) {
            const auto name = b.get<std::string>();
            // As with the axes, an unchecked name would count as Jump.
            if (name != "Fire1" && name != "Jump") throw ContentError("unknown virtual button '" + name + "'");
            e.input.pressButton(name == "Fire1" ? VirtualButton::Fire1 : VirtualButton::Jump);
        }
    if (step.contains("advert"))
        forEach(step["advert"], [&](const Json& a) { e.adverts().apply(AdvertEvent::fromJson(a)); });
    if (step.contains("timeScale")) e.time.timeScale = step["timeScale"].get<float>();
    if (step.contains("static"))
        forEach(step["static"], [&](const Json& s) {
            // A missing "key" makes at() throw the JSON library's exception, which Script::apply
            // turns into a ContentError.
            const StaticInfo* info = ClassRegistry::instance().findStatic(s.at("key").get<std::string>());
            if (!info) throw ContentError("no static '" + s.at("key").get<std::string>() + "'");
            info->set(s.at("value"), ctx);
        });
    if (step.contains("set"))
        forEach(step["set"], [&](const Json& s) {
            Component& c =
                componentOf(ctx.object(s.at("object").get<std::string>()), s.at("component").get<std::string>());
            const FieldInfo* f = c.classInfo().field(s.at("field").get<std::string>());
            if (!f) throw ContentError(c.classInfo().name + " has no field '" + s.at("field").get<std::string>() + "'");
            try {
                f->load(c, s.at("value"), ctx);
            } catch (const ContentError& refused) {
                // Rethrown with the class and field named, so that the message shows which
                // assignment was refused.
                throw ContentError("\"set\": " + c.classInfo().name + "." + s.at("field").get<std::string>() + ": " +
                                   refused.what());
            }
        });
    if (step.contains("call"))
        forEach(step["call"], [&](const Json& s) {
            Component& c =
                componentOf(ctx.object(s.at("object").get<std::string>()), s.at("behaviour").get<std::string>());
            const OperationInfo* op = c.classInfo().operation(s.at("operation").get<std::string>());
            if (!op)
                throw ContentError(c.classInfo().name + " has no operation '" + s.at("operation").get<std::string>() +
                                   "'");
            try {
                op->call(c);
            } catch (const ContentError&) {
                // Passed on so that it ends the run, while other exceptions from an operation are
                // only logged.
                throw;
            } catch (const std::exception& ex) {
                // An operation that fails inside the game is the game's business, as with a button.
                e.log.error(c.classInfo().name + "." + op->name + ": " + ex.what());
            }
        });
    if (step.contains("type"))
        forEach(step["type"], [&](const Json& s) {
            // Typed at the end of the field's text, within its limit, as a player's keyboard does.
            Object& o = ctx.object(s.at("object").get<std::string>());
            InputField* f = o.find<InputField>();
            if (!f) throw ContentError("object '" + o.path() + "' has no InputField");
            // The new text is appended before setText sees it: "ab" with "c" typed is handed over
            // as "abc".
            f->setText(f->text + s.at("text").get<std::string>());
        });
    if (step.contains("click"))
        forEach(step["click"], [&](const Json& s) {
            Object& o = ctx.object(s.get<std::string>());
            Button* b = o.find<Button>();
            if (!b) throw ContentError("object '" + o.path() + "' has no Button");
            b->click();
        });
}

}  // namespace

Script Script::parse(const std::string& text, const std::string& file) {
    Script s;
    s.file_ = file;
    const Json j = parseJson(text, file);
    if (!j.is_array()) throw ContentError(file + ": a script is a list of steps");
    static const std::set<std::string> keys{"frame", "axis",   "keyDown",   "keyUp", "press",  "call", "click",
                                            "set",   "static", "timeScale", "dump",  "advert", "type"};
    for (std::size_t i = 0; i < j.size(); ++i) {
        const Json& step = j[i];
        // The number must be a JSON integer, so 3.0 is refused as well as "3".
        if (!step.is_object() || !step.contains("frame") || !step["frame"].is_number_integer())
            throw ContentError(file + ": step " + std::to_string(i) + ": needs \"frame\": n");
        // Rejecting unknown keys makes a misspelt one such as "clicks" fail at once; applyStep
        // would pass over it in silence.
        for (const auto& [k, v] : step.items())
            if (!keys.count(k)) throw ContentError(file + ": step " + std::to_string(i) + ": unknown key '" + k + "'");
        try {
            checkScriptStep(step);
        } catch (const ContentError& e) {
            throw ContentError(file + ": step " + std::to_string(i) + ": " + e.what());
        }
        // The index is taken before the push, so it is the position this step is about to get in
        // steps_.
        s.byFrame_.emplace(step["frame"].get<std::int64_t>(), s.steps_.size());
        s.steps_.push_back(step);
    }
    return s;
}

bool Script::apply(Engine& engine, std::int64_t frame) const {
    bool snapshot = false;
    // Frames count from 0, so a step for frame 5 is applied before the sixth frame runs. A frame
    // without steps gives an empty range and no snapshot.
    const auto [first, last] = byFrame_.equal_range(frame);
    for (auto it = first; it != last; ++it) {
        const std::size_t i = it->second;
        const Json& step = steps_[i];
        try {
            applyStep(engine, step);
        } catch (const ContentError& e) {
            throw ContentError(file_ + ": step " + std::to_string(i) + ": " + e.what());
        } catch (const Json::exception& e) {
            // A value of the wrong type raises the JSON library's own exception; callers get a
            // ContentError in its place.
            throw ContentError(file_ + ": step " + std::to_string(i) + ": " + e.what());
        }
        // One step asking for a dump is enough, and several in one frame still give a single
        // snapshot.
        snapshot = snapshot || step.value("dump", false);
    }
    return snapshot;
}

namespace {
bool holdsContent(const std::filesystem::path& folder) {
    std::error_code ec;
    // The error_code form returns false for a missing or unreadable folder instead of throwing.
    return std::filesystem::is_regular_file(folder / "build.json", ec);
}

// An installed game's content is in the data folder of its prefix, found from the program's own
// folder first so that a prefix moved elsewhere still works.
std::string installedContentFolder() {
    const std::string program = host().programFolder();
    // Joining onto an empty path could give a relative one, which would be looked up from the
    // working directory.
    if (program.empty()) return {};
    const std::filesystem::path beside = std::filesystem::path(program) / ARCWOOD_CONTENT_FROM_PROGRAM;
    // Normalising works on the text alone, so that a path like bin/../share comes out as share.
    return holdsContent(beside) ? beside.lexically_normal().string() : std::string();
}
}  // namespace

// The first choice that applies wins: the environment variable, the installed folder, the source
// tree, then the install path. The first and last are returned without looking for build.json, so
// a wrong folder there shows only when the content is loaded.
std::string defaultContentFolder() {
    if (const char* env = std::getenv("ARCWOOD_CONTENT")) return env;
    if (std::string installed = installedContentFolder(); !installed.empty()) return installed;
    if (holdsContent(ARCWOOD_SOURCE_CONTENT)) return ARCWOOD_SOURCE_CONTENT;
    return ARCWOOD_INSTALL_CONTENT;
}

Json runHeadless(const SimulatorOptions& options) {
    Launch run(options);
    Json snapshots = Json::array();
    for (std::int64_t f = 0; f < options.frames; ++f) {
        // The script acts before the frame and the snapshot is taken after it, so the dump shows
        // what the step led to.
        const bool snap = run.applyScript();
        run.runFrame(options.dt);
        if (snap) snapshots.push_back(dumpState(run.engine));
    }
    // The final state is always dumped; with 0 frames it is the state just after the scene was
    // loaded.
    Json out = dumpState(run.engine);
    // The key is present only if at least one snapshot was taken.
    if (!snapshots.empty()) out["snapshots"] = std::move(snapshots);
    return out;
}

}  // namespace platform
