/*
 * Entry point for reading: refuses oversized input before any parsing, runs a StreamReader over
 * the rest, and turns a thrown Malformed into a result that carries the error and its offset.
 */
#include "platform/nrbf/Nrbf.hpp"
#include "platform/nrbf/NrbfStreamReader.hpp"

namespace platform::nrbf {

ReadResult readRootObjectDetailed(std::span<const std::uint8_t> bytes) {
    if (bytes.size() > kMaxStreamBytes) {
        return {std::nullopt, ReadError::TooLarge, 0};
    }
    try {
        detail::StreamReader reader(bytes);
        return {reader.run(), ReadError::None, bytes.size()};
    } catch (const detail::Malformed& malformed) {
        return {std::nullopt, malformed.error, malformed.offset};
    }
}

std::optional<ClassObject> readRootObject(std::span<const std::uint8_t> bytes) {
    return readRootObjectDetailed(bytes).object;
}

}  // namespace platform::nrbf
