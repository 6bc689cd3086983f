// Well-formed streams with everything a save never holds: the reader must walk
// all of them to the end and still find the root object's class and members.

#include "platform/nrbf/Nrbf.hpp"
#include "platform/testing/NrbfRoundTrip.hpp"
#include "platform/nrbf/NrbfTestBytes.hpp"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <string>
#include <vector>

namespace {

using namespace platform::nrbf;
using namespace nrbf_test;

Member opaque(std::string name) { return {std::move(name), PrimitiveType::Null, Opaque{}}; }
Member int32(std::string name, std::int32_t value) { return {std::move(name), PrimitiveType::Int32, value}; }

void expectRoot(const std::vector<std::uint8_t>& bytes, const ClassObject& expected) {
    const ReadResult result = readRootObjectDetailed(bytes);
    ASSERT_EQ(result.error, ReadError::None) << "stopped at byte " << result.offset;
    EXPECT_EQ(result.object->className, expected.className);
    EXPECT_EQ(result.object->libraryName, expected.libraryName);
    ASSERT_EQ(result.object->members.size(), expected.members.size());
    for (std::size_t i = 0; i < expected.members.size(); ++i) {
        EXPECT_TRUE(sameMember(result.object->members[i], expected.members[i])) << expected.members[i].name;
    }
}

// A List<string> of two items as a formatter lays it out: the items array
// is referenced before it appears and ends in a run of two nulls.
TEST(NrbfGeneralStream, CoreLibraryListWithForwardReferenceAndNullRun) {
    Bytes out;
    out.header().u8(0x04).i32(1).text("System.Collections.Generic.List`1[[System.String]]").i32(3);
    out.text("_items").text("_size").text("_version").raw({0x06, 0x00, 0x00, 0x08, 0x08});
    out.u8(0x09).i32(2).i32(2).i32(2);
    out.u8(0x11).i32(2).i32(4).u8(0x06).i32(3).text("sword").u8(0x06).i32(4).text("bow").raw({0x0D, 0x02});
    expectRoot(out.end().bytes, {"System.Collections.Generic.List`1[[System.String]]",
                                 "",
                                 {opaque("_items"), int32("_size", 2), int32("_version", 2)}});
}

// Without member types every value is a record; typed primitives still count
// as primitive members.
TEST(NrbfGeneralStream, UntypedClassTakesTypedPrimitiveRecords) {
    Bytes out;
    out.header().library().u8(0x03).i32(1).text("Loose").i32(3).text("hp").text("tag").text("none").i32(2);
    out.u8(0x08).u8(0x08).i32(42).u8(0x06).i32(3).text("hero").u8(0x0A);
    expectRoot(out.end().bytes, {"Loose", "L", {int32("hp", 42), opaque("tag"), opaque("none")}});
}

// The root need not come first: here it is a later object borrowing an
// earlier layout through ClassWithId.
TEST(NrbfGeneralStream, RootBorrowingAnEarlierLayout) {
    Bytes out;
    out.header(3).library();
    classWithTypes(out, 1, "Point", {primitive("x", 8)}).i32(1);
    out.u8(0x01).i32(3).i32(1).i32(5);
    expectRoot(out.end().bytes, {"Point", "L", {int32("x", 5)}});
}

// A root written inline as another object's member value.
TEST(NrbfGeneralStream, RootNestedInsideAnotherObject) {
    Bytes out;
    out.header(4).library(2, "Outer").library(3, "Inner");
    classWithTypes(out, 1, "Holder", {{"held", 0x04, {0x03, 'P', 'o', 't', 0x03, 0x00, 0x00, 0x00}}});
    classWithTypes(out, 4, "Pot", {primitive("hp", 8)}, 3).i32(30);
    expectRoot(out.end().bytes, {"Pot", "Inner", {int32("hp", 30)}});
}

TEST(NrbfGeneralStream, ArraysAreSteppedOver) {
    Bytes out = rootClass({objectMember("grid"), objectMember("name"), objectMember("many"), primitive("hp", 8)});
    // 2x3 Int32 grid, written inline with the rectangular shape.
    out.u8(0x07).i32(3).u8(2).i32(2).i32(2).i32(3).u8(0).u8(8);
    for (int i = 0; i < 6; ++i) {
        out.i32(i);
    }
    // Char array of 3 units: 'a', then one 4-byte character worth two.
    out.u8(0x0F).i32(4).i32(3).u8(3).raw({'a', 0xF0, 0x9F, 0x98, 0x80});
    // 2^31-1 nulls cost one record and no memory.
    out.u8(0x10).i32(5).i32(0x7FFFFFFF).u8(0x0E).i32(0x7FFFFFFF);
    out.i32(77);
    // A decimal array and a string array referencing a string, at top level.
    out.u8(0x0F).i32(6).i32(2).u8(5).text("1.5").text("-2");
    out.u8(0x11).i32(7).i32(3).u8(0x06).i32(8).text("s").u8(0x09).i32(8).u8(0x0A);
    expectRoot(out.end().bytes, {"C", "L", {opaque("grid"), opaque("name"), opaque("many"), int32("hp", 77)}});
}

TEST(NrbfGeneralStream, JaggedAndOffsetArraysAreSteppedOver) {
    Bytes out = rootClass({objectMember("rows"), objectMember("shifted")});
    // int[][] of two rows: one inline, one null.
    out.u8(0x07).i32(3).u8(1).i32(1).i32(2).u8(7).u8(8);
    out.u8(0x0F).i32(4).i32(1).u8(8).i32(9).u8(0x0A);
    // A one-dimensional array whose indices start at 10.
    out.u8(0x07).i32(5).u8(3).i32(1).i32(2).i32(10).u8(0).u8(1).raw({0x01, 0x00});
    expectRoot(out.end().bytes, {"C", "L", {opaque("rows"), opaque("shifted")}});
}

struct Legal {
    const char* what;
    std::vector<std::uint8_t> bytes;
    const char* rootClass;
};

std::vector<Legal> legalStreams() {
    Bytes cycle = rootClass({objectMember("self")});
    Bytes hugeId;
    hugeId.header(0x7FFFFFF0).library();
    classWithTypes(hugeId, 0x7FFFFFF0, "Big", {});
    Bytes sharedNegativeIds = rootClass({stringMember("a"), stringMember("b")});
    sharedNegativeIds.u8(0x06).i32(-1).text("x").u8(0x06).i32(-1).text("y");
    Bytes longPrefix;
    longPrefix.header().u8(0x0C).i32(2).raw({0x80, 0x00}).u8(0x05).i32(1).raw({0x81, 0x00, 'N'}).i32(0).i32(2);
    Bytes hostileName;
    hostileName.header().library();
    classWithTypes(hostileName, 1, "System.Diagnostics.Process, System", {});
    return {
        {"object referencing itself", cycle.u8(0x09).i32(1).end().bytes, "C"},
        {"ids near 2^31", hugeId.end().bytes, "Big"},
        {"inline values sharing a negative id", sharedNegativeIds.end().bytes, "C"},
        {"length prefixes longer than needed", longPrefix.end().bytes, "N"},
        {"class name that looks like a type to load", hostileName.end().bytes, "System.Diagnostics.Process, System"},
    };
}

TEST(NrbfGeneralStream, LegalOddities) {
    for (const Legal& row : legalStreams()) {
        const ReadResult result = readRootObjectDetailed(row.bytes);
        ASSERT_EQ(result.error, ReadError::None) << row.what << " (stopped at byte " << result.offset << ")";
        EXPECT_EQ(result.object->className, row.rootClass) << row.what;
    }
}

// Nearly a megabyte of small arrays, each its own id and frame, must be
// walked in linear time.
TEST(NrbfGeneralStream, LargeStreamIsWalkedQuickly) {
    Bytes out = rootClass({objectMember("many")});
    constexpr int kItems = 100'000;
    out.u8(0x10).i32(3).i32(kItems);
    for (int i = 0; i < kItems; ++i) {
        out.u8(0x10).i32(4 + i).i32(1).u8(0x0A);
    }
    const auto start = std::chrono::steady_clock::now();
    EXPECT_TRUE(readRootObject(out.end().bytes).has_value());
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(5));
}

}  // namespace
