// The advert buttons of the listener family, through the frame loop with the service driven by
// script steps: greyed until their placement is ready, one reward per watched advert.
#include <gtest/gtest.h>

#include "ads/AdsScenes.hpp"
#include "control/controler.hpp"
#include "hero/health.hpp"
#include "hero/heroStats.hpp"
#include "hero/mana.hpp"

using namespace ads_testing;

namespace {

// The bonuses in the order health, mana, speed, which the expected values below rely on.
struct Bonuses {
    float health, mana, speed;
    bool operator==(const Bonuses&) const = default;
};

// These are static members, not fields of a component in the stage, so they can be read without
// naming an object.
Bonuses bonuses() { return {arcwood::health::adsHealth, arcwood::mana::adsMana, arcwood::controler::adsSpeed}; }

bool interactable(platform::Stage& s, const std::string& path) { return s.get<platform::Button>(path).interactable; }

/// The scene after its first frame with "rewardedVideo" ready.
struct ReadyScene {
    // Built before the constructor body runs. The first frame there starts the service, and the
    // frame after the event lets the buttons hear that the advert is ready.
    platform::Stage stage{advertScene()};
    ReadyScene() {
        stage.step();
        advert(stage, R"({"ready": "rewardedVideo"})");
        stage.step();
    }
};

}  // namespace

TEST(AdsListener, ButtonStartsGreyedAndOnlyItsOwnPlacementEnablesIt) {
    platform::Stage s(advertScene());
    s.step();
    for (const char* b : {"/Watch", "/MaxHealth", "/MaxMana", "/Speed", "/Bonus"})
        EXPECT_FALSE(interactable(s, b)) << b;
    EXPECT_TRUE(s.engine.adverts().state(s.engine)["initialised"].get<bool>());

    // Only "/Bonus" names this placement in the scene; the other four name none and answer to
    // "rewardedVideo".
    advert(s, R"({"ready": "bonusVideo"})");
    s.step();
    EXPECT_TRUE(interactable(s, "/Bonus"));
    for (const char* b : {"/Watch", "/MaxHealth", "/MaxMana", "/Speed"}) EXPECT_FALSE(interactable(s, b)) << b;

    advert(s, R"({"ready": "rewardedVideo"})");
    s.step();
    for (const char* b : {"/Watch", "/MaxHealth", "/MaxMana", "/Speed", "/Bonus"}) EXPECT_TRUE(interactable(s, b)) << b;
}

TEST(AdsListener, TheTestAdvertIsReadyAboutOneUnscaledSecondAfterTheServiceStarts) {
    platform::Stage s(advertScene());
    // With the game's time stopped, a service that counted scaled time would never finish loading.
    // The load must end between frame 50 and frame 70.
    s.engine.time.timeScale = 0.0f;  // the service's clock is not the game's
    s.step(50);
    EXPECT_FALSE(interactable(s, "/MaxHealth"));
    s.step(20);
    EXPECT_TRUE(interactable(s, "/MaxHealth"));
    // The advert that loads by itself is for "rewardedVideo" alone, so the button waiting for
    // "bonusVideo" stays greyed.
    EXPECT_FALSE(interactable(s, "/Bonus"));
}

TEST(AdsListener, AWatchedAdvertFromEachButtonGrantsOnlyThatButtonsBonus) {
    struct Case {
        const char* button;
        Bonuses expected;
    };
    // "/Watch" plays an advert and gives no bonus, hence its zeros. The others give 50 health, 50
    // mana or 200 speed, and nothing to their neighbours.
    const Case cases[] = {
        {"/Watch", {0, 0, 0}},
        {"/MaxHealth", {50, 0, 0}},
        {"/MaxMana", {0, 50, 0}},
        {"/Speed", {0, 0, 200}},
    };
    for (const Case& c : cases) {
        ReadyScene r;
        click(r.stage, c.button);
        r.stage.step();
        advert(r.stage, R"({"finish": "finished"})");
        r.stage.step();
        EXPECT_EQ(bonuses(), c.expected) << c.button;
        // The coin offer is in the same scene, so this shows that an advert started from a button
        // does not pay out an offer as well.
        EXPECT_EQ(r.stage.get<arcwood::heroStats>("/Stats").money, 0) << c.button;
    }
}

TEST(AdsListener, SkippedOrFailedAdvertsGrantNothing) {
    for (const char* result : {"skipped", "failed"}) {
        ReadyScene r;
        click(r.stage, "/MaxHealth");
        r.stage.step();
        advert(r.stage, std::string(R"({"finish": ")") + result + R"("})");
        r.stage.step(2);
        EXPECT_EQ(bonuses(), (Bonuses{0, 0, 0})) << result;
        EXPECT_TRUE(r.stage.engine.log.lines().empty()) << result;  // the listener family is silent
    }
}

// The frame counts bracket the advert's length: still showing after 290 frames, over after 310.
// Showing uses the advert up, so the placement is not ready until another load, done within the
// next 70 frames.
TEST(AdsListener, AnAdvertNobodyEndsFinishesAfterItsLengthAndTheNextOneLoadsAgain) {
    ReadyScene r;
    click(r.stage, "/MaxMana");
    r.stage.step(290);
    EXPECT_EQ(arcwood::mana::adsMana, 0.0f);
    EXPECT_TRUE(r.stage.engine.adverts().showing());
    r.stage.step(20);
    EXPECT_EQ(arcwood::mana::adsMana, 50.0f);
    EXPECT_FALSE(r.stage.engine.adverts().isReady("rewardedVideo"));
    r.stage.step(70);
    EXPECT_TRUE(r.stage.engine.adverts().isReady("rewardedVideo"));
}

// The result ends the advert that "/MaxHealth" began. Had the second click replaced it or queued
// another, the speed bonus would not be 0.
TEST(AdsListener, ASecondAdvertWhileOneShowsIsRefusedAndGrantsNothing) {
    ReadyScene r;
    click(r.stage, "/MaxHealth");
    r.stage.step();
    click(r.stage, "/Speed");  // still interactable: nothing greys a button again
    r.stage.step();
    advert(r.stage, R"({"finish": "finished"})");
    r.stage.step();
    EXPECT_EQ(bonuses(), (Bonuses{50, 0, 0}));
}

TEST(AdsListener, ADestroyedListenerIsNeverCalled) {
    ReadyScene r;
    click(r.stage, "/MaxHealth");
    r.stage.step();
    r.stage.engine.destroy(r.stage.object("/MaxHealth"));
    r.stage.step();
    // The scene has five advert buttons, so four listeners remain once this one is destroyed.
    EXPECT_EQ(r.stage.engine.adverts().state(r.stage.engine)["listeners"], 4);
    // A result and an error are both sent, since either would call the listeners and could reach
    // the destroyed one.
    advert(r.stage, R"({"finish": "finished"})");
    advert(r.stage, R"({"error": "the network went away"})");
    r.stage.step(2);
    EXPECT_EQ(bonuses(), (Bonuses{0, 0, 0}));
}

TEST(AdsListener, AListenerWithoutAButtonIsAContentErrorNamingItsObject) {
    const std::string scene = R"({"objects": [{"name": "Lonely", "components": {"adsSpeedAdd": {"gameId": "g"}}}]})";
    try {
        platform::Stage s(scene);
        // The stage's constructor is expected to throw while loading, so this line is reached only
        // if the scene was accepted.
        FAIL() << "loaded";
    } catch (const platform::ContentError& e) {
        EXPECT_NE(std::string(e.what()).find("/Lonely"), std::string::npos) << e.what();
        EXPECT_NE(std::string(e.what()).find("Button"), std::string::npos) << e.what();
    }
}

TEST(AdsListener, AnEmptyGameIdentifierLeavesTheServiceStopped) {
    platform::Stage s(R"({"objects": [{"name": "B", "components": {"Button": {}, "adsBesic": {}}}]})");
    // 120 frames is well past the 70 by which a started service has its advert, so a button still
    // greyed means that the service never started.
    s.step(120);
    EXPECT_FALSE(s.engine.adverts().state(s.engine)["initialised"].get<bool>());
    EXPECT_FALSE(s.get<platform::Button>("/B").interactable);
}

TEST(AdsListener, StartingTheServiceAgainChangesNothing) {
    platform::Stage s(R"({"objects": [
      {"name": "First", "components": {"Button": {}, "adsBesic": {"gameId": "first-game"}}},
      {"name": "Second", "components": {"Button": {}, "adsManaAdd": {"gameId": "second-game"}}}]})");
    s.step(30);
    // A restart here would begin the load anew, and 40 frames are too few for one, as the advert
    // is not there after 50. Counted from the first start there are 30 + 40 = 70 frames, which is
    // enough. So the ready advert proves that this call changed nothing, as the kept identifier
    // does for the second button.
    s.engine.adverts().initialise("third-game", true);
    s.step(40);  // the advert loads once, a second after the first start
    const platform::Json state = s.engine.adverts().state(s.engine);
    EXPECT_EQ(state["gameId"], "first-game");
    EXPECT_EQ(state["ready"], platform::Json::array({"rewardedVideo"}));
}
