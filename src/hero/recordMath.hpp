#pragma once
#include <cstdint>
#include <limits>

namespace arcwood {

/// Adds `delta` to a record counter (money, jems, potions, prices, stats), stopping at the 32-bit
/// limits: a balance held at its top stays 2147483647 instead of wrapping to a debt.
inline std::int32_t addSaturating(std::int32_t value, std::int64_t delta) {
    const std::int64_t sum = static_cast<std::int64_t>(value) + delta;
    if (sum > std::numeric_limits<std::int32_t>::max()) return std::numeric_limits<std::int32_t>::max();
    if (sum < std::numeric_limits<std::int32_t>::min()) return std::numeric_limits<std::int32_t>::min();
    return static_cast<std::int32_t>(sum);
}

/// Multiplies a record value, stopping at the 32-bit limits.
inline std::int32_t multiplySaturating(std::int32_t value, std::int64_t factor) {
    const std::int64_t product = static_cast<std::int64_t>(value) * factor;
    if (product > std::numeric_limits<std::int32_t>::max()) return std::numeric_limits<std::int32_t>::max();
    if (product < std::numeric_limits<std::int32_t>::min()) return std::numeric_limits<std::int32_t>::min();
    return static_cast<std::int32_t>(product);
}

}  // namespace arcwood
