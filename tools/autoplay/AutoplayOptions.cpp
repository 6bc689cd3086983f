/*
 * Turns the command line into AutoplayOptions in one pass from left to right, then checks the
 * ranges of the result. Help ends the reading at once, balance is a bare switch, and the other
 * options take the next word as their value. takesValue decides which flags are known and setValue
 * stores their values, so the two must list the same flags. Problems are raised as ContentError
 * with the option named.
 */
#include "AutoplayOptions.hpp"

#include <cstdint>

#include "platform/core/Errors.hpp"
#include "platform/core/WholeNumber.hpp"

namespace autoplay {

namespace {

// T sets what fits: a seed is read as an unsigned 32-bit number, an arena as an int.
template <class T>
T number(const std::string& flag, const std::string& text) {
    if (const auto v = platform::readWholeNumber<T>(text)) return *v;
    throw platform::ContentError(flag + ": not a number: " + text);
}

bool takesValue(const std::string& flag) {
    for (const char* f : {"--arena", "--build", "--seeds", "--seed", "--max-seconds", "--content", "--scratch",
                          "--moves", "--stats", "--plot"})
        if (flag == f) return true;
    return false;
}

// Expects a flag that takesValue accepted. The last branch stores into plot without a test, so a
// flag added there but not here would overwrite plot. Repeated arenas add up, while for other
// flags the last value wins.
void setValue(AutoplayOptions& o, const std::string& flag, const std::string& value) {
    if (flag == "--arena")
        o.run.arenas.push_back(number<int>(flag, value));
    else if (flag == "--build")
        o.build = value;
    else if (flag == "--seeds")
        o.run.seeds = number<int>(flag, value);
    else if (flag == "--seed")
        o.run.firstSeed = number<std::uint32_t>(flag, value);
    else if (flag == "--max-seconds")
        o.run.maxSeconds = number<double>(flag, value);
    else if (flag == "--content")
        o.run.contentDir = value;
    else if (flag == "--scratch")
        o.run.scratch = value;
    else if (flag == "--moves")
        o.moves = value;
    else if (flag == "--stats")
        o.stats = value;
    else
        o.plot = value;
}

}  // namespace

AutoplayOptions readAutoplayOptions(const std::vector<std::string>& args, const std::string& defaultContent,
                                    const std::string& defaultScratch) {
    AutoplayOptions o;
    o.run.contentDir = defaultContent;
    o.run.scratch = defaultScratch;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& flag = args[i];
        // Words after the help flag are not read and no range is checked, but an unknown option
        // before it still raises.
        if (flag == "--help") {
            o.help = true;
            return o;
        }
        if (flag == "--balance") {
            o.balance = true;
            continue;
        }
        if (!takesValue(flag)) throw platform::ContentError("unknown option " + flag);
        // The next word is taken as it stands, even if it looks like a flag: "--build --help" sets
        // the build to "--help", which the build check then refuses.
        if (i + 1 >= args.size()) throw platform::ContentError(flag + " needs a value");
        setValue(o, flag, args[++i]);
    }
    if (o.run.seeds < 1) throw platform::ContentError("--seeds: at least 1, not " + std::to_string(o.run.seeds));
    // Written as a negated comparison so that a NaN, which is not greater than 0, would be refused
    // as well.
    if (!(o.run.maxSeconds > 0.0)) throw platform::ContentError("--max-seconds: more than 0");
    if (o.build != "new" && o.build != "half" && o.build != "full")
        throw platform::ContentError("--build: new, half or full, not " + o.build);
    return o;
}

}  // namespace autoplay
