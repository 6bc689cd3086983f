// The made sounds and the mixer back-end: every cue has a sound, and no audio device means
// silence, never a failure.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

#include "platform/view/SoundSource.hpp"
#include "platform/testing/Stage.hpp"
#include "platform/frontend/MixerAudio.hpp"
#include "platform/frontend/Synth.hpp"

using namespace platform::frontend;

namespace {

// Samples are widened to int before abs, so -32768 gives 32768, which 16 bits cannot hold. No
// samples give 0, so an empty cue fails the loudness check.
int loudest(const std::vector<std::int16_t>& samples) {
    int m = 0;
    for (std::int16_t s : samples) m = std::max(m, std::abs(static_cast<int>(s)));
    return m;
}

}  // namespace

TEST(Audio, EveryCueIsAShortAudibleSound) {
    for (const char* cue : {"click", "confirm", "refuse", "shot", "hit", "coin", "pause", "sword", "staff", "switch",
                            "potion", "bag", "noSpace", "equip"}) {
        const auto samples = synthesize(cue);
        EXPECT_GT(loudest(samples), 3000) << cue;
        EXPECT_LT(samples.size(), static_cast<std::size_t>(synthRate)) << cue;  // under a second
    }
    // An unknown cue falls back to the click sound.
    EXPECT_EQ(synthesize("no such cue"), synthesize("click"));
}

TEST(Audio, WavHeaderDescribesTheSamples) {
    const auto samples = synthesize("coin");
    const std::string wav = toWav(samples);
    EXPECT_EQ(wav.substr(0, 4), "RIFF");
    EXPECT_EQ(wav.substr(8, 8), "WAVEfmt ");
    // A 44 byte header, then two bytes for each 16-bit sample: 1000 samples make 2044 bytes.
    EXPECT_EQ(wav.size(), 44 + samples.size() * 2);
}

TEST(Audio, DummyDevicePlaysAndAMissingDeviceStaysSilent) {
    platform::Stage s(R"({"objects": [{"name": "Beep", "components": {"SoundSource": {"clip": "coin"}}}]})");
    ::setenv("SDL_AUDIODRIVER", "dummy", 1);
    {
        auto audio = MixerAudio::open(0.5f, s.engine.log);
        ASSERT_NE(audio, nullptr);
        // The engine takes ownership on the next line; this plain pointer is good only until
        // setAudio() replaces the back-end below.
        MixerAudio* mixer = audio.get();
        s.engine.setAudio(std::move(audio));
        s.get<platform::SoundSource>("/Beep").play();
        EXPECT_EQ(mixer->played(), 1);
        // Puts the silent back-end in place before the next driver is tried, so played() must be
        // read before this.
        s.engine.setAudio(std::make_unique<platform::AudioBackend>());
    }
    ::setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    // A driver that cannot be opened gives null, not an exception.
    EXPECT_EQ(MixerAudio::open(1.0f, s.engine.log), nullptr);
    ::unsetenv("SDL_AUDIODRIVER");
    s.get<platform::SoundSource>("/Beep").play();  // the silent back-end
    // One play went through the mixer and one through the silent back-end; both count.
    EXPECT_EQ(s.get<platform::SoundSource>("/Beep").playCount(), 2);
}
