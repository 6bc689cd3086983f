#pragma once
#include <string>

#include "platform/frontend/Renderer.hpp"
#include "platform/run/Simulator.hpp"

namespace arcwood {

/// What `arcwood --help` prints; the man page is made from it.
extern const char* const commandLineHelp;

/// A command line that cannot be run, with the reason naming the option.
struct CommandLineError {
    std::string message;
};

/// The arcwood executable's options, read and checked against each other.
struct CommandLine {
    platform::SimulatorOptions sim;
    bool headless = false;
    bool framesGiven = false;
    bool dumpGiven = false;
    bool seedGiven = false;
    bool sceneGiven = false;
    std::string record;
    std::string replay;
    std::string screenshot;
    std::string backup;
    std::string restore;
    int width = 1280;
    int height = 720;
    platform::frontend::InputDevice hints = platform::frontend::InputDevice::Keyboard;

    /// Throws CommandLineError. `--help` and `--version` are the caller's, before this.
    static CommandLine read(int argc, const char* const* argv);
};

}  // namespace arcwood
