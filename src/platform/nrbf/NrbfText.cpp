/*
 * Checks and produces the text that the stream format carries. Validation of UTF-8 decodes one
 * scalar at a time, and both forms of the check end in the same decoder, which looks at the lead
 * byte, then the continuation bytes, then the range of the result. The other functions encode a
 * single UTF-16 unit, look for repeated names and check decimal numbers. Nothing here keeps state,
 * and bad text is reported through the return value.
 */
#include "platform/nrbf/NrbfText.hpp"

#include <algorithm>
#include <array>
#include <functional>
#include <utility>

namespace platform::nrbf::detail {
namespace {

constexpr char32_t kLastScalar = 0x10FFFF;
constexpr char32_t kFirstSurrogate = 0xD800;
constexpr char32_t kLastSurrogate = 0xDFFF;

// Smallest value each sequence length may carry; below it the form is overlong.
constexpr std::array<char32_t, 5> kShortestForm{0, 0, 0x80, 0x800, 0x10000};

bool isContinuation(std::uint8_t byte) { return (byte & 0xC0) == 0x80; }

// `length` must be 1 to 4. The bytes C0 80 decode to 0 with length 2, which is below 0x80 and so
// refused as overlong.
bool isScalar(char32_t value, std::size_t length) {
    const bool surrogate = value >= kFirstSurrogate && value <= kLastSurrogate;
    return value >= kShortestForm[length] && value <= kLastScalar && !surrogate;
}

// Empty text does not count as digits, which is why "5." and ".5" are not decimal text.
bool isDigits(std::string_view text) {
    return !text.empty() && std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// The integral part decides whether rounding to 29 digits can overflow; only
// at the maximum itself does the fraction matter, and from .5 it rounds up.
bool fitsDecimal(std::string_view whole, std::string_view fraction) {
    constexpr std::string_view kMax = "79228162514264337593543950335";
    // Without leading zeros, length alone settles most comparisons. For "000" the search finds
    // nothing, so the clamp to the size leaves an empty text, which is shorter than the maximum
    // and fits.
    whole.remove_prefix(std::min(whole.find_first_not_of('0'), whole.size()));
    if (whole.size() != kMax.size()) {
        return whole.size() < kMax.size();
    }
    if (whole != kMax) {
        // Both have 29 digits here, so text order is numeric order.
        return whole < kMax;
    }
    return fraction.empty() || fraction.front() < '5';
}

}  // namespace

std::size_t utf8Length(std::uint8_t lead) noexcept {
    if (lead < 0x80) {
        return 1;
    }
    // 0x80 to 0xBF only continue a sequence, and leads above 0xF4 would start values past the last
    // scalar. C0 and C1 pass here and fail later as overlong.
    if (lead < 0xC0 || lead > 0xF4) {
        return 0;
    }
    return lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
}

std::optional<CodePoint> decodeUtf8(std::span<const std::uint8_t> bytes) noexcept {
    if (bytes.empty()) {
        return std::nullopt;
    }
    const std::size_t length = utf8Length(bytes[0]);
    if (length == 0 || bytes.size() < length) {
        return std::nullopt;
    }
    // The mask keeps the payload bits of the lead: 0x1F, 0x0F or 0x07 for lengths 2, 3 and 4. E2
    // 82 AC gives 2, then 0x82, then 0x20AC.
    char32_t value = length == 1 ? bytes[0] : bytes[0] & (0x7Fu >> length);
    for (std::size_t i = 1; i < length; ++i) {
        if (!isContinuation(bytes[i])) {
            return std::nullopt;
        }
        value = (value << 6) | (bytes[i] & 0x3Fu);
    }
    if (!isScalar(value, length)) {
        return std::nullopt;
    }
    return CodePoint{value, length};
}

bool isUtf8(std::span<const std::uint8_t> bytes) noexcept {
    while (!bytes.empty()) {
        const auto point = decodeUtf8(bytes);
        if (!point) {
            return false;
        }
        // A decoded length is at least 1, so the loop always advances. Empty input is valid.
        bytes = bytes.subspan(point->length);
    }
    return true;
}

bool isUtf8(std::string_view text) noexcept {
    // Reading chars through unsigned char is well-defined aliasing.
    const auto* data = reinterpret_cast<const std::uint8_t*>(text.data());
    return isUtf8(std::span(data, text.size()));
}

// One unit is at most 0xFFFF, so three bytes are enough: 0x20AC becomes E2 82 AC. A surrogate
// would come out as a sequence that the decoder refuses.
void appendUtf8(std::vector<std::uint8_t>& out, char16_t unit) {
    const auto value = static_cast<std::uint32_t>(unit);
    if (value < 0x80) {
        out.push_back(static_cast<std::uint8_t>(value));
    } else if (value < 0x800) {
        out.push_back(static_cast<std::uint8_t>(0xC0 | (value >> 6)));
        out.push_back(static_cast<std::uint8_t>(0x80 | (value & 0x3F)));
    } else {
        out.push_back(static_cast<std::uint8_t>(0xE0 | (value >> 12)));
        out.push_back(static_cast<std::uint8_t>(0x80 | ((value >> 6) & 0x3F)));
        out.push_back(static_cast<std::uint8_t>(0x80 | (value & 0x3F)));
    }
}

// The writer runs this on every frame's save: ordering by hash first means
// names are compared as text only when their hashes tie.
bool areDistinct(const std::vector<std::string_view>& names) {
    std::vector<std::pair<std::size_t, std::string_view>> keyed;
    keyed.reserve(names.size());
    for (const std::string_view name : names) {
        keyed.emplace_back(std::hash<std::string_view>{}(name), name);
    }
    std::sort(keyed.begin(), keyed.end());
    // Sorting puts equal names side by side, so comparing neighbours finds a repeat. Different
    // names with the same hash still compare unequal.
    return std::adjacent_find(keyed.begin(), keyed.end()) == keyed.end();
}

bool isDecimalText(std::string_view text) noexcept {
    if (text.starts_with('-')) {
        text.remove_prefix(1);
    }
    const auto dot = text.find('.');
    const auto whole = text.substr(0, dot);
    // The test for a missing dot is needed because `npos + 1` wraps to 0 and would make the whole
    // text the fraction. "-12.50" splits into "12" and "50", and a second dot fails as a non-digit
    // in the fraction.
    const auto fraction = dot == std::string_view::npos ? std::string_view{} : text.substr(dot + 1);
    if (!isDigits(whole) || (dot != std::string_view::npos && !isDigits(fraction))) {
        return false;
    }
    return fitsDecimal(whole, fraction);
}

}  // namespace platform::nrbf::detail
