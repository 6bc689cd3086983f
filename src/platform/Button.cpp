/*
 * Reads a button's calls from content, checks them while loading, and runs them on a click.
 * Content calls name an object, a class and an operation, and are looked up again at each click;
 * listeners added by code run after them. An exception from one call or listener is logged, and
 * the rest still run.
 */
#include "platform/Button.hpp"

#include "platform/Engine.hpp"

namespace platform {

ARCWOOD_REGISTER(Button);

ButtonCall FieldCodec<ButtonCall>::load(const Json& j, LoadContext& ctx) {
    if (!j.is_object() || !j.contains("object") || !j.contains("behaviour") || !j.contains("operation"))
        throwType("{\"object\": path, \"behaviour\": class, \"operation\": name}", j);
    ButtonCall c;
    c.object = FieldCodec<ObjectRef>::load(j["object"], ctx);
    c.behaviour = j["behaviour"].get<std::string>();
    c.operation = j["operation"].get<std::string>();
    const ClassInfo* info = ClassRegistry::instance().find(c.behaviour);
    if (!info) throw ContentError("unknown class '" + c.behaviour + "'");
    if (!info->operation(c.operation)) throw ContentError(c.behaviour + " has no operation '" + c.operation + "'");
    bool found = false;
    // The component must have exactly this class description; one of a derived class does not
    // count.
    for (const auto& comp : c.object.get().components()) found = found || &comp->classInfo() == info;
    if (!found) throw ContentError("object '" + c.object.get().path() + "' has no " + c.behaviour);
    return c;
}

Json FieldCodec<ButtonCall>::save(const ButtonCall& c) {
    return Json{{"object", FieldCodec<ObjectRef>::save(c.object)}, {"behaviour", c.behaviour}, {"operation", c.operation}};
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

void Button::addListener(SlotId owner, std::function<void()> listener) {
    listeners_.push_back({owner, std::move(listener)});
}

void Button::click() {
    // A refused click is not counted either.
    if (!interactable || !isLive()) return;
    ++clicks_;
    Engine& e = Engine::current();
    for (const ButtonCall& call : onClick) {
        try {
            // Resolved inside the try, so an error about the target costs only this call.
            Object& target = call.object.get();
            for (const auto& comp : target.components())
                if (comp->classInfo().name == call.behaviour) {
                    // The lookup is used untested because load accepts only operations the class
                    // has. Only the first component of that class is called.
                    comp->classInfo().operation(call.operation)->call(*comp);
                    break;
                }
        } catch (const std::exception& ex) {
            e.log.error("button '" + object().path() + "': " + call.behaviour + "." + call.operation + ": " + ex.what());
        }
    }
    // A listener may add listeners; only those present at the click run.
    const std::size_t count = listeners_.size();
    for (std::size_t i = 0; i < count; ++i) {
        // Checked at each turn, since an earlier call or listener may have removed the owner.
        if (!e.resolveComponent(listeners_[i].owner)) continue;
        // Copied because the listener may add others, and a growing vector would move the function
        // while it runs.
        auto call = listeners_[i].call;
        try {
            call();
        } catch (const std::exception& ex) {
            e.log.error("button '" + object().path() + "' listener: " + ex.what());
        }
    }
}

}  // namespace platform
