// The HUD and the hub at the screens a player uses: counters that grow away from their icons,
// the frame rate clear of the pause button, hints that fit at 4:3 and speak of the device in
// use, a phone held upright, the poison tint at a far view, and an open hub panel that takes
// every touch aimed under it.
#include <gtest/gtest.h>

#include <algorithm>

#include "hero/heroStats.hpp"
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

struct Scene {
    platform::Stage stage;
    explicit Scene(int index) : stage(platform::Content::load(platform::defaultContentFolder()), index) {
        stage.useTemporaryDataFolder();
        // A returning player: the arena's first-visit training is behind them.
        stage.engine.progress().setSection("training", {{"seen", true}});
        stage.step();
    }
    void click(const std::string& path) {
        stage.get<platform::Button>(path).click();
        stage.step();
    }
};

Picture draw(platform::Engine& e, int w, int h, const Overlay& overlay = {}, Settings settings = {}) {
    OffscreenTarget target(w, h);
    Renderer r(target.renderer(), settings, e.log);
    r.draw(e, overlay, 1.0f / 60.0f);
    return target.read();
}

bool whiteText(std::array<int, 4> p) { return p[0] > 200 && p[1] > 200 && p[2] > 200; }

/// The leftmost and rightmost white pixels in a band of rows, in a range of columns; -1 when none.
std::pair<int, int> whiteSpan(const Picture& p, int rowLow, int rowHigh, int xLow, int xHigh) {
    int left = -1, right = -1;
    for (int y = rowLow; y <= rowHigh; ++y)
        for (int x = xLow; x < xHigh; ++x)
            if (whiteText(p.at(x, y))) {
                if (left < 0 || x < left) left = x;
                right = std::max(right, x);
            }
    return {left, right};
}

}  // namespace

TEST(HudLayout, ASevenDigitPurseGrowsLeftAwayFromItsIconAndThePauseButton) {
    Scene l(1);
    l.click("/Canvas/PauseMenu/StartCard/Start");
    l.stage.get<arcwood::heroStats>("/Stats").money = 8888888;
    l.stage.step();
    const Picture p = draw(l.stage.engine, 1280, 720);
    const Screen screen{1280, 720};
    const float s = screen.scale();
    const Rect icon = screen.widgetRect({1, 1}, {50, 50}, {-175, -46});
    const int row = static_cast<int>(46 * s);
    const Rect pause = screen.widgetRect({1, 1}, {100, 100}, {-80, -70});
    // Between the points label in the middle and the pause button's own "II".
    const auto [left, right] =
        whiteSpan(p, row - 8, row + 8, 640 + static_cast<int>(40 * s), static_cast<int>(pause.x));
    ASSERT_GE(left, 0);
    EXPECT_LT(right, static_cast<int>(icon.x));        // never into the icon, let alone the pause button
    EXPECT_GT(left, 640 + static_cast<int>(180 * s));  // and clear of the points markers
}

TEST(HudLayout, TheFrameRateStaysClearOfThePauseButton) {
    Scene l(1);
    l.click("/Canvas/PauseMenu/StartCard/Start");
    const Picture plain = draw(l.stage.engine, 1280, 720);
    Overlay withFps;
    withFps.cornerText = "60 fps";
    const Picture fps = draw(l.stage.engine, 1280, 720, withFps);
    const Rect pause = Screen{1280, 720}.widgetRect({1, 1}, {100, 100}, {-80, -70});
    for (int y = 0; y < static_cast<int>(pause.y + pause.h) + 4; ++y)
        for (int x = static_cast<int>(pause.x) - 4; x < 1280; ++x)
            ASSERT_EQ(plain.at(x, y), fps.at(x, y)) << x << "," << y;
}

TEST(HudLayout, TheHubHintFitsA43ScreenAndSpeaksOfTheDeviceInUse) {
    Scene hub(0);
    hub.click("/Canvas/StartCard");
    const int w = 1024, h = 768;
    const int row = h - static_cast<int>(60 * Screen{w, h}.scale());
    Overlay keys;
    keys.device = InputDevice::Keyboard;
    Overlay touch;
    touch.device = InputDevice::Touch;
    const Picture k = draw(hub.stage.engine, w, h, keys);
    const Picture t = draw(hub.stage.engine, w, h, touch);
    for (const Picture* p : {&k, &t}) {
        int lit = 0;
        for (int y = row - 6; y <= row + 6; ++y) {
            // Nothing of the hint at the very edges: it is whole on the screen.
            const auto edge = [&](int x) {
                const auto c = p->at(x, y);
                return c[2] > 150 && c[0] > 110;
            };
            EXPECT_FALSE(edge(1) || edge(w - 2)) << y;
            for (int x = 0; x < w; ++x) lit += p->at(x, y)[2] > 150 ? 1 : 0;
        }
        EXPECT_GT(lit, 50);  // the hint is there
    }
    int differ = 0;
    for (int y = row - 6; y <= row + 6; ++y)
        for (int x = 0; x < w; ++x) differ += k.at(x, y) != t.at(x, y) ? 1 : 0;
    EXPECT_GT(differ, 50);  // other words for the keyboard and for touch
}

TEST(HudLayout, APhoneHeldUprightKeepsTheWholeHudAndPausePanelOnScreen) {
    Scene l(1);
    l.click("/Canvas/PauseMenu/StartCard/Start");
    l.click("/Canvas/PauseButton");
    const Screen upright{720, 1280};
    EXPECT_FLOAT_EQ(upright.scale(), 720.0f / 1440.0f);
    const std::vector<std::pair<std::string, Rect>> parts{
        {"pause panel", upright.widgetRect({0.5f, 0.5f}, {760, 560}, {0, 0})},
        {"pause button", upright.widgetRect({1, 1}, {100, 100}, {-80, -70})},
        {"health bar", upright.widgetRect({0, 1}, {400, 30}, {290, -46})},
        {"fire button", upright.widgetRect({1, 0}, {190, 190}, {-180, 180})},
        {"swap button", upright.widgetRect({1, 0}, {150, 80}, {-400, 90})}};
    for (const auto& [what, r] : parts) {
        EXPECT_GE(r.x, 0.0f) << what;
        EXPECT_LE(r.x + r.w, 720.0f) << what;
    }
    const Picture p = draw(l.stage.engine, 720, 1280);
    const Rect panel = parts[0].second;
    const auto face = p.at(static_cast<int>(panel.x + 6), static_cast<int>(panel.centre().y));
    EXPECT_GT(face[2], face[0]);  // the panel's blue-grey edge is on the screen
}

TEST(HudLayout, ThePoisonTintCoversAFarViewOnAWideScreen) {
    Scene l(1);
    l.click("/Canvas/PauseMenu/StartCard/Start");
    Settings far;
    far.viewHeight = 40.0f;
    const Picture clear = draw(l.stage.engine, 2520, 1080, {}, far);
    l.stage.object("/Camera/PoisonEffect").setActive(true);
    const Picture tinted = draw(l.stage.engine, 2520, 1080, {}, far);
    for (const auto& [x, y] : {std::pair{3, 540}, std::pair{2516, 540}, std::pair{1260, 1076}, std::pair{1260, 300}}) {
        const auto a = clear.at(x, y), b = tinted.at(x, y);
        EXPECT_GT(b[1], a[1]) << x << "," << y;  // greener everywhere, to the edges
    }
}

TEST(HudLayout, AnOpenHubPanelTakesTheTouchesAimedAtTheButtonsAroundIt) {
    Scene hub(0);
    hub.click("/Canvas/StartCard");
    hub.click("/Canvas/Upgrades");
    OffscreenTarget target(1280, 720);
    Renderer r(target.renderer(), Settings{}, hub.stage.engine.log);
    r.draw(hub.stage.engine, {}, 1.0f / 60.0f);
    const Screen screen{1280, 720};
    // The visible edge of the Inventory button, right of the panel.
    const Rect inventory = screen.widgetRect({0.5f, 0.5f}, {380, 110}, {420, -230});
    const platform::Vec2 edge{inventory.x + inventory.w - 6.0f, inventory.centre().y};
    EXPECT_FALSE(r.hitTest(edge).component == hub.stage.get<platform::Button>("/Canvas/Inventory").id());
    EXPECT_FALSE(r.isReachable(hub.stage.get<platform::Button>("/Canvas/Inventory").id()));
    EXPECT_FALSE(r.isReachable(hub.stage.get<platform::Button>("/Canvas/Arena").id()));
    // The panel's own close button still works.
    EXPECT_TRUE(r.isReachable(hub.stage.get<platform::Button>("/Canvas/UpgradePanel/Close").id()));
}
