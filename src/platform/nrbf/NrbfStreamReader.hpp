#pragma once

// Walks a whole stream without recursion: nested objects and arrays push a
// frame on an explicit, capped stack, so a hostile file can make neither the
// native stack nor the heap grow past a small multiple of its size.

#include "platform/nrbf/Nrbf.hpp"
#include "platform/nrbf/NrbfCursor.hpp"
#include "platform/nrbf/NrbfWire.hpp"

#include <cstddef>
#include <cstdint>
#include <map>
#include <optional>
#include <span>
#include <string_view>
#include <variant>
#include <vector>

namespace platform::nrbf::detail {

/// Deeper nesting than this is refused; a save has none at all.
inline constexpr std::size_t kMaxDepth = 64;
/// Most items one array may declare, as in .NET.
inline constexpr std::int64_t kMaxArrayItems = 2147483591;

/// What an id names; also used as a bit set of acceptable targets.
enum class Kind : std::uint8_t { Library = 1, Class = 2, Array = 4, String = 8 };

/// Which record tags may come next, and what a reference there may name.
struct Context {
    std::uint32_t records = 0;
    std::uint8_t targets = 0;
};

struct MemberLayout {
    std::string_view name;
    BinaryType type = BinaryType::Object;  // members of untyped classes carry any record
    PrimitiveType primitive = PrimitiveType::Null;
};

struct ClassLayout {
    std::string_view name;
    std::string_view library;
    std::vector<MemberLayout> members;
};

struct Entry {
    Kind kind = Kind::Class;
    std::size_t layout = 0;
    std::string_view library;
};

struct PendingReference {
    std::int32_t id = 0;
    std::uint8_t targets = 0;
    std::size_t offset = 0;
};

struct ClassFrame {
    std::size_t layout = 0;
    std::size_t next = 0;
    bool capture = false;
};

struct ArrayFrame {
    Context items;
    std::int64_t left = 0;
};

/// A record that fills a member or array slot; a null run fills several.
struct SlotValue {
    PrimitiveValue value;
    std::int64_t slots = 1;
};

class StreamReader {
public:
    explicit StreamReader(std::span<const std::uint8_t> bytes) noexcept : in_(bytes) {}
    ClassObject run();

private:
    // The stream and its slots (NrbfStreamReader.cpp).
    void readHeader();
    bool readTopLevel();
    void stepClass();
    void stepArray();
    std::uint8_t readTag(Context context);
    SlotValue readSlot(Context context);
    void readObject(std::uint8_t tag);
    void readReference(std::uint8_t targets);
    std::int64_t nullRun(std::int64_t count) const;
    void keep(std::string_view name, PrimitiveValue value);
    ClassObject finish();

    // Ids (NrbfIds.cpp).
    std::int32_t objectId();
    void define(std::int32_t id, Kind kind, std::size_t layout = 0, std::string_view library = {});
    const Entry& find(std::int32_t id, std::uint8_t kinds) const;
    void readLibrary();
    std::string_view libraryName(std::int32_t id) const;
    void push(std::variant<ClassFrame, ArrayFrame> frame);

    // Class records (NrbfClassRecords.cpp).
    void readClass(std::uint8_t tag);
    void readClassWithId();
    ClassLayout readClassInfo();
    void readMemberTypes(std::vector<MemberLayout>& members);
    void readAdditionalInfo(MemberLayout& member);
    PrimitiveType valueType();
    void beginObject(std::int32_t id, std::size_t layout);

    // Array records (NrbfArrayRecords.cpp).
    void readPrimitiveArray();
    void readObjectArray(BinaryType items);
    void readBinaryArray();
    std::int64_t arrayLength();
    std::int64_t readDimensions(ArrayShape shape);
    void readPrimitiveItems(std::int64_t count, PrimitiveType type);
    void beginItems(std::int64_t count, BinaryType items);

    Cursor in_;
    std::int32_t rootId_ = 0;
    std::map<std::int32_t, Entry> ids_;  // a tree: no hash for chosen ids to flood
    std::vector<ClassLayout> layouts_;
    std::vector<PendingReference> references_;
    std::vector<std::variant<ClassFrame, ArrayFrame>> frames_;
    std::optional<ClassObject> root_;
};

/// The records that may fill a member or item of this type.
Context memberContext(BinaryType type) noexcept;
Context itemContext(BinaryType type) noexcept;
/// Between objects: whole objects, arrays, strings, or the end.
Context topLevelContext() noexcept;

}  // namespace platform::nrbf::detail
