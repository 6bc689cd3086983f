/*
 * Takes the first non-empty candidate for the folder, with an empty flag or variable counting as
 * unset, then trims and creates it.
 */
#include "platform/DataFolder.hpp"

#include <SDL.h>
#include <cstdlib>
#include <filesystem>

namespace platform {

namespace {
// Keeps the last character, so "/" stays the root instead of becoming empty.
std::string withoutTrailingSeparator(std::string p) {
    while (p.size() > 1 && (p.back() == '/' || p.back() == '\\')) p.pop_back();
    return p;
}
}  // namespace

std::string resolveDataFolder(const std::string& flagValue) {
    std::string folder = flagValue;
    if (folder.empty())
        if (const char* env = std::getenv("ARCWOOD_DATA_DIR")) folder = env;
    if (folder.empty()) {
        if (char* pref = SDL_GetPrefPath("Arcwood", "arcwood")) {
            folder = pref;
            // SDL hands over ownership of the buffer, so it is freed once copied.
            SDL_free(pref);
        } else {
            folder = ".";
        }
    }
    folder = withoutTrailingSeparator(folder);
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    return folder;
}

}  // namespace platform
