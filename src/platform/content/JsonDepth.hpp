#pragma once
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

/// The byte offset of the first bracket that opens an array or object deeper than `maxDepth`, or
/// nothing when the text stays within it. One pass over the text, skipping strings and comments,
/// so that a reader can refuse deep text before building it, at a cost linear in its length
/// (a check made while parsing, value by value, grows with the size of each enclosing list).
std::optional<std::size_t> firstTooDeep(std::string_view text, int maxDepth);

/// Where the byte at `offset` lies, as the keys and indices leading to it ("volume"[0]), at most
/// `parts` of them; empty when no key leads there (a list of lists names nothing a reader knows).
std::string jsonPathTo(std::string_view text, std::size_t offset, int parts = 3);

}  // namespace platform
