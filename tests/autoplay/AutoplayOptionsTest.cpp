/*
 * Checks how the autoplayer's command line becomes options, and how bad input is turned away. A
 * table of refusals feeds one parameterised test, which expects each argument list to throw a
 * content error with exactly the message given; a second test reads a full, valid line and checks
 * the fields it fills. Both go through one helper that supplies the same two default folders.
 */
#include "autoplay/AutoplayOptions.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/Errors.hpp"

namespace {

autoplay::AutoplayOptions read(const std::vector<std::string>& args) {
    return autoplay::readAutoplayOptions(args, "content", "scratch");
}

// An argument list and the whole message it must produce, so a change of wording in the parser has
// to be made here too.
struct Refusal {
    std::vector<std::string> args;
    std::string message;
};

class AutoplayOptionsRefusal : public testing::TestWithParam<Refusal> {};

TEST_P(AutoplayOptionsRefusal, NamesTheOptionAndWhatIsWrong) {
    try {
        read(GetParam().args);
        // Reached only when the arguments were accepted.
        FAIL() << "accepted";
    } catch (const platform::ContentError& e) {
        EXPECT_EQ(e.what(), GetParam().message);
    }
}

// The numbers probe the edges of reading: trailing letters, a sign, a fraction, and 4294967296,
// one more than 32 unsigned bits hold, which must be refused and not wrap to 0. A last "--bogus"
// with no value must still be called unknown, not short of a value.
INSTANTIATE_TEST_SUITE_P(Each, AutoplayOptionsRefusal,
                         testing::Values(Refusal{{"--arena", "12abc"}, "--arena: not a number: 12abc"},
                                         Refusal{{"--seed", "-1"}, "--seed: not a number: -1"},
                                         Refusal{{"--seed", "4294967296"}, "--seed: not a number: 4294967296"},
                                         Refusal{{"--seeds", "3.5"}, "--seeds: not a number: 3.5"},
                                         Refusal{{"--seeds", "0"}, "--seeds: at least 1, not 0"},
                                         Refusal{{"--max-seconds", "10s"}, "--max-seconds: not a number: 10s"},
                                         Refusal{{"--max-seconds", "0"}, "--max-seconds: more than 0"},
                                         Refusal{{"--arena"}, "--arena needs a value"},
                                         Refusal{{"--seeds", "2", "--bogus"}, "unknown option --bogus"},
                                         Refusal{{"--bogus", "1"}, "unknown option --bogus"},
                                         Refusal{{"--build", "earned"}, "--build: new, half or full, not earned"}));

// A second "--arena" adds to the list instead of replacing the first. 4294967295 is the largest
// seed that fits. "--balance" takes no value, so the "--stats" after it must still be read as an
// option.
TEST(AutoplayOptions, ValuesAreTakenWholeAndArenasAddUp) {
    const auto o = read({"--arena", "7", "--arena", "8", "--seed", "4294967295", "--seeds", "2", "--max-seconds",
                         "12.5", "--build", "half", "--balance", "--stats", "s.json"});
    EXPECT_EQ(o.run.arenas, (std::vector<int>{7, 8}));
    EXPECT_EQ(o.run.firstSeed, 4294967295u);
    EXPECT_EQ(o.run.seeds, 2);
    EXPECT_DOUBLE_EQ(o.run.maxSeconds, 12.5);
    EXPECT_EQ(o.build, "half");
    EXPECT_TRUE(o.balance);
    EXPECT_EQ(o.stats, "s.json");
    EXPECT_EQ(o.run.contentDir, "content");
}

}  // namespace
