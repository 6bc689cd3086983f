#pragma once
#include <cstddef>
#include <optional>
#include <string_view>

namespace platform {

/// The byte offset of the first bracket that opens an array or object deeper than `maxDepth`, or
/// nothing when the text stays within it. One pass over the text, skipping strings and comments,
/// so that a reader can refuse deep text before building it, at a cost linear in its length
/// (a check made while parsing, value by value, grows with the size of each enclosing list).
std::optional<std::size_t> firstTooDeep(std::string_view text, int maxDepth);

}  // namespace platform
