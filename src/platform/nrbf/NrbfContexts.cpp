/*
 * Defines which records may appear at each place in a stream, and which kinds of object a
 * reference there may point to. Both sets are bit masks, so a reader can test a record or a target
 * with one AND. The member context is the base, and the item context widens it for array elements.
 */
#include "platform/nrbf/NrbfStreamReader.hpp"

namespace platform::nrbf::detail {
namespace {

// A record with code 5 becomes 0x20; codes must stay below 32 to fit the mask.
constexpr std::uint32_t bit(RecordType type) { return std::uint32_t{1} << code(type); }
template <typename... K>
constexpr std::uint8_t kinds(K... kind) {
    return static_cast<std::uint8_t>((0u | ... | static_cast<unsigned>(kind)));
}

constexpr std::uint32_t kClasses = bit(RecordType::ClassWithId) | bit(RecordType::SystemClassWithMembers) |
                                   bit(RecordType::ClassWithMembers) | bit(RecordType::SystemClassWithMembersAndTypes) |
                                   bit(RecordType::ClassWithMembersAndTypes);
constexpr std::uint32_t kArrays = bit(RecordType::BinaryArray) | bit(RecordType::ArraySinglePrimitive) |
                                  bit(RecordType::ArraySingleObject) | bit(RecordType::ArraySingleString);
// Records that stand in for an object: a reference to one defined elsewhere, or a null.
constexpr std::uint32_t kAbsent = bit(RecordType::MemberReference) | bit(RecordType::ObjectNull);
constexpr std::uint32_t kNullRuns = bit(RecordType::ObjectNullMultiple256) | bit(RecordType::ObjectNullMultiple);
constexpr std::uint32_t kAnything =
    kClasses | kArrays | kAbsent | bit(RecordType::BinaryObjectString) | bit(RecordType::MemberPrimitiveTyped);

// Arrays of arrays say little about their items, so an array slot takes
// either the matching single-dimension record or a BinaryArray.
constexpr Context arrayOf(RecordType single) {
    return {bit(single) | bit(RecordType::BinaryArray) | kAbsent, kinds(Kind::Array)};
}

}  // namespace

Context memberContext(BinaryType type) noexcept {
    switch (type) {
        // Both masks are empty because a primitive member's value follows as bare bytes, with no
        // record around it.
        case BinaryType::Primitive: return {};
        case BinaryType::String: return {bit(RecordType::BinaryObjectString) | kAbsent, kinds(Kind::String)};
        case BinaryType::Class: return {kClasses | kArrays | kAbsent, kinds(Kind::Class, Kind::Array)};
        case BinaryType::ObjectArray: return arrayOf(RecordType::ArraySingleObject);
        case BinaryType::StringArray: return arrayOf(RecordType::ArraySingleString);
        case BinaryType::PrimitiveArray: return arrayOf(RecordType::ArraySinglePrimitive);
        case BinaryType::Object:
        case BinaryType::SystemClass: break;  // system types include boxed primitives and strings
    }
    return {kAnything, kinds(Kind::Class, Kind::Array, Kind::String)};
}

Context itemContext(BinaryType type) noexcept {
    Context context = memberContext(type);
    // One such record stands for several null elements in a row, so it makes sense in an array but
    // not in a single member.
    context.records |= kNullRuns;
    return context;
}

Context topLevelContext() noexcept {
    // The zero kind mask matches no target, and references and nulls are not accepted here either.
    return {kClasses | kArrays | bit(RecordType::BinaryObjectString) | bit(RecordType::MessageEnd), 0};
}

}  // namespace platform::nrbf::detail
