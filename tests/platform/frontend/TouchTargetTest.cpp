// Every control a finger uses, on a landscape phone of 640x360 and 780x360 CSS pixels with touch
// hints: at least 44x44 CSS pixels (the fire and jump buttons larger), none overlapping another,
// in the hub and its panels, the arena and its menus, the side-view stage and the story.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <sstream>

#include "hero/health.hpp"
#include "hero/heroStats.hpp"
#include "platform/content/Content.hpp"
#include "platform/core/Object.hpp"
#include "platform/frontend/ObjectPath.hpp"
#include "platform/frontend/Offscreen.hpp"
#include "platform/frontend/Renderer.hpp"
#include "platform/run/Simulator.hpp"
#include "platform/testing/Stage.hpp"
#include "platform/services/ProgressStore.hpp"
#include "platform/widgets/Button.hpp"
#include "platform/widgets/InputField.hpp"

using namespace platform::frontend;

namespace {

// The phones measured, in CSS pixels, and the pixel ratio they are drawn at.
struct Phone {
    // Multiplied by ratio, these give the size of the drawing surface: 640x360 at 3 is drawn on
    // 1920x1080 pixels.
    int width, height;
    float ratio;
};
// The last entry repeats the first phone's CSS size at ratio 3, which catches layout or hit boxes
// that forget to scale with the pixel ratio.
constexpr Phone phones[] = {{640, 360, 1.0f}, {780, 360, 1.0f}, {640, 360, 3.0f}};

// The thumb's own buttons, pressed again and again while playing, are larger still.
constexpr float playButtonCss = 60.0f;
// Compares whole paths, so a renamed or moved play button would silently fall back to the smaller
// general limit.
bool isPlayButton(const std::string& path) {
    for (const char* play :
         {"/Canvas/PrimaryWeapon", "/Canvas/SecondaryWeapon", "/Canvas/FireButton", "/Canvas/JumpButton"})
        if (path == play) return true;
    return false;
}

// A content scene picked by its index, ready to be measured. The progress section is written
// before the first step, so scene code running in that step already finds the training marked as
// seen.
struct Scene {
    platform::Stage stage;
    explicit Scene(int index) : stage(platform::Content::load(platform::defaultContentFolder()), index) {
        stage.useTemporaryDataFolder();
        stage.engine.progress().setSection("training", {{"seen", true}});
        stage.step();
    }
    // Presses the component directly, without a screen position, so a covered button still reacts
    // here; whether a finger can reach it is left to faults(). The step lets the scene respond
    // before the next click or measurement.
    void click(const std::string& path) {
        stage.get<platform::Button>(path).click();
        stage.step();
    }
};

// Rectangles arrive in surface pixels and are divided back to CSS pixels for the message: a width
// of 132 at ratio 3 is reported as 44.
std::string describe(const std::string& path, const Rect& r, float ratio) {
    std::ostringstream s;
    s << path << " " << r.w / ratio << "x" << r.h / ratio << " at (" << r.x / ratio << ", " << r.y / ratio << ")";
    return s.str();
}

/// What is wrong with the reachable buttons as a phone shows them; empty when all are fine.
std::vector<std::string> faults(platform::Engine& e, const Phone& phone, const std::string& state) {
    const int w = static_cast<int>(static_cast<float>(phone.width) * phone.ratio);
    const int h = static_cast<int>(static_cast<float>(phone.height) * phone.ratio);
    OffscreenTarget target(w, h);
    Renderer r(target.renderer(), Settings{}, e.log);
    r.setPixelRatio(phone.ratio);
    // Draws one frame for the given input device and then collects the renderer's reachable
    // buttons with their object paths. The draw must come first, since the boxes depend on the
    // device in the overlay. An id that no longer resolves to a component is skipped.
    const auto reachable = [&](InputDevice device) {
        Overlay overlay;
        overlay.device = device;
        r.draw(e, overlay, 1.0f / 60.0f);
        std::vector<std::pair<std::string, Rect>> boxes;
        for (const auto& [id, rect] : r.reachableButtons())
            if (const platform::Component* c = platform::detail::resolveComponent(id))
                boxes.emplace_back(pathOf(c->object()), rect);
        return boxes;
    };
    // The keyboard frame serves as the reference list. A button that is in it but absent from the
    // touch frame has lost its place to a neighbour's enlarged box.
    const auto asDrawn = reachable(InputDevice::Keyboard);
    const auto boxes = reachable(InputDevice::Touch);
    const std::string where = state + " at " + std::to_string(phone.width) + "x" + std::to_string(phone.height) + "@" +
                              std::to_string(static_cast<int>(phone.ratio)) + ": ";
    std::vector<std::string> found;
    // Without this, a screen with no buttons would pass, because the loops below would have
    // nothing to check.
    if (boxes.empty()) found.push_back(where + "no button at all");
    // A neighbour's grown box over a button's middle takes its presses: that is an overlap too.
    for (const auto& drawn : asDrawn)
        if (std::none_of(boxes.begin(), boxes.end(), [&](const auto& b) { return b.first == drawn.first; }))
            found.push_back(where + "covered by a neighbour: " + describe(drawn.first, drawn.second, phone.ratio));
    // A hair of slack for the float layout: boxes that share an edge do not overlap.
    const float slack = 0.01f * phone.ratio;
    for (std::size_t i = 0; i < boxes.size(); ++i) {
        const auto& [path, a] = boxes[i];
        // The limit in surface pixels: at ratio 3 an ordinary button needs 44 * 3 - 0.03 = 131.97
        // and a play button 60 * 3 - 0.03 = 179.97, both in width and in height.
        const float least = (isPlayButton(path) ? playButtonCss : touchTargetCss) * phone.ratio - slack;
        if (a.w < least || a.h < least) found.push_back(where + "too small: " + describe(path, a, phone.ratio));
        // Starting at i + 1 visits each pair once and keeps a box from being compared with itself.
        for (std::size_t j = i + 1; j < boxes.size(); ++j) {
            const auto& [otherPath, b] = boxes[j];
            // Width of the shared strip, negative when there is a gap. Boxes 44 wide at x 0 and x
            // 40 give min(44, 84) - max(0, 40) = 4; with the second at x 44 the result is 0, a
            // shared edge. Both directions must exceed the slack, as boxes in one row share height
            // without touching.
            const float across = std::min(a.x + a.w, b.x + b.w) - std::max(a.x, b.x);
            const float down = std::min(a.y + a.h, b.y + b.h) - std::max(a.y, b.y);
            if (across > slack && down > slack)
                found.push_back(where + "overlap: " + describe(path, a, phone.ratio) + " and " +
                                describe(otherPath, b, phone.ratio));
        }
    }
    return found;
}

/// Whether a finger 21.9 CSS pixels above or below the middle of a field drawn smaller than that
/// still lands in the field, on each phone.
void expectFieldThumbSized(platform::Engine& e, const std::string& path) {
    // The path must name an existing object that carries an InputField.
    const auto& field = e.findByPath(path)->get<platform::InputField>();
    for (const Phone& phone : phones) {
        OffscreenTarget target(static_cast<int>(static_cast<float>(phone.width) * phone.ratio),
                               static_cast<int>(static_cast<float>(phone.height) * phone.ratio));
        Renderer r(target.renderer(), Settings{}, e.log);
        r.setPixelRatio(phone.ratio);
        Overlay touch;
        touch.device = InputDevice::Touch;
        r.draw(e, touch, 1.0f / 60.0f);
        // The field's laid-out rectangle, used to find its middle and to show that it is smaller
        // than a touch target.
        const Rect drawn = r.screen().widgetRect(field.anchor, field.size, field.offset);
        // Half a target less a tenth of a pixel: 21.9 at ratio 1 and 65.7 at ratio 3, just inside
        // the edge of a 44 pixel box around the middle.
        const float reach = (touchTargetCss * 0.5f - 0.1f) * phone.ratio;
        // A field already 44 high would contain both probe points by itself, and the hits below
        // would prove nothing about the enlarged touch area.
        EXPECT_LT(drawn.h, touchTargetCss * phone.ratio) << "the field is drawn large enough: no test";
        for (const float dy : {-reach, reach}) {
            // The id is compared as well as the kind, so landing in some other field does not
            // count.
            const Hit hit = r.hitTest(drawn.centre() + platform::Vec2(0.0f, dy));
            EXPECT_TRUE(hit.kind == Hit::Field && hit.component == field.id())
                << path << " at " << phone.width << "x" << phone.height << "@" << phone.ratio << ", " << dy;
        }
    }
}

// ADD_FAILURE does not end the test, so one run lists the faults of all three phones and then goes
// on to the next screen.
void expectThumbSized(platform::Engine& e, const std::string& state) {
    for (const Phone& phone : phones)
        for (const std::string& f : faults(e, phone, state)) ADD_FAILURE() << f;
}

}  // namespace

// The clicks form one continuous session: each panel is closed or hidden before the next is
// opened, otherwise its buttons would be measured along with the following screen.
TEST(TouchTargets, TheHubAndItsPanels) {
    Scene hub(0);
    expectThumbSized(hub.stage.engine, "the title card");
    hub.click("/Canvas/StartCard");
    expectThumbSized(hub.stage.engine, "the hub");
    hub.click("/Canvas/Extras/GiftCode");
    expectThumbSized(hub.stage.engine, "the hub with the gift code open");
    expectFieldThumbSized(hub.stage.engine, "/Canvas/Extras/Gift/Entry/Code");
    hub.click("/Canvas/Extras/GiftCode");
    hub.click("/Canvas/Extras/HowToPlay");
    expectThumbSized(hub.stage.engine, "the training");
    // The training is hidden by switching its object off, not by a click, so the step has to be
    // made by hand.
    hub.stage.object("/Canvas/Extras/Training").setActive(false);
    hub.stage.step();
    hub.click("/Canvas/Adverts/Offer");
    expectThumbSized(hub.stage.engine, "the advert offer");
    // No separate step is needed here, because the click that follows makes one.
    hub.stage.object("/Canvas/Adverts/OfferMenu").setActive(false);
    hub.click("/Canvas/Inventory");
    expectThumbSized(hub.stage.engine, "the bag");
    hub.click("/Canvas/InventoryPanel/ArmouryTab");
    expectThumbSized(hub.stage.engine, "the armoury");
    hub.click("/Canvas/InventoryPanel/Close");
    hub.click("/Canvas/Upgrades");
    expectThumbSized(hub.stage.engine, "the upgrades of each stat");
    hub.click("/Canvas/UpgradePanel/AllTab");
    expectThumbSized(hub.stage.engine, "the upgrade of all stats");
    hub.click("/Canvas/UpgradePanel/Close");
    hub.click("/Canvas/Store");
    for (const char* tab : {"WeaponsTab", "PotionsTab", "ClothesTab", "JewelryTab"}) {
        hub.click(std::string("/Canvas/StorePanel/") + tab);
        expectThumbSized(hub.stage.engine, std::string("the store's ") + tab);
    }
    hub.click("/Canvas/StorePanel/Close");
    hub.click("/Canvas/Arenas");
    // Fatal on purpose: if the level select had not opened, the measurement would be of another
    // screen under the wrong name.
    ASSERT_TRUE(hub.stage.object("/Canvas/LevelSelect").activeInHierarchy());
    expectThumbSized(hub.stage.engine, "the level select");
}

TEST(TouchTargets, TheBagsQuestionsAboutItsItems) {
    Scene hub(0);
    hub.click("/Canvas/StartCard");
    // Money is set directly so that both purchases below can go through without playing for it.
    hub.stage.get<arcwood::heroStats>("/Stats").money = 4000;
    hub.click("/Canvas/Store");
    hub.click("/Canvas/StorePanel/JewelryTab");
    hub.click("/Canvas/StorePanel/Jewelry/BuyCopperRing");
    hub.click("/Canvas/StorePanel/Jewelry/BuyStormCrown");
    hub.click("/Canvas/Inventory");
    // The paths expect the crown, bought second, in Cell2, and later among the worn items as
    // Worn1/stormCrownWorn. Changing the order of the purchases means changing these paths too.
    hub.click("/Canvas/InventoryPanel/Bag/Cell2/Slot/stormCrownBag");
    hub.click("/Canvas/InventoryPanel/Bag/Cell1/Throw");
    expectThumbSized(hub.stage.engine, "the question before an item is thrown away");
    // The question is answered before the worn item is pressed, so the two sets of buttons are
    // measured separately.
    hub.click("/Canvas/InventoryPanel/Bag/Cell1/Ask/No");
    hub.click("/Canvas/InventoryPanel/Bag/Worn1/stormCrownWorn");
    expectThumbSized(hub.stage.engine, "a worn item's options");
}

TEST(TouchTargets, TheArenaAndItsMenus) {
    Scene level(1);
    expectThumbSized(level.stage.engine, "the start card");
    level.click("/Canvas/PauseMenu/StartCard/Start");
    expectThumbSized(level.stage.engine, "the arena");
    level.click("/Canvas/PotionsButton");
    expectThumbSized(level.stage.engine, "the potion list");
    level.click("/Canvas/PotionsButton");
    level.click("/Canvas/PauseButton");
    expectThumbSized(level.stage.engine, "the pause menu");
    level.click("/Canvas/PauseMenu/Resume");
    // The card is switched on directly instead of winning the level, then switched off and stepped
    // again so that it is gone before the death screen is measured.
    level.stage.object("/Canvas/LevelComplete").setActive(true);
    level.stage.step();
    expectThumbSized(level.stage.engine, "the level complete card");
    level.stage.object("/Canvas/LevelComplete").setActive(false);
    level.stage.step();
    // Here the state behind the screen is changed, not the screen itself: health drops to zero and
    // the scene's own code gets two steps to bring up the death screen.
    arcwood::health::HP = 0.0f;
    level.stage.step(2);
    expectThumbSized(level.stage.engine, "the death screen");
}

// Both scenes are measured as they stand after the single step in the Scene constructor, with no
// clicks.
TEST(TouchTargets, TheStageAndTheStory) {
    Scene stage(6);
    expectThumbSized(stage.stage.engine, "the side-view stage");
    Scene story(5);
    expectThumbSized(story.stage.engine, "the story");
}
