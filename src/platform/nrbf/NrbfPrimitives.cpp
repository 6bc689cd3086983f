/*
 * Converts primitive values between their wire bytes and PrimitiveValue, in both directions.
 * Reading goes through a Cursor, whose failed checks throw, so a value that comes back has passed
 * its range checks. Writing visits the variant and checks nothing itself, so isEncodable has to be
 * asked first. Both sides share the limits for decimals and dates, which keeps written values
 * readable.
 */
#include "platform/nrbf/NrbfPrimitives.hpp"

#include "platform/nrbf/NrbfText.hpp"

#include <array>
#include <bit>
#include <type_traits>

namespace platform::nrbf::detail {
namespace {

// Selects the tick count and leaves out the two kind bits above it.
constexpr std::uint64_t kTicksMask = (std::uint64_t{1} << 62) - 1;
// 9999-12-31 23:59:59.9999999, the last instant a .NET DateTime can name.
constexpr std::uint64_t kMaxTicks = 0x2BCA2875F4373FFF;
// Three UTF-8 bytes reach up to U+FFFF, the most that one UTF-16 unit can hold.
constexpr std::size_t kLongestChar = 3;

bool isSurrogate(char16_t unit) { return unit >= 0xD800 && unit <= 0xDFFF; }

// Assembles the bytes as unsigned, then reinterprets the bits: FE FF read as an Int16 is 0xFFFE,
// which is -2.
template <std::signed_integral T>
T readSigned(Cursor& in) {
    return std::bit_cast<T>(in.little<std::make_unsigned_t<T>>());
}

bool readBoolean(Cursor& in) {
    const std::uint8_t byte = in.byte();
    in.require(byte <= 1, ReadError::BadValue);
    return byte == 1;
}

char16_t readChar(Cursor& in) {
    // Peeking finds the length from the first byte without consuming it. C3 A9 has length 2 and
    // gives U+00E9, while a four-byte sequence is refused because it would need two units.
    const std::size_t length = utf8Length(in.peek());
    in.require(length != 0 && length <= kLongestChar, ReadError::BadValue);
    const auto point = decodeUtf8(in.take(length));
    in.require(point.has_value(), ReadError::BadValue);
    return static_cast<char16_t>(point->value);
}

Decimal readDecimal(Cursor& in) {
    const std::string_view text = in.text();
    in.require(isDecimalText(text), ReadError::BadValue);
    return Decimal{std::string(text)};
}

DateTime readDateTime(Cursor& in) {
    const auto bits = in.little<std::uint64_t>();
    // Just the ticks are limited; the kind bits are kept as they came.
    in.require((bits & kTicksMask) <= kMaxTicks, ReadError::BadValue);
    return DateTime{bits};
}

struct Encodable {
    bool operator()(const Opaque&) const { return false; }
    bool operator()(char16_t unit) const { return !isSurrogate(unit); }
    bool operator()(const Decimal& value) const { return isDecimalText(value.text); }
    bool operator()(const DateTime& value) const { return (value.bits & kTicksMask) <= kMaxTicks; }
    // Catches the types in which every bit pattern is a valid value; the overloads above win for
    // their own types.
    template <typename T>
    bool operator()(const T&) const {
        return true;
    }
};

struct Appender {
    std::vector<std::uint8_t>& out;

    void operator()(const Opaque&) const {}
    void operator()(bool value) const { out.push_back(value ? 1 : 0); }
    // Without this overload a Char would match the integral template and be written as two raw
    // bytes instead of UTF-8.
    void operator()(char16_t unit) const { appendUtf8(out, unit); }
    void operator()(const Decimal& value) const { appendText(out, value.text); }
    void operator()(double value) const { appendLittle(out, std::bit_cast<std::uint64_t>(value)); }
    void operator()(float value) const { appendLittle(out, std::bit_cast<std::uint32_t>(value)); }
    void operator()(TimeSpan value) const { appendLittle(out, std::bit_cast<std::uint64_t>(value.ticks)); }
    void operator()(DateTime value) const { appendLittle(out, value.bits); }
    // bool is integral too but has no unsigned counterpart, so it depends on its own overload
    // above.
    template <std::integral T>
    void operator()(T value) const {
        appendLittle(out, std::bit_cast<std::make_unsigned_t<T>>(value));
    }
};

}  // namespace

bool isValueType(std::uint8_t code) noexcept {
    return code >= static_cast<std::uint8_t>(PrimitiveType::Boolean) &&
           code <= static_cast<std::uint8_t>(PrimitiveType::UInt64) && code != 4;
}

std::size_t smallestSize(PrimitiveType type) noexcept {
    switch (type) {
        case PrimitiveType::Int16:
        case PrimitiveType::UInt16: return 2;
        case PrimitiveType::Int32:
        case PrimitiveType::UInt32:
        case PrimitiveType::Single: return 4;
        case PrimitiveType::Int64:
        case PrimitiveType::UInt64:
        case PrimitiveType::Double:
        case PrimitiveType::TimeSpan:
        case PrimitiveType::DateTime: return 8;
        // Single-byte types, plus Char and Decimal, whose length varies but is at least one byte.
        default: return 1;
    }
}

PrimitiveValue readPrimitive(Cursor& in, PrimitiveType type) {
    switch (type) {
        case PrimitiveType::Boolean: return readBoolean(in);
        case PrimitiveType::Byte: return in.byte();
        case PrimitiveType::Char: return readChar(in);
        case PrimitiveType::Decimal: return readDecimal(in);
        case PrimitiveType::Double: return std::bit_cast<double>(in.little<std::uint64_t>());
        case PrimitiveType::Int16: return readSigned<std::int16_t>(in);
        case PrimitiveType::Int32: return readSigned<std::int32_t>(in);
        case PrimitiveType::Int64: return readSigned<std::int64_t>(in);
        case PrimitiveType::SByte: return readSigned<std::int8_t>(in);
        case PrimitiveType::Single: return std::bit_cast<float>(in.little<std::uint32_t>());
        case PrimitiveType::TimeSpan: return TimeSpan{readSigned<std::int64_t>(in)};
        case PrimitiveType::DateTime: return readDateTime(in);
        case PrimitiveType::UInt16: return in.little<std::uint16_t>();
        case PrimitiveType::UInt32: return in.little<std::uint32_t>();
        case PrimitiveType::UInt64: return in.little<std::uint64_t>();
        case PrimitiveType::Null:
        case PrimitiveType::String: break;
    }
    // fail does not return, so no value is needed after it.
    in.fail(ReadError::BadEnum);
}

std::size_t readCharArrayItem(Cursor& in) {
    const std::size_t length = utf8Length(in.peek());
    in.require(length != 0, ReadError::BadValue);
    in.require(decodeUtf8(in.take(length)).has_value(), ReadError::BadValue);
    // A four-byte sequence such as F0 9F 98 80 becomes a surrogate pair and counts as 2; the
    // character itself is checked and then dropped.
    return length > kLongestChar ? 2 : 1;
}

bool isEncodable(const PrimitiveValue& value) noexcept { return std::visit(Encodable{}, value); }

void appendPrimitive(std::vector<std::uint8_t>& out, const PrimitiveValue& value) { std::visit(Appender{out}, value); }

void appendInt32(std::vector<std::uint8_t>& out, std::int32_t value) {
    appendLittle(out, std::bit_cast<std::uint32_t>(value));
}

void appendText(std::vector<std::uint8_t>& out, std::string_view text) {
    auto length = static_cast<std::uint32_t>(text.size());
    // Writes seven bits at a time, lowest first, with the top bit set while more follow. A length
    // of 300 gives AC 02, and anything up to 127 takes a single byte.
    for (; length >= 0x80; length >>= 7) {
        out.push_back(static_cast<std::uint8_t>(length | 0x80));
    }
    out.push_back(static_cast<std::uint8_t>(length));
    out.insert(out.end(), text.begin(), text.end());
}

}  // namespace platform::nrbf::detail

namespace platform::nrbf {

PrimitiveType typeOf(const PrimitiveValue& value) noexcept {
    using enum PrimitiveType;
    // Entries must stay in the order of the PrimitiveValue alternatives, since the variant's index
    // picks the entry: index 0, Opaque, gives Null, and index 3, char16_t, gives Char. A new
    // alternative without an entry here would compile and yield code 0.
    static constexpr std::array<PrimitiveType, std::variant_size_v<PrimitiveValue>> kTypes{
        Null,  Boolean, Byte,   Char,     Decimal,  Double, Int16,  Int32,
        Int64, SByte,   Single, TimeSpan, DateTime, UInt16, UInt32, UInt64};
    return kTypes[value.index()];
}

}  // namespace platform::nrbf
