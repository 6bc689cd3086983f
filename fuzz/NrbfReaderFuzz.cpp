// Arbitrary bytes as a save file. The sanitizers catch memory and
// undefined-behaviour faults; the aborts catch a reader that contradicts
// itself or a round trip that changes the hero's data.

#include "platform/nrbf/Nrbf.hpp"
#include "platform/testing/NrbfRoundTrip.hpp"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <span>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace platform::nrbf;
    const std::span<const std::uint8_t> bytes(data, size);
    const ReadResult result = readRootObjectDetailed(bytes);
    if (result.object.has_value() != (result.error == ReadError::None)) {
        std::abort();
    }
    if (checkRoundTrip(bytes) == RoundTrip::Differs) {
        std::abort();
    }
    return 0;
}
