/*
 * Runs one forward pass over a serialized stream and returns the class object that the header
 * names as root. Once the header is read, each turn of the loop takes one step: a top-level record
 * while no frame is open, otherwise one member or item of the innermost frame. Ids, layouts and
 * references gather in tables shared by all steps. Only after the end record does finish settle
 * the references and move the root out, so a reader serves a single run.
 */
#include "platform/nrbf/NrbfStreamReader.hpp"

#include "platform/nrbf/NrbfPrimitives.hpp"

#include <string>
#include <utility>

namespace platform::nrbf::detail {

ClassObject StreamReader::run() {
    readHeader();
    for (;;) {
        if (frames_.empty()) {
            if (!readTopLevel()) {
                return finish();
            }
        } else if (std::holds_alternative<ClassFrame>(frames_.back())) {
            stepClass();
        } else {
            stepArray();
        }
    }
}

void StreamReader::readHeader() {
    in_.require(in_.byte() == code(RecordType::SerializedStreamHeader), ReadError::BadHeader);
    rootId_ = in_.int32();
    in_.int32();  // the header id names remoting call headers, which a save never has
    const std::int32_t major = in_.int32();
    const std::int32_t minor = in_.int32();
    in_.require(rootId_ > 0 && major == kMajorVersion && minor == kMinorVersion, ReadError::BadHeader);
}

// False once the stream's end record has been read.
bool StreamReader::readTopLevel() {
    const std::uint8_t tag = readTag(topLevelContext());
    if (tag == code(RecordType::MessageEnd)) {
        return false;
    }
    readObject(tag);
    return true;
}

// Closing a frame takes a step of its own: with two members, next goes 0, 1, 2, and the third call
// pops.
void StreamReader::stepClass() {
    auto& frame = std::get<ClassFrame>(frames_.back());
    const auto& members = layouts_[frame.layout].members;
    if (frame.next == members.size()) {
        frames_.pop_back();
        return;
    }
    // The layout is copied and next advanced before reading, so that after a nested object closes,
    // the walk resumes at the following member.
    const MemberLayout member = members[frame.next++];
    const bool capture = frame.capture;
    // A nested object pushes a frame, so `frame` and `members` may dangle below.
    PrimitiveValue value = member.type == BinaryType::Primitive ? readPrimitive(in_, member.primitive)
                                                                : readSlot(memberContext(member.type)).value;
    if (capture) {
        keep(member.name, std::move(value));
    }
}

void StreamReader::stepArray() {
    // An index outlives the push that readSlot may do; a reference into frames_ would not.
    const std::size_t index = frames_.size() - 1;
    if (std::get<ArrayFrame>(frames_[index]).left == 0) {
        frames_.pop_back();
        return;
    }
    const std::int64_t slots = readSlot(std::get<ArrayFrame>(frames_[index]).items).slots;
    auto& frame = std::get<ArrayFrame>(frames_[index]);
    // Keeps left from going below zero: with 5 left, a null run of 3 leaves 2, and another run of
    // 3 is refused.
    in_.require(slots <= frame.left, ReadError::BadCount);
    frame.left -= slots;
}

// Libraries may precede any record and fill no slot themselves.
std::uint8_t StreamReader::readTag(Context context) {
    for (;;) {
        const std::uint8_t tag = in_.byte();
        // Must precede the shift below, which is undefined for a 32-bit mask once the tag reaches
        // 32.
        in_.require(tag <= kLastRecordType, ReadError::BadRecordType);
        if (tag == code(RecordType::BinaryLibrary)) {
            readLibrary();
            continue;
        }
        // Bit n of the mask admits tag n, so ObjectNull (10) needs bit 0x400.
        in_.require(((context.records >> tag) & 1u) != 0, ReadError::MisplacedRecord);
        return tag;
    }
}

SlotValue StreamReader::readSlot(Context context) {
    const std::uint8_t tag = readTag(context);
    switch (static_cast<RecordType>(tag)) {
        case RecordType::MemberPrimitiveTyped: {
            const PrimitiveType type = valueType();
            return {readPrimitive(in_, type)};
        }
        case RecordType::MemberReference: readReference(context.targets); return {};
        case RecordType::ObjectNull: return {};
        case RecordType::ObjectNullMultiple256: return {Opaque{}, nullRun(in_.byte())};
        case RecordType::ObjectNullMultiple: return {Opaque{}, nullRun(in_.int32())};
        // An object counts as one slot at once, even if its contents are read in later steps.
        default: readObject(tag); return {};
    }
}

void StreamReader::readObject(std::uint8_t tag) {
    switch (static_cast<RecordType>(tag)) {
        case RecordType::BinaryObjectString: {
            const std::int32_t id = objectId();
            // The text is read only to move past it; the id is what later references need.
            in_.text();
            define(id, Kind::String);
            return;
        }
        case RecordType::BinaryArray: readBinaryArray(); return;
        case RecordType::ArraySinglePrimitive: readPrimitiveArray(); return;
        case RecordType::ArraySingleObject: readObjectArray(BinaryType::Object); return;
        case RecordType::ArraySingleString: readObjectArray(BinaryType::String); return;
        default: readClass(tag); return;
    }
}

// Targets may come later in the stream, so references are checked at the end.
void StreamReader::readReference(std::uint8_t targets) {
    // Taken before the id is read, so a failure found in finish can still point at this reference.
    const std::size_t offset = in_.offset();
    const std::int32_t id = in_.int32();
    in_.require(id > 0, ReadError::BadId);
    references_.push_back({id, targets, offset});
}

std::int64_t StreamReader::nullRun(std::int64_t count) const {
    // A negative run would pass the check in stepArray and raise the count of items left.
    in_.require(count > 0, ReadError::BadCount);
    return count;
}

void StreamReader::keep(std::string_view name, PrimitiveValue value) {
    // The type must be read before the value is moved away.
    const PrimitiveType type = typeOf(value);
    root_->members.push_back(Member{std::string(name), type, std::move(value)});
}

ClassObject StreamReader::finish() {
    in_.require(in_.remaining() == 0, ReadError::TrailingBytes);
    for (const PendingReference& reference : references_) {
        const auto target = ids_.find(reference.id);
        // Kinds are single bits: targets of 6 accept a Class (2) or an Array (4), but a String (8)
        // gives 0 and is refused.
        if (target == ids_.end() || (static_cast<unsigned>(target->second.kind) & reference.targets) == 0) {
            throw Malformed{target == ids_.end() ? ReadError::UnknownId : ReadError::WrongReferenceKind,
                            reference.offset};
        }
    }
    const auto root = ids_.find(rootId_);
    in_.require(root != ids_.end(), ReadError::UnknownId);
    in_.require(root->second.kind == Kind::Class, ReadError::RootNotClass);
    return std::move(*root_);
}

}  // namespace platform::nrbf::detail
