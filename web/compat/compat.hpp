// Forced into every C++ file of the browser build: Emscripten 3.1.6's C++ library predates
// std::bit_cast and floating-point std::to_chars, which the game uses; the compiler and the C
// library have what they need.
#pragma once
#include <bit>
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <version>

namespace std {

#if !defined(__cpp_lib_bit_cast)
template <class To, class From>
constexpr To bit_cast(const From& from) noexcept {
    return __builtin_bit_cast(To, from);
}
#endif

#if !defined(__cpp_lib_to_chars)
namespace arcwood_compat {
inline to_chars_result copy(char* first, char* last, const char* text) {
    const size_t n = strlen(text);
    if (static_cast<size_t>(last - first) < n) return {last, errc::value_too_large};
    memcpy(first, text, n);
    return {first + n, errc()};
}
}  // namespace arcwood_compat

// The shortest text that reads back as the same float: the fewest significant digits that do.
inline to_chars_result to_chars(char* first, char* last, float value) {
    char text[32];
    for (int digits = 1; digits <= 9; ++digits) {
        snprintf(text, sizeof text, "%.*g", digits, static_cast<double>(value));
        if (strtof(text, nullptr) == value) break;
    }
    return arcwood_compat::copy(first, last, text);
}

// As printf's %g with that precision writes it (the only format the game asks for).
inline to_chars_result to_chars(char* first, char* last, float value, chars_format, int precision) {
    char text[64];
    snprintf(text, sizeof text, "%.*g", precision, static_cast<double>(value));
    return arcwood_compat::copy(first, last, text);
}
#endif

}  // namespace std
