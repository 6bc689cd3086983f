// Arbitrary text as a scene (and, after a line "---", its shared templates), loaded and run as
// the game does. A content message is a fine answer; the sanitizers catch everything else, and
// an exception that is not a content message escapes and stops the fuzzer.

#include "platform/testing/ContentProbe.hpp"

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

namespace {

const std::string& dataFolder() {
    static const std::string folder = [] {
        const auto p = std::filesystem::temp_directory_path() / "arcwood-content-fuzz";
        std::filesystem::create_directories(p);
        return p.string();
    }();
    return folder;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    platform::probeContent(std::string_view(reinterpret_cast<const char*>(data), size), dataFolder());
    return 0;
}
