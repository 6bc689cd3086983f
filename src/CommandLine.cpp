// The arcwood executable's command line: each value read and checked as it is met (so the first
// bad one is the one reported), then the options checked against each other.
#include "CommandLine.hpp"

#include <CLI/CLI.hpp>
#include <functional>

#include "platform/core/WholeNumber.hpp"

namespace arcwood {

// The defaults named here are plain text, so a changed default in the options, such as the
// 1280x720 of width and height, has to be changed here as well.
const char* const commandLineHelp =
    "usage: arcwood [options]              the game in a window\n"
    "       arcwood --headless [options]   the simulator: no window, no sound, prints the state\n"
    "       arcwood --screenshot FILE [options]   draws frames offscreen and writes the last as a PNG\n"
    "  --scene N        build index of the scene to start (default 0, the hub)\n"
    "  --frames K       frames to run (default 60 with --headless and --screenshot; the window runs until closed)\n"
    "  --dt S           frame time in seconds with --headless and --screenshot (default 1/60)\n"
    "  --seed X         seed of the random generator (default 1; the window picks one)\n"
    "  --data-dir DIR   persistent data folder (default: ARCWOOD_DATA_DIR or the user's folder)\n"
    "  --content DIR    content folder (default: ARCWOOD_CONTENT or the source tree's)\n"
    "  --script FILE    JSON script of input and changes (see README)\n"
    "  --dump FILE      where to write the final state as JSON; '-' for standard output\n"
    "                   (the default with --headless)\n"
    "  --record FILE    in the window: write every frame's input to FILE, to replay later\n"
    "  --replay FILE    play a recorded session again, frame by frame, from its recorded seed, scene\n"
    "                   and save (into a temporary data folder unless --data-dir is given);\n"
    "                   with the window, --headless or --screenshot\n"
    "  --size WxH       picture size for --screenshot (default 1280x720)\n"
    "  --hints DEVICE   the hints a --screenshot shows: touch, keyboard (the default) or controller\n"
    "  --backup FILE    write the data folder's save and progress file to FILE as one backup, then quit\n"
    "  --restore FILE   check the backup FILE and, when it is good, put its save and progress file in the\n"
    "                   data folder, then quit; a bad backup is refused with the reason and changes nothing\n"
    "  --help, --version\n";

namespace {

namespace fe = platform::frontend;

// Decimals only, the whole text, and a whole number only where it fits: CLI11's own reading would
// take 010 as octal and 0x10 as hexadecimal.
template <class T>
T number(const std::string& flag, const std::string& text) {
    if (const auto v = platform::readWholeNumber<T>(text)) return *v;
    throw CommandLineError{flag + " needs a number, got '" + text + "'"};
}

// Splits at the first small x: 1280x720 gives 1280 and 720, while 1280x720x2 leaves "720x2" for
// the height, which number() refuses.
void readSize(const std::string& text, CommandLine& c) {
    const auto x = text.find('x');
    if (x == std::string::npos) throw CommandLineError{"--size needs WIDTHxHEIGHT, got '" + text + "'"};
    c.width = number<int>("--size", text.substr(0, x));
    c.height = number<int>("--size", text.substr(x + 1));
    // Both limits are themselves allowed, and each side is checked on its own, so 8192x64 passes.
    if (c.width < 64 || c.height < 64 || c.width > 8192 || c.height > 8192)
        throw CommandLineError{"--size must be between 64x64 and 8192x8192, got '" + text + "'"};
}

// The match is exact, capitals included: "Touch" is refused.
fe::InputDevice readHints(const std::string& text) {
    if (text == "touch") return fe::InputDevice::Touch;
    if (text == "keyboard") return fe::InputDevice::Keyboard;
    if (text == "controller") return fe::InputDevice::Controller;
    throw CommandLineError{"--hints needs touch, keyboard or controller, got '" + text + "'"};
}

// Runs set as soon as the value is parsed. CLI11 would otherwise wait for the end of the line and
// go in order of definition, so "--size 10 --frames abc" would report --frames first.
void valueOption(CLI::App& app, const std::string& flag, const std::function<void(const std::string&)>& set) {
    app.add_option_function<std::string>(flag, set)->trigger_on_parse();
}

template <class T>
void numberOption(CLI::App& app, const std::string& flag, T& into) {
    // The flag is copied because the lambda runs later, during parse, when the caller's temporary
    // string is gone. The target is held by reference and must outlive the parse.
    valueOption(app, flag, [flag, &into](const std::string& v) { into = number<T>(flag, v); });
}

void readOptions(int argc, const char* const* argv, CommandLine& c) {
    CLI::App app;
    // Called without a name, this removes CLI11's built-in help option, so a --help that gets this
    // far is an unknown flag.
    app.set_help_flag();
    // Unknown words are collected instead of thrown, so that they can be reported below in this
    // program's own wording.
    app.allow_extras();
    // A repeated option: the last one counts.
    app.option_defaults()->multi_option_policy(CLI::MultiOptionPolicy::TakeLast);
    app.add_flag("--headless", c.headless);
    numberOption(app, "--scene", c.sim.scene);
    numberOption(app, "--frames", c.sim.frames);
    numberOption(app, "--dt", c.sim.dt);
    // Read as an unsigned 32-bit number whatever the field's own type, so that a seed that does
    // not fit is refused.
    valueOption(app, "--seed", [&c](const std::string& v) { c.sim.seed = number<std::uint32_t>("--seed", v); });
    app.add_option("--data-dir", c.sim.dataDir);
    app.add_option("--content", c.sim.contentDir);
    app.add_option("--script", c.sim.scriptFile);
    app.add_option("--dump", c.sim.dumpFile);
    app.add_option("--record", c.record);
    app.add_option("--replay", c.replay);
    app.add_option("--screenshot", c.screenshot);
    app.add_option("--backup", c.backup);
    app.add_option("--restore", c.restore);
    valueOption(app, "--size", [&c](const std::string& v) { readSize(v, c); });
    valueOption(app, "--hints", [&c](const std::string& v) { c.hints = readHints(v); });
    try {
        // A CommandLineError thrown by a value's callback is no CLI11 error, so it passes both
        // handlers unchanged. ArgumentMismatch has to be caught before ParseError, its base class.
        app.parse(argc, argv);
    } catch (const CLI::ArgumentMismatch&) {
        // An option takes the next word whatever it looks like, so only the last word can lack its value.
        throw CommandLineError{std::string(argv[argc - 1]) + " needs a value"};
    } catch (const CLI::ParseError& e) {
        throw CommandLineError{e.what()};
    }
    // Reached only after a full parse, so a bad value is reported even when an unknown flag stands
    // before it. A stray word without dashes ends up here too.
    if (!app.remaining().empty()) throw CommandLineError{"unknown flag '" + app.remaining().front() + "'"};
    // The values alone cannot tell a default from the same value typed by the user: "--frames 60"
    // must still count as given.
    c.framesGiven = app.count("--frames") > 0;
    c.dumpGiven = app.count("--dump") > 0;
    c.seedGiven = app.count("--seed") > 0;
    c.sceneGiven = app.count("--scene") > 0;
}

// The first broken rule is the one reported. A file option counts as given when its text is not
// empty.
void checkTogether(const CommandLine& c) {
    // Zero frames are allowed.
    if (c.sim.frames < 0) throw CommandLineError{"--frames must not be negative"};
    // Written as a negated range so that a NaN is refused too: it fails every comparison, and "dt
    // < 0 || dt > 1" would let it pass.
    if (!(c.sim.dt >= 0.0 && c.sim.dt <= 1.0)) throw CommandLineError{"--dt must be from 0 to 1 second"};
    if (c.headless && !c.screenshot.empty()) throw CommandLineError{"--headless and --screenshot do not go together"};
    // Only recording is tied to the window; a replay may go with --headless or --screenshot.
    if (!c.record.empty() && (c.headless || !c.screenshot.empty()))
        throw CommandLineError{"--record records the player in the window; leave out --headless and --screenshot"};
    if (!c.record.empty() && !c.replay.empty()) throw CommandLineError{"--record and --replay do not go together"};
    if (!c.backup.empty() || !c.restore.empty()) {
        // Tested before the other modes, so giving both gets the message about the pair.
        if (!c.backup.empty() && !c.restore.empty())
            throw CommandLineError{"--backup and --restore do not go together"};
        if (c.headless || !c.screenshot.empty() || !c.record.empty() || !c.replay.empty())
            throw CommandLineError{
                "--backup and --restore run alone; leave out --headless, --screenshot, --record and --replay"};
    }
    // Goes by the given flags, so a seed or scene that merely repeats the default is refused as
    // well.
    if (!c.replay.empty() && (c.seedGiven || c.sceneGiven))
        throw CommandLineError{"--replay plays the recorded seed and scene; leave out --seed and --scene"};
}

}  // namespace

// The rules between options run after the whole line is read, so the order of the options does not
// matter to them. On a throw the caller gets no half-filled result.
CommandLine CommandLine::read(int argc, const char* const* argv) {
    CommandLine c;
    readOptions(argc, argv, c);
    checkTogether(c);
    return c;
}

}  // namespace arcwood
