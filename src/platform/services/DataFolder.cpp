/*
 * Fills the folder from a chain of candidates, each tried only while the result is still empty, so
 * an environment variable set to nothing falls through to the host.
 */
#include "platform/services/DataFolder.hpp"

#include <cstdlib>
#include <filesystem>

#include "platform/services/Host.hpp"

namespace platform {

namespace {
// The last character is never removed, so "/" stays the root while "data//" becomes "data".
std::string withoutTrailingSeparator(std::string p) {
    while (p.size() > 1 && (p.back() == '/' || p.back() == '\\')) p.pop_back();
    return p;
}
}  // namespace

std::string resolveDataFolder(const std::string& flagValue, const Host& host) {
    std::string folder = flagValue;
    if (folder.empty())
        if (const char* env = std::getenv("ARCWOOD_DATA_DIR")) folder = env;
    if (folder.empty()) folder = host.preferredDataFolder();
    // assign(1, ...) rather than = ".": GCC 12 at -O3 warns falsely about the literal's copy.
    if (folder.empty()) folder.assign(1, '.');
    folder = withoutTrailingSeparator(folder);
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    return folder;
}

std::string resolveDataFolder(const std::string& flagValue) { return resolveDataFolder(flagValue, host()); }

}  // namespace platform
