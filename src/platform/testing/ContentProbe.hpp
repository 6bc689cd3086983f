#pragma once
#include <string>
#include <string_view>

namespace platform {

/// What became of a content text tried the way the game loads it.
enum class ProbeOutcome {
    /// Built and ran its frames.
    Loaded,
    /// Refused with a content message.
    Refused,
};

/// Tries `input` as content in a fresh engine: the scene text, optionally followed by a line
/// "---" and the shared templates' text. A scene that builds runs a few frames. Any failure other
/// than a content message escapes: the fuzzer and the corpus replay catch crashes and hangs this way.
/// Objects are capped at `maxObjects`, so a template that spawns itself stops early.
ProbeOutcome probeContent(std::string_view input, const std::string& dataFolder, int maxObjects = 2000);

}  // namespace platform
