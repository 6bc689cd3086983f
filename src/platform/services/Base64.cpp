/*
 * Turns bytes into Base64 text with '=' padding and back. Both directions work on groups of three
 * bytes and four characters, gathered in one 24-bit number. Encoding accepts any input; decoding
 * is strict and returns nothing on a wrong length, a foreign character or stray bits, so line
 * breaks and spaces are refused too.
 */
#include "platform/services/Base64.hpp"

#include <array>

namespace platform {

namespace {

constexpr std::string_view alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
constexpr int notInAlphabet = -1;

constexpr std::array<int, 256> valueTable() {
    std::array<int, 256> table{};
    table.fill(notInAlphabet);
    for (std::size_t i = 0; i < alphabet.size(); ++i)
        table[static_cast<unsigned char>(alphabet[i])] = static_cast<int>(i);
    return table;
}

constexpr std::array<int, 256> values = valueTable();

// The cast matters where char is signed: a byte above 127 would otherwise be a negative index.
int valueOf(char c) { return values[static_cast<unsigned char>(c)]; }

}  // namespace

std::string encodeBase64(std::span<const std::uint8_t> bytes) {
    std::string out;
    out.reserve((bytes.size() + 2) / 3 * 4);
    for (std::size_t i = 0; i < bytes.size(); i += 3) {
        const std::size_t left = bytes.size() - i;
        // Bytes absent from the last group count as zero. The single byte 0x4D gives v = 0x4D0000,
        // digits 19 and 16, and so the text TQ==.
        std::uint32_t v = static_cast<std::uint32_t>(bytes[i]) << 16u;
        if (left > 1) v |= static_cast<std::uint32_t>(bytes[i + 1]) << 8u;
        if (left > 2) v |= bytes[i + 2];
        out += alphabet[(v >> 18u) & 63u];
        out += alphabet[(v >> 12u) & 63u];
        out += left > 1 ? alphabet[(v >> 6u) & 63u] : '=';
        out += left > 2 ? alphabet[v & 63u] : '=';
    }
    return out;
}

std::optional<std::vector<std::uint8_t>> decodeBase64(std::string_view text) {
    if (text.size() % 4 != 0) return std::nullopt;
    // Up to two '=' close the text; one anywhere else is outside the alphabet below.
    std::size_t padding = 0;
    while (padding < 2 && padding < text.size() && text[text.size() - 1 - padding] == '=') ++padding;
    std::vector<std::uint8_t> out;
    out.reserve(text.size() / 4 * 3);
    const std::size_t digits = text.size() - padding;
    std::uint32_t v = 0;
    for (std::size_t i = 0; i < digits; ++i) {
        const int d = valueOf(text[i]);
        if (d == notInAlphabet) return std::nullopt;
        v = (v << 6u) | static_cast<std::uint32_t>(d);
        if (i % 4 == 3) {
            out.push_back(static_cast<std::uint8_t>(v >> 16u));
            out.push_back(static_cast<std::uint8_t>(v >> 8u));
            out.push_back(static_cast<std::uint8_t>(v));
            v = 0;
        }
    }
    // The last group: two digits carry one byte, three carry two; the bits past them must be zero.
    if (padding == 2) {
        // TQ== arrives here as v = 0x4D0 and gives 0x4D. TR== would arrive as 0x4D1, whose low
        // bits are set; refusing it leaves one accepted text for each byte sequence.
        if ((v & 0xfu) != 0) return std::nullopt;
        out.push_back(static_cast<std::uint8_t>(v >> 4u));
    } else if (padding == 1) {
        if ((v & 0x3u) != 0) return std::nullopt;
        out.push_back(static_cast<std::uint8_t>(v >> 10u));
        out.push_back(static_cast<std::uint8_t>(v >> 2u));
    }
    return out;
}

}  // namespace platform
