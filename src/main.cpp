// The arcwood executable: the headless simulator now, the windowed game when it comes.
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iostream>
#include <string>

#include "platform/Errors.hpp"
#include "platform/Simulator.hpp"

namespace {

const char* const usage =
    "usage: arcwood --headless [options]\n"
    "  --scene N        build index of the scene to start (default 0)\n"
    "  --frames K       frames to run (default 60)\n"
    "  --dt S           frame time in seconds (default 1/60)\n"
    "  --seed X         seed of the random generator (default 1)\n"
    "  --data-dir DIR   persistent data folder (default: ARCWOOD_DATA_DIR or the user's folder)\n"
    "  --content DIR    content folder (default: ARCWOOD_CONTENT or the source tree's)\n"
    "  --script FILE    JSON script of input and changes (see README)\n"
    "  --dump FILE      where to write the final state as JSON; '-' for standard output (default)\n"
    "  --help, --version\n";

struct ParseError {
    std::string message;
};

bool needsValue(const std::string& flag) {
    return flag == "--scene" || flag == "--frames" || flag == "--dt" || flag == "--seed" || flag == "--data-dir" ||
           flag == "--content" || flag == "--script" || flag == "--dump";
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

platform::SimulatorOptions parse(int argc, char** argv, bool& headless) {
    platform::SimulatorOptions o;
    for (int i = 1; i < argc; ++i) {
        const std::string flag = argv[i];
        if (flag == "--headless") {
            headless = true;
            continue;
        }
        if (!needsValue(flag)) throw ParseError{"unknown flag '" + flag + "'"};
        if (i + 1 >= argc) throw ParseError{flag + " needs a value"};
        const std::string value = argv[++i];
        if (flag == "--scene") o.scene = number<int>(flag, value);
        if (flag == "--frames") o.frames = number<long long>(flag, value);
        if (flag == "--dt") o.dt = number<double>(flag, value);
        if (flag == "--seed") o.seed = number<std::uint32_t>(flag, value);
        if (flag == "--data-dir") o.dataDir = value;
        if (flag == "--content") o.contentDir = value;
        if (flag == "--script") o.scriptFile = value;
        if (flag == "--dump") o.dumpFile = value;
    }
    if (o.frames < 0) throw ParseError{"--frames must not be negative"};
    if (!(o.dt >= 0.0)) throw ParseError{"--dt must not be negative"};
    return o;
}

}  // namespace

int main(int argc, char** argv) {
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
    bool headless = false;
    platform::SimulatorOptions options;
    try {
        options = parse(argc, argv, headless);
    } catch (const ParseError& e) {
        std::fprintf(stderr, "arcwood: %s\n%s", e.message.c_str(), usage);
        return 2;
    }
    try {
        const auto dump = platform::runHeadless(options).dump(2) + "\n";
        if (options.dumpFile == "-") {
            std::fwrite(dump.data(), 1, dump.size(), stdout);
        } else {
            std::ofstream out(options.dumpFile, std::ios::binary);
            out << dump;
            if (!out) throw std::runtime_error("cannot write " + options.dumpFile);
        }
    } catch (const std::exception& e) {
        std::fprintf(stderr, "arcwood: %s\n", e.what());
        return 1;
    }
    return 0;
}
