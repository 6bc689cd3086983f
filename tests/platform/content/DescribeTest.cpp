// The class registry's statics: a run of the game changes them, and putting them back gives every
// one the value the process started with (each test runs in a process of its own).
#include <gtest/gtest.h>

#include "TempFolder.hpp"
#include "platform/content/Content.hpp"
#include "platform/content/Describe.hpp"
#include "platform/run/Simulator.hpp"

namespace {

platform::Json staticsNow() {
    platform::Json all = platform::Json::object();
    for (const platform::StaticInfo& s : platform::ClassRegistry::instance().statics()) all[s.key] = s.get();
    return all;
}

}  // namespace

TEST(Statics, ResetPutsBackTheValuesTheProcessStartedWith) {
    const platform::Json atStart = staticsNow();
    TempFolder data;
    platform::SimulatorOptions o;
    o.scene = 2;
    o.frames = 300;
    o.dataDir = data.path().string();
    o.contentDir = platform::defaultContentFolder();
    o.scriptFile = o.contentDir + "/scripts/poison-and-coin.json";
    platform::runHeadless(o);
    ASSERT_NE(staticsNow(), atStart);

    platform::ClassRegistry::instance().resetStatics();
    EXPECT_EQ(staticsNow(), atStart);
    EXPECT_EQ(atStart["cam.boolEffact"], platform::Json::array({false}));
}
