#pragma once
#include <string>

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
};

/// The installed host; until one is installed, a host that offers no folders.
const Host& host();
/// Installs a host that lives as long as it is installed (null: none); returns the one replaced.
const Host* installHost(const Host* h);

}  // namespace platform
