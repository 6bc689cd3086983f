// The nesting pre-scan the JSON readers share: brackets in strings and comments do not count,
// and it finds the first bracket past the limit.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "platform/content/JsonDepth.hpp"

TEST(JsonDepth, FindsTheFirstBracketPastTheLimitAndSkipsStringsAndComments) {
    struct Case {
        std::string text;
        std::optional<std::size_t> tooDeep;  // with a limit of 2
    };
    const Case cases[] = {
        {"[[]]", std::nullopt},
        {"[[[]]]", 2},
        {R"({"a": {"b": [1]}})", 12},
        {R"(["[[[", "\"[[[", {}])", std::nullopt},
        {"[// [[[\n[]]", std::nullopt},
        {"[/* [[[ */[]]", std::nullopt},
        {"[[]] [[]]", std::nullopt},
        {"]]]][[[", 6},
        {R"(["unterminated [[[)", std::nullopt},
        {"[/ [[]]", 4},
    };
    for (const Case& c : cases) EXPECT_EQ(platform::firstTooDeep(c.text, 2), c.tooDeep) << c.text;
}
