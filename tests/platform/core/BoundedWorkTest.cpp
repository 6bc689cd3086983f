// Content that would make unbounded work: many roots removed one by one, a template that spawns
// itself. The counts stay exact and a runaway spawn stops with one logged error.
#include <gtest/gtest.h>

#include <string>

#include "platform/Recorder.hpp"
#include "platform/testing/Stage.hpp"

using platform::Stage;

namespace {

std::string manyRoots(int count) {
    std::string objects;
    for (int i = 0; i < count; ++i)
        objects += (i ? "," : "") + std::string(R"({"name": "R)") + std::to_string(i) + "\"}";
    return R"({"objects": [)" + objects + "]}";
}

int errorLines(const platform::Engine& e) {
    int n = 0;
    for (const auto& line : e.log.lines()) n += line.level == platform::Log::Level::Error;
    return n;
}

}  // namespace

TEST(BoundedWork, RootsRemovedOneByOneLeaveTheOthersInCreationOrder) {
    Stage s(manyRoots(3000));
    s.step();
    // One root a frame for a while, then every other one at once.
    for (int i = 0; i < 40; ++i) {
        s.engine.destroy(s.object("/R" + std::to_string(i)));
        s.step();
    }
    for (int i = 41; i < 3000; i += 2) s.engine.destroy(s.object("/R" + std::to_string(i)));
    s.step();
    std::vector<std::string> names;
    for (platform::SlotId id : s.engine.roots())
        if (platform::Object* o = s.engine.resolveObject(id)) names.push_back(o->name);
    ASSERT_EQ(names.size(), 1480u);
    EXPECT_EQ(s.engine.objectCount(), 1480);
    for (std::size_t i = 0; i < names.size(); ++i) EXPECT_EQ(names[i], "R" + std::to_string(40 + 2 * i));
    EXPECT_EQ(s.engine.findByPath("/R41"), nullptr);
    EXPECT_NE(s.engine.findByPath("/R2998"), nullptr);
}

TEST(BoundedWork, ATemplateThatSpawnsItselfStopsAtTheObjectLimitWithOneError) {
    Stage s(R"({"objects": [{"name": "Seed", "base": "self"}]})",
            R"({"self": {"components": {"Recorder": {"label": "copy", "spawnOnBegin": "self"}}}})");
    s.engine.maxObjects = 400;
    s.step(3);
    EXPECT_EQ(s.engine.objectCount(), 400);
    EXPECT_EQ(errorLines(s.engine), 1);
    EXPECT_NE(s.engine.log.lines().back().text.find("400 objects"), std::string::npos);
    // The game goes on: once some are gone, copies may be made again.
    s.engine.destroy(s.object("/Seed"));
    s.step();
    EXPECT_EQ(s.engine.objectCount(), 399);
}
