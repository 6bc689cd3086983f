#pragma once

// Hand-built streams for the save-format tests. The builder writes the wire
// directly, independent of the engine's writer, so the tests check the
// reader against the format rather than against itself.

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

namespace nrbf_test {

class Bytes {
public:
    Bytes& u8(std::uint8_t value) {
        bytes.push_back(value);
        return *this;
    }
    Bytes& raw(std::initializer_list<std::uint8_t> values) {
        bytes.insert(bytes.end(), values);
        return *this;
    }
    Bytes& u32(std::uint32_t value) {
        for (int shift = 0; shift < 32; shift += 8) {
            u8(static_cast<std::uint8_t>(value >> shift));
        }
        return *this;
    }
    Bytes& u64(std::uint64_t value) {
        return u32(static_cast<std::uint32_t>(value)).u32(static_cast<std::uint32_t>(value >> 32));
    }
    Bytes& i32(std::int32_t value) { return u32(static_cast<std::uint32_t>(value)); }
    /// A length-prefixed string with the shortest length prefix.
    Bytes& text(std::string_view value) {
        auto length = static_cast<std::uint32_t>(value.size());
        for (; length >= 0x80; length >>= 7) {
            u8(static_cast<std::uint8_t>(length | 0x80));
        }
        u8(static_cast<std::uint8_t>(length));
        bytes.insert(bytes.end(), value.begin(), value.end());
        return *this;
    }
    Bytes& header(std::int32_t rootId = 1) { return u8(0x00).i32(rootId).i32(-1).i32(1).i32(0); }
    Bytes& library(std::int32_t id = 2, std::string_view name = "L") { return u8(0x0C).i32(id).text(name); }
    Bytes& end() { return u8(0x0B); }

    std::vector<std::uint8_t> bytes;
};

/// One member of a ClassWithMembersAndTypes: its name, BinaryType code and
/// the additional info that type carries.
struct WireMember {
    std::string name;
    std::uint8_t binaryType = 0;
    std::vector<std::uint8_t> info;
};

inline WireMember primitive(std::string name, std::uint8_t primitiveCode) {
    return {std::move(name), 0x00, {primitiveCode}};
}
inline WireMember stringMember(std::string name) { return {std::move(name), 0x01, {}}; }
inline WireMember objectMember(std::string name) { return {std::move(name), 0x02, {}}; }

/// A ClassWithMembersAndTypes record up to, not including, its values.
inline Bytes& classWithTypes(Bytes& out, std::int32_t id, std::string_view name, const std::vector<WireMember>& members,
                             std::int32_t libraryId = 2) {
    out.u8(0x05).i32(id).text(name).i32(static_cast<std::int32_t>(members.size()));
    for (const WireMember& member : members) {
        out.text(member.name);
    }
    for (const WireMember& member : members) {
        out.u8(member.binaryType);
    }
    for (const WireMember& member : members) {
        out.bytes.insert(out.bytes.end(), member.info.begin(), member.info.end());
    }
    return out.i32(libraryId);
}

/// Header, library 2 "L", then root object 1 of class "C" with these
/// members; the caller appends the values and whatever follows.
inline Bytes rootClass(const std::vector<WireMember>& members) {
    Bytes out;
    out.header().library();
    return classWithTypes(out, 1, "C", members);
}

inline std::vector<std::uint8_t> readFile(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

inline std::filesystem::path fixture(std::string_view name) {
    return std::filesystem::path(ARCWOOD_TEST_FIXTURES) / "save" / name;
}

}  // namespace nrbf_test
