#pragma once
#include <string>

namespace platform {

class Host;

/// The persistent data folder: the --data-dir flag, else ARCWOOD_DATA_DIR, else the host's
/// preferred folder for the game, else the working folder. Never ends with a separator; the
/// folder is created if missing.
std::string resolveDataFolder(const std::string& flagValue, const Host& host);
/// As above with the installed host.
std::string resolveDataFolder(const std::string& flagValue);

}  // namespace platform
