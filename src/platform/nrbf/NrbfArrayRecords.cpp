/*
 * Reads the array records of a stream, header first and then items. Primitive items are decoded on
 * the spot and their values dropped, while items that are records themselves are left to a frame
 * pushed by beginItems(). The array's id is defined before its items are read, and counts are
 * checked before they drive a loop or a frame.
 */
#include "platform/nrbf/NrbfPrimitives.hpp"
#include "platform/nrbf/NrbfStreamReader.hpp"

namespace platform::nrbf::detail {
namespace {

constexpr std::int32_t kMaxRank = 32;

bool hasOffsets(ArrayShape shape) {
    return shape == ArrayShape::SingleOffset || shape == ArrayShape::JaggedOffset ||
           shape == ArrayShape::RectangularOffset;
}

bool isJagged(ArrayShape shape) { return shape == ArrayShape::Jagged || shape == ArrayShape::JaggedOffset; }

// Single and jagged arrays have exactly one dimension; a rectangular array with one dimension is
// refused.
bool fitsShape(ArrayShape shape, std::int32_t rank) {
    const bool rectangular = shape == ArrayShape::Rectangular || shape == ArrayShape::RectangularOffset;
    return rectangular ? rank >= 2 && rank <= kMaxRank : rank == 1;
}

}  // namespace

void StreamReader::readPrimitiveArray() {
    const std::int32_t id = objectId();
    const std::int64_t length = arrayLength();
    const PrimitiveType type = valueType();
    define(id, Kind::Array);
    readPrimitiveItems(length, type);
}

// This record carries no item type of its own, so the caller supplies it.
void StreamReader::readObjectArray(BinaryType items) {
    const std::int32_t id = objectId();
    const std::int64_t length = arrayLength();
    define(id, Kind::Array);
    beginItems(length, items);
}

void StreamReader::readBinaryArray() {
    const std::int32_t id = objectId();
    const std::uint8_t shapeCode = in_.byte();
    // The check comes before the cast, so the switch from byte to enum cannot yield an unknown
    // shape.
    in_.require(shapeCode <= kLastArrayShape, ReadError::BadEnum);
    const auto shape = static_cast<ArrayShape>(shapeCode);
    const std::int64_t count = readDimensions(shape);
    MemberLayout items;
    const std::uint8_t itemType = in_.byte();
    in_.require(itemType <= kLastBinaryType, ReadError::BadEnum);
    items.type = static_cast<BinaryType>(itemType);
    // Must run for each item type that carries extra info, or the following reads would start at
    // the wrong byte.
    readAdditionalInfo(items);
    // A jagged array's items are arrays, never bare primitives.
    in_.require(!(isJagged(shape) && items.type == BinaryType::Primitive), ReadError::BadEnum);
    define(id, Kind::Array);
    if (items.type == BinaryType::Primitive) {
        readPrimitiveItems(count, items.primitive);
    } else {
        beginItems(count, items.type);
    }
}

// Widened to 64 bits so that readDimensions() can multiply lengths without overflow.
std::int64_t StreamReader::arrayLength() {
    const std::int32_t length = in_.int32();
    in_.require(length >= 0, ReadError::BadCount);
    return length;
}

// Returns the item count. Lower bounds only shift indices, which nothing here
// uses, so they are stepped over.
std::int64_t StreamReader::readDimensions(ArrayShape shape) {
    const std::int32_t rank = in_.int32();
    in_.require(fitsShape(shape, rank), ReadError::BadCount);
    std::int64_t count = 1;
    for (std::int32_t i = 0; i < rank; ++i) {
        count *= arrayLength();  // both factors stay below 2^31, so no overflow
        // Checked on each pass to keep the next product in range. A zero length makes the count 0,
        // yet the remaining lengths are still read.
        in_.require(count <= kMaxArrayItems, ReadError::BadCount);
    }
    if (hasOffsets(shape)) {
        // One 4-byte bound per dimension, so rank 2 skips 8 bytes. fitsShape() has already ruled
        // out a negative rank.
        in_.take(static_cast<std::size_t>(rank) * sizeof(std::int32_t));
    }
    return count;
}

// Each value is decoded, not skipped, so arrays obey the same value rules as
// members.
void StreamReader::readPrimitiveItems(std::int64_t count, PrimitiveType type) {
    // Bounds the loop by the bytes at hand: with 399 bytes left, at most 99 Int32 items fit, so a
    // count of 100 is refused at once.
    const auto fits = in_.remaining() / smallestSize(type);
    in_.require(static_cast<std::uint64_t>(count) <= fits, ReadError::Truncated);
    if (type == PrimitiveType::Char) {
        // The count is in UTF-16 units, not characters. With 3 units, a 1-byte and a 4-byte
        // character use 1 and 2; a 4-byte character with one unit left is refused.
        for (std::int64_t left = count; left > 0;) {
            const auto units = static_cast<std::int64_t>(readCharArrayItem(in_));
            in_.require(units <= left, ReadError::BadValue);
            left -= units;
        }
        return;
    }
    for (std::int64_t i = 0; i < count; ++i) {
        readPrimitive(in_, type);
    }
}

void StreamReader::beginItems(std::int64_t count, BinaryType items) {
    // An empty array has no items to wait for, so it gets no frame.
    if (count > 0) {
        push(ArrayFrame{itemContext(items), count});
    }
}

}  // namespace platform::nrbf::detail
