#pragma once
#include "platform/frontend/SdlHost.hpp"

namespace platform::frontend {

/// The host in a browser: SDL's folders, and files handed to the player through the page (a
/// download) and taken from them through its file picker.
class WebHost : public SdlHost {
public:
    bool handsFiles() const override { return true; }
    bool handOver(const std::string& name, std::span<const std::uint8_t> bytes) const override;
    void askForFile() const override;
};

}  // namespace platform::frontend
