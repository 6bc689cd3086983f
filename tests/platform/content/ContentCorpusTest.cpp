// Replays the content loader fuzzer's corpus through the fuzzer's own entry, so every build holds
// its promise: each file loads and runs or is refused with a content message, and nothing else.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/testing/ContentProbe.hpp"
#include "platform/frontend/InputRecord.hpp"

namespace fs = std::filesystem;

TEST(ContentCorpus, EveryFileLoadsOrIsRefusedWithAMessage) {
    const fs::path corpus = fs::path(ARCWOOD_TEST_FIXTURES) / ".." / ".." / "fuzz" / "corpus" / "content";
    platform::frontend::TemporaryFolder data;
    int loaded = 0, refused = 0;
    for (const auto& entry : fs::directory_iterator(corpus)) {
        std::ifstream in(entry.path(), std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        platform::ProbeOutcome outcome{};
        EXPECT_NO_THROW(outcome = platform::probeContent(text.str(), data.path())) << entry.path().filename();
        (outcome == platform::ProbeOutcome::Loaded ? loaded : refused) += 1;
    }
    EXPECT_GE(loaded, 5);
    EXPECT_GE(refused, 1);
}
