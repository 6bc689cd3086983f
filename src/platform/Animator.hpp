#pragma once
#include <map>
#include <string>

#include "platform/Describe.hpp"
#include "platform/SpriteRenderer.hpp"  // what the animation parameters drive

namespace platform {

template <class T>
struct FieldCodec<std::map<std::string, T>> {
    static std::string typeName() { return "map<" + FieldCodec<T>::typeName() + ">"; }
    static std::map<std::string, T> load(const Json& j, LoadContext& ctx) {
        if (!j.is_object()) throwType("{name: value}", j);
        std::map<std::string, T> out;
        for (const auto& [k, v] : j.items()) out[k] = FieldCodec<T>::load(v, ctx);
        return out;
    }
    static Json save(const std::map<std::string, T>& m) {
        Json o = Json::object();
        for (const auto& [k, v] : m) o[k] = FieldCodec<T>::save(v);
        return o;
    }
};

/// An animation controller's parameters. The drawn look follows them (the shake, running, jumping).
class Animator : public Component {
    ARCWOOD_COMPONENT(Animator);

    void setFloat(const std::string& name, float v) { floats_[name] = v; }
    void setBool(const std::string& name, bool v) { bools_[name] = v; }
    /// Fires a trigger; the count of firings is kept for tests and the front end's effects.
    void setTrigger(const std::string& name) { ++triggers_[name]; }
    float getFloat(const std::string& name) const;
    bool getBool(const std::string& name) const;
    int triggerCount(const std::string& name) const;

private:
    std::map<std::string, float> floats_;
    std::map<std::string, bool> bools_;
    std::map<std::string, std::int32_t> triggers_;
};


}  // namespace platform
