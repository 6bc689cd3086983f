#pragma once
#include "platform/content/Template.hpp"

namespace platform {

/// The last frame a script step may name: a step past any run's end would never run unseen.
inline constexpr std::int64_t kLastScriptFrame = 2147483647;

/// Checks the shape of one script step before anything runs: the frame, each key's value and
/// the keys inside "call", "set", "static" and "click". Raises ContentError naming the key.
void checkScriptStep(const Json& step);

}  // namespace platform
