// Every kind of enemy in the arena fights as a player expects: shot until dead it pays its coins
// and points and is gone, so it can hurt no more. Driven through the level's own content.
#include <gtest/gtest.h>

#include <string>

#include "enemies/killPoints.hpp"
#include "enemies/point.hpp"
#include "hero/health.hpp"
#include "menus/LevelPlayHelpers.hpp"

namespace {

int coinsLying(const platform::Engine& e) {
    int n = 0;
    for (platform::SlotId id : e.roots())
        if (const platform::Object* o = e.resolveObject(id); o && !o->isDestroyed() && o->tag == "money") ++n;
    return n;
}

struct Kind {
    const char* what;
    const char* target;  // the object the shots hit
    const char* gone;    // the object that leaves with the kill
    int coins;
    int points;
};

class EveryKindFights : public ::testing::TestWithParam<Kind> {};

}  // namespace

TEST_P(EveryKindFights, ShotUntilDeadItPaysCoinsAndPointsAndIsGone) {
    const Kind& k = GetParam();
    LevelPlay g;
    g.start();
    const platform::Template shot = g.stage.engine.content()->findTemplate("bullet0");
    const int coinsBefore = coinsLying(g.stage.engine);
    int frames = 0;
    // A shot on the enemy every tenth of a second, the hero kept alive by the turret's volleys.
    while (g.stage.engine.findByPath(k.gone) && frames < 1200) {
        arcwood::health::HP = 100.0f;
        if (frames % 6 == 0)
            if (platform::Object* target = g.stage.engine.findByPath(k.target))
                g.stage.engine.spawn(shot, target->position(), platform::identityRotation());
        g.stage.step();
        ++frames;
    }
    ASSERT_EQ(g.stage.engine.findByPath(k.gone), nullptr) << k.what << " still stands after " << frames << " frames";
    EXPECT_EQ(coinsLying(g.stage.engine) - coinsBefore, k.coins) << k.what;
    g.stage.step(30);
    EXPECT_EQ(arcwood::point::pointcou + arcwood::killPoints::pending, k.points) << k.what;
}

INSTANTIATE_TEST_SUITE_P(TheLevel, EveryKindFights,
                         ::testing::Values(Kind{"basic enemy", "/Wave/Target", "/Wave/Target", 3, 20},
                                           Kind{"chaser", "/Wave/Chaser", "/Wave/Chaser", 2, 20},
                                           Kind{"runner", "/Runner", "/Runner", 2, 20},
                                           Kind{"patroller", "/Patroller", "/Patroller", 2, 20},
                                           Kind{"flower", "/FlowerPot/Flower", "/FlowerPot", 2, 30},
                                           Kind{"turret", "/Turret", "/Turret", 4, 50},
                                           Kind{"snake", "/Snake/Head", "/Snake", 3, 100}),
                         [](const ::testing::TestParamInfo<Kind>& p) {
                             std::string name = p.param.what;
                             for (char& c : name)
                                 if (c == ' ') c = '_';
                             return name;
                         });
