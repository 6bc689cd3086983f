#include "platform/nrbf/NrbfStreamReader.hpp"

namespace platform::nrbf::detail {

// Zero never names an object; negative ids mark inline value types.
std::int32_t StreamReader::objectId() {
    const std::int32_t id = in_.int32();
    in_.require(id != 0, ReadError::BadId);
    return id;
}

// Formatters reuse negative ids for inline values (every string is -1 in one
// style), and nothing may reference those, so only they may repeat.
void StreamReader::define(std::int32_t id, Kind kind, std::size_t layout, std::string_view library) {
    const Entry entry{kind, layout, library};
    const auto [slot, added] = ids_.try_emplace(id, entry);
    if (!added) {
        in_.require(id < 0, ReadError::DuplicateId);
        slot->second = entry;
    }
}

const Entry& StreamReader::find(std::int32_t id, std::uint8_t kinds) const {
    const auto entry = ids_.find(id);
    in_.require(entry != ids_.end(), ReadError::UnknownId);
    in_.require((static_cast<unsigned>(entry->second.kind) & kinds) != 0, ReadError::WrongReferenceKind);
    return entry->second;
}

void StreamReader::readLibrary() {
    const std::int32_t id = in_.int32();
    in_.require(id > 0, ReadError::BadId);
    const std::string_view name = in_.text();
    define(id, Kind::Library, 0, name);
}

// A library must come before the records that name it.
std::string_view StreamReader::libraryName(std::int32_t id) const {
    return find(id, static_cast<std::uint8_t>(Kind::Library)).library;
}

void StreamReader::push(std::variant<ClassFrame, ArrayFrame> frame) {
    in_.require(frames_.size() < kMaxDepth, ReadError::TooDeep);
    frames_.push_back(frame);
}

}  // namespace platform::nrbf::detail
