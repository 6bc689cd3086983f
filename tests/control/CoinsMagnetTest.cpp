// Coins fly to the hero at their own speed and land exactly on it when within one step.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "control/coinsMagnet.hpp"
#include "platform/testing/Stage.hpp"

using platform::Stage;
using platform::Vec3;

namespace {

// Puts one hero and one coin in a scene without gravity, steps it at 60 frames per second and
// checks where the coin ends up. The magnet finds its target by the tag Player, so passing another
// heroTag gives a scene in which the coin has nothing to fly to. Positions and speed are
// parameters, which lets each test work out the distance covered per frame.
std::string coinScene(Vec3 hero, Vec3 coin, float speed, const std::string& heroTag = "Player") {
    auto v = [](Vec3 p) {
        return "[" + std::to_string(p.x) + ", " + std::to_string(p.y) + ", " + std::to_string(p.z) + "]";
    };
    return R"({"settings": {"gravity": [0, 0]}, "objects": [
      {"name": "Hero", "tag": ")" +
           heroTag + R"(", "position": )" + v(hero) + R"(},
      {"name": "Coin", "tag": "money", "position": )" +
           v(coin) + R"(, "components": {
        "RigidBody": {"bodyType": "kinematic"}, "Collider": {"shape": "circle", "radius": 0.2, "isTrigger": true},
        "coinsMagnet": {"moveSpeed": )" +
           std::to_string(speed) + R"(}}}
    ]})";
}

// Depth is left out, so a coin that starts at another z than the hero does not seem farther away.
float distanceToHero(const Stage& s) {
    const Vec3 d = s.object("/Hero").position() - s.object("/Coin").position();
    return std::hypot(d.x, d.y);
}

}  // namespace

TEST(CoinsMagnet, CoinTenAwayAtFivePerSecondArrivesAfterAboutTwoSeconds) {
    Stage s(coinScene({10.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 3.0f}, 5.0f));
    // 60 frames make one second, so 5 of the 10 units are covered.
    s.step(60);
    EXPECT_NEAR(distanceToHero(s), 5.0f, 1e-3f);
    EXPECT_EQ(s.object("/Coin").position().z, 0.0f) << "the flight runs at depth 0";
    s.step(54);  // 1.9 s
    EXPECT_GT(distanceToHero(s), 0.4f);
    // In all 123 frames could cover 10.25 units, more than the 10 needed. The coin must stop on
    // the hero and not overshoot.
    s.step(9);  // 2.05 s
    EXPECT_EQ(s.object("/Coin").position(), s.object("/Hero").position());
}

TEST(CoinsMagnet, CoinWithinOneStepLandsExactlyOnTheHeroWhereverItWent) {
    Stage s(coinScene({1.1f, 2.3f, 0.0f}, {-4.0f, 0.0f, 0.0f}, 5.0f));
    s.step(1);
    // The hero jumps to within 5 / 60 of the coin.
    const Vec3 near = s.object("/Coin").position() + Vec3(0.03f, -0.05f, 0.0f);
    s.object("/Hero").setPosition(near);
    // The offset is about 0.058 long and one step covers about 0.083, so the coin takes the hero's
    // exact position, which allows comparing without a tolerance.
    s.step(1);
    EXPECT_EQ(s.object("/Coin").position(), near);
}

TEST(CoinsMagnet, CoinStaysWithoutAHeroOrWhileTimeIsStopped) {
    struct Case {
        const char* what;
        const char* heroTag;
        float timeScale;
    };
    for (const Case c : {Case{"no hero", "Untagged", 1.0f}, Case{"stopped time", "Player", 0.0f}}) {
        Stage s(coinScene({5.0f, 0.0f, 0.0f}, {0.0f, 1.0f, 0.0f}, 5.0f, c.heroTag));
        s.engine.time.timeScale = c.timeScale;
        s.step(30);
        EXPECT_EQ(s.object("/Coin").position(), Vec3(0.0f, 1.0f, 0.0f)) << c.what;
        // A missing hero is a normal state, so 30 frames of it must not write to the log.
        EXPECT_TRUE(s.engine.log.lines().empty()) << c.what;
    }
}
