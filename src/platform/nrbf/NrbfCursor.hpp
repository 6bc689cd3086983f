#pragma once

// Bounds-checked reading from a save's bytes. A failed check throws
// Malformed, which never leaves the reader: readRootObjectDetailed turns it
// into a ReadResult.

#include "platform/nrbf/Nrbf.hpp"

#include <bit>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

namespace platform::nrbf::detail {

struct Malformed {
    ReadError error;
    std::size_t offset;
};

class Cursor {
public:
    explicit Cursor(std::span<const std::uint8_t> bytes) noexcept : bytes_(bytes) {}

    std::size_t offset() const noexcept { return position_; }
    std::size_t remaining() const noexcept { return bytes_.size() - position_; }

    [[noreturn]] void fail(ReadError error) const { throw Malformed{error, position_}; }
    void require(bool ok, ReadError error) const {
        if (!ok) {
            fail(error);
        }
    }

    std::span<const std::uint8_t> take(std::size_t count);
    std::uint8_t byte() { return take(1)[0]; }
    std::uint8_t peek() const {
        require(remaining() != 0, ReadError::Truncated);
        return bytes_[position_];
    }

    template <std::unsigned_integral U>
    U little() {
        const auto bytes = take(sizeof(U));
        U value = 0;
        for (std::size_t i = 0; i < sizeof(U); ++i) {
            value = static_cast<U>(value | static_cast<U>(static_cast<U>(bytes[i]) << (8 * i)));
        }
        return value;
    }

    std::int32_t int32() { return std::bit_cast<std::int32_t>(little<std::uint32_t>()); }

    /// A LengthPrefixedString: a 7-bit varint byte count, then UTF-8.
    std::string_view text();

private:
    std::uint32_t textLength();

    std::span<const std::uint8_t> bytes_;
    std::size_t position_ = 0;
};

}  // namespace platform::nrbf::detail
