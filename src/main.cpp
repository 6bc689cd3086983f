// The arcwood executable: the windowed game, the headless simulator, offscreen screenshots,
// and the recording and replaying of play sessions.
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iostream>
#include <memory>
#include <optional>
#include <random>
#include <string>

#include "hero/saveSystem.hpp"
#include "menus/backupRestore.hpp"
#include "platform/run/Dump.hpp"
#include "platform/core/Errors.hpp"
#include "platform/services/DataFolder.hpp"
#include "platform/services/Host.hpp"
#include "platform/run/PlatformParts.hpp"
#include "platform/run/Simulator.hpp"
#include "platform/frontend/FrontEnd.hpp"
#include "platform/frontend/InputRecord.hpp"
#include "platform/frontend/Renderer.hpp"
#include "platform/frontend/SdlHost.hpp"
#ifdef __EMSCRIPTEN__
#include "platform/frontend/WebHost.hpp"
#else
#include "platform/frontend/OffscreenRun.hpp"
#endif
#include "platform/frontend/Session.hpp"
#include "platform/frontend/Settings.hpp"

namespace {

namespace fe = platform::frontend;

const char* const usage =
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

struct ParseError {
    std::string message;
};

struct Options {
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
    fe::InputDevice hints = fe::InputDevice::Keyboard;
};

bool needsValue(const std::string& flag) {
    return flag == "--scene" || flag == "--frames" || flag == "--dt" || flag == "--seed" || flag == "--data-dir" ||
           flag == "--content" || flag == "--script" || flag == "--dump" || flag == "--record" || flag == "--replay" ||
           flag == "--screenshot" || flag == "--size" || flag == "--hints" || flag == "--backup" || flag == "--restore";
}

template <class T>
T number(const std::string& flag, const std::string& text) {
    try {
        std::size_t used = 0;
        T v;
        if constexpr (std::is_same_v<T, double>)
            v = std::stod(text, &used);
        else
            v = static_cast<T>(std::stoll(text, &used));
        if (used != text.size()) throw std::invalid_argument(text);
        return v;
    } catch (const std::exception&) {
        throw ParseError{flag + " needs a number, got '" + text + "'"};
    }
}

void parseSize(const std::string& text, Options& o) {
    const auto x = text.find('x');
    if (x == std::string::npos) throw ParseError{"--size needs WIDTHxHEIGHT, got '" + text + "'"};
    o.width = number<int>("--size", text.substr(0, x));
    o.height = number<int>("--size", text.substr(x + 1));
    if (o.width < 64 || o.height < 64 || o.width > 8192 || o.height > 8192)
        throw ParseError{"--size must be between 64x64 and 8192x8192, got '" + text + "'"};
}

fe::InputDevice parseHints(const std::string& text) {
    if (text == "touch") return fe::InputDevice::Touch;
    if (text == "keyboard") return fe::InputDevice::Keyboard;
    if (text == "controller") return fe::InputDevice::Controller;
    throw ParseError{"--hints needs touch, keyboard or controller, got '" + text + "'"};
}

void setFlag(Options& o, const std::string& flag, const std::string& value) {
    if (flag == "--scene") o.sim.scene = number<int>(flag, value), o.sceneGiven = true;
    if (flag == "--frames") o.sim.frames = number<long long>(flag, value), o.framesGiven = true;
    if (flag == "--dt") o.sim.dt = number<double>(flag, value);
    if (flag == "--seed") o.sim.seed = number<std::uint32_t>(flag, value), o.seedGiven = true;
    if (flag == "--data-dir") o.sim.dataDir = value;
    if (flag == "--content") o.sim.contentDir = value;
    if (flag == "--script") o.sim.scriptFile = value;
    if (flag == "--dump") o.sim.dumpFile = value, o.dumpGiven = true;
    if (flag == "--record") o.record = value;
    if (flag == "--replay") o.replay = value;
    if (flag == "--screenshot") o.screenshot = value;
    if (flag == "--size") parseSize(value, o);
    if (flag == "--hints") o.hints = parseHints(value);
    if (flag == "--backup") o.backup = value;
    if (flag == "--restore") o.restore = value;
}

Options parse(int argc, char** argv) {
    Options o;
    for (int i = 1; i < argc; ++i) {
        const std::string flag = argv[i];
        if (flag == "--headless") {
            o.headless = true;
            continue;
        }
        if (!needsValue(flag)) throw ParseError{"unknown flag '" + flag + "'"};
        if (i + 1 >= argc) throw ParseError{flag + " needs a value"};
        setFlag(o, flag, argv[++i]);
    }
    if (o.sim.frames < 0) throw ParseError{"--frames must not be negative"};
    if (!(o.sim.dt >= 0.0 && o.sim.dt <= 1.0)) throw ParseError{"--dt must be from 0 to 1 second"};
    if (o.headless && !o.screenshot.empty()) throw ParseError{"--headless and --screenshot do not go together"};
    if (!o.record.empty() && (o.headless || !o.screenshot.empty()))
        throw ParseError{"--record records the player in the window; leave out --headless and --screenshot"};
    if (!o.record.empty() && !o.replay.empty()) throw ParseError{"--record and --replay do not go together"};
    if (!o.backup.empty() || !o.restore.empty()) {
        if (!o.backup.empty() && !o.restore.empty()) throw ParseError{"--backup and --restore do not go together"};
        if (o.headless || !o.screenshot.empty() || !o.record.empty() || !o.replay.empty())
            throw ParseError{
                "--backup and --restore run alone; leave out --headless, --screenshot, --record and --replay"};
    }
    if (!o.replay.empty() && (o.seedGiven || o.sceneGiven))
        throw ParseError{"--replay plays the recorded seed and scene; leave out --seed and --scene"};
    return o;
}

void writeDump(const platform::Json& dump, const std::string& file) {
    const std::string text = platform::dumpText(dump, 2) + "\n";
    if (file == "-") {
        if (std::fwrite(text.data(), 1, text.size(), stdout) != text.size() || std::fflush(stdout) != 0)
            throw std::runtime_error("cannot write the dump to standard output");
        return;
    }
    std::ofstream out(file, std::ios::binary);
    out << text;
    if (!out) throw std::runtime_error("cannot write " + file);
}

/// A replay's session starts from the recorded seed, scene and save files.
struct Replay {
    fe::InputRecording recording;
    std::unique_ptr<fe::TemporaryFolder> folder;
};

platform::LaunchOptions sessionOptions(const Options& o, std::optional<Replay>& replay, bool echo) {
    platform::LaunchOptions s = o.sim;
    s.echoLog = echo;
    if (!o.replay.empty()) {
        replay.emplace();
        replay->recording = fe::InputRecording::read(o.replay);
        s.followRecording = true;
        s.seed = replay->recording.seed;
        s.scene = replay->recording.scene;
        if (s.dataDir.empty()) {
            replay->folder = std::make_unique<fe::TemporaryFolder>();
            s.dataDir = replay->folder->path();
        }
        replay->recording.restoreFiles(s.dataDir);
    }
    return s;
}

fe::Settings readSettings(platform::Engine& engine) {
    std::vector<std::string> messages;
    fe::Settings settings = fe::Settings::loadOrCreate(engine.dataFolder, messages);
    for (const std::string& m : messages) engine.log.error(m);
    settings.applyToGame();
    return settings;
}

int runHeadlessReplay(const Options& o) {
    std::optional<Replay> replay;
    fe::Session session(sessionOptions(o, replay, false));
    replay->recording.applySettings();
    const auto& frames = replay->recording.frames;
    for (std::size_t f = 0; f < frames.size() && (!o.framesGiven || static_cast<long long>(f) < o.sim.frames); ++f)
        session.runFrame(frames[f]);
    writeDump(platform::dumpState(session.engine), o.sim.dumpFile);
    return 0;
}

// --backup and --restore: the data folder's two files to or from one backup file, without a window.
int runBackup(const Options& o) {
    platform::Engine engine{std::make_unique<platform::PlatformParts>()};
    engine.dataFolder = platform::resolveDataFolder(o.sim.dataDir);
    const platform::Backup backup = arcwood::backupRestore::dataBackup();
    std::string whyNot;
    if (!o.backup.empty()) {
        if (!backup.writeTo(o.backup, whyNot)) {
            std::fprintf(stderr, "arcwood: no backup made: %s\n", whyNot.c_str());
            return 1;
        }
        std::printf("arcwood: backed up the save and progress of %s to %s\n", engine.dataFolder.c_str(),
                    o.backup.c_str());
        return 0;
    }
    if (!backup.restoreFrom(o.restore, whyNot)) {
        std::fprintf(stderr, "arcwood: not restored: %s; nothing was changed\n", whyNot.c_str());
        return 1;
    }
    std::printf("arcwood: restored the save and progress of %s from %s\n", engine.dataFolder.c_str(),
                o.restore.c_str());
    return 0;
}

#ifndef __EMSCRIPTEN__
int runScreenshot(const Options& o) {
    std::optional<Replay> replay;
    fe::Session session(sessionOptions(o, replay, false));
    fe::OffscreenOptions off;
    off.png = o.screenshot;
    off.dt = o.sim.dt;
    off.width = o.width;
    off.height = o.height;
    off.hints = o.hints;
    off.replay = replay ? &replay->recording : nullptr;
    off.frames = replay && !o.framesGiven ? static_cast<std::int64_t>(replay->recording.frames.size()) : o.sim.frames;
    const fe::Settings settings = readSettings(session.engine);
    if (replay) replay->recording.applySettings();
    const fe::FrameTimes t = fe::runOffscreen(session, settings, off);
    std::fprintf(stderr, "arcwood: %lld frames at %dx%d; median frame %.2f ms (simulation %.2f ms, drawing %.2f ms)\n",
                 static_cast<long long>(t.frames), o.width, o.height, t.frame, t.simulation, t.drawing);
    if (o.dumpGiven) writeDump(platform::dumpState(session.engine), o.sim.dumpFile);
    return 0;
}
#endif

int runWindow(Options o) {
    if (!o.seedGiven && o.replay.empty()) o.sim.seed = std::random_device{}();
    std::optional<Replay> replay;
    auto session = std::make_unique<fe::Session>(sessionOptions(o, replay, true));
    const fe::Settings settings = readSettings(session->engine);
    if (replay) replay->recording.applySettings();
    if (!o.record.empty()) session->record(o.record);
    auto front = std::make_unique<fe::FrontEnd>(*session, settings);
    // The game saves its record every frame, so the last frame's save is already in the file;
    // flushing it to storage on the way out (or into the background, where the system may end
    // the app unasked) makes it survive a power cut too.
    front->onQuit = [] { arcwood::saveSystem::flushToStorage(); };
    front->onBackground = [] { arcwood::saveSystem::flushToStorage(); };
    front->run(o.framesGiven ? o.sim.frames : -1, replay ? &replay->recording : nullptr);
#ifdef __EMSCRIPTEN__
    // The page runs the frames after main has returned, so the game lives as long as the page.
    static_cast<void>(session.release());
    static_cast<void>(front.release());
    return 0;
#endif
    if (o.dumpGiven) writeDump(platform::dumpState(session->engine), o.sim.dumpFile);
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    // Every way of running (the window, --headless, --screenshot) asks SDL for the user's data
    // folder and the program's own folder.
#ifdef __EMSCRIPTEN__
    static const fe::WebHost platformHost;
#else
    static const fe::SdlHost platformHost;
#endif
    platform::installHost(&platformHost);
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--help") == 0) {
            std::fputs(usage, stdout);
            return 0;
        }
        if (std::strcmp(argv[i], "--version") == 0) {
            std::printf("arcwood %s\n", ARCWOOD_VERSION);
            return 0;
        }
    }
    Options options;
    try {
        options = parse(argc, argv);
    } catch (const ParseError& e) {
        std::fprintf(stderr, "arcwood: %s\n%s", e.message.c_str(), usage);
        return 2;
    }
    try {
        if (!options.backup.empty() || !options.restore.empty()) return runBackup(options);
        if (options.headless && !options.replay.empty()) return runHeadlessReplay(options);
        if (options.headless) {
            writeDump(platform::runHeadless(options.sim), options.sim.dumpFile);
            return 0;
        }
#ifndef __EMSCRIPTEN__
        if (!options.screenshot.empty()) return runScreenshot(options);
#endif
        return runWindow(options);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "arcwood: %s\n", e.what());
        return 1;
    }
}
