#pragma once
#include "platform/services/Host.hpp"

namespace platform::frontend {

/// The host on SDL: the user's folder for the game and the program's own folder, as SDL finds them.
class SdlHost : public Host {
public:
    std::string preferredDataFolder() const override;
    std::string programFolder() const override;
};

}  // namespace platform::frontend
