/*
 * Turns one frame's moves into live input or into a script step, so that a run can be played and
 * recorded from the same values.
 */
#include "Moves.hpp"

#include "platform/core/Engine.hpp"
#include "platform/widgets/Button.hpp"

namespace autoplay {

void applyMoves(platform::Engine& engine, const Moves& moves) {
    engine.input.setAxis(platform::Axis::Horizontal, moves.horizontal);
    engine.input.setAxis(platform::Axis::Vertical, moves.vertical);
    // A path that finds no object, or an object without a button, is passed over silently.
    for (const std::string& path : moves.taps)
        if (platform::Object* o = engine.findByPath(path))
            if (auto* button = o->find<platform::Button>()) button->click();
}

void appendScriptSteps(platform::Json& script, std::int64_t frame, const Moves& moves) {
    platform::Json step{{"frame", frame}, {"axis", {{"Horizontal", moves.horizontal}, {"Vertical", moves.vertical}}}};
    if (!moves.taps.empty()) step["click"] = moves.taps;
    script.push_back(std::move(step));
}

}  // namespace autoplay
