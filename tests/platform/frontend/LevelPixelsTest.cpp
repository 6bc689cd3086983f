// The game's own level drawn offscreen: the hero where the camera puts it, the health bar's
// filled length after a hit, the pause menu's start card, and the same at a 19.5:9 screen.
#include <gtest/gtest.h>

#include <cmath>

#include "hero/health.hpp"
#include "platform/widgets/Button.hpp"
#include "platform/content/Content.hpp"
#include "platform/services/ProgressStore.hpp"
#include "platform/run/Simulator.hpp"
#include "platform/testing/Stage.hpp"
#include "platform/frontend/Layout.hpp"
#include "platform/frontend/Offscreen.hpp"
#include "platform/frontend/Renderer.hpp"

using namespace platform::frontend;

namespace {

struct Level {
    platform::Stage stage{platform::Content::load(platform::defaultContentFolder()), 1};
    Level() {
        stage.useTemporaryDataFolder();
        // A returning player: the arena's first-visit training is behind them.
        stage.engine.progress().setSection("training", {{"seen", true}});
        stage.step();
    }
    Picture draw(int w, int h) {
        OffscreenTarget target(w, h);
        Renderer r(target.renderer(), Settings{}, stage.engine.log);
        r.draw(stage.engine, {}, 1.0f / 60.0f);
        return target.read();
    }
};

bool reddish(std::array<int, 4> p) { return p[0] > 150 && p[1] < 110 && p[2] < 110; }

/// The red run along the health bar's middle row, in pixels.
int healthBarLength(const Picture& p, int screenHeight) {
    const float scale = static_cast<float>(screenHeight) / referenceHeight;
    const int row = static_cast<int>(std::lround(46.0f * scale));
    int red = 0;
    for (int x = 0; x < p.width / 2; ++x) red += reddish(p.at(x, row)) ? 1 : 0;
    return red;
}

}  // namespace

TEST(LevelPixels, StartsBehindThePauseMenuWithItsStartButton) {
    Level l;
    const Picture p = l.draw(1280, 720);
    // The start button's orange face, below the middle of the screen, left of its label.
    const auto start = p.at(640 - 120, 720 / 2 + static_cast<int>(180 * 720 / 1080.0));
    EXPECT_GT(start[0], 180);
    EXPECT_LT(start[2], 140);
}

TEST(LevelPixels, HeroAtTheCentreAndHealthBarHalfAfterAHit) {
    Level l;
    l.stage.get<platform::Button>("/Canvas/PauseMenu/StartCard/Start").click();
    l.stage.step(10);
    const Picture full = l.draw(1280, 720);
    // The hero's body: its tint times the picture's shading, where the camera centres it.
    const auto hero = full.at(640, 360);
    EXPECT_NEAR(hero[0], 0x5a * 0.88, 14);
    EXPECT_NEAR(hero[1], 0xb8 * 0.88, 14);
    EXPECT_NEAR(hero[2], 0xff * 0.88, 14);
    const int whole = healthBarLength(full, 720);
    EXPECT_NEAR(whole, 400 * 720 / 1080.0, 3);

    arcwood::health::HP = 50.0f;  // a hit for half the health
    l.stage.step();
    EXPECT_NEAR(healthBarLength(l.draw(1280, 720), 720), whole / 2.0, 3);
}

TEST(LevelPixels, ATallPhoneKeepsTheHudAtItsEdgesAndTheSameSize) {
    Level l;
    l.stage.get<platform::Button>("/Canvas/PauseMenu/StartCard/Start").click();
    l.stage.step(3);
    const Picture wide = l.draw(1560, 720);  // 19.5:9
    EXPECT_NEAR(healthBarLength(wide, 720), 400 * 720 / 1080.0, 3);
    // The pause button keeps to the top right corner.
    const float s = 720 / referenceHeight;
    const auto pause = wide.at(static_cast<int>(1560 - 80 * s - 30 * s), static_cast<int>(70 * s));
    EXPECT_GT(pause[2], pause[0]);  // its blue face
}
