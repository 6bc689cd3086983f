/*
 * Serializes one flat object of primitive members into a byte vector. writeRootObject has canWrite
 * check the whole object before any byte is produced, then appends the header, an optional library
 * record, the class record, the values and the end record. Values are paired with names and types
 * by position alone, so every loop must walk the members in the same order.
 */
#include "platform/nrbf/Nrbf.hpp"
#include "platform/nrbf/NrbfPrimitives.hpp"
#include "platform/nrbf/NrbfText.hpp"
#include "platform/nrbf/NrbfWire.hpp"

#include <algorithm>
#include <limits>
#include <stdexcept>
#include <string_view>

namespace platform::nrbf {
namespace {

using detail::appendInt32;
using detail::appendText;
using detail::BinaryType;
using detail::code;
using detail::RecordType;

// The member count is written as a signed 32-bit number, so canWrite's limit of 2147483647 keeps
// the cast in appendClass exact.
constexpr auto kMaxCount = static_cast<std::size_t>(std::numeric_limits<std::int32_t>::max());

bool isWritableText(std::string_view text) { return text.size() <= kMaxCount && detail::isUtf8(text); }

bool isWritableMember(const Member& member) {
    // The type code is written from member.type but the bytes from member.value; if the two
    // disagreed, a reader would decode the value wrongly.
    return isWritableText(member.name) && member.type == typeOf(member.value) && detail::isEncodable(member.value);
}

// The reader refuses repeated names, so the writer must never produce them.
bool hasDistinctNames(const std::vector<Member>& members) {
    // The views borrow the members' own strings, so they hold only while the members stay
    // unchanged.
    std::vector<std::string_view> names;
    names.reserve(members.size());
    for (const Member& member : members) {
        names.emplace_back(member.name);
    }
    return detail::areDistinct(names);
}

void appendHeader(std::vector<std::uint8_t>& out) {
    out.push_back(code(RecordType::SerializedStreamHeader));
    appendInt32(out, detail::kRootObjectId);
    appendInt32(out, detail::kHeaderId);
    appendInt32(out, detail::kMajorVersion);
    appendInt32(out, detail::kMinorVersion);
}

void appendLibrary(std::vector<std::uint8_t>& out, std::string_view name) {
    out.push_back(code(RecordType::BinaryLibrary));
    appendInt32(out, detail::kLibraryId);
    appendText(out, name);
}

// Every member is a primitive, so each type byte is Primitive and each one
// carries its primitive code as additional info.
void appendMemberTypes(std::vector<std::uint8_t>& out, const std::vector<Member>& members) {
    // All type bytes come before all primitive codes: three members give 0, 0, 0 and then their
    // three codes.
    out.insert(out.end(), members.size(), static_cast<std::uint8_t>(BinaryType::Primitive));
    for (const Member& member : members) {
        out.push_back(static_cast<std::uint8_t>(member.type));
    }
}

// Core-library classes have no library record, and so no library id.
void appendClass(std::vector<std::uint8_t>& out, const ClassObject& object, bool inCoreLibrary) {
    const auto record =
        inCoreLibrary ? RecordType::SystemClassWithMembersAndTypes : RecordType::ClassWithMembersAndTypes;
    out.push_back(code(record));
    // Has to equal the root id in the header, which is how the reader finds the root.
    appendInt32(out, detail::kRootObjectId);
    appendText(out, object.className);
    appendInt32(out, static_cast<std::int32_t>(object.members.size()));
    for (const Member& member : object.members) {
        appendText(out, member.name);
    }
    appendMemberTypes(out, object.members);
    if (!inCoreLibrary) {
        // Names the library record written earlier, and comes last, after the member types.
        appendInt32(out, detail::kLibraryId);
    }
}

// Room for the fixed records plus every name and value, so one frame's save
// allocates once.
std::size_t sizeEstimate(const ClassObject& object) {
    // Only a reservation: names of 10 and 20 bytes and two members with 5-byte names give 64 + 30
    // + 2 * 21 = 136, and the vector still grows if values need more.
    std::size_t size = 64 + object.className.size() + object.libraryName.size();
    for (const Member& member : object.members) {
        size += member.name.size() + 16;
    }
    return size;
}

}  // namespace

bool canWrite(const ClassObject& object) {
    return isWritableText(object.className) && isWritableText(object.libraryName) &&
           object.members.size() <= kMaxCount &&
           std::all_of(object.members.begin(), object.members.end(), isWritableMember) &&
           hasDistinctNames(object.members);
}

std::vector<std::uint8_t> writeRootObject(const ClassObject& object) {
    if (!canWrite(object)) {
        throw std::invalid_argument("nrbf: object holds a member the save format cannot carry");
    }
    // An empty library name selects the core-library form, which drops both the library record and
    // the trailing id.
    const bool inCoreLibrary = object.libraryName.empty();
    std::vector<std::uint8_t> out;
    out.reserve(sizeEstimate(object));
    appendHeader(out);
    if (!inCoreLibrary) {
        appendLibrary(out, object.libraryName);
    }
    appendClass(out, object, inCoreLibrary);
    for (const Member& member : object.members) {
        detail::appendPrimitive(out, member.value);
    }
    out.push_back(code(RecordType::MessageEnd));
    return out;
}

}  // namespace platform::nrbf
