#include "platform/frontend/WebHost.hpp"

#include <emscripten.h>

#include <algorithm>
#include <vector>

#include "platform/services/Backup.hpp"

// The page's side of these is web/files.js.
// clang-format off
EM_JS(int, arcwoodWebDownload, (const char* name, const std::uint8_t* bytes, int size), {
    return Module.arcwoodDownload(UTF8ToString(name), HEAPU8.slice(bytes, bytes + size)) ? 1 : 0;
});
EM_JS(void, arcwoodWebChooseFile, (), {
    Module.arcwoodChooseFile();
});
// clang-format on

namespace platform::frontend {

namespace {
// One byte more than a backup may hold is enough for the game to refuse a larger file.
constexpr std::size_t largestChosenFile = Backup::kMaxBytes + 1;

// The chosen file's bytes, written by the page before it calls arcwoodFileChosen.
std::vector<std::uint8_t>& chosenBuffer() {
    static std::vector<std::uint8_t> buffer;
    return buffer;
}
}  // namespace

bool WebHost::handOver(const std::string& name, std::span<const std::uint8_t> bytes) const {
    return arcwoodWebDownload(name.c_str(), bytes.data(), static_cast<int>(bytes.size())) != 0;
}

void WebHost::askForFile() const { arcwoodWebChooseFile(); }

}  // namespace platform::frontend

extern "C" {

/// The most bytes of a chosen file the game takes.
EMSCRIPTEN_KEEPALIVE int arcwoodLargestChosenFile() { return static_cast<int>(platform::frontend::largestChosenFile); }

/// Room for a chosen file of `size` bytes (at most arcwoodLargestChosenFile()), for the page to fill.
EMSCRIPTEN_KEEPALIVE std::uint8_t* arcwoodChosenFileBuffer(int size) {
    auto& buffer = platform::frontend::chosenBuffer();
    const int largest = arcwoodLargestChosenFile();
    buffer.assign(static_cast<std::size_t>(std::clamp(size, 0, largest)), 0);
    return buffer.data();
}

/// The page filled the buffer: the game takes the file at its next frame.
EMSCRIPTEN_KEEPALIVE void arcwoodFileChosen() {
    platform::deliverChosenFile(std::move(platform::frontend::chosenBuffer()));
    platform::frontend::chosenBuffer().clear();
}
}
