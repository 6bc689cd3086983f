/*
 * Cleans typed UTF-8 for the input field and steps through text by character. The field's limit
 * goes to fieldText, which uses characterAt to find each well-formed character and copies those
 * that are not controls. The counting and stepping functions look only for continuation bytes, so
 * their results are exact only for well-formed text.
 */
#include "platform/widgets/InputField.hpp"

#include <algorithm>

namespace platform {

ARCWOOD_REGISTER(InputField);

void InputField::describe(Describer<InputField>& d) {
    d.field("text", &InputField::text)
        .field("placeholder", &InputField::placeholder)
        .field("characterLimit", &InputField::characterLimit)
        .field("anchor", &InputField::anchor)
        .field("size", &InputField::size)
        .field("offset", &InputField::offset)
        .nonNegative("characterLimit");
}

namespace {

// True for bytes of the form 10xxxxxx, 0x80 to 0xBF, which follow the first byte of a character.
bool continuation(unsigned char c) { return (c & 0xC0) == 0x80; }

/// The length of the well-formed character starting at `at`, or 0 when it is not one.
std::size_t characterAt(std::string_view s, std::size_t at) {
    const auto b = [&](std::size_t i) { return static_cast<unsigned char>(s[at + i]); };
    const unsigned char c = b(0);
    std::size_t n = 0;
    if (c < 0x80) return 1;
    // C0 and C1 could only begin overlong forms, so they fall through to the 0 below, as stray
    // continuation bytes do.
    if (c >= 0xC2 && c <= 0xDF)
        n = 2;
    else if (c >= 0xE0 && c <= 0xEF)
        n = 3;
    else if (c >= 0xF0 && c <= 0xF4)
        n = 4;
    else
        return 0;
    // Checked before the loop, so that b never reads past the end when the text stops inside a
    // character.
    if (at + n > s.size()) return 0;
    for (std::size_t i = 1; i < n; ++i)
        if (!continuation(b(i))) return 0;
    // Overlong forms, surrogates and values past U+10FFFF.
    if (c == 0xE0 && b(1) < 0xA0) return 0;
    if (c == 0xED && b(1) > 0x9F) return 0;
    if (c == 0xF0 && b(1) < 0x90) return 0;
    if (c == 0xF4 && b(1) > 0x8F) return 0;
    return n;
}

}  // namespace

// Counts the bytes that begin a character: C3 A9 is two bytes but counts once.
std::size_t utf8Length(std::string_view s) {
    return static_cast<std::size_t>(
        std::count_if(s.begin(), s.end(), [](char c) { return !continuation(static_cast<unsigned char>(c)); }));
}

std::size_t utf8Next(std::string_view s, std::size_t at) {
    if (at >= s.size()) return s.size();
    ++at;
    while (at < s.size() && continuation(static_cast<unsigned char>(s[at]))) ++at;
    return at;
}

// An offset past the end counts as the end, and 0 stays 0. From inside a character it goes back to
// that character's start.
std::size_t utf8Previous(std::string_view s, std::size_t at) {
    at = std::min(at, s.size());
    if (at == 0) return 0;
    --at;
    while (at > 0 && continuation(static_cast<unsigned char>(s[at]))) --at;
    return at;
}

std::string InputField::accepted(std::string_view typed) const {
    // A negative limit becomes 0 before the cast, which would otherwise turn it into a huge one.
    return fieldText(typed, static_cast<std::size_t>(std::max(characterLimit, 0)));
}

std::string fieldText(std::string_view typed, std::size_t limit) {
    // Broken bytes and control characters (line breaks, tabs, escapes) are dropped: a code is one line.
    std::string out;
    std::size_t characters = 0;
    for (std::size_t i = 0; i < typed.size() && characters < limit;) {
        const std::size_t n = characterAt(typed, i);
        if (n == 0) {
            // Skips one byte only, so a good character right after a broken one survives: C3 41
            // loses C3 and keeps 41.
            ++i;
            continue;
        }
        const auto c = static_cast<unsigned char>(typed[i]);
        // Besides the ASCII controls this catches U+0080 to U+009F, encoded as C2 80 to C2 9F; C2
        // A0 is kept.
        const bool control = (n == 1 && (c < 0x20 || c == 0x7F)) ||
                             (n == 2 && c == 0xC2 && static_cast<unsigned char>(typed[i + 1]) < 0xA0);
        if (!control) {
            out.append(typed.substr(i, n));
            // Dropped characters do not use up the limit: with a limit of 2, a, tab, b, c gives
            // "ab".
            ++characters;
        }
        i += n;
    }
    return out;
}

}  // namespace platform
