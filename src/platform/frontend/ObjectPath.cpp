/*
 * Writes an object's place in the scene as slash-separated names and walks such a path back down
 * to the object. Both directions count same-named siblings in the same lists, the parent's child
 * ids or the engine's roots, so a place written by one means the same to the other. A path
 * therefore holds only while the names and the sibling order stay as they were.
 */
#include "platform/frontend/ObjectPath.hpp"

#include <charconv>

#include <cctype>

#include "platform/core/Engine.hpp"

namespace platform::frontend {

namespace {

const std::vector<SlotId>& siblingsOf(const Object& o, const Engine& e) {
    if (Object* p = o.parent().tryGet()) return p->childIds();
    return e.roots();
}

// Counts the siblings of the same name, and how many of them come before the object. Slots "Slot",
// "Lid", "Slot" give "Slot[0]", "Lid" and "Slot[1]".
std::string segment(const Object& o, const Engine& e) {
    int before = 0, same = 0;
    bool passed = false;
    for (SlotId id : siblingsOf(o, e)) {
        const Object* s = e.resolveObject(id);
        if (!s || s->name != o.name) continue;
        ++same;
        if (s == &o) passed = true;
        if (!passed) ++before;
    }
    return same > 1 ? o.name + "[" + std::to_string(before) + "]" : o.name;
}

/// Splits "Name[3]" into the name and the place; a segment without a place has place 0.
std::pair<std::string, int> parseSegment(const std::string& s) {
    if (s.size() < 3 || s.back() != ']') return {s, 0};
    const auto open = s.rfind('[');
    // At least one digit must stand between the brackets, so "A[]" is taken whole as a name.
    if (open == std::string::npos || open + 2 > s.size() - 1) return {s, 0};
    const std::string digits = s.substr(open + 1, s.size() - open - 2);
    for (char c : digits)
        if (!std::isdigit(static_cast<unsigned char>(c))) return {s, 0};
    int place = 0;
    // A place too large for an int names no object; the whole segment is then taken as a name.
    if (std::from_chars(digits.data(), digits.data() + digits.size(), place).ec != std::errc()) return {s, 0};
    return {s.substr(0, open), place};
}

// The place is counted only on a name match, so other siblings and dead ids do not shift it, just
// as in segment().
Object* childNamed(const Engine& e, const std::vector<SlotId>& level, const std::string& name, int place) {
    int seen = 0;
    for (SlotId id : level)
        if (Object* o = e.resolveObject(id); o && o->name == name && seen++ == place) return o;
    return nullptr;
}

}  // namespace

std::string pathOf(const Object& o) {
    const Engine& e = Engine::of(o);
    std::vector<std::string> parts{segment(o, e)};
    for (Object* p = o.parent().tryGet(); p; p = p->parent().tryGet()) parts.push_back(segment(*p, e));
    std::string path;
    for (auto it = parts.rbegin(); it != parts.rend(); ++it) path.append("/").append(*it);
    return path;
}

Object* findByPath(const Engine& engine, const std::string& path) {
    if (path.empty() || path.front() != '/') return nullptr;
    const std::vector<SlotId>* level = &engine.roots();
    Object* found = nullptr;
    std::size_t start = 1;
    // The bound is inclusive, so the empty last segment of "/" or "/A/" is looked up as an empty
    // name instead of being ignored.
    while (start <= path.size()) {
        std::size_t end = path.find('/', start);
        if (end == std::string::npos) end = path.size();
        const std::string part = path.substr(start, end - start);
        const auto [name, place] = parseSegment(part);
        found = childNamed(engine, *level, name, place);
        // A name that itself ends in "[n]" is found as it stands.
        if (!found && name != part) found = childNamed(engine, *level, part, 0);
        if (!found) return nullptr;
        level = &found->childIds();
        start = end + 1;
    }
    return found;
}

}  // namespace platform::frontend
