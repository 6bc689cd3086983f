// Damaged and hostile save files. Each row breaks one rule of the format and
// names the reason the reader must give; none may crash, hang or allocate
// more than the file could back.

#include "platform/nrbf/Nrbf.hpp"
#include "platform/nrbf/NrbfTestBytes.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

namespace {

using namespace platform::nrbf;
using namespace nrbf_test;

// Where reference.bin keeps the fields the rows below corrupt.
constexpr std::size_t kRootIdField = 0x01;
// The header is a one-byte tag followed by four 4-byte little-endian numbers: root id at 0x01,
// header id at 0x05, major version at 0x09 and minor version at 0x0D. A one-byte patch here
// changes the low byte of the number, so 0x02 makes it 2.
constexpr std::size_t kMajorVersionField = 0x09;
constexpr std::size_t kMinorVersionField = 0x0D;
// The library record starts at 0x11 with a tag and a 4-byte id, which puts the length prefix of
// its name at 0x16. The name has 63 characters, below 0x80, so the prefix is a single byte; a
// five-byte patch also overwrites the first four characters of the name.
constexpr std::size_t kLibraryNameLength = 0x16;
// 0x16 + 1 + 63 = 0x56, where the class record starts. Its tag, 4-byte id and one-byte name length
// put the name at 0x5C, and the 8 characters of HeroData end just before the member count at 0x64.
constexpr std::size_t kClassNameFirstChar = 0x5C;
constexpr std::size_t kMemberCountField = 0x64;
// There is one type byte per member: 0x1AA + 39 = 0x1D1, where the primitive codes begin, and 39
// codes later comes the class's library id at 0x1F8. A member added, removed or given a name of
// another length in reference.bin moves these offsets.
constexpr std::size_t kFirstMemberType = 0x1AA;
constexpr std::size_t kFirstPrimitiveCode = 0x1D1;
constexpr std::size_t kClassLibraryId = 0x1F8;

std::vector<std::uint8_t> reference() { return readFile(fixture("reference.bin")); }

// Overwrites in place and never inserts, so the file keeps its length and everything behind the
// patch keeps its offset. std::copy does not grow the vector: the offset plus the number of new
// bytes must stay within the file.
std::vector<std::uint8_t> patched(std::size_t offset, std::initializer_list<std::uint8_t> with) {
    auto bytes = reference();
    std::copy(with.begin(), with.end(), bytes.begin() + static_cast<std::ptrdiff_t>(offset));
    return bytes;
}

std::vector<std::uint8_t> withTrailingByte() {
    auto bytes = reference();
    // The stream is already complete with its end record, so the extra zero is the only thing
    // wrong with it.
    bytes.push_back(0x00);
    return bytes;
}

// Root "C" with one member, the given value, and the end record.
std::vector<std::uint8_t> oneMember(const WireMember& member, Bytes value) {
    Bytes out = rootClass({member});
    // The class record stops just before its values, so these bytes must follow it directly. The
    // end record added afterwards keeps the tail complete, so that a row is refused for its member
    // or value and not for a missing end.
    out.bytes.insert(out.bytes.end(), value.bytes.begin(), value.bytes.end());
    return out.end().bytes;
}

// Root "C" whose only member is an object, filled by `value`.
std::vector<std::uint8_t> objectSlot(Bytes value) { return oneMember(objectMember("o"), std::move(value)); }

// Supplies only the header, which names root id 1. A library, the root object and the end record
// are up to the row; rows that expect the reader to stop sooner leave out the end.
std::vector<std::uint8_t> afterHeader(Bytes rest) {
    Bytes out;
    out.header();
    out.bytes.insert(out.bytes.end(), rest.bytes.begin(), rest.bytes.end());
    return out.bytes;
}

// Each level is a 9-byte ClassWithId borrowing the root's layout.
std::vector<std::uint8_t> nested(int levels) {
    Bytes out;
    out.header().library();
    // Member type 0x04 carries a class name and a library id, here N and 2, so `next` can hold
    // another object of the same class.
    classWithTypes(out, 1, "N", {{"next", 0x04, {0x01, 'N', 0x02, 0x00, 0x00, 0x00}}});
    for (int level = 0; level < levels; ++level) {
        // Ids count down from -2 (level 0 gives -2, level 1 gives -3), which keeps them clear of
        // root 1 and library 2. The last number is the id of the class whose layout is borrowed.
        // Each record is the `next` value of the one before it, so every turn of the loop goes one
        // level deeper.
        out.u8(0x01).i32(-2 - level).i32(1);
    }
    // A single null fills the innermost `next` and thereby completes all the open objects. At
    // 10000 levels the stream is only about 90 KB.
    return out.u8(0x0A).end().bytes;
}

std::vector<std::uint8_t> libraryAfterItsUser() {
    Bytes out;
    out.header();
    // The class has no members, so its record ends with library id 2, which nothing has declared
    // at this point. The declaration does follow, which pins the rule that a library must come
    // before its first user.
    classWithTypes(out, 1, "C", {}, 2);
    return out.library().end().bytes;
}

std::vector<std::uint8_t> libraryIdNamingAString() {
    Bytes out = rootClass({stringMember("s")});
    // The string takes id 3 as the value of `s`, and class D then gives 3 as its library. The id
    // is known but belongs to an object, so the expected reason is WrongReferenceKind and not
    // UnknownId.
    out.u8(0x06).i32(3).text("not a library");
    return classWithTypes(out, 4, "D", {}, 3).end().bytes;
}

struct Hostile {
    const char* what;
    std::vector<std::uint8_t> bytes;
    ReadError error;
};

// Several rows sit at a boundary to tell neighbouring reasons apart. The prefix FF FF FF FF 07
// decodes to 2^31-1, a legal length the file cannot fill, so it is Truncated; with 08 as the fifth
// byte it is BadLength. Lengths of 65536 and 65536 multiply to 2^32 and are BadCount although each
// is fine alone, while 2^31-1 Int32 items are a legal count with the bytes of one item behind it,
// hence Truncated.
std::vector<Hostile> hostileStreams() {
    // The vector copies its elements out of the initializer list, so the stream one byte above the
    // size cap exists twice while the table is built.
    return {
        {"empty file", {}, ReadError::Truncated},
        {"first byte is no header", patched(0, {0x01}), ReadError::BadHeader},
        {"root id 0", patched(kRootIdField, {0, 0, 0, 0}), ReadError::BadHeader},
        {"negative root id", patched(kRootIdField, {0xFF, 0xFF, 0xFF, 0xFF}), ReadError::BadHeader},
        {"major version 2", patched(kMajorVersionField, {0x02}), ReadError::BadHeader},
        {"minor version 1", patched(kMinorVersionField, {0x01}), ReadError::BadHeader},
        {"fifth length byte above 7", patched(kLibraryNameLength, {0xFF, 0xFF, 0xFF, 0xFF, 0x08}),
         ReadError::BadLength},
        {"five continuation bytes", patched(kLibraryNameLength, {0xFF, 0xFF, 0xFF, 0xFF, 0xFF}), ReadError::BadLength},
        {"string of 2^31-1 bytes", patched(kLibraryNameLength, {0xFF, 0xFF, 0xFF, 0xFF, 0x07}), ReadError::Truncated},
        {"2^31-1 members", patched(kMemberCountField, {0xFF, 0xFF, 0xFF, 0x7F}), ReadError::Truncated},
        {"negative member count", patched(kMemberCountField, {0xFF, 0xFF, 0xFF, 0xFF}), ReadError::BadCount},
        {"class name not UTF-8", patched(kClassNameFirstChar, {0xFF}), ReadError::BadUtf8},
        {"member type 8", patched(kFirstMemberType, {0x08}), ReadError::BadEnum},
        {"class library never declared", patched(kClassLibraryId, {0x03}), ReadError::UnknownId},
        {"byte after the end", withTrailingByte(), ReadError::TrailingBytes},
        {"overlong member name", oneMember(primitive("\xC0\xAF", 8), Bytes().i32(1)), ReadError::BadUtf8},
        {"encoded surrogate in a name", oneMember(primitive("\xED\xA0\x80", 8), Bytes().i32(1)), ReadError::BadUtf8},
        {"Boolean byte 2", oneMember(primitive("b", 1), Bytes().u8(2)), ReadError::BadValue},
        {"DateTime after year 9999", oneMember(primitive("d", 13), Bytes().u64(0x2BCA2875F4374000)),
         ReadError::BadValue},
        {"Decimal in exponent form", oneMember(primitive("m", 5), Bytes().text("1e5")), ReadError::BadValue},
        {"Decimal rounding past the largest",
         oneMember(primitive("m", 5), Bytes().text("79228162514264337593543950335.5")), ReadError::BadValue},
        {"Char is an encoded surrogate", oneMember(primitive("c", 3), Bytes().raw({0xED, 0xA0, 0x80})),
         ReadError::BadValue},
        {"Char needs two UTF-16 units", oneMember(primitive("c", 3), Bytes().raw({0xF0, 0x9F, 0x98, 0x80})),
         ReadError::BadValue},
        {"Char in overlong form", oneMember(primitive("c", 3), Bytes().raw({0xC1, 0x81})), ReadError::BadValue},
        {"repeated member name",
         [] {
             // Both values are supplied below, so the repeated name is the only fault in this
             // stream.
             Bytes out = rootClass({primitive("m", 8), primitive("m", 8)});
             return out.i32(1).i32(2).end().bytes;
         }(),
         ReadError::DuplicateMemberName},
        {"library declared after its user", libraryAfterItsUser(), ReadError::UnknownId},
        {"library id naming a string", libraryIdNamingAString(), ReadError::WrongReferenceKind},
        {"library id 0", afterHeader(Bytes().library(0)), ReadError::BadId},
        {"two libraries with one id", afterHeader(Bytes().library(2).library(2, "M")), ReadError::DuplicateId},
        {"object takes the library's id",
         [] {
             Bytes out;
             out.header().library();
             // The class takes id 2, which the library already holds: libraries and objects draw
             // their ids from one space.
             return classWithTypes(out, 2, "C", {}).end().bytes;
         }(),
         ReadError::DuplicateId},
        {"two objects with one id", oneMember(stringMember("s"), Bytes().u8(0x06).i32(1).text("x")),
         ReadError::DuplicateId},
        {"object id 0",
         [] {
             Bytes out;
             out.header().library();
             return classWithTypes(out, 0, "C", {}).end().bytes;
         }(),
         ReadError::BadId},
        {"ClassWithId of no earlier class", afterHeader(Bytes().u8(0x01).i32(1).i32(9).end()), ReadError::UnknownId},
        {"ClassWithId of a string", afterHeader(Bytes().u8(0x06).i32(5).text("s").u8(0x01).i32(1).i32(5).end()),
         ReadError::WrongReferenceKind},
        {"reference to no object", oneMember(stringMember("s"), Bytes().u8(0x09).i32(5)), ReadError::UnknownId},
        {"reference to id 0", oneMember(stringMember("s"), Bytes().u8(0x09).i32(0)), ReadError::BadId},
        {"string member naming a class", oneMember(stringMember("s"), Bytes().u8(0x09).i32(1)),
         ReadError::WrongReferenceKind},
        {"string item naming the library", afterHeader(Bytes().library().u8(0x11).i32(1).i32(1).u8(0x09).i32(2).end()),
         ReadError::WrongReferenceKind},
        {"root id without a record",
         [] {
             Bytes out;
             // The header promises root 5 while the only object has id 1. Each record is well
             // formed by itself, so the fault shows only when the header is held against the ids
             // that were read.
             out.header(5).library();
             return classWithTypes(out, 1, "C", {}).end().bytes;
         }(),
         ReadError::UnknownId},
        {"root is a string", afterHeader(Bytes().u8(0x06).i32(1).text("s").end()), ReadError::RootNotClass},
        {"tag 18 (cross-domain)", afterHeader(Bytes().u8(0x12)), ReadError::BadRecordType},
        {"tag 21 (method call)", afterHeader(Bytes().u8(0x15)), ReadError::BadRecordType},
        {"tag 22 (method return)", afterHeader(Bytes().u8(0x16)), ReadError::BadRecordType},
        {"tag 255", afterHeader(Bytes().u8(0xFF)), ReadError::BadRecordType},
        {"second header", afterHeader(Bytes().header()), ReadError::MisplacedRecord},
        {"typed primitive between objects", afterHeader(Bytes().u8(0x08).u8(0x08).i32(1)), ReadError::MisplacedRecord},
        {"null between objects", afterHeader(Bytes().u8(0x0A)), ReadError::MisplacedRecord},
        {"end among member values", rootClass({stringMember("s")}).end().bytes, ReadError::MisplacedRecord},
        {"null run as a member", oneMember(stringMember("s"), Bytes().raw({0x0D, 0x02})), ReadError::MisplacedRecord},
        {"array where a string belongs", oneMember(stringMember("s"), Bytes().u8(0x11).i32(3).i32(0)),
         ReadError::MisplacedRecord},
        {"primitive code 0", oneMember(primitive("m", 0), Bytes().i32(1)), ReadError::BadEnum},
        {"primitive code 4", patched(kFirstPrimitiveCode, {0x04}), ReadError::BadEnum},
        {"primitive code 17 (Null)", oneMember(primitive("m", 17), Bytes().i32(1)), ReadError::BadEnum},
        {"primitive code 18 (String)", oneMember(primitive("m", 18), Bytes().i32(1)), ReadError::BadEnum},
        {"primitive code 19", oneMember(primitive("m", 19), Bytes().i32(1)), ReadError::BadEnum},
        {"typed primitive of code 18", objectSlot(Bytes().u8(0x08).u8(18).text("s")), ReadError::BadEnum},
        {"array shape 6", objectSlot(Bytes().u8(0x07).i32(3).u8(6).i32(1).i32(1)), ReadError::BadEnum},
        {"jagged array of bare primitives", objectSlot(Bytes().u8(0x07).i32(3).u8(1).i32(1).i32(1).u8(0).u8(8).i32(1)),
         ReadError::BadEnum},
        {"array rank 0", objectSlot(Bytes().u8(0x07).i32(3).u8(0).i32(0)), ReadError::BadCount},
        {"rectangular array of rank 1", objectSlot(Bytes().u8(0x07).i32(3).u8(2).i32(1).i32(1)), ReadError::BadCount},
        {"array rank 33", objectSlot(Bytes().u8(0x07).i32(3).u8(2).i32(33)), ReadError::BadCount},
        {"array lengths multiplying past 2^31", objectSlot(Bytes().u8(0x07).i32(3).u8(2).i32(2).i32(65536).i32(65536)),
         ReadError::BadCount},
        {"negative array length", objectSlot(Bytes().u8(0x10).i32(3).i32(-1)), ReadError::BadCount},
        {"2^31-1 Int32 items in 4 bytes", objectSlot(Bytes().u8(0x0F).i32(3).i32(0x7FFFFFFF).u8(8).i32(1)),
         ReadError::Truncated},
        {"null run past the items left", objectSlot(Bytes().u8(0x10).i32(3).i32(9).u8(0x0E).i32(10)),
         ReadError::BadCount},
        {"null run of 0", objectSlot(Bytes().u8(0x10).i32(3).i32(9).raw({0x0D, 0x00})), ReadError::BadCount},
        {"null run of -1", objectSlot(Bytes().u8(0x10).i32(3).i32(9).u8(0x0E).i32(-1)), ReadError::BadCount},
        {"Char array item past its length",
         objectSlot(Bytes().u8(0x0F).i32(3).i32(1).u8(3).raw({0xF0, 0x9F, 0x98, 0x80})), ReadError::BadValue},
        {"Boolean array item 2", objectSlot(Bytes().u8(0x0F).i32(3).i32(1).u8(1).u8(2)), ReadError::BadValue},
        {"nesting 10000 deep", nested(10000), ReadError::TooDeep},
        {"file above the size cap", std::vector<std::uint8_t>(kMaxStreamBytes + 1), ReadError::TooLarge},
    };
}

// The offsets are plain numbers, so a regenerated reference.bin could make the rows damage other
// bytes than their names say. A failure here explains failures in the table.
TEST(NrbfHostile, ReferenceOffsetsPointAtTheFieldsTheRowsCorrupt) {
    const auto bytes = reference();
    EXPECT_EQ(bytes[kLibraryNameLength], 63);
    EXPECT_EQ(bytes[kClassNameFirstChar], 'H');
    EXPECT_EQ(bytes[kMemberCountField], 39);
    EXPECT_EQ(bytes[kFirstMemberType - 1], '3');  // last char of codeBeenUsed3
    // The byte before the first code is the last of the 39 type bytes, 0 for a primitive. The code
    // 8 behind it is Int32, the type of health.
    EXPECT_EQ(bytes[kFirstPrimitiveCode - 1], 0x00);
    EXPECT_EQ(bytes[kFirstPrimitiveCode], 0x08);
    EXPECT_EQ(bytes[kClassLibraryId], 0x02);
    EXPECT_EQ(bytes[kClassLibraryId + 4], 100);  // health
}

TEST(NrbfHostile, EachBrokenRuleIsRefusedWithItsReason) {
    for (const Hostile& row : hostileStreams()) {
        const ReadResult result = readRootObjectDetailed(row.bytes);
        EXPECT_EQ(result.error, row.error) << row.what << " (stopped at byte " << result.offset << ")";
        // The reason alone is not enough: a reader that reports an error must not hand out a
        // partly filled object as well.
        EXPECT_FALSE(result.object.has_value()) << row.what;
    }
}

// The counterpart of the 10000-level row, built by the same function. It shows that the deep
// stream is refused for its depth and not for the way nested() lays out its records.
TEST(NrbfHostile, NestingJustUnderTheCapIsRead) { EXPECT_TRUE(readRootObject(nested(60)).has_value()); }

}  // namespace
