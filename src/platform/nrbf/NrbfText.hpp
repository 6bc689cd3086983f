#pragma once

// UTF-8 and decimal-text rules for names, strings, Char and Decimal values.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

namespace platform::nrbf::detail {

struct CodePoint {
    char32_t value = 0;
    std::size_t length = 0;
};

/// Bytes in the UTF-8 sequence this lead byte starts, or 0 if it starts none.
std::size_t utf8Length(std::uint8_t lead) noexcept;

/// The scalar value at the front of the bytes; overlong forms, surrogates and
/// values past U+10FFFF are not scalar values.
std::optional<CodePoint> decodeUtf8(std::span<const std::uint8_t> bytes) noexcept;

bool isUtf8(std::span<const std::uint8_t> bytes) noexcept;
bool isUtf8(std::string_view text) noexcept;

/// Precondition: unit is not a surrogate.
void appendUtf8(std::vector<std::uint8_t>& out, char16_t unit);

/// Whether no name repeats, as the reader demands of members.
bool areDistinct(const std::vector<std::string_view>& names);

/// "-"? digits ("." digits)? whose value a .NET decimal can hold once
/// rounded to 29 significant digits.
bool isDecimalText(std::string_view text) noexcept;

}  // namespace platform::nrbf::detail
