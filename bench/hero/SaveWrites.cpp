// What the per-frame save costs the storage: the level played in real time at 60 frames a
// second, first with every save replacing the file (temporary file and rename), then with saves
// rewriting it in place and flushed once a second; the bytes the process sent towards storage
// (write_bytes of /proc/self/io, counted as pages are dirtied) and its write calls, per minute.
//     arcwood_save_writes [seconds of play per run, default 20]
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <thread>

#include "hero/saveSystem.hpp"
#include "platform/widgets/Button.hpp"
#include "platform/run/Simulator.hpp"
#include "platform/testing/Stage.hpp"

namespace {

struct Io {
    double writeBytes = 0, writeCalls = 0;
};

Io readIo() {
    std::ifstream in("/proc/self/io");
    Io io;
    std::string key;
    double value = 0;
    while (in >> key >> value) {
        if (key == "write_bytes:") io.writeBytes = value;
        if (key == "syscw:") io.writeCalls = value;
    }
    return io;
}

Io play(bool inPlace, double seconds) {
    static const auto content = platform::Content::load(platform::defaultContentFolder());
    arcwood::saveSystem::rewriteInPlace = inPlace;
    platform::Stage stage(content, 1);
    stage.useTemporaryDataFolder();
    stage.step();
    stage.get<platform::Button>("/Canvas/PauseMenu/StartCard/Start").click();
    stage.engine.input.setAxis(platform::Axis::Vertical, 0.5f);
    const auto frame = std::chrono::microseconds(16667);
    const int frames = static_cast<int>(seconds * 60.0);
    const Io before = readIo();
    auto next = std::chrono::steady_clock::now();
    for (int f = 0; f < frames; ++f) {
        stage.engine.runFrame(1.0 / 60.0);
        next += frame;
        std::this_thread::sleep_until(next);
    }
    arcwood::saveSystem::flushToStorage();  // as on quitting
    const Io after = readIo();
    const double perMinute = 60.0 / seconds;
    return {(after.writeBytes - before.writeBytes) * perMinute, (after.writeCalls - before.writeCalls) * perMinute};
}

}  // namespace

int main(int argc, char** argv) {
    const double seconds = argc > 1 ? std::atof(argv[1]) : 20.0;
    if (seconds <= 0.0) {
        std::fprintf(stderr, "usage: arcwood_save_writes [seconds]\n");
        return 2;
    }
    const Io atomic = play(false, seconds);
    const Io inPlace = play(true, seconds);
    std::printf("per minute of play    bytes towards storage    write calls\n");
    std::printf("replaced every frame  %20.0f  %13.0f\n", atomic.writeBytes, atomic.writeCalls);
    std::printf("rewritten in place    %20.0f  %13.0f\n", inPlace.writeBytes, inPlace.writeCalls);
    if (atomic.writeBytes > 0)
        std::printf("ratio (in place / replaced)  %.4f\n", inPlace.writeBytes / atomic.writeBytes);
    return 0;
}
