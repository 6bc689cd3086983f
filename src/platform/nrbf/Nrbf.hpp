#pragma once

// MS-NRBF (.NET Remoting Binary Format) over plain byte buffers. The hero's
// save file is one object in this format; this layer knows nothing about the
// hero and never turns a name read from a file into anything but a string.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <variant>
#include <vector>

namespace platform::nrbf {

/// Wire codes of the primitive kinds. Null marks a member that holds no
/// primitive (an object, string, array, reference or null).
enum class PrimitiveType : std::uint8_t {
    Boolean = 1,
    Byte = 2,
    Char = 3,
    Decimal = 5,
    Double = 6,
    Int16 = 7,
    Int32 = 8,
    Int64 = 9,
    SByte = 10,
    Single = 11,
    TimeSpan = 12,
    DateTime = 13,
    UInt16 = 14,
    UInt32 = 15,
    UInt64 = 16,
    Null = 17,
    String = 18,
};

/// The value of a member that is not a primitive; the reader skips it.
struct Opaque {
    friend bool operator==(const Opaque&, const Opaque&) = default;
};

/// A .NET decimal, kept as the invariant-culture text the file carries.
struct Decimal {
    std::string text;
    friend bool operator==(const Decimal&, const Decimal&) = default;
};

/// Signed count of 100 ns ticks.
struct TimeSpan {
    std::int64_t ticks = 0;
    friend bool operator==(const TimeSpan&, const TimeSpan&) = default;
};

/// Ticks since 0001-01-01 in the low 62 bits, the kind (unset, UTC,
/// local) in the top two.
struct DateTime {
    std::uint64_t bits = 0;
    friend bool operator==(const DateTime&, const DateTime&) = default;
};

/// Alternatives follow the wire codes, so typeOf() is a lookup. Compare
/// floats through std::bit_cast: NaN payloads and -0.0 are data here.
using PrimitiveValue =
    std::variant<Opaque, bool, std::uint8_t, char16_t, Decimal, double, std::int16_t, std::int32_t, std::int64_t,
                 std::int8_t, float, TimeSpan, DateTime, std::uint16_t, std::uint32_t, std::uint64_t>;

/// The wire code matching the value's alternative (Null for Opaque).
PrimitiveType typeOf(const PrimitiveValue& value) noexcept;

struct Member {
    std::string name;
    PrimitiveType type = PrimitiveType::Null;
    PrimitiveValue value;
};

/// An empty libraryName means the class lives in the .NET core library,
/// which the format names by omission.
struct ClassObject {
    std::string className;
    std::string libraryName;
    std::vector<Member> members;
};

/// True when writeRootObject can express the object: every member is a
/// primitive whose type matches its value, names are valid UTF-8 and
/// distinct, a Char is not a lone surrogate, a Decimal's text is a
/// representable decimal and a DateTime lies within year 9999.
bool canWrite(const ClassObject& object);

/// The bytes a default .NET BinaryFormatter writes for this object: header
/// (root 1, header id -1, version 1.0), BinaryLibrary 2 unless the library
/// is the core one, the class record with member types (object 1), untyped
/// little-endian values, MessageEnd. Throws std::invalid_argument unless
/// canWrite(object).
std::vector<std::uint8_t> writeRootObject(const ClassObject& object);

/// Why a stream was refused. Any declared size the remaining bytes cannot
/// hold counts as Truncated, so every cut-short file reports the same.
enum class ReadError : std::uint8_t {
    None,
    Truncated,
    TooLarge,
    BadHeader,
    BadRecordType,
    MisplacedRecord,
    BadEnum,
    BadLength,
    BadCount,
    BadUtf8,
    BadValue,
    BadId,
    DuplicateId,
    DuplicateMemberName,
    UnknownId,
    WrongReferenceKind,
    TooDeep,
    TrailingBytes,
    RootNotClass,
};

/// object is set exactly when error is None; offset is where reading stopped.
struct ReadResult {
    std::optional<ClassObject> object;
    ReadError error = ReadError::None;
    std::size_t offset = 0;
};

/// Largest stream the reader looks at; a save is a few hundred bytes, and
/// this keeps the reader's worst-case memory in the tens of megabytes.
inline constexpr std::size_t kMaxStreamBytes = std::size_t{1} << 20;

/// Walks a whole stream and returns its root object, a class: the class and
/// library names and every member, primitives with their values and all
/// other members as Opaque. Anything cut short, damaged, trailing, or whose
/// root is not a class is refused with the reason. Stricter than .NET in one
/// place: a Boolean byte other than 0 or 1 is damage, not true. Throws
/// nothing but std::bad_alloc.
ReadResult readRootObjectDetailed(std::span<const std::uint8_t> bytes);

/// readRootObjectDetailed without the reason.
std::optional<ClassObject> readRootObject(std::span<const std::uint8_t> bytes);

}  // namespace platform::nrbf
