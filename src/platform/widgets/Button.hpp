#pragma once
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/content/Describe.hpp"
#include "platform/widgets/InputField.hpp"  // the other touchable widget
#include "platform/core/Services.hpp"

namespace platform {

/// A field of a component that a click action can watch: "the record's money".
struct WatchedField {
    ObjectRef object;
    std::string component;
    std::string field;
    bool operator==(const WatchedField&) const = default;
};

/// One action of a click, wired by content: an operation of a behaviour on an object, or one of
/// the engine's own actions (show or hide an object, load a scene by build index, press a virtual
/// button for the coming frame, as the on-screen jump and fire buttons do). With a watched
/// field it runs only when an earlier action of the same click changed that field, so a toast
/// follows only a purchase that went through.
struct ButtonCall {
    enum class Kind { Operation, Show, Hide, LoadScene, Press };
    Kind kind = Kind::Operation;
    ObjectRef object;
    std::string behaviour;
    std::string operation;
    int scene = -1;
    VirtualButton press = VirtualButton::Fire1;
    std::optional<WatchedField> onlyIfChanged;
    bool operator==(const ButtonCall&) const = default;
};

/// A click action as content gives it, checked when the content loads: its kind, the classes,
/// operation and field it names; the objects are found when a copy is built.
struct PackedButtonCall {
    struct Watch {
        ObjectPath object;
        std::string component;
        std::string field;
    };
    ButtonCall::Kind kind = ButtonCall::Kind::Operation;
    ObjectPath object;
    std::string behaviour;
    std::string operation;
    int scene = -1;
    VirtualButton press = VirtualButton::Fire1;
    std::optional<Watch> onlyIfChanged;
};

template <>
struct FieldCodec<ButtonCall> {
    using Packed = PackedButtonCall;
    static std::string typeName() { return "call"; }
    static PackedButtonCall pack(const Json& j);
    static ButtonCall unpack(const PackedButtonCall& p, LoadContext& ctx);
    static Json save(const ButtonCall& c);
};

/// A user-interface button. A click runs the content's actions in order, then the listeners added
/// by code. It takes at most one click a frame: a double tap cannot act twice on one thing.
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
    /// Clicks the button, as a finger does; nothing happens while it is not interactable or not
    /// live, or when it was already clicked in this frame.
    void click();
    int clickCount() const { return clicks_; }

private:
    struct Listener {
        SlotId owner;
        std::function<void()> call;
    };
    void runAction(const ButtonCall& call, const std::vector<Json>& watchedBefore, std::size_t index);
    std::vector<Listener> listeners_;
    int clicks_ = 0;
    std::int64_t lastClickFrame_ = -1;
};

}  // namespace platform
