// The campaign's arenas, each as its content builds it: it loads without a fault, holds its
// enemies inside its play area wherever a spawner may put them, and can be cleared wave by wave
// to its "Level complete" card.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TempFolder.hpp"
#include "enemies/buldingShot1.hpp"
#include "enemies/enamyHit.hpp"
#include "enemies/enamyRspowner.hpp"
#include "enemies/enamySnik.hpp"
#include "enemies/flowrAttack.hpp"
#include "enemies/playArea.hpp"
#include "enemies/respwon.hpp"
#include "hero/health.hpp"
#include "menus/LevelPlayHelpers.hpp"
#include "menus/arenaRun.hpp"
#include "menus/campaignProgress.hpp"
#include "platform/widgets/TextLabel.hpp"

namespace {

// Arena 1 is scene 1; arenas 2 to 10 follow today's scenes in the build list.
int sceneOf(int arena) { return arena == 1 ? 1 : 5 + arena; }

std::vector<int> arenas() {
    std::vector<int> all;
    for (int a = 1; a <= 10; ++a) all.push_back(a);
    return all;
}

// The enemies may stand on their spots with this much room around them.
constexpr float kRoom = 0.45f;

class EveryArena : public ::testing::TestWithParam<int> {};

std::string named(const ::testing::TestParamInfo<int>& p) { return "Arena" + std::to_string(p.param); }

template <class F>
void forEachObject(platform::Object& o, const F& f) {
    f(o);
    for (int i = 0; i < o.childCount(); ++i) forEachObject(o.child(i), f);
}

template <class F>
void forEachObject(platform::Engine& e, const F& f) {
    const std::vector<platform::SlotId> roots = e.roots();
    for (platform::SlotId id : roots)
        if (platform::Object* o = e.resolveObject(id)) forEachObject(*o, f);
}

}  // namespace

TEST_P(EveryArena, LoadsCleanAndItsRunNamesItsPlaceInTheCampaign) {
    ScenePlay g(sceneOf(GetParam()));
    g.stage.step(3);
    EXPECT_TRUE(g.stage.engine.log.lines().empty()) << g.stage.engine.log.lines().front().text;
    const auto& run = g.stage.get<arcwood::arenaRun>("/Flow");
    EXPECT_EQ(run.arena, GetParam());
    EXPECT_EQ(run.nextScene, GetParam() < 10 ? sceneOf(GetParam() + 1) : 0);
    EXPECT_TRUE(g.shown("/Canvas/PauseMenu/StartCard"));
}

TEST_P(EveryArena, NoEnemyCanStandOutsideThePlayArea) {
    ScenePlay g(sceneOf(GetParam()));
    platform::Engine& e = g.stage.engine;
    const auto& area = e.findWithTag(arcwood::playAreaTag)->get<arcwood::playArea>();
    // Every enemy placed in the arena's waves stands on a free spot.
    for (const char* wave : {"/Wave", "/Wave2", "/Wave3"}) {
        const platform::Object* w = e.findByPath(wave);
        if (!w) continue;
        for (int i = 0; i < w->childCount(); ++i)
            EXPECT_TRUE(area.isFree(w->child(i).position(), kRoom)) << w->child(i).path();
    }
    // A spawner area draws its spots from its centre plus or minus 20 units in x and y: a spot on
    // every corner and a grid between them, for every kind it spawns, ends up on a free spot.
    std::vector<std::pair<platform::ObjectRef, std::string>> spawned;
    int spawners = 0;
    forEachObject(e, [&](platform::Object& o) {
        if (auto* nest = o.find<arcwood::enamyRspowner>()) {
            EXPECT_TRUE(area.isFree(o.position(), kRoom)) << o.path();
            for (const platform::Template& t : nest->enamyp)
                spawned.emplace_back(e.spawn(t, o.position(), platform::identityRotation()), o.path());
        }
        auto* den = o.find<arcwood::respwon>();
        if (!den) return;
        ++spawners;
        const platform::Vec3 c = den->responerObject->position();
        for (int ix = 0; ix <= 10; ++ix)
            for (int iy = 0; iy <= 10; ++iy)
                for (const platform::Template& t : den->enamy) {
                    const platform::Vec3 spot{c.x - 20.0f + 4.0f * static_cast<float>(ix),
                                              c.y - 20.0f + 4.0f * static_cast<float>(iy), 0.0f};
                    spawned.emplace_back(e.spawn(t, spot, platform::identityRotation()), o.path());
                }
    });
    EXPECT_GE(spawners, 1);
    g.stage.step();
    for (const auto& [copy, from] : spawned) {
        ASSERT_TRUE(copy) << from;
        EXPECT_TRUE(area.isFree(copy->position(), kRoom))
            << "a copy from " << from << " stands at " << copy->position().x << ", " << copy->position().y;
    }
}

INSTANTIATE_TEST_SUITE_P(Campaign, EveryArena, ::testing::ValuesIn(arenas()), named);

namespace {

// Every enemy of the shown wave killed, as its own death check sees it.
void killWave(platform::Engine& e, platform::Object& wave) {
    for (int i = 0; i < wave.childCount(); ++i)
        forEachObject(wave.child(i), [](platform::Object& o) {
            if (auto* a = o.find<arcwood::enamyHit>()) a->enamyHealth = 0.0f;
            if (auto* a = o.find<arcwood::flowrAttack>()) a->enamyHealth = 0.0f;
            if (auto* a = o.find<arcwood::buldingShot1>()) a->enamyHealth = 0.0f;
            if (o.find<arcwood::enamySnik>()) arcwood::enamySnik::enamyHealth = 0.0f;
        });
    (void)e;
}

}  // namespace

TEST(Campaign, EveryArenaClearsWaveByWaveAndTheNextOneOpens) {
    const TempFolder folder{"arcwood-campaign"};
    for (int arena = 1; arena <= 10; ++arena) {
        ScenePlay g(sceneOf(arena), Player::returning, folder.string());
        g.start();
        g.stage.step(10);
        int waves = 0;
        for (int frame = 0; frame < 3000 && !g.shown("/Canvas/LevelComplete"); ++frame) {
            arcwood::health::HP = 100.0f;
            for (const char* name : {"/Wave", "/Wave2", "/Wave3"}) {
                platform::Object* w = g.stage.engine.findByPath(name);
                if (w && w->activeInHierarchy() && w->childCount() > 0) {
                    if (std::string(name) != "/Wave") {
                        EXPECT_GT(waves, 0) << arena;
                    }
                    killWave(g.stage.engine, *w);
                    ++waves;
                }
            }
            if (g.shown("/Canvas/WaveCard")) {
                EXPECT_EQ(g.stage.get<platform::TextLabel>("/Canvas/WaveCard").text.rfind("Wave ", 0), 0u);
            }
            g.stage.step();
        }
        ASSERT_TRUE(g.shown("/Canvas/LevelComplete")) << "arena " << arena;
        for (const auto& line : g.stage.engine.log.lines()) ADD_FAILURE() << "arena " << arena << ": " << line.text;
        EXPECT_TRUE(arcwood::arenaRecord(g.stage.engine.progress(), arena).cleared) << arena;
        EXPECT_EQ(g.shown("/Canvas/LevelComplete/Next"), arena < 10) << arena;
        if (arena >= 3) {
            EXPECT_GE(waves, 2) << "arena " << arena << " has two waves or more";
        }
        if (arena < 10) {
            g.click("/Canvas/LevelComplete/Next");
            EXPECT_EQ(g.stage.engine.sceneIndex(), sceneOf(arena + 1));
        }
    }
}
