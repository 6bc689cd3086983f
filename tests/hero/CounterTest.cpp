// The five resource counters: label text a frame behind their own developer keys.
#include <gtest/gtest.h>

#include <climits>

#include "HeroScene.hpp"
#include "hero/heroStats.hpp"

using arcwood::heroStats;
using hero_testing::frame;
using hero_testing::VitalsStage;

namespace {

std::string label(const platform::Stage& s, const std::string& name) {
    return s.get<platform::TextLabel>("/Canvas/" + name).text;
}

}  // namespace

TEST(Counters, LabelsShowTheRecordAsPlainDecimals) {
    struct Case {
        std::int32_t value;
        const char* text;
    };
    // The same value goes into all five counters. The two ends of the 32-bit range check that no
    // digit is lost, and 1200 that no thousands separator is added.
    for (const Case c : {Case{0, "0"}, Case{-5, "-5"}, Case{1200, "1200"}, Case{INT32_MAX, "2147483647"},
                         Case{INT32_MIN, "-2147483648"}}) {
        const std::string v = std::to_string(c.value);
        VitalsStage stage(R"("money": )" + v + R"(, "jem": )" + v + R"(, "potionHP": )" + v + R"(, "potionMP": )" + v +
                          R"(, "potionPF": )" + v);
        platform::Stage& s = stage.stage;
        s.step(1, frame);
        for (const char* name : {"Money", "Jems", "HPpotion", "MPpotion", "PFpotion"})
            EXPECT_EQ(label(s, name), c.text) << name;
    }
}

TEST(Counters, AChangeShowsAtTheNextTickAlsoWhileTimeIsStopped) {
    VitalsStage v(R"("money": 10)");
    platform::Stage& s = v.stage;
    s.step(1, frame);
    // A time scale of 0 stops game time but not the ticks, so the labels must still follow the
    // record. The change made between two ticks stays invisible until the next one.
    s.engine.time.timeScale = 0.0f;
    s.get<heroStats>("/Stats").money = 11;  // a coin picked up
    EXPECT_EQ(label(s, "Money"), "10");
    s.step(1, frame);
    EXPECT_EQ(label(s, "Money"), "11");
}

TEST(Counters, HeldKeysRaiseTheirCountersOncePerFrame) {
    struct Case {
        const char* key;
        int frames;
        std::int32_t money, jem, potionHP, potionMP, potionPF;
    };
    // One held frame of "s" adds 50 jems, one health potion and one potionPF, so three frames give
    // 150, 3 and 3. One frame of "a" adds 200 money and one mana potion.
    for (const Case c : {Case{"s", 3, 0, 150, 3, 0, 3}, Case{"a", 1, 200, 0, 0, 1, 0}}) {
        VitalsStage v(R"("money": 0, "jem": 0)");
        platform::Stage& s = v.stage;
        s.engine.input.setKey(c.key, true);
        s.step(c.frames, frame);
        const heroStats& hs = s.get<heroStats>("/Stats");
        EXPECT_EQ(hs.money, c.money) << c.key;
        EXPECT_EQ(hs.jem, c.jem) << c.key;
        EXPECT_EQ(hs.potionHP, c.potionHP) << c.key;
        EXPECT_EQ(hs.potionMP, c.potionMP) << c.key;
        EXPECT_EQ(hs.potionPF, c.potionPF) << c.key;
    }
}

// Within a tick each counter writes its label before it looks at its key. The record already holds
// 200 after the first step, but the label shows it only one step later.
TEST(Counters, ALabelShowsTheValueFromBeforeItsOwnKeyInThatFrame) {
    VitalsStage v(R"("money": 0)");
    platform::Stage& s = v.stage;
    s.engine.input.setKey("a", true);
    s.step(1, frame);
    EXPECT_EQ(label(s, "Money"), "0");
    EXPECT_EQ(label(s, "MPpotion"), "0");
    s.engine.input.setKey("a", false);
    s.step(1, frame);
    EXPECT_EQ(label(s, "Money"), "200");
    EXPECT_EQ(label(s, "MPpotion"), "1");
}

TEST(Counters, HoldingAStopsMoneyAtTheTopOfTheRange) {
    // There are 647 left up to the maximum. Three frames of 200 use 600, and the fourth must stop
    // at the limit instead of overflowing into negative numbers. The sixth step lets the label
    // catch up.
    VitalsStage v(R"("money": 2147483000)");
    platform::Stage& s = v.stage;
    s.engine.input.setKey("a", true);
    s.step(5, frame);
    EXPECT_EQ(s.get<heroStats>("/Stats").money, INT32_MAX);
    s.step(1, frame);
    EXPECT_EQ(label(s, "Money"), "2147483647");
}
