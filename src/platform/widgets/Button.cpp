/*
 * Turns content entries into click actions and runs them when a button is clicked. pack checks an
 * entry's keys, classes, fields and operations against the class registry and only parses its
 * object paths; unpack later resolves those paths to objects, and save writes an action back under
 * the same keys. click first notes the watched fields' values, then runs the actions in list order
 * through runAction, then the listeners. A std::exception from an action or listener is logged,
 * and the next one still runs.
 */
#include "platform/widgets/Button.hpp"

#include <set>

#include "platform/content/Content.hpp"
#include "platform/core/Engine.hpp"

namespace platform {

ARCWOOD_REGISTER(Button);

namespace {

const ClassInfo& knownClass(const std::string& name) {
    const ClassInfo* info = ClassRegistry::instance().find(name);
    if (!info) throw ContentError("unknown class '" + name + "'");
    return *info;
}

// Compares the exact class name and returns the first match, or null when the object holds no such
// component.
Component* componentOf(Object& o, std::string_view cls) {
    for (const auto& comp : o.components())
        if (comp->classInfo().name == cls) return comp.get();
    return nullptr;
}

// The key must be present: packWatch and pack test for it with contains before the text is read.
std::string textAt(const Json& j, const char* key) {
    if (!j[key].is_string()) throw ContentError(std::string(key) + ": expected a text, got " + j[key].dump());
    return j[key].get<std::string>();
}

void refuseUnknownKeys(const Json& j, const std::set<std::string>& allowed) {
    for (const auto& [key, value] : j.items())
        if (!allowed.count(key)) throw ContentError("unknown key '" + key + "' in a click action");
}

PackedButtonCall::Watch packWatch(const Json& j) {
    if (!j.is_object() || !j.contains("object") || !j.contains("component") || !j.contains("field"))
        throwType("{\"object\": path, \"component\": class, \"field\": name}", j);
    refuseUnknownKeys(j, {"object", "component", "field"});
    PackedButtonCall::Watch w{ObjectPath::parse(j["object"]), textAt(j, "component"), textAt(j, "field")};
    const ClassInfo& info = knownClass(w.component);
    // watchedValue uses the result of the same look-up without a null test, so an unknown field
    // has to be refused here.
    if (!info.field(w.field)) throw ContentError(w.component + " has no field '" + w.field + "'");
    return w;
}

// The object an action names, which must hold the class it names.
ObjectRef objectWith(const ObjectPath& path, const std::string& cls, LoadContext& ctx) {
    const ObjectRef o = FieldCodec<ObjectRef>::unpack(path, ctx);
    // Checked while loading, so a path to the wrong object is reported as a content error and not
    // at the first click.
    if (!componentOf(o.get(), cls)) throw ContentError("object '" + o.get().path() + "' has no " + cls);
    return o;
}

// The watched field's value now; a destroyed object raises the missing-reference error.
Json watchedValue(const WatchedField& w) {
    Component* c = componentOf(w.object.get(), w.component);
    if (!c) throw MissingReferenceError("The " + w.component + " watched by a click action is gone.");
    return c->classInfo().field(w.field)->save(*c);
}

void packOperation(PackedButtonCall& c, const Json& j) {
    c.object = ObjectPath::parse(j["object"]);
    c.behaviour = textAt(j, "behaviour");
    c.operation = textAt(j, "operation");
    const ClassInfo& info = knownClass(c.behaviour);
    // runAction calls the operation it finds by this name without a null test and relies on this
    // check.
    if (!info.operation(c.operation)) throw ContentError(c.behaviour + " has no operation '" + c.operation + "'");
}

// Names the action for runAction's error message; an operation leaves the switch and is shown as
// "class.operation".
std::string describeAction(const ButtonCall& c) {
    switch (c.kind) {
        case ButtonCall::Kind::Show: return "show";
        case ButtonCall::Kind::Hide: return "hide";
        case ButtonCall::Kind::LoadScene: return "loadScene " + std::to_string(c.scene);
        case ButtonCall::Kind::Press: return c.press == VirtualButton::Jump ? "press Jump" : "press Fire1";
        case ButtonCall::Kind::Operation: break;
    }
    return c.behaviour + "." + c.operation;
}

// The action with every object left unset.
ButtonCall withoutObjects(const PackedButtonCall& p) {
    ButtonCall c;
    c.kind = p.kind;
    c.behaviour = p.behaviour;
    c.operation = p.operation;
    c.scene = p.scene;
    c.press = p.press;
    if (p.onlyIfChanged)
        c.onlyIfChanged = WatchedField{ObjectRef{}, p.onlyIfChanged->component, p.onlyIfChanged->field};
    return c;
}

}  // namespace

PackedButtonCall FieldCodec<ButtonCall>::pack(const Json& j) {
    if (!j.is_object())
        throwType(
            "{\"object\": path, \"behaviour\": class, \"operation\": name}, {\"show\": path}, "
            "{\"hide\": path}, {\"loadScene\": index} or {\"press\": \"Fire1\"|\"Jump\"}",
            j);
    PackedButtonCall c;
    // With both show and hide present, show is taken and refuseUnknownKeys then rejects hide. The
    // branches below work the same way, so an entry cannot mix two kinds of action.
    if (j.contains("show") || j.contains("hide")) {
        const bool show = j.contains("show");
        refuseUnknownKeys(j, {show ? "show" : "hide", "onlyIfChanged"});
        c.kind = show ? ButtonCall::Kind::Show : ButtonCall::Kind::Hide;
        c.object = ObjectPath::parse(j[show ? "show" : "hide"]);
    } else if (j.contains("loadScene")) {
        refuseUnknownKeys(j, {"loadScene", "onlyIfChanged"});
        // The type is tested first, so a text or a fraction is never converted. The upper limit
        // keeps the later conversion to int in range; whether the scene exists is only tested at
        // the click.
        if (!j["loadScene"].is_number_integer() || j["loadScene"].get<std::int64_t>() < 0 ||
            j["loadScene"].get<std::int64_t>() > 1000000)
            throwType("a build index (0 or more)", j["loadScene"]);
        c.kind = ButtonCall::Kind::LoadScene;
        c.scene = j["loadScene"].get<int>();
    } else if (j.contains("press")) {
        refuseUnknownKeys(j, {"press", "onlyIfChanged"});
        if (j["press"] != "Fire1" && j["press"] != "Jump") throwType("\"Fire1\" or \"Jump\"", j["press"]);
        c.kind = ButtonCall::Kind::Press;
        c.press = j["press"] == "Jump" ? VirtualButton::Jump : VirtualButton::Fire1;
    } else if (j.contains("object") && j.contains("behaviour") && j.contains("operation")) {
        refuseUnknownKeys(j, {"object", "behaviour", "operation", "onlyIfChanged"});
        packOperation(c, j);
    } else {
        throwType("{\"object\": path, \"behaviour\": class, \"operation\": name}", j);
    }
    if (j.contains("onlyIfChanged")) c.onlyIfChanged = packWatch(j["onlyIfChanged"]);
    return c;
}

ButtonCall FieldCodec<ButtonCall>::unpack(const PackedButtonCall& p, LoadContext& ctx) {
    ButtonCall c = withoutObjects(p);
    // A draft keeps its object references unset, the watched one included, so no path is looked
    // up.
    if (ctx.drafting()) return c;
    // An operation's object must also hold the named behaviour; show and hide accept any object
    // that the path resolves to. The other two kinds name no object.
    if (p.kind == ButtonCall::Kind::Operation)
        c.object = objectWith(p.object, p.behaviour, ctx);
    else if (p.kind == ButtonCall::Kind::Show || p.kind == ButtonCall::Kind::Hide)
        c.object = FieldCodec<ObjectRef>::unpack(p.object, ctx);
    if (p.onlyIfChanged) c.onlyIfChanged->object = objectWith(p.onlyIfChanged->object, p.onlyIfChanged->component, ctx);
    return c;
}

Json FieldCodec<ButtonCall>::save(const ButtonCall& c) {
    Json j;
    switch (c.kind) {
        case ButtonCall::Kind::Operation:
            j = Json{{"object", FieldCodec<ObjectRef>::save(c.object)},
                     {"behaviour", c.behaviour},
                     {"operation", c.operation}};
            break;
        case ButtonCall::Kind::Show: j = Json{{"show", FieldCodec<ObjectRef>::save(c.object)}}; break;
        case ButtonCall::Kind::Hide: j = Json{{"hide", FieldCodec<ObjectRef>::save(c.object)}}; break;
        case ButtonCall::Kind::LoadScene: j = Json{{"loadScene", c.scene}}; break;
        case ButtonCall::Kind::Press: j = Json{{"press", c.press == VirtualButton::Jump ? "Jump" : "Fire1"}}; break;
    }
    if (c.onlyIfChanged)
        j["onlyIfChanged"] = Json{{"object", FieldCodec<ObjectRef>::save(c.onlyIfChanged->object)},
                                  {"component", c.onlyIfChanged->component},
                                  {"field", c.onlyIfChanged->field}};
    return j;
}

void Button::describe(Describer<Button>& d) {
    d.field("interactable", &Button::interactable)
        .field("onClick", &Button::onClick)
        .field("anchor", &Button::anchor)
        .field("size", &Button::size)
        .field("offset", &Button::offset)
        .field("key", &Button::key)
        .runtime("clicks", &Button::clicks_);
}

// The owner decides how long the listener counts: click skips it once this id no longer resolves
// to a component.
void Button::addListener(SlotId owner, std::function<void()> listener) {
    listeners_.push_back({owner, std::move(listener)});
}

void Button::click() {
    if (!interactable || !isLive()) return;
    Engine& e = Engine::of(object());
    // A second click in the same frame is dropped and not counted. The frame is noted only after
    // the check above, so a click on a disabled button does not use it up.
    if (lastClickFrame_ == e.time.frameCount) return;
    lastClickFrame_ = e.time.frameCount;
    ++clicks_;
    // Watched fields are read before any action runs, so "changed" means changed by this click.
    std::vector<Json> before(static_cast<std::size_t>(onClick.size()));
    for (std::size_t i = 0; i < before.size(); ++i) {
        const ButtonCall& call = onClick.items()[i];
        // An action without a watch keeps a null value here, which runAction never compares.
        if (!call.onlyIfChanged) continue;
        try {
            before[i] = watchedValue(*call.onlyIfChanged);
        } catch (const std::exception&) {
            // Reported when the action itself reads the field.
        }
    }
    for (std::size_t i = 0; i < before.size(); ++i) runAction(onClick.items()[i], before, i);
    // A listener may add listeners; only those present at the click run.
    const std::size_t count = listeners_.size();
    for (std::size_t i = 0; i < count; ++i) {
        // Looked up again before each call, because an action or an earlier listener may have
        // removed the owner.
        if (!e.resolveComponent(listeners_[i].owner)) continue;
        // A copy is called because the listener may itself add listeners; if the stored entries
        // move as the list grows, the running function stays alive.
        auto call = listeners_[i].call;
        try {
            call();
        } catch (const std::exception& ex) {
            e.log.error("button '" + object().path() + "' listener: " + ex.what());
        }
    }
}

// Runs one action; index picks its own value out of watchedBefore. Errors end here with a log
// line, which is why click can go straight on to the next action.
void Button::runAction(const ButtonCall& call, const std::vector<Json>& watchedBefore, std::size_t index) {
    Engine& e = Engine::of(object());
    try {
        // Suppose a watched field held 5 before the click. If an earlier action made it 3, this
        // action runs; if it is still 5, the action is skipped. The read sits inside the try, so a
        // destroyed watched object is logged and the action does not run.
        if (call.onlyIfChanged && watchedValue(*call.onlyIfChanged) == watchedBefore[index]) return;
        switch (call.kind) {
            case ButtonCall::Kind::Show: call.object.get().setActive(true); return;
            case ButtonCall::Kind::Hide: call.object.get().setActive(false); return;
            case ButtonCall::Kind::LoadScene:
                // Indices count from 0: with 3 scenes, 2 is accepted and 3 is refused. An engine
                // without content refuses every index.
                if (!e.content() || call.scene >= e.content()->sceneCount())
                    throw ContentError("no scene has build index " + std::to_string(call.scene));
                e.requestSceneLoad(call.scene);
                return;
            case ButtonCall::Kind::Press: e.input.pressButton(call.press); return;
            case ButtonCall::Kind::Operation: break;
        }
        // The component is looked up at each click, since the object may have changed after
        // loading.
        if (Component* target = componentOf(call.object.get(), call.behaviour))
            target->classInfo().operation(call.operation)->call(*target);
    } catch (const std::exception& ex) {
        e.log.error("button '" + object().path() + "': " + describeAction(call) + ": " + ex.what());
    }
}

}  // namespace platform
