#pragma once
#include <map>
#include <string>
#include <vector>

#include "platform/content/Describe.hpp"
#include "platform/view/SpriteRenderer.hpp"  // what the animation parameters drive

namespace platform {

/// A map is a JSON object of names and their values, each value read and written by its own
/// type's codec.
template <class T>
struct FieldCodec<std::map<std::string, T>> {
    using Packed = std::map<std::string, typename FieldCodec<T>::Packed>;
    static std::string typeName() { return "map<" + FieldCodec<T>::typeName() + ">"; }
    static Packed pack(const Json& j) {
        if (!j.is_object()) throwType("{name: value}", j);
        Packed out;
        for (const auto& [k, v] : j.items()) out[k] = FieldCodec<T>::pack(v);
        return out;
    }
    static std::map<std::string, T> unpack(const Packed& p, LoadContext& ctx) {
        std::map<std::string, T> out;
        for (const auto& [k, v] : p) out[k] = FieldCodec<T>::unpack(v, ctx);
        return out;
    }
    static Json save(const std::map<std::string, T>& m) {
        Json o = Json::object();
        for (const auto& [k, v] : m) o[k] = FieldCodec<T>::save(v);
        return o;
    }
};

/// One entry of an animator's pose table: how one parameter moves and bends the sprite on the
/// animator's object. It applies while the parameter's size (a bool is 1 while true) is over
/// `above`. Rates are radians of a sine a second.
struct AnimatorPose {
    std::string parameter;
    float above = 0.0f;
    /// A hop of this share of the sprite's height, at `bobRate` (each half sine is one hop).
    float bob = 0.0f;
    float bobRate = 0.0f;
    /// Degrees of turn at a parameter size of 1 or more, less in proportion below it.
    float lean = 0.0f;
    /// Width and height factors.
    Vec2 stretch{1.0f};
    /// A swing of this many degrees either way, at `wiggleRate`.
    float wiggle = 0.0f;
    float wiggleRate = 0.0f;
    bool operator==(const AnimatorPose&) const = default;
};

/// An animator's pose table, in content order.
struct AnimatorPoses {
    std::vector<AnimatorPose> entries;
};

template <>
struct FieldCodec<AnimatorPoses> : PlainCodec<AnimatorPoses> {
    static std::string typeName() { return "poses"; }
    static AnimatorPoses pack(const Json& j);
    static Json save(const AnimatorPoses& p);
};

/// What the pose table makes of a sprite at one moment, in the sprite's own units.
struct SpritePose {
    Vec2 shift{0.0f};
    Vec2 stretch{1.0f};
    float turnDegrees = 0.0f;
};

/// An animation controller's parameters and its pose table: the drawn look follows them.
/// Entries that apply add their shifts and turns and multiply their stretches.
class Animator : public Component {
    ARCWOOD_COMPONENT(Animator);

    AnimatorPoses poses;

    void setFloat(const std::string& name, float v) { floats_[name] = v; }
    void setBool(const std::string& name, bool v) { bools_[name] = v; }
    /// Fires a trigger; the count of firings is kept for tests and the camera's shake.
    void setTrigger(const std::string& name) { ++triggers_[name]; }
    float getFloat(const std::string& name) const;
    bool getBool(const std::string& name) const;
    int triggerCount(const std::string& name) const;
    /// A float parameter's value, else a bool's as 1 or 0.
    float value(const std::string& name) const;
    /// The sprite's pose `seconds` into the game, for a sprite of `size` units.
    SpritePose pose(float seconds, Vec2 size) const;

private:
    std::map<std::string, float> floats_;
    std::map<std::string, bool> bools_;
    std::map<std::string, std::int32_t> triggers_;
};

}  // namespace platform
