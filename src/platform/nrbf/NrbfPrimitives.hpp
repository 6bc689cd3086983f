#pragma once

// Primitive values on the wire: little-endian integers, IEEE floats copied
// bit for bit, UTF-8 Char, Decimal as text.

#include "platform/nrbf/Nrbf.hpp"
#include "platform/nrbf/NrbfCursor.hpp"

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

namespace platform::nrbf::detail {

/// Codes that may type a value: Null and String belong to remoting calls,
/// 4 was never assigned.
bool isValueType(std::uint8_t code) noexcept;

/// Fewest bytes a value of this type takes, to bound counts before reading.
std::size_t smallestSize(PrimitiveType type) noexcept;

PrimitiveValue readPrimitive(Cursor& in, PrimitiveType type);

/// Reads one element of a Char array and returns how many UTF-16 units it
/// stands for: a character beyond U+FFFF arrives as one 4-byte sequence.
std::size_t readCharArrayItem(Cursor& in);

/// Whether appendPrimitive can write the value so that readPrimitive accepts it.
bool isEncodable(const PrimitiveValue& value) noexcept;

void appendPrimitive(std::vector<std::uint8_t>& out, const PrimitiveValue& value);

template <std::unsigned_integral U>
void appendLittle(std::vector<std::uint8_t>& out, U value) {
    for (std::size_t i = 0; i < sizeof(U); ++i) {
        out.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
    }
}

void appendInt32(std::vector<std::uint8_t>& out, std::int32_t value);

/// Precondition: text is at most INT32_MAX bytes.
void appendText(std::vector<std::uint8_t>& out, std::string_view text);

}  // namespace platform::nrbf::detail
