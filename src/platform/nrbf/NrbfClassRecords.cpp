/*
 * Reads the class records of a stream: the id, the name and member names, then the member types
 * and library where the record carries them. Each description is stored in layouts_ and referred
 * to by index, so later objects of the same class can share it. beginObject then registers the
 * object and pushes a frame for its member values, which are not read here. A failed check throws
 * through the cursor and ends the read.
 */
#include "platform/nrbf/NrbfPrimitives.hpp"
#include "platform/nrbf/NrbfStreamReader.hpp"
#include "platform/nrbf/NrbfText.hpp"

#include <algorithm>
#include <string>
#include <utility>

namespace platform::nrbf::detail {
namespace {

bool hasTypes(RecordType type) {
    return type == RecordType::SystemClassWithMembersAndTypes || type == RecordType::ClassWithMembersAndTypes;
}

bool hasLibrary(RecordType type) {
    return type == RecordType::ClassWithMembers || type == RecordType::ClassWithMembersAndTypes;
}

bool hasDistinctNames(const std::vector<MemberLayout>& members) {
    std::vector<std::string_view> names;
    names.reserve(members.size());
    for (const MemberLayout& member : members) {
        names.push_back(member.name);
    }
    return areDistinct(names);
}

}  // namespace

void StreamReader::readClass(std::uint8_t tag) {
    const auto type = static_cast<RecordType>(tag);
    if (type == RecordType::ClassWithId) {
        readClassWithId();
        return;
    }
    // The reads below follow the order of the fields on the wire, so they cannot be rearranged.
    const std::int32_t id = objectId();
    ClassLayout layout = readClassInfo();
    if (hasTypes(type)) {
        readMemberTypes(layout.members);
    }
    if (hasLibrary(type)) {
        layout.library = libraryName(in_.int32());
    }
    layouts_.push_back(std::move(layout));
    beginObject(id, layouts_.size() - 1);
}

// Another object of a class already described: it borrows that layout.
void StreamReader::readClassWithId() {
    const std::int32_t id = objectId();
    const std::int32_t metadataId = in_.int32();
    // find refuses an id that is unknown or does not belong to a class object, so the layout index
    // taken from it is a real one.
    beginObject(id, find(metadataId, static_cast<std::uint8_t>(Kind::Class)).layout);
}

ClassLayout StreamReader::readClassInfo() {
    ClassLayout layout{in_.text(), {}, {}};
    const std::int32_t count = in_.int32();
    // Has to come before the cast below, which would turn a negative count into a huge one.
    in_.require(count >= 0, ReadError::BadCount);
    // Each member needs at least a name byte and a type or value byte.
    in_.require(static_cast<std::size_t>(count) <= in_.remaining() / 2, ReadError::Truncated);
    layout.members.reserve(static_cast<std::size_t>(count));
    for (std::int32_t i = 0; i < count; ++i) {
        layout.members.push_back(MemberLayout{in_.text()});
    }
    in_.require(hasDistinctNames(layout.members), ReadError::DuplicateMemberName);
    return layout;
}

// All type bytes come first, then the extra info of the members that need it.
void StreamReader::readMemberTypes(std::vector<MemberLayout>& members) {
    for (MemberLayout& member : members) {
        const std::uint8_t type = in_.byte();
        in_.require(type <= kLastBinaryType, ReadError::BadEnum);
        member.type = static_cast<BinaryType>(type);
    }
    for (MemberLayout& member : members) {
        readAdditionalInfo(member);
    }
}

// Class names are read only to step over them; nothing is ever looked up by one.
void StreamReader::readAdditionalInfo(MemberLayout& member) {
    switch (member.type) {
        case BinaryType::Primitive:
        case BinaryType::PrimitiveArray: member.primitive = valueType(); return;
        case BinaryType::SystemClass: in_.text(); return;
        case BinaryType::Class:
            in_.text();
            // The name is dropped, but the lookup still refuses an id that no library record has
            // defined.
            libraryName(in_.int32());
            return;
        default: return;
    }
}

PrimitiveType StreamReader::valueType() {
    const std::uint8_t type = in_.byte();
    in_.require(isValueType(type), ReadError::BadEnum);
    return static_cast<PrimitiveType>(type);
}

void StreamReader::beginObject(std::int32_t id, std::size_t layout) {
    define(id, Kind::Class, layout);
    const ClassLayout& shape = layouts_[layout];
    const bool capture = id == rootId_;
    if (capture) {
        // The layout's names are views, so they are copied into strings the result can own.
        root_ = ClassObject{std::string(shape.name), std::string(shape.library), {}};
        root_->members.reserve(shape.members.size());
    }
    // An object without members is already complete and needs no frame.
    if (!shape.members.empty()) {
        push(ClassFrame{layout, 0, capture});
    }
}

}  // namespace platform::nrbf::detail
