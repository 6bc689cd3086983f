// What a player hears: a scripted arena run through the real mixer, with a recorder on it in
// place of the speakers. The shot, the hurt, the coin and the purchase each sound from the frame
// they happen and not before; with the settings' volume at 0 the whole run is silent.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "hero/health.hpp"
#include "hero/heroStats.hpp"
#include "menus/LevelPlayHelpers.hpp"
#include "platform/frontend/MixRecorder.hpp"
#include "platform/frontend/MixerAudio.hpp"
#include "platform/view/SoundSource.hpp"

using platform::frontend::MixerAudio;
using platform::frontend::MixRecorder;

namespace {

/// The level played with the mixer at `volume`, its output recorded frame by frame.
struct HeardRun {
    LevelPlay g{Player::returning};
    std::unique_ptr<MixRecorder> recorder;
    /// Where each event's frame starts in the recording, by event.
    std::map<std::string, std::size_t> at;

    explicit HeardRun(float volume) {
        ::setenv("SDL_AUDIODRIVER", "dummy", 1);
        auto audio = MixerAudio::open(volume, g.stage.engine.log);
        ::unsetenv("SDL_AUDIODRIVER");
        if (!audio) return;
        recorder = std::make_unique<MixRecorder>(audio->rate());
        audio->recordInto(recorder.get());
        g.stage.engine.setAudio(std::move(audio));
        g.stage.engine.afterFrame = [this] { recorder->advance(g.stage.engine.time.unscaledDeltaTime); };
        play();
    }
    ~HeardRun() {
        g.stage.engine.afterFrame = nullptr;
        g.stage.engine.setAudio(std::make_unique<platform::AudioBackend>());
    }
    void mark(const std::string& event) { at[event] = recorder->output().size(); }
    // Only the hero, one poison pool and the arena's frame take part: nothing else can
    // make a sound between the events.
    void quieten() {
        const std::set<std::string> keep{"Stats", "Weapon", "Inventory",   "Audio", "Flow",        "Cooldown",
                                         "Hero",  "Camera", "ScreenShack", "Walls", "PoisonPool1", "Canvas"};
        platform::Engine& e = g.stage.engine;
        for (platform::SlotId id : e.roots())
            if (platform::Object* o = e.resolveObject(id); o && !keep.count(o->name)) o->setActive(false);
        // The coins home in on the hero: one comes back for its event.
        g.stage.object("/Coins/Coin2").setActive(false);
        g.stage.object("/Coins/Coin3").setActive(false);
    }
    // Each event a second and a half after the last, longer than any cue lasts; the hurt last,
    // since the poison goes on hurting.
    void play() {
        g.start();
        quieten();
        g.stage.step(60);
        mark("shot");
        g.click("/Canvas/PrimaryWeapon");
        g.stage.step(90);
        mark("coin");
        g.stage.object("/Coins").setActive(true);
        g.stage.object("/Hero").setPosition(g.stage.object("/Coins/Coin1").position());
        g.stage.step(90);
        g.stage.get<arcwood::heroStats>("/Stats").money = 500;
        g.click("/Canvas/PotionsButton");
        g.stage.step(90);
        mark("purchase");
        g.click("/Canvas/PotionList/HP/Buy");
        g.stage.step(90);
        g.click("/Canvas/PotionList/Close");
        g.stage.step(90);
        // The hurt happens when the poison first takes health, at a frame of its own choosing.
        g.stage.object("/Hero").setPosition(g.stage.object("/PoisonPool1").position());
        for (int f = 0; f < 240 && !at.count("hurt"); ++f) {
            const float before = arcwood::health::HP;
            const std::size_t frameStart = recorder->output().size();
            g.stage.step();
            if (arcwood::health::HP < before) at["hurt"] = frameStart;
        }
        g.stage.step(30);
    }
    /// The loudest sample between two offsets in seconds from an event's frame.
    int loudest(const std::string& event, double from, double to) const {
        const std::vector<std::int16_t> out = recorder->output();
        const auto index = [&](double s) {
            const double i = static_cast<double>(at.at(event)) + s * recorder->rate();
            return static_cast<std::size_t>(std::clamp(i, 0.0, static_cast<double>(out.size())));
        };
        int peak = 0;
        for (std::size_t i = index(from); i < index(to); ++i) peak = std::max(peak, std::abs(static_cast<int>(out[i])));
        return peak;
    }
    int plays(const std::string& path) const { return g.stage.get<platform::SoundSource>(path).playCount(); }
};

}  // namespace

TEST(ArenaSound, EachCueSoundsFromTheFrameOfItsEventAndNotBefore) {
    HeardRun run(1.0f);
    ASSERT_NE(run.recorder, nullptr) << "the dummy audio driver opens";
    EXPECT_EQ(run.plays("/Audio/Sword"), 1);
    EXPECT_EQ(run.plays("/Audio/Coin"), 1);
    EXPECT_GE(run.plays("/Audio/Hurt"), 1);
    EXPECT_EQ(run.plays("/Canvas/PotionList/Sounds/Confirm"), 1);
    for (const char* event : {"shot", "coin", "hurt", "purchase"}) {
        EXPECT_EQ(run.loudest(event, -0.5, 0.0), 0) << event << ": silent before its frame";
        EXPECT_GT(run.loudest(event, 0.0, 0.05), 1000) << event << ": heard from its frame";
    }
}

TEST(ArenaSound, AMutedVolumeGivesSilenceWhileTheCuesStillPlay) {
    HeardRun run(0.0f);
    ASSERT_NE(run.recorder, nullptr);
    EXPECT_EQ(run.plays("/Audio/Sword"), 1);
    EXPECT_EQ(run.plays("/Canvas/PotionList/Sounds/Confirm"), 1);
    const std::vector<std::int16_t> out = run.recorder->output();
    EXPECT_GT(out.size(), static_cast<std::size_t>(run.recorder->rate()) * 5) << "the whole run is recorded";
    EXPECT_TRUE(std::all_of(out.begin(), out.end(), [](std::int16_t s) { return s == 0; }));
}
