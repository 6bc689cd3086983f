#include "platform/frontend/SdlHost.hpp"

#include <SDL.h>

namespace platform::frontend {

namespace {
// SDL hands out its paths in memory of its own, to be given back with SDL_free.
std::string taken(char* path) {
    if (!path) return {};
    std::string s = path;
    SDL_free(path);
    return s;
}
}  // namespace

std::string SdlHost::preferredDataFolder() const { return taken(SDL_GetPrefPath("Arcwood", "arcwood")); }

std::string SdlHost::programFolder() const { return taken(SDL_GetBasePath()); }

}  // namespace platform::frontend
