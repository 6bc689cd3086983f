#pragma once
#include <functional>
#include <string>
#include <vector>

#include "platform/Describe.hpp"
#include "platform/InputField.hpp"  // the other touchable widget

namespace platform {

/// One click target wired by content: an operation of a behaviour on an object.
struct ButtonCall {
    ObjectRef object;
    std::string behaviour;
    std::string operation;
    bool operator==(const ButtonCall&) const = default;
};

template <>
struct FieldCodec<ButtonCall> {
    static std::string typeName() { return "call"; }
    static ButtonCall load(const Json& j, LoadContext& ctx);
    static Json save(const ButtonCall& c);
};

/// A user-interface button. A click runs the content's calls, then the listeners added by code.
class Button : public Component {
    ARCWOOD_COMPONENT(Button);

    bool interactable = true;
    List<ButtonCall> onClick;
    Vec2 anchor{0.5f, 0.5f};
    Vec2 size{160.0f, 80.0f};
    Vec2 offset{0.0f, 0.0f};
    /// A keyboard key (by name, "z", "return") that clicks the button as a finger does; empty for none.
    std::string key;

    /// Adds a listener owned by a component; it is skipped once that component is gone.
    void addListener(SlotId owner, std::function<void()> listener);
    /// Clicks the button, as a finger does; nothing happens while it is not interactable or not live.
    void click();
    int clickCount() const { return clicks_; }

private:
    struct Listener {
        SlotId owner;
        std::function<void()> call;
    };
    std::vector<Listener> listeners_;
    int clicks_ = 0;
};


}  // namespace platform
