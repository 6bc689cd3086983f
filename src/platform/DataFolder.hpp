#pragma once
#include <string>

namespace platform {

/// The persistent data folder: the --data-dir flag, else ARCWOOD_DATA_DIR, else SDL's per-user
/// folder for the game. Never ends with a separator; the folder is created if missing.
std::string resolveDataFolder(const std::string& flagValue);

}  // namespace platform
