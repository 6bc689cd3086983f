#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/content/Describe.hpp"

namespace platform {

/// A content data object (an item's name, picture and numbers): one JSON file of a record
/// folder such as content/items/, read and checked together with the rest of the content.
struct RecordDesc {
    /// The path by which content names it: "items/copperRing.json".
    std::string path;
    Json fields;
};

/// A kind of record: the content folder that holds it and the check every one of its files passes
/// when the content is read (a bad record stops the game's start with the file and the field).
struct RecordKind {
    std::string folder;
    std::function<void(const RecordDesc&)> check;
};

/// Every registered kind, filled at start-up by the registrations next to the game's record types.
const std::vector<RecordKind>& recordKinds();
bool registerRecordKind(std::string folder, std::function<void(const RecordDesc&)> check);

/// The record at a content path in the current engine's content; raises ContentError when there is none.
const RecordDesc& findRecord(const std::string& path);

/// A configured reference to a content record of type T, read into T by its path each time an
/// object holding it is built. Records are immutable: copies of one Record share its value.
template <class T>
class Record {
public:
    Record() = default;
    Record(std::string path, std::shared_ptr<const T> value) : path_(std::move(path)), value_(std::move(value)) {}
    bool isSet() const { return value_ != nullptr; }
    /// The record, or a missing-reference error when the field names none.
    const T& get() const {
        if (!value_)
            throw MissingReferenceError("The reference to a " + std::string(T::className()) + " record is not set.");
        return *value_;
    }
    const T* operator->() const { return &get(); }
    const std::string& path() const { return path_; }
    bool operator==(const Record& o) const { return path_ == o.path_; }

private:
    std::string path_;
    std::shared_ptr<const T> value_;
};

/// A record named in content, read by its path when a copy is built.
struct RecordName {
    bool set = false;
    std::string path;
};

template <class T>
struct FieldCodec<Record<T>> {
    using Packed = RecordName;
    static std::string typeName() { return "record<" + std::string(T::className()) + ">"; }
    static RecordName pack(const Json& j) {
        if (j.is_null()) return {};
        if (!j.is_string()) throwType("a record path such as \"items/ring.json\"", j);
        return {true, j.get<std::string>()};
    }
    static Record<T> unpack(const RecordName& name, LoadContext& ctx) {
        if (!name.set || ctx.drafting()) return {};
        const RecordDesc& desc = findRecord(name.path);
        return Record<T>(desc.path, std::make_shared<const T>(T::fromRecord(desc)));
    }
    static Json save(const Record<T>& r) { return r.isSet() ? Json(r.path()) : Json(nullptr); }
};

}  // namespace platform

/// Registers a record type (with static `folder()` and `fromRecord(const RecordDesc&)`) with the
/// content loader, which then reads and checks every file of its folder; put it in the .cpp.
#define ARCWOOD_RECORD(T)                                                                  \
    [[maybe_unused]] static const bool arcwoodRecord_##T = ::platform::registerRecordKind( \
        std::string(T::folder()), [](const ::platform::RecordDesc& r) { (void)T::fromRecord(r); })
