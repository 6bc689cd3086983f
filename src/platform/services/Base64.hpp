#pragma once
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

/// The bytes as base64 text (RFC 4648's standard alphabet, padded with '=').
std::string encodeBase64(std::span<const std::uint8_t> bytes);

/// The bytes of canonical base64 text, as encodeBase64 writes it, or nothing for anything else:
/// a character outside the alphabet (spaces and line breaks too), a length that is not a multiple
/// of four, padding anywhere but in the last two places, or unused bits that are not zero.
std::optional<std::vector<std::uint8_t>> decodeBase64(std::string_view text);

}  // namespace platform
