/*
 * Takes bytes and length-prefixed text off the input. The position moves only in take(), after its
 * bounds check, so a refused read leaves the offset where that read began. Results are views into
 * the input buffer, which must outlive them.
 */
#include "platform/nrbf/NrbfCursor.hpp"

#include "platform/nrbf/NrbfText.hpp"

namespace platform::nrbf::detail {
namespace {

constexpr int kMaxLengthBytes = 5;
// The fifth byte holds bits 28-30 only, which keeps the count below 2^31.
constexpr std::uint8_t kMaxLastLengthByte = 0x07;

}  // namespace

std::span<const std::uint8_t> Cursor::take(std::size_t count) {
    require(count <= remaining(), ReadError::Truncated);
    const auto bytes = bytes_.subspan(position_, count);
    position_ += count;
    return bytes;
}

std::uint32_t Cursor::textLength() {
    std::uint32_t length = 0;
    for (int i = 0; i < kMaxLengthBytes; ++i) {
        const std::uint8_t part = byte();
        require(i + 1 < kMaxLengthBytes || part <= kMaxLastLengthByte, ReadError::BadLength);
        // Seven bits per byte, lowest first: 0xAC 0x02 gives 44 + (2 << 7) = 300.
        length |= static_cast<std::uint32_t>(part & 0x7Fu) << (7 * i);
        if ((part & 0x80u) == 0) {
            return length;
        }
    }
    fail(ReadError::BadLength);
}

std::string_view Cursor::text() {
    const auto bytes = take(textLength());
    require(isUtf8(bytes), ReadError::BadUtf8);
    // Reading unsigned chars through char is well-defined aliasing.
    return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

}  // namespace platform::nrbf::detail
