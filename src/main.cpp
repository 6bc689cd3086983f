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

#include "CommandLine.hpp"
#include "hero/saveSystem.hpp"
#include "GameFrontEnd.hpp"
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
using arcwood::CommandLine;

// Writes the dump as indented text with a closing newline; the name "-" means standard output. A
// failure throws, which main turns into a message and exit status 1.
void writeDump(const platform::Json& dump, const std::string& file) {
    const std::string text = platform::dumpText(dump, 2) + "\n";
    if (file == "-") {
        // The flush belongs to the test: output may sit in the buffer, and its failure would
        // otherwise go unseen.
        if (std::fwrite(text.data(), 1, text.size(), stdout) != text.size() || std::fflush(stdout) != 0)
            throw std::runtime_error("cannot write the dump to standard output");
        return;
    }
    std::ofstream out(file, std::ios::binary);
    out << text;
    // A file that could not be opened leaves the stream failed, and writing to it does not clear
    // that, so this test covers opening too.
    if (!out) throw std::runtime_error("cannot write " + file);
}

/// A replay's session starts from the recorded seed, scene and save files.
struct Replay {
    fe::InputRecording recording;
    // Set only when no data folder was given. The callers declare the Replay before the session,
    // so the folder object is destroyed after the session that uses it.
    std::unique_ptr<fe::TemporaryFolder> folder;
};

// Turns the command line into launch options. With a recording named, it fills `replay` and takes
// seed and scene from it; otherwise `replay` stays empty, which callers test later.
platform::LaunchOptions sessionOptions(const CommandLine& o, std::optional<Replay>& replay, bool echo) {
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
        // Done while the options are built, so the recorded files are in place before the session
        // starts. This also applies to a data folder that was named in the options.
        replay->recording.restoreFiles(s.dataDir);
    }
    return s;
}

// Loads the settings from the engine's data folder, logs what went wrong and applies them to the
// game. A replay's own settings must be applied after this call, or these would replace them.
fe::Settings readSettings(platform::Engine& engine) {
    std::vector<std::string> messages;
    fe::Settings settings = fe::Settings::loadOrCreate(engine.dataFolder, messages);
    for (const std::string& m : messages) engine.log.error(m);
    settings.applyToGame();
    return settings;
}

// Expects a replay to be named, as main ensures, and so uses `replay` without a test. The settings
// file is not read here; the recorded settings are applied alone.
int runHeadlessReplay(const CommandLine& o) {
    std::optional<Replay> replay;
    fe::Session session(sessionOptions(o, replay, false));
    replay->recording.applySettings();
    const auto& frames = replay->recording.frames;
    // Stops at the recording's end or at a given frame count, whichever comes first: of 600
    // recorded frames, a count of 200 runs 200, while 900 or no count runs 600.
    for (std::size_t f = 0; f < frames.size() && (!o.framesGiven || static_cast<long long>(f) < o.sim.frames); ++f)
        session.runFrame(frames[f]);
    writeDump(platform::dumpState(session.engine), o.sim.dumpFile);
    return 0;
}

// --backup and --restore: the data folder's two files to or from one backup file, without a window.
int runBackup(const CommandLine& o) {
    // Needs no session, just an engine that knows its data folder. The folder is set before
    // dataBackup() is called, since that call is handed none.
    platform::Engine engine{std::make_unique<platform::PlatformParts>()};
    engine.dataFolder = platform::resolveDataFolder(o.sim.dataDir);
    const platform::Backup backup = arcwood::backupRestore::dataBackup();
    std::string whyNot;
    // With a backup name set, the function returns from this branch whether or not it worked, so a
    // restore name is then not looked at.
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
int runScreenshot(const CommandLine& o) {
    std::optional<Replay> replay;
    fe::Session session(sessionOptions(o, replay, false));
    fe::OffscreenOptions off;
    off.png = o.screenshot;
    off.dt = o.sim.dt;
    off.width = o.width;
    off.height = o.height;
    off.hints = o.hints;
    off.replay = replay ? &replay->recording : nullptr;
    // A replay runs its full length unless a count was given; without one, the count from the
    // options applies. A recording of 300 frames gives 300, or 120 if 120 was asked for.
    off.frames = replay && !o.framesGiven ? static_cast<std::int64_t>(replay->recording.frames.size()) : o.sim.frames;
    const fe::Settings settings = readSettings(session.engine);
    // Comes after readSettings so that the recorded settings have the last word on how the game
    // runs.
    if (replay) replay->recording.applySettings();
    const fe::FrameTimes t = fe::runOffscreen(session, settings, off);
    std::fprintf(stderr, "arcwood: %lld frames at %dx%d; median frame %.2f ms (simulation %.2f ms, drawing %.2f ms)\n",
                 static_cast<long long>(t.frames), o.width, o.height, t.frame, t.simulation, t.drawing);
    if (o.dumpGiven) writeDump(platform::dumpState(session.engine), o.sim.dumpFile);
    return 0;
}
#endif

// Takes its own copy of the command line, because the seed may be replaced below.
int runWindow(CommandLine o) {
    // A window gets a new seed unless one was given or a replay brings its own. The headless and
    // screenshot runs keep the seed found in the options.
    if (!o.seedGiven && o.replay.empty()) o.sim.seed = std::random_device{}();
    std::optional<Replay> replay;
    auto session = std::make_unique<fe::Session>(sessionOptions(o, replay, true));
    const fe::Settings settings = readSettings(session->engine);
    if (replay) replay->recording.applySettings();
    // Recording begins once the settings, the player's own or the replayed ones, have been
    // applied.
    if (!o.record.empty()) session->record(o.record);
    auto front = std::make_unique<fe::FrontEnd>(*session, settings);
    // The game saves its record every frame, so the last frame's save is already in the file;
    // flushing it to storage on the way out (or into the background, where the system may end
    // the app unasked) makes it survive a power cut too.
    front->onQuit = [] { arcwood::saveSystem::flushToStorage(); };
    front->onBackground = [] { arcwood::saveSystem::flushToStorage(); };
    // The default count in the options is not used for a window: without a given count, -1 is
    // passed instead.
    front->run(o.framesGiven ? o.sim.frames : -1, replay ? &replay->recording : nullptr);
#ifdef __EMSCRIPTEN__
    // The page runs the frames after main has returned, so the game lives as long as the page.
    static_cast<void>(session.release());
    static_cast<void>(front.release());
    return 0;
#endif
    // Written only on request here and for screenshots, whereas headless runs write a dump without
    // being asked.
    if (o.dumpGiven) writeDump(platform::dumpState(session->engine), o.sim.dumpFile);
    return 0;
}

}  // namespace

// Picks one way of running and returns its exit status: 0 for success, 1 for a failure while
// running or writing, 2 for a command line that cannot be read.
int main(int argc, char** argv) {
    // Every way of running (the window, --headless, --screenshot) asks SDL for the user's data
    // folder and the program's own folder.
#ifdef __EMSCRIPTEN__
    static const fe::WebHost platformHost;
#else
    static const fe::SdlHost platformHost;
#endif
    // The host object is static, so this pointer stays valid even after main has returned, when
    // the web page is still running frames.
    platform::installHost(&platformHost);
    arcwood::registerWithFrontEnd();
    // These two are looked for before the command line is parsed, so they work beside arguments
    // that would be rejected. The output calls return a negative number on failure, which the
    // comparison turns into status 1.
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--help") == 0) return std::fputs(arcwood::commandLineHelp, stdout) < 0;
        if (std::strcmp(argv[i], "--version") == 0) return std::printf("arcwood %s\n", ARCWOOD_VERSION) < 0;
    }
    CommandLine options;
    try {
        options = CommandLine::read(argc, argv);
    } catch (const arcwood::CommandLineError& e) {
        std::fprintf(stderr, "arcwood: %s\n%s", e.message.c_str(), arcwood::commandLineHelp);
        return 2;
    }
    try {
        // The order settles which way wins if several are asked for: backup or restore, then
        // headless, then screenshot, and the window when none of them applies.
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
