// The dump is always written: a byte that is not UTF-8, in a log line or a name, becomes U+FFFD
// and everything else stays as it was.
#include <gtest/gtest.h>

#include "platform/run/Dump.hpp"
#include "platform/testing/Stage.hpp"

TEST(DumpText, AStrayByteInALogLineOrANameIsReplacedAndTheRestKept) {
    platform::Stage s(R"({"objects": [{"name": "Crate"}]})");
    s.engine.createObject("Sign\xff");
    s.engine.log.error("the text \"caf\xc3\" was cut inside a character");
    s.step();
    const std::string text = platform::dumpText(platform::dumpState(s.engine), 2);
    const platform::Json back = platform::Json::parse(text);
    EXPECT_EQ(back["objects"][0]["path"], "/Crate");
    EXPECT_EQ(back["objects"][1]["name"], "Sign\xef\xbf\xbd");
    EXPECT_EQ(back["log"][0]["text"], "the text \"caf\xef\xbf\xbd\" was cut inside a character");
}
