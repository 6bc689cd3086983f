#pragma once
#include <limits>
#include <optional>
#include <stdexcept>
#include <string>
#include <type_traits>

namespace platform {

/// The whole text as a decimal number that fits T (an integer type or double), or nothing: "12abc"
/// is not cut short to 12, and a whole number out of T's range is not wrapped.
template <class T>
std::optional<T> readWholeNumber(const std::string& text) {
    // Every value of T must fit a long long, which reads the integers.
    static_assert(std::is_same_v<T, double> ||
                  (std::is_integral_v<T> &&
                   (std::is_signed_v<T> ? sizeof(T) <= sizeof(long long) : sizeof(T) < sizeof(long long))));
    try {
        std::size_t used = 0;
        T v;
        if constexpr (std::is_same_v<T, double>) {
            v = std::stod(text, &used);
        } else {
            const long long n = std::stoll(text, &used);
            if (n < static_cast<long long>(std::numeric_limits<T>::min()) ||
                n > static_cast<long long>(std::numeric_limits<T>::max()))
                return std::nullopt;
            v = static_cast<T>(n);
        }
        if (used != text.size()) return std::nullopt;
        return v;
    } catch (const std::logic_error&) {
        return std::nullopt;
    }
}

}  // namespace platform
