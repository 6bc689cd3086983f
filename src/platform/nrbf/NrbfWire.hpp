#pragma once

// Codes and constants shared by the writer and the reader; not part of the
// engine's interface.

#include <cstdint>

namespace platform::nrbf::detail {

enum class RecordType : std::uint8_t {
    SerializedStreamHeader = 0,
    ClassWithId = 1,
    SystemClassWithMembers = 2,
    ClassWithMembers = 3,
    SystemClassWithMembersAndTypes = 4,
    ClassWithMembersAndTypes = 5,
    BinaryObjectString = 6,
    BinaryArray = 7,
    MemberPrimitiveTyped = 8,
    MemberReference = 9,
    ObjectNull = 10,
    MessageEnd = 11,
    BinaryLibrary = 12,
    ObjectNullMultiple256 = 13,
    ObjectNullMultiple = 14,
    ArraySinglePrimitive = 15,
    ArraySingleObject = 16,
    ArraySingleString = 17,
};

/// Highest tag a save can hold; above it lie cross-domain and remoting
/// records.
inline constexpr std::uint8_t kLastRecordType = 17;

enum class BinaryType : std::uint8_t {
    Primitive = 0,
    String = 1,
    Object = 2,
    SystemClass = 3,
    Class = 4,
    ObjectArray = 5,
    StringArray = 6,
    PrimitiveArray = 7,
};

inline constexpr std::uint8_t kLastBinaryType = 7;

enum class ArrayShape : std::uint8_t {
    Single = 0,
    Jagged = 1,
    Rectangular = 2,
    SingleOffset = 3,
    JaggedOffset = 4,
    RectangularOffset = 5,
};

inline constexpr std::uint8_t kLastArrayShape = 5;

// What a default formatter puts in the header and hands out as ids.
inline constexpr std::int32_t kRootObjectId = 1;
inline constexpr std::int32_t kHeaderId = -1;
inline constexpr std::int32_t kMajorVersion = 1;
inline constexpr std::int32_t kMinorVersion = 0;
inline constexpr std::int32_t kLibraryId = 2;

constexpr std::uint8_t code(RecordType type) { return static_cast<std::uint8_t>(type); }

}  // namespace platform::nrbf::detail
