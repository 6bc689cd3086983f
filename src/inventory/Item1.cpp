/*
 * Turns the JSON fields of a content record into an Item1, or throws ContentError at the first
 * thing that does not fit. The shape and the key names are checked first, then each value is read
 * through whole or text, which both rely on member to find it. The item is returned only after the
 * price check, so callers never get a half-filled one.
 */
#include "inventory/Item1.hpp"

#include <limits>
#include <set>

namespace arcwood {

ARCWOOD_RECORD(Item1);

namespace {

// The result refers into `fields`, so it is valid only while the record lives.
const platform::Json& member(const platform::Json& fields, const char* name) {
    if (!fields.contains(name)) throw platform::ContentError(std::string(name) + ": missing");
    return fields[name];
}

std::int32_t whole(const platform::Json& fields, const char* name) {
    const platform::Json& v = member(fields, name);
    // Large unsigned values need their own comparison: 18446744073709551615 read as a signed
    // 64-bit number becomes -1, which would pass both limits. A fraction such as 2.5 fails the
    // first test.
    const bool fits = v.is_number_integer() && v.get<std::int64_t>() >= std::numeric_limits<std::int32_t>::min() &&
                      (v.is_number_unsigned() ? v.get<std::uint64_t>() <= std::numeric_limits<std::int32_t>::max()
                                              : v.get<std::int64_t>() <= std::numeric_limits<std::int32_t>::max());
    if (!fits)
        throw platform::ContentError(std::string(name) + ": expected a whole number in 32 bits, got " + v.dump());
    return v.get<std::int32_t>();
}

std::string text(const platform::Json& fields, const char* name) {
    const platform::Json& v = member(fields, name);
    if (!v.is_string()) throw platform::ContentError(std::string(name) + ": expected a text, got " + v.dump());
    return v.get<std::string>();
}

}  // namespace

Item1 Item1::fromRecord(const platform::RecordDesc& record) {
    const platform::Json& f = record.fields;
    if (!f.is_object()) throw platform::ContentError("an item record is an object of fields, got " + f.dump());
    static const std::set<std::string> known{"ID", "itemName", "art", "health", "mana", "stringth", "speed", "cost"};
    for (const auto& [key, value] : f.items())
        if (!known.count(key)) throw platform::ContentError(key + ": no such field of an item record");
    Item1 item;
    item.ID = whole(f, "ID");
    item.itemName = text(f, "itemName");
    item.art = text(f, "art");
    item.health = whole(f, "health");
    item.mana = whole(f, "mana");
    item.stringth = whole(f, "stringth");
    item.speed = whole(f, "speed");
    item.cost = whole(f, "cost");
    // A negative price would pay the hero for wearing the item.
    if (item.cost < 0) throw platform::ContentError("cost: must not be negative, got " + std::to_string(item.cost));
    return item;
}

}  // namespace arcwood
