#pragma once
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace platform {

/// What the platform under the game offers the engine core. The front end installs its own; the
/// core asks through host() and never calls the platform itself.
class Host {
public:
    virtual ~Host() = default;
    /// The platform's preferred per-user folder for the game's data, or empty when it has none.
    virtual std::string preferredDataFolder() const { return {}; }
    /// The folder the running program is in, or empty when unknown.
    virtual std::string programFolder() const { return {}; }
    /// Whether the player hands files to the game and takes them from it through the platform (a
    /// browser's download and file picker); otherwise files are read and written at paths.
    virtual bool handsFiles() const { return false; }
    /// Gives the player a file to keep under this name (a browser downloads it); false when it could not.
    virtual bool handOver(const std::string& /*name*/, std::span<const std::uint8_t> /*bytes*/) const { return false; }
    /// Asks the player to choose a file; the one chosen arrives later through takeChosenFile().
    virtual void askForFile() const {}
};

/// Hands the game a file the player chose (the host's picker calls it).
void deliverChosenFile(std::vector<std::uint8_t> bytes);
/// The file the player chose since the last call, if any.
std::optional<std::vector<std::uint8_t>> takeChosenFile();

/// The installed host; until one is installed, a host that offers no folders.
const Host& host();
/// Installs a host that lives as long as it is installed (null: none); returns the one replaced.
const Host* installHost(const Host* h);

}  // namespace platform
