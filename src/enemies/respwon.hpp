#pragma once
#include <cstdint>

#include "platform/content/Describe.hpp"

namespace arcwood {

/// A spawner area: while the hero stands inside its trigger area it spawns random enemies around
/// a centre at a fixed rate, up to a cap on live enemies. Its difficulty ramp raises the cap and
/// the chase speed over time.
class respwon : public platform::Behaviour {
    ARCWOOD_COMPONENT(respwon);

    platform::ObjectRef responerObject;
    platform::List<platform::Template> enamy;
    float spownRate = 0.0f;
    /// Time since start after which the next spawn may come.
    float nextSpown = 0.0f;
    /// The cap: spawning happens only while the live-enemy counter is below it.
    float spownNow = 0.0f;
    bool respownON = false;
    /// Seconds counted by the difficulty ramp.
    float responsesTime = 0.0f;

    /// The live-enemy counter: +1 per spawn here, -1 per removal of a basic enemy or a flower.
    /// It may fall below 0 (scene-placed enemies count on removal only), which allows more spawns.
    static inline float spownMax = 0.0f;

    void begin() override;
    void tick() override;
    void contactBegin(platform::Object& other) override;
    void contactEnd(platform::Object& other) override;

private:
    void spawning();
    void spawnOne();
    void difficultyRamp();

    platform::Vec3 responer{0.0f};
    float rondx = 0.0f;
    float rondy = 0.0f;
    std::int32_t rondomMonster = 0;
};

}  // namespace arcwood
