#pragma once
#include <string>
#include <vector>

#include "Balance.hpp"

namespace autoplay {

/// What arcwood-autoplay was asked to do.
struct AutoplayOptions {
    bool balance = false;
    bool help = false;
    BalanceOptions run;
    std::string build = "new";
    std::string moves, stats, plot;
};

/// Reads the command line (without the program's name). Raises platform::ContentError naming the
/// option for an unknown option, a missing value, a number that is not wholly a decimal number or
/// does not fit, or an unknown build.
AutoplayOptions readAutoplayOptions(const std::vector<std::string>& args, const std::string& defaultContent,
                                    const std::string& defaultScratch);

}  // namespace autoplay
