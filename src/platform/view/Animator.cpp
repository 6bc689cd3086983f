/*
 * Reads a table of sprite poses from content, keeps named parameters and works out from both how a
 * sprite is shifted, turned and stretched at a given time. loadPose checks each entry strictly, so
 * pose can use the numbers without testing them again. Game code sets parameters by name; value
 * folds floats and bools into one number, and pose compares that with each entry's threshold. pose
 * stores nothing, so the same time, size and parameters give the same result.
 */
#include "platform/view/Animator.hpp"

#include <algorithm>
#include <cmath>
#include <set>

namespace platform {

ARCWOOD_REGISTER(Animator);

void Animator::describe(Describer<Animator>& d) {
    d.field("poses", &Animator::poses)
        .runtime("floats", &Animator::floats_)
        .runtime("bools", &Animator::bools_)
        .runtime("triggers", &Animator::triggers_);
}

namespace {

const std::set<std::string> poseKeys{"parameter", "above", "bob", "bobRate", "lean", "stretch", "wiggle", "wiggleRate"};

// Reads one value of an entry; what is wrong with it is told under its key.
template <class T>
T keyed(const Json& entry, const char* key) {
    try {
        return FieldCodec<T>::pack(entry[key]);
    } catch (const ContentError& e) {
        throw ContentError(std::string(key) + ": " + e.what());
    }
}

// A missing key gives 0, which loadPose treats as "not given", so an explicit 0 counts the same.
// Both limits are allowed: bob takes -1 and 1 but refuses 1.5.
float number(const Json& entry, const char* key, float low, float high) {
    if (!entry.contains(key)) return 0.0f;
    const float v = keyed<float>(entry, key);
    if (v < low || v > high)
        throw ContentError(std::string(key) + ": " + shown(entry[key]) + " lies outside " + shown(Json(low)) + " to " +
                           shown(Json(high)));
    return v;
}

AnimatorPose loadPose(const Json& j) {
    if (!j.is_object()) throwType("{\"parameter\": name, ...}", j);
    for (const auto& [key, value] : j.items())
        if (!poseKeys.count(key)) throw ContentError("unknown key '" + key + "'");
    AnimatorPose p;
    if (!j.contains("parameter") || !j["parameter"].is_string() || j["parameter"].get_ref<const std::string&>().empty())
        throw ContentError("parameter: expected the name of an animation parameter, got " +
                           (j.contains("parameter") ? shown(j["parameter"]) : std::string("nothing")));
    p.parameter = j["parameter"].get<std::string>();
    p.above = number(j, "above", 0.0f, 1e6f);
    p.bob = number(j, "bob", -1.0f, 1.0f);
    p.bobRate = number(j, "bobRate", 0.0f, 1000.0f);
    p.lean = number(j, "lean", -360.0f, 360.0f);
    p.wiggle = number(j, "wiggle", -360.0f, 360.0f);
    p.wiggleRate = number(j, "wiggleRate", 0.0f, 1000.0f);
    if (j.contains("stretch")) {
        const Json& s = j["stretch"];
        p.stretch = keyed<Vec2>(j, "stretch");
        // The whole condition is negated so that a NaN factor is refused too. A factor of 0 would
        // flatten the sprite to nothing.
        if (!(p.stretch.x > 0.0f && p.stretch.x <= 10.0f && p.stretch.y > 0.0f && p.stretch.y <= 10.0f))
            throw ContentError("stretch: expected width and height factors above 0 and at most 10, got " + shown(s));
    }
    // A rate without its motion (or the other way round) is a slip in the content, not a still pose.
    if ((p.bob != 0.0f) != (p.bobRate != 0.0f)) throw ContentError("bob and bobRate: give both or neither");
    // With a rate of 0 the sine in pose stays at 0, so a wiggle of 5 degrees alone would show
    // nothing.
    if ((p.wiggle != 0.0f) != (p.wiggleRate != 0.0f)) throw ContentError("wiggle and wiggleRate: give both or neither");
    if (p.bob == 0.0f && p.lean == 0.0f && p.wiggle == 0.0f && !j.contains("stretch"))
        throw ContentError("gives no bob, lean, stretch or wiggle");
    return p;
}

}  // namespace

// Errors gain the entry's position, counted from 0: a bob out of range in the third entry gives a
// message starting "entry 2: bob: ".
AnimatorPoses FieldCodec<AnimatorPoses>::pack(const Json& j) {
    if (!j.is_array()) throwType("a list of poses", j);
    AnimatorPoses out;
    for (std::size_t i = 0; i < j.size(); ++i) {
        try {
            out.entries.push_back(loadPose(j[i]));
        } catch (const ContentError& e) {
            throw ContentError("entry " + std::to_string(i) + ": " + e.what());
        }
    }
    return out;
}

Json FieldCodec<AnimatorPoses>::save(const AnimatorPoses& poses) {
    Json a = Json::array();
    for (const AnimatorPose& p : poses.entries) {
        Json e{{"parameter", p.parameter}};
        if (p.above != 0.0f) e["above"] = FieldCodec<float>::save(p.above);
        // The comma keeps both assignments under the one if, so bob and its rate are written
        // together, as loadPose demands.
        if (p.bob != 0.0f) e["bob"] = FieldCodec<float>::save(p.bob), e["bobRate"] = FieldCodec<float>::save(p.bobRate);
        if (p.lean != 0.0f) e["lean"] = FieldCodec<float>::save(p.lean);
        if (p.stretch != Vec2(1.0f)) e["stretch"] = FieldCodec<Vec2>::save(p.stretch);
        if (p.wiggle != 0.0f)
            e["wiggle"] = FieldCodec<float>::save(p.wiggle), e["wiggleRate"] = FieldCodec<float>::save(p.wiggleRate);
        a.push_back(std::move(e));
    }
    return a;
}

float Animator::getFloat(const std::string& name) const {
    // find, unlike operator[], adds no entry for a name that was never set.
    auto it = floats_.find(name);
    return it == floats_.end() ? 0.0f : it->second;
}

bool Animator::getBool(const std::string& name) const {
    auto it = bools_.find(name);
    return it != bools_.end() && it->second;
}

int Animator::triggerCount(const std::string& name) const {
    auto it = triggers_.find(name);
    return it == triggers_.end() ? 0 : it->second;
}

// A float hides a bool of the same name even when the float is 0. Triggers are not looked at, so
// firing one does not make a pose apply.
float Animator::value(const std::string& name) const {
    auto it = floats_.find(name);
    if (it != floats_.end()) return it->second;
    return getBool(name) ? 1.0f : 0.0f;
}

SpritePose Animator::pose(float seconds, Vec2 size) const {
    SpritePose out;
    for (const AnimatorPose& p : poses.entries) {
        // The sign is dropped, so a speed of -3 and one of 3 give the same pose.
        const float amount = std::abs(value(p.parameter));
        // The threshold itself does not count: with above at 0, a parameter of exactly 0 leaves
        // the entry out. Written this way round, a NaN is skipped as well.
        if (!(amount > p.above)) continue;
        // For bob 0.1 and a sprite 2 units high, the peak of each hop is 0.2 units.
        if (p.bob != 0.0f) out.shift.y += std::abs(std::sin(seconds * p.bobRate)) * p.bob * size.y;
        // A lean of -10 turns by -5 degrees at amount 0.5 and by -10 at amount 3.
        if (p.lean != 0.0f) out.turnDegrees += p.lean * std::min(amount, 1.0f);
        if (p.wiggle != 0.0f) out.turnDegrees += std::sin(seconds * p.wiggleRate) * p.wiggle;
        out.stretch *= p.stretch;
    }
    return out;
}

}  // namespace platform
