// Replays the reader fuzzer's seed corpus, so the fuzzer's property is held
// by every build, with or without clang.

#include "platform/testing/NrbfRoundTrip.hpp"
#include "platform/nrbf/NrbfTestBytes.hpp"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

using platform::nrbf::checkRoundTrip;
using platform::nrbf::RoundTrip;

std::filesystem::path corpusDirectory() {
    return std::filesystem::path(ARCWOOD_TEST_FIXTURES) / ".." / ".." / "fuzz" / "corpus" / "nrbf";
}

TEST(NrbfCorpus, EverySeedKeepsTheRoundTripPromise) {
    int seeds = 0;
    int accepted = 0;
    for (const auto& entry : std::filesystem::directory_iterator(corpusDirectory())) {
        const auto bytes = nrbf_test::readFile(entry.path());
        const RoundTrip outcome = checkRoundTrip(bytes);
        EXPECT_NE(outcome, RoundTrip::Differs) << entry.path().filename();
        ++seeds;
        accepted += outcome == RoundTrip::Same ? 1 : 0;
    }
    EXPECT_GE(seeds, 2);
    EXPECT_GE(accepted, 2);  // at least the two save fixtures
}

}  // namespace
