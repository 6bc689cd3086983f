// The hub's gift code played by the simulator's script, typing included: the code from the
// game's content grants its money and jems once.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "platform/content/Content.hpp"
#include "platform/run/Dump.hpp"
#include "platform/widgets/InputField.hpp"
#include "platform/run/Simulator.hpp"
#include "platform/testing/Stage.hpp"

using platform::Json;

namespace {

// Binary mode keeps the bytes as they are on disk. A file that cannot be opened gives an empty
// string here, not an error.
std::string readText(const std::string& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// Searches the dump's objects for the path, then that object's components for the type. The result
// refers into `dump`, so the dump must outlive it.
const Json& fieldsAt(const Json& dump, const std::string& path, const std::string& type) {
    for (const Json& o : dump["objects"])
        if (o["path"] == path)
            for (const Json& c : o["components"])
                if (c["type"] == type) return c["fields"];
    // Throwing makes a missing object or component fail the test with its name, where a null
    // result would need a check at every call.
    throw std::runtime_error("no " + type + " at " + path);
}

}  // namespace

TEST(GiftCodeScript, TheTypedCodeGrantsOnceAndTheDumpShowsTheFields) {
    const std::string folder = platform::defaultContentFolder();
    platform::Stage s(platform::Content::load(folder), 0);
    const std::string file = folder + "/scripts/gift-code.json";
    const platform::Script script = platform::Script::parse(readText(file), file);
    std::vector<Json> snapshots;
    for (int f = 0; f < 8; ++f) {
        // The script acts before the frame runs, so its input is seen in that same frame. When
        // `apply` returns true, the state is dumped after the frame and shows its effect.
        if (script.apply(s.engine, f)) {
            s.engine.runFrame(1.0 / 60.0);
            snapshots.push_back(platform::dumpState(s.engine));
        } else {
            s.engine.runFrame(1.0 / 60.0);
        }
    }
    // Stops here on a wrong count, since the loop below would pass without checking anything if no
    // snapshot had been taken.
    ASSERT_EQ(snapshots.size(), 2u);
    // Both snapshots must hold the same totals: a second grant between them would raise the money
    // above 800.
    for (const Json& snap : snapshots) {
        const Json& stats = fieldsAt(snap, "/Stats", "heroStats");
        EXPECT_EQ(stats["money"], 800);  // a new game's 0, plus gift code 2's grant, once
        EXPECT_EQ(stats["jem"], 100);
        EXPECT_EQ(stats["codeBeenUsed2"], true);
        EXPECT_EQ(stats["codeBeenUsed1"], false);
        const Json& gift = fieldsAt(snap, "/Canvas/Extras/Gift", "passcode");
        EXPECT_EQ(gift["pcode"], "FORESTFRIEND");
        EXPECT_EQ(gift["CorO"], true);
        EXPECT_EQ(fieldsAt(snap, "/Canvas/Extras/Gift/Entry/Code", "InputField")["text"], "FORESTFRIEND");
    }
    EXPECT_TRUE(s.engine.log.lines().empty());
}

TEST(GiftCodeScript, TypingKeepsTheFieldsLimitAndNamesAMissingField) {
    platform::Stage s(
        R"({"objects": [{"name": "Code", "components": {"InputField": {"characterLimit": 4}}}, {"name": "Plain"}]})");
    // The second frame gives its typing as a list, the first as a single object. "ab" and then
    // "cdef" would make "abcdef", which the limit of 4 cuts to "abcd".
    const platform::Script typing = platform::Script::parse(R"([
      {"frame": 0, "type": {"object": "/Code", "text": "ab"}},
      {"frame": 1, "type": [{"object": "/Code", "text": "cdef"}]}
    ])",
                                                            "typing");
    typing.apply(s.engine, 0);
    typing.apply(s.engine, 1);
    EXPECT_EQ(s.get<platform::InputField>("/Code").text, "abcd");
    // Parsed outside the `try`, so the error expected below can only come from applying the
    // script.
    const platform::Script bad =
        platform::Script::parse(R"([{"frame": 0, "type": {"object": "/Plain", "text": "x"}}])", "bad");
    try {
        bad.apply(s.engine, 0);
        FAIL() << "typed into nothing";
    } catch (const platform::ContentError& e) {
        EXPECT_NE(std::string(e.what()).find("object '/Plain' has no InputField"), std::string::npos) << e.what();
    }
}
