#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/content/Template.hpp"
#include "platform/run/Launch.hpp"

namespace platform {

/// A script of input and changes applied at the starts of chosen frames.
/// Each step: {"frame": n, and any of:
///   "axis": {"Horizontal": h, "Vertical": v}   values that hold until changed
///   "keyDown": ["a", ...], "keyUp": ["a", ...]  keys held from this frame until released
///   "press": ["Fire1", "Jump"]                   virtual buttons pressed in this frame only
///   "call": {"object": path, "behaviour": class, "operation": name}   or a list of these
///   "click": path                                clicks the button on that object
///   "set": {"object": path, "component": class, "field": name, "value": v}   or a list
///   "static": {"key": "Class.field", "value": v}   or a list
///   "timeScale": s
///   "advert": {"ready": placement} | {"finish": "finished" | "skipped" | "failed"} | {"error": text}
///                                                what the advertising network does, or a list
///   "dump": true                                 adds a snapshot of the state after this frame
/// }
class Script {
public:
    /// Parses a script; raises ContentError with the step's index on bad text.
    static Script parse(const std::string& text, const std::string& file);
    /// Applies the steps of `frame` to the engine. Returns whether a snapshot is asked after the frame.
    bool apply(Engine& engine, std::int64_t frame) const;

private:
    std::vector<Json> steps_;
    std::multimap<std::int64_t, std::size_t> byFrame_;  // step indices by frame, in script order
    std::string file_;
};

/// Options of one headless run: how it starts, then how long it runs and where its dump goes.
struct SimulatorOptions : LaunchOptions {
    std::int64_t frames = 60;
    double dt = 1.0 / 60.0;
    std::string dumpFile = "-";
};

/// Runs the game without a window or sound and returns the final dump (with any snapshots).
Json runHeadless(const SimulatorOptions& options);

/// The folder of the game's content: ARCWOOD_CONTENT, else the installed folder beside the
/// program's folder (as the host finds it), else the source tree's.
std::string defaultContentFolder();

}  // namespace platform
