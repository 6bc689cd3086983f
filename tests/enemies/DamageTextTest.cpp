// The text of a floating damage number.
#include <gtest/gtest.h>

#include <limits>

#include "enemies/damageNumber.hpp"

// Calls damageText directly on floats and integers and compares the strings.
TEST(DamageText, FloatsInGeneralFormat) {
    struct Case {
        float value;
        const char* text;
    };
    // Seven significant digits are kept: 1234567 stays whole, 12345678 becomes 1.234568e+07.
    // Negative zero loses its sign.
    for (const Case c : {Case{16.0f, "16"}, Case{36.0f, "36"}, Case{0.0f, "0"}, Case{-0.0f, "0"}, Case{11.5f, "11.5"},
                         Case{0.1f, "0.1"}, Case{-22.0f, "-22"}, Case{1234567.0f, "1234567"},
                         Case{1.0f / 3.0f, "0.3333333"}, Case{12345678.0f, "1.234568e+07"}})
        EXPECT_EQ(arcwood::damageText(c.value), c.text) << c.value;
}

// Integers keep each digit, ten for the maximum.
TEST(DamageText, StrengthAsDecimalInteger) {
    EXPECT_EQ(arcwood::damageText(std::int32_t{10}), "10");
    EXPECT_EQ(arcwood::damageText(std::int32_t{-3}), "-3");
    EXPECT_EQ(arcwood::damageText(std::numeric_limits<std::int32_t>::max()), "2147483647");
}
