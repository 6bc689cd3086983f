/*
 * Scans JSON text without parsing it, to find nesting beyond a limit and to name the place an
 * offset lies in. Both walks step over strings and comments with the same two helpers, so brackets
 * and commas inside those do not count. The text need not be valid JSON: unclosed strings and
 * comments run to its end, and stray closing brackets are ignored.
 */
#include "platform/content/JsonDepth.hpp"

#include <vector>

namespace platform {

namespace {

// The offset just past the string that opens at `at` (its closing quote), or the text's end.
std::size_t skipString(std::string_view text, std::size_t at) {
    for (std::size_t i = at + 1; i < text.size(); ++i) {
        // Steps over the escaped character too, so that \" does not close the string.
        if (text[i] == '\\')
            ++i;
        else if (text[i] == '"')
            return i + 1;
    }
    return text.size();
}

// The offset just past a comment that opens at `at` ("//" or "/*"), or `at` + 1 for a lone slash.
std::size_t skipComment(std::string_view text, std::size_t at) {
    if (at + 1 >= text.size()) return at + 1;
    if (text[at + 1] == '/') {
        const std::size_t end = text.find('\n', at + 2);
        return end == std::string_view::npos ? text.size() : end + 1;
    }
    if (text[at + 1] == '*') {
        const std::size_t end = text.find("*/", at + 2);
        return end == std::string_view::npos ? text.size() : end + 2;
    }
    return at + 1;
}

}  // namespace

std::optional<std::size_t> firstTooDeep(std::string_view text, int maxDepth) {
    int depth = 0;
    std::size_t i = 0;
    while (i < text.size()) {
        const char c = text[i];
        if (c == '"') {
            i = skipString(text, i);
            continue;
        }
        if (c == '/') {
            i = skipComment(text, i);
            continue;
        }
        if (c == '[' || c == '{') {
            // Gives the offset of the bracket that goes over the limit: with maxDepth 2, "[[["
            // returns 2.
            if (++depth > maxDepth) return i;
        } else if ((c == ']' || c == '}') && depth > 0) {
            --depth;
        }
        ++i;
    }
    return std::nullopt;
}

std::string jsonPathTo(std::string_view text, std::size_t offset, int parts) {
    struct Level {
        bool object;
        std::size_t index = 0;
        std::string_view key;
        bool expectKey = true;
    };
    std::vector<Level> levels;
    std::size_t i = 0;
    // A bracket at the offset itself is not entered, so the levels are the containers around it.
    // For {"a":[1,[ and offset 8 they are the object at key "a" and the list at index 1, giving
    // "a"[1] with the key's quotes kept.
    while (i < text.size() && i < offset) {
        const char c = text[i];
        if (c == '"') {
            const std::size_t end = skipString(text, i);
            // Only the first string after an opening brace or a comma is a key; later ones are
            // values until the next comma.
            if (!levels.empty() && levels.back().object && levels.back().expectKey) {
                levels.back().key = text.substr(i, end - i);
                levels.back().expectKey = false;
            }
            i = end;
            continue;
        }
        if (c == '/') {
            i = skipComment(text, i);
            continue;
        }
        if (c == '[' || c == '{') levels.push_back(Level{c == '{', 0, {}, true});
        if ((c == ']' || c == '}') && !levels.empty()) levels.pop_back();
        if (c == ',' && !levels.empty()) ++levels.back().index, levels.back().expectKey = true;
        ++i;
    }
    std::string path;
    bool named = false;
    for (std::size_t n = 0; n < levels.size(); ++n) {
        // Levels past the first `parts` become "...", and a path that has met no object by then is
        // returned empty.
        if (static_cast<int>(n) == parts) return named ? path + "..." : std::string();
        const Level& l = levels[n];
        named = named || l.object;
        if (l.object) {
            if (!path.empty()) path += '.';
            path.append(l.key);
        } else {
            path.append("[").append(std::to_string(l.index)).append("]");
        }
    }
    return named ? path : std::string();
}

}  // namespace platform
