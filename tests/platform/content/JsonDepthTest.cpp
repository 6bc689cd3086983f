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

TEST(JsonDepth, NamesTheKeysAndIndicesLeadingToAPlace) {
    struct Case {
        std::string text;
        std::string before;  // the place is where this first occurs
        std::string path;
    };
    const Case cases[] = {
        {R"({"volume": [[[x]]]})", "x", R"("volume"[0][0]...)"},
        {R"({"a": 1, "b": {"c": x}})", "x", R"("b"."c")"},
        {R"([{"frame": 0}, {"frame": 1, "set": [x]}])", "x", R"([1]."set"[0])"},
        {R"([[[[x]]]])", "x", ""},
        {R"({"a\"b": x})", "x", R"("a\"b")"},
    };
    for (const Case& c : cases) EXPECT_EQ(platform::jsonPathTo(c.text, c.text.find(c.before)), c.path) << c.text;
}
