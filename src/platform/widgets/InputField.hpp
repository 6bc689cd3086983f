#pragma once
#include <cstddef>
#include <string>
#include <string_view>

#include "platform/content/Describe.hpp"

namespace platform {

/// A text input field (the gift-code box). Its text is UTF-8 and holds at most `characterLimit`
/// characters; line breaks and other control characters never enter it.
class InputField : public Component {
    ARCWOOD_COMPONENT(InputField);

    std::string text;
    std::string placeholder;
    /// The most characters (not bytes) the field takes.
    int characterLimit = 32;
    Vec2 anchor{0.5f, 0.5f};
    Vec2 size{400.0f, 80.0f};
    Vec2 offset{0.0f, 0.0f};

    /// What the field would hold after `typed` replaced its text: the text cleaned and cut to the limit.
    std::string accepted(std::string_view typed) const;
    /// Replaces the text with what the field accepts of `typed`.
    void setText(std::string_view typed) { text = accepted(typed); }
};

/// The first `limit` characters of `typed` that a field takes: no broken bytes, no control characters.
std::string fieldText(std::string_view typed, std::size_t limit);
/// Characters in UTF-8 text.
std::size_t utf8Length(std::string_view s);
/// The byte offset of the character after (or before) the one at `at`, within the text.
std::size_t utf8Next(std::string_view s, std::size_t at);
std::size_t utf8Previous(std::string_view s, std::size_t at);

}  // namespace platform
