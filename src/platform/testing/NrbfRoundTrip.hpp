#pragma once

// The promise the fuzzer and the corpus test check on every input: what the
// reader accepts and the writer can express comes back from a write and a
// read unchanged, bit for bit, and writing it again gives the same bytes.

#include "platform/nrbf/Nrbf.hpp"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <span>
#include <type_traits>
#include <variant>

namespace platform::nrbf {

/// Equality that tells NaN payloads and the zeros apart.
inline bool sameBits(const PrimitiveValue& a, const PrimitiveValue& b) {
    if (a.index() != b.index()) {
        return false;
    }
    return std::visit(
        [&b](const auto& x) {
            using T = std::decay_t<decltype(x)>;
            const T& y = std::get<T>(b);
            if constexpr (std::is_same_v<T, float>) {
                return std::bit_cast<std::uint32_t>(x) == std::bit_cast<std::uint32_t>(y);
            } else if constexpr (std::is_same_v<T, double>) {
                return std::bit_cast<std::uint64_t>(x) == std::bit_cast<std::uint64_t>(y);
            } else {
                return x == y;
            }
        },
        a);
}

inline bool sameMember(const Member& a, const Member& b) {
    return a.name == b.name && a.type == b.type && sameBits(a.value, b.value);
}

inline bool sameObject(const ClassObject& a, const ClassObject& b) {
    return a.className == b.className && a.libraryName == b.libraryName &&
           std::equal(a.members.begin(), a.members.end(), b.members.begin(), b.members.end(), sameMember);
}

enum class RoundTrip { Rejected, NotWritable, Same, Differs };

inline RoundTrip checkRoundTrip(std::span<const std::uint8_t> bytes) {
    const auto first = readRootObject(bytes);
    if (!first) {
        return RoundTrip::Rejected;
    }
    if (!canWrite(*first)) {
        return RoundTrip::NotWritable;
    }
    const auto written = writeRootObject(*first);
    const auto second = readRootObject(written);
    const bool same = second && sameObject(*first, *second) && writeRootObject(*second) == written;
    return same ? RoundTrip::Same : RoundTrip::Differs;
}

}  // namespace platform::nrbf
