// Each of the six cues plays its own sound source from the start, and only that one.
#include <gtest/gtest.h>

#include "menus/uiGameAudio.hpp"
#include "platform/view/SoundSource.hpp"
#include "platform/testing/Stage.hpp"

using platform::Stage;

namespace {

// Every cue has a sound source object of its own. The two potions share the clip "potion", so a
// mix-up between them shows in the play counts and not in the clip.
const char* const audioScene = R"({"objects": [
  {"name": "Sounds", "children": [
    {"name": "sword", "components": {"SoundSource": {"clip": "sword"}}},
    {"name": "staff", "components": {"SoundSource": {"clip": "staff"}}},
    {"name": "switchWapen", "components": {"SoundSource": {"clip": "switch"}}},
    {"name": "hpPotion", "components": {"SoundSource": {"clip": "potion"}}},
    {"name": "mpPotion", "components": {"SoundSource": {"clip": "potion"}}},
    {"name": "bag", "components": {"SoundSource": {"clip": "bag"}}}
  ]},
  {"name": "Audio", "components": {"uiGameAudio": {
    "sword": "/Sounds/sword", "staff": "/Sounds/staff", "switchWapen": "/Sounds/switchWapen",
    "hpPotion": "/Sounds/hpPotion", "mpPotion": "/Sounds/mpPotion", "bag": "/Sounds/bag"}}}
]})";

// Pairs a registered operation with the name of the source object it should play. The names differ
// by the ending SE.
struct Cue {
    const char* operation;
    const char* source;
    // Googletest finds this by argument lookup and prints the operation in failure messages
    // instead of the raw bytes of the struct.
    friend void PrintTo(const Cue& c, std::ostream* os) { *os << c.operation; }
};

class uiGameAudioCues : public ::testing::TestWithParam<Cue> {};

}  // namespace

TEST_P(uiGameAudioCues, PlaysItsSourceOnly) {
    Stage s(audioScene);
    // Lets the behaviours begin before a cue is played.
    s.step();
    auto& audio = s.get<arcwood::uiGameAudio>("/Audio");
    audio.classInfo().operation(GetParam().operation)->call(audio);
    // The second call shows that a cue plays again on repeat: the expected count is 2, not 1.
    audio.classInfo().operation(GetParam().operation)->call(audio);
    for (const char* name : {"sword", "staff", "switchWapen", "hpPotion", "mpPotion", "bag"}) {
        const int plays = s.get<platform::SoundSource>(std::string("/Sounds/") + name).playCount();
        // For swordSE, sword must count 2 and the other five 0, so a cue that also started a
        // neighbour would fail.
        EXPECT_EQ(plays, std::string(name) == GetParam().source ? 2 : 0) << name;
    }
}

INSTANTIATE_TEST_SUITE_P(Six, uiGameAudioCues,
                         ::testing::Values(Cue{"swordSE", "sword"}, Cue{"staffSE", "staff"},
                                           Cue{"switchWapenSE", "switchWapen"}, Cue{"hpPotionSE", "hpPotion"},
                                           Cue{"mpPotionSE", "mpPotion"}, Cue{"bagSE", "bag"}));

TEST(uiGameAudio, MissingSourceFailsOnlyThatCue) {
    // Only bag is set; the other five references are left out of the content. That does not stop
    // the scene from loading, and the gap is met when the cue is called.
    Stage s(R"({"objects": [{"name": "bag", "components": {"SoundSource": {}}},
                {"name": "Audio", "components": {"uiGameAudio": {"bag": "/bag"}}}]})");
    s.step();
    auto& audio = s.get<arcwood::uiGameAudio>("/Audio");
    EXPECT_THROW(audio.swordSE(), platform::MissingReferenceError);
    // Played after the exception, to show that a failed cue leaves the behaviour working for the
    // sources it has.
    audio.bagSE();
    EXPECT_EQ(s.get<platform::SoundSource>("/bag").playCount(), 1);
}
