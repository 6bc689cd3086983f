// The save format against files written by an independent formatter: the
// writer must match them byte for byte, the reader value for value.

#include "platform/nrbf/Nrbf.hpp"
#include "platform/testing/NrbfRoundTrip.hpp"
#include "platform/nrbf/NrbfTestBytes.hpp"

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <limits>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using namespace platform::nrbf;
using nrbf_test::Bytes;
using nrbf_test::fixture;
using nrbf_test::readFile;

// The writer test compares whole files, so this text must match the name in reference.bin to the
// last character.
constexpr const char* kGameLibrary = "GameCore, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null";

// The type tag and the value held must agree, or the writer refuses the member; these helpers keep
// the two together.
Member int32(std::string name, std::int32_t value) { return {std::move(name), PrimitiveType::Int32, value}; }
// Takes the bit pattern instead of a decimal number, so that negative zero, denormals and values
// such as 0.1 are given exactly.
Member single(std::string name, std::uint32_t bits) {
    return {std::move(name), PrimitiveType::Single, std::bit_cast<float>(bits)};
}
Member boolean(std::string name, bool value) { return {std::move(name), PrimitiveType::Boolean, value}; }

// The values listed beside reference.bin, in the save record's member order.
ClassObject referenceHero() {
    // Member order is part of the file, so moving a line breaks the byte comparison. The Single
    // patterns are 37.5 (0x42160000), the float nearest 0.1 (0x3dcccccd), 120 (0x42f00000),
    // negative zero (0x80000000) and the smallest denormal (0x00000001). The lowest Int32 is
    // written as -2147483647 - 1 because the literal 2147483648 does not fit an int.
    return {"HeroData",
            kGameLibrary,
            {int32("health", 100),
             int32("strangth", 25),
             int32("speed", 3),
             int32("mana", 50),
             int32("magnet", 7),
             int32("money", 123456),
             int32("jem", -20),
             single("uphealth", 0x42160000),
             int32("newUphealth", 1),
             single("upstrangth", 0x3dcccccd),
             int32("newUpstrangth", 2),
             single("upspeed", 0x42f00000),
             int32("newUpspeed", 3),
             single("upmana", 0x80000000),
             int32("newUpmana", -1),
             single("upmagnet", 0x00000001),
             int32("newUpmagnet", 2147483647),
             int32("healthCost", -2147483647 - 1),
             int32("strangthCost", 935),
             int32("speedCost", 224),
             int32("manaCost", 45),
             int32("wapenType", 2),
             int32("scanderyWapenType", 3),
             int32("potionHP", 3),
             int32("potionMP", 0),
             int32("potionPF", 9),
             boolean("w0", true),
             boolean("w1", false),
             boolean("w2", true),
             boolean("w3", false),
             boolean("w4", true),
             boolean("sw0", false),
             boolean("sw1", true),
             boolean("sw2", false),
             boolean("sw3", true),
             boolean("sw4", true),
             boolean("codeBeenUsed1", true),
             boolean("codeBeenUsed2", false),
             boolean("codeBeenUsed3", true)}};
}

// One member of every primitive kind, each at a value that exposes byte
// order, sign or bit-copy mistakes.
ClassObject everyKind() {
    // The three Chars take one, three and three bytes in UTF-8. "1.50" must keep its trailing
    // zero, and the first NaN is a signalling one whose payload an arithmetic conversion could
    // alter. The DateTime holds the last tick of year 9999 in its low 62 bits and the kind, 2 for
    // local, in the top two. 0xBEEF and 0xDEADBEEF have differing bytes, so a swapped order shows.
    return {"Arcwood.Probe",
            "Probe, Version=1.0.0.0, Culture=neutral, PublicKeyToken=null",
            {{"flag", PrimitiveType::Boolean, false},
             {"byte", PrimitiveType::Byte, std::uint8_t{0xFF}},
             {"ascii", PrimitiveType::Char, u'A'},
             {"euro", PrimitiveType::Char, u'\u20AC'},
             {"lastBmp", PrimitiveType::Char, u'\uFFFF'},
             {"price", PrimitiveType::Decimal, Decimal{"-79228162514264337593543950335"}},
             {"trailingZeros", PrimitiveType::Decimal, Decimal{"1.50"}},
             {"minusZero", PrimitiveType::Double, -0.0},
             {"nanPayload", PrimitiveType::Double, std::bit_cast<double>(std::uint64_t{0x7FF4000000000123})},
             {"short", PrimitiveType::Int16, std::int16_t{-32768}},
             {"int", PrimitiveType::Int32, std::int32_t{-2}},
             {"long", PrimitiveType::Int64, std::numeric_limits<std::int64_t>::min()},
             {"sbyte", PrimitiveType::SByte, std::int8_t{-1}},
             {"quietNan", PrimitiveType::Single, std::bit_cast<float>(0xFFC00001u)},
             {"infinity", PrimitiveType::Single, std::numeric_limits<float>::infinity()},
             {"span", PrimitiveType::TimeSpan, TimeSpan{std::numeric_limits<std::int64_t>::min()}},
             {"lastLocalInstant", PrimitiveType::DateTime, DateTime{0x2BCA2875F4373FFFu | (2ull << 62)}},
             {"ushort", PrimitiveType::UInt16, std::uint16_t{0xBEEF}},
             {"uint", PrimitiveType::UInt32, std::uint32_t{0xDEADBEEF}},
             {"ulong", PrimitiveType::UInt64, std::numeric_limits<std::uint64_t>::max()}}};
}

void expectSameMembers(const ClassObject& actual, const ClassObject& expected) {
    EXPECT_EQ(actual.className, expected.className);
    EXPECT_EQ(actual.libraryName, expected.libraryName);
    // ASSERT leaves this helper on a size mismatch, so the loop cannot index past the shorter
    // list. It does not end the calling test.
    ASSERT_EQ(actual.members.size(), expected.members.size());
    for (std::size_t i = 0; i < expected.members.size(); ++i) {
        // Goes through sameMember because plain float comparison would call a NaN different from
        // itself and negative zero equal to zero.
        EXPECT_TRUE(sameMember(actual.members[i], expected.members[i])) << expected.members[i].name;
    }
}

TEST(NrbfSave, WriterReproducesReferenceSaveByteForByte) {
    // Writer and reader are each held against the same independent file, so a mistake they share
    // cannot cancel out as it could in a round trip.
    EXPECT_EQ(writeRootObject(referenceHero()), readFile(fixture("reference.bin")));
}

TEST(NrbfSave, ReaderReturnsReferenceSaveValuesBitForBit) {
    const auto hero = readRootObject(readFile(fixture("reference.bin")));
    ASSERT_TRUE(hero.has_value());
    expectSameMembers(*hero, referenceHero());
}

TEST(NrbfSave, OtherClassIsReadUnderItsOwnName) {
    const auto other = readRootObject(readFile(fixture("other-class.bin")));
    ASSERT_TRUE(other.has_value());
    // A different class name and a single member show that the reader takes the layout from the
    // file and does not expect HeroData.
    expectSameMembers(*other, {"Other", kGameLibrary, {int32("x", 7)}});
}

// The 68-byte example worked out by hand from the record layouts.
TEST(NrbfSave, WriterMatchesHandDecodedExample) {
    const ClassObject example{"HeroData", "X", {int32("a", 1), single("b", 0x3FC00000), boolean("c", true)}};
    Bytes expected;
    // The size adds up as 17 bytes of header, 7 of library, 18 up to the member count, 6 of names,
    // 3 types, 3 codes, 4 of library id, 9 of values and 1 end byte: 68.
    expected.header().library(2, "X").u8(0x05).i32(1).text("HeroData").i32(3).text("a").text("b").text("c");
    // Three primitive types come first, then the codes 8 (Int32), 11 (Single) and 1 (Boolean),
    // then library id 2. The values follow without tags: 1, then 1.5 as 0x3FC00000 with its low
    // byte first, then true.
    expected.raw({0x00, 0x00, 0x00, 0x08, 0x0B, 0x01}).i32(2).i32(1).raw({0x00, 0x00, 0xC0, 0x3F, 0x01}).end();
    EXPECT_EQ(writeRootObject(example), expected.bytes);
}

// A boxed bool is how the core library's own classes look: no library record.
TEST(NrbfSave, CoreLibraryClassHasNoLibraryRecord) {
    // The empty library name is what selects record tag 0x04 in place of 0x05; that record also
    // ends without a library id.
    const ClassObject boxed{"System.Boolean", "", {boolean("m_value", true)}};
    Bytes expected;
    expected.header().u8(0x04).i32(1).text("System.Boolean").i32(1).text("m_value").raw({0x00, 0x01, 0x01}).end();
    EXPECT_EQ(writeRootObject(boxed), expected.bytes);
    // value() throws if the reader refused the bytes, which fails the test here instead of
    // dereferencing an empty optional.
    expectSameMembers(readRootObject(expected.bytes).value(), boxed);
}

TEST(NrbfSave, EveryPrimitiveKindComesBackBitForBit) {
    const auto bytes = writeRootObject(everyKind());
    const auto back = readRootObject(bytes);
    ASSERT_TRUE(back.has_value());
    expectSameMembers(*back, everyKind());
    EXPECT_EQ(checkRoundTrip(bytes), RoundTrip::Same);
}

TEST(NrbfSave, EveryCutShortSaveIsRefusedAsTruncated) {
    for (const auto& whole :
         {readFile(fixture("reference.bin")), readFile(fixture("other-class.bin")), writeRootObject(everyKind())}) {
        // readFile returns no bytes for a file it cannot open. The loop below would then run zero
        // times and the test would pass without checking anything.
        ASSERT_FALSE(whole.empty());
        // Runs from the empty prefix up to one byte short of the whole, which is the one length
        // that must succeed. Every cut has to give Truncated, wherever in a record it falls.
        for (std::size_t length = 0; length < whole.size(); ++length) {
            const auto result = readRootObjectDetailed(std::span(whole).first(length));
            EXPECT_EQ(result.error, ReadError::Truncated) << "cut at " << length << " of " << whole.size();
            EXPECT_FALSE(result.object.has_value());
        }
    }
}

struct Unwritable {
    const char* why;
    ClassObject object;
};

TEST(NrbfSave, WriterRefusesWhatTheFormatCannotCarry) {
    // Range rows use the first value outside: the decimal is one above the largest, and the date
    // is the tick after the one everyKind() writes successfully. In the first row the tag says
    // Single while the value held is an Int32.
    const std::vector<Unwritable> cases{
        {"type disagrees with value", {"C", "L", {{"m", PrimitiveType::Single, std::int32_t{1}}}}},
        {"member is no primitive", {"C", "L", {{"m", PrimitiveType::Null, Opaque{}}}}},
        {"lone surrogate Char", {"C", "L", {{"m", PrimitiveType::Char, u'\xD800'}}}},
        {"decimal text is not a number", {"C", "L", {{"m", PrimitiveType::Decimal, Decimal{"1e3"}}}}},
        {"decimal beyond range", {"C", "L", {{"m", PrimitiveType::Decimal, Decimal{"79228162514264337593543950336"}}}}},
        {"date after year 9999", {"C", "L", {{"m", PrimitiveType::DateTime, DateTime{0x2BCA2875F4374000u}}}}},
        {"repeated member name", {"C", "L", {int32("m", 1), int32("m", 2)}}},
        {"class name not UTF-8", {"C\xFF", "L", {}}},
        {"member name not UTF-8", {"C", "L", {int32("\xC0\xAF", 1)}}},
    };
    for (const Unwritable& c : cases) {
        // Both entry points must agree: canWrite reports the refusal as a result, and
        // writeRootObject throws for the same object.
        EXPECT_FALSE(canWrite(c.object)) << c.why;
        EXPECT_THROW(writeRootObject(c.object), std::invalid_argument) << c.why;
    }
}

}  // namespace
