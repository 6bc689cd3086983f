/*
 * Makes short sound clips from a fixed table of notes and packs samples as WAV data. synthesize
 * looks up a clip's notes, adds each one into a float buffer using waveAt and an envelope, then
 * converts the sum to 16-bit samples. toWav puts a 44-byte header before such samples. Nothing
 * changes between calls, since the noise state belongs to one call, so a clip comes out the same
 * every time.
 */
#include "platform/frontend/Synth.hpp"

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <numbers>

namespace platform::frontend {

namespace {

enum class Wave { Sine, Square, Triangle, Noise };

/// One note: a tone gliding from one pitch to another with a quick attack and a falling tail.
struct Note {
    float start;  // seconds into the clip
    float length;
    // Noise ignores both pitches, so its notes in the table have 0 here.
    float fromHz;
    float toHz;
    Wave wave;
    // Peak level before the envelope. Overlapping notes add up: the two of "explosion" can reach
    // 0.5 + 0.5 = 1, the limit before clipping.
    float loudness;
};

using Recipe = std::vector<Note>;

const std::map<std::string, Recipe, std::less<>>& recipes() {
    static const std::map<std::string, Recipe, std::less<>> table{
        {"click", {{0.0f, 0.035f, 1400, 1100, Wave::Square, 0.25f}}},
        {"confirm", {{0.0f, 0.08f, 660, 660, Wave::Triangle, 0.5f}, {0.08f, 0.14f, 990, 990, Wave::Triangle, 0.5f}}},
        {"refuse", {{0.0f, 0.1f, 220, 200, Wave::Square, 0.3f}, {0.12f, 0.16f, 180, 150, Wave::Square, 0.3f}}},
        // A purchase that found its slot full: two dull knocks, lower than the refusal.
        {"noSpace",
         {{0.0f, 0.07f, 150, 140, Wave::Triangle, 0.55f},
          {0.1f, 0.09f, 120, 110, Wave::Triangle, 0.55f},
          {0.0f, 0.03f, 0, 0, Wave::Noise, 0.15f}}},
        // A weapon taken in hand: a short metallic rise.
        {"equip",
         {{0.0f, 0.05f, 0, 0, Wave::Noise, 0.18f},
          {0.02f, 0.12f, 800, 1600, Wave::Square, 0.18f},
          {0.1f, 0.1f, 1600, 1600, Wave::Triangle, 0.3f}}},
        {"shot", {{0.0f, 0.09f, 900, 220, Wave::Square, 0.25f}, {0.0f, 0.05f, 0, 0, Wave::Noise, 0.15f}}},
        {"hit", {{0.0f, 0.12f, 180, 60, Wave::Sine, 0.6f}, {0.0f, 0.08f, 0, 0, Wave::Noise, 0.3f}}},
        {"coin", {{0.0f, 0.06f, 988, 988, Wave::Square, 0.22f}, {0.06f, 0.18f, 1319, 1319, Wave::Square, 0.22f}}},
        {"pause", {{0.0f, 0.1f, 660, 660, Wave::Sine, 0.4f}, {0.1f, 0.16f, 440, 440, Wave::Sine, 0.4f}}},
        {"sword", {{0.0f, 0.16f, 0, 0, Wave::Noise, 0.3f}, {0.0f, 0.12f, 500, 1500, Wave::Triangle, 0.2f}}},
        {"staff", {{0.0f, 0.22f, 600, 1800, Wave::Triangle, 0.35f}, {0.08f, 0.16f, 1200, 2400, Wave::Sine, 0.2f}}},
        {"switch", {{0.0f, 0.03f, 1800, 1800, Wave::Square, 0.2f}, {0.06f, 0.03f, 1200, 1200, Wave::Square, 0.2f}}},
        {"potion",
         {{0.0f, 0.07f, 300, 700, Wave::Sine, 0.4f},
          {0.08f, 0.07f, 400, 900, Wave::Sine, 0.4f},
          {0.16f, 0.1f, 500, 1200, Wave::Sine, 0.4f}}},
        {"bag", {{0.0f, 0.12f, 140, 90, Wave::Triangle, 0.6f}, {0.0f, 0.05f, 0, 0, Wave::Noise, 0.2f}}},
        {"pickup", {{0.0f, 0.1f, 700, 1400, Wave::Triangle, 0.35f}}},
        {"death", {{0.0f, 0.7f, 440, 80, Wave::Square, 0.3f}}},
        {"revive",
         {{0.0f, 0.1f, 440, 440, Wave::Triangle, 0.4f},
          {0.1f, 0.1f, 554, 554, Wave::Triangle, 0.4f},
          {0.2f, 0.2f, 659, 659, Wave::Triangle, 0.4f}}},
        {"explosion", {{0.0f, 0.4f, 0, 0, Wave::Noise, 0.5f}, {0.0f, 0.3f, 120, 40, Wave::Sine, 0.5f}}},
    };
    return table;
}

// `phase` counts whole cycles, not radians, and the result stays within -1 to 1. `noise` moves on
// only for Wave::Noise.
float waveAt(Wave w, float phase, std::uint32_t& noise) {
    switch (w) {
        case Wave::Sine: return std::sin(phase * 2.0f * std::numbers::pi_v<float>);
        case Wave::Square: return phase - std::floor(phase) < 0.5f ? 1.0f : -1.0f;
        case Wave::Triangle: {
            const float f = phase - std::floor(phase);
            // Rises from -1 at phase 0 to 1 at 0.5, then falls back: 0.75 gives 3 - 3 = 0.
            return f < 0.5f ? f * 4.0f - 1.0f : 3.0f - f * 4.0f;
        }
        case Wave::Noise:
            noise = noise * 1664525u + 1013904223u;  // the same noise on every start
            // The upper 24 bits fit a float exactly; dividing by 2^23 gives 0 to just under 2,
            // shifted to -1 to just under 1.
            return static_cast<float>(noise >> 8) / static_cast<float>(1u << 23) - 1.0f;
    }
    return 0.0f;
}

}  // namespace

std::vector<std::string> synthClipNames() {
    std::vector<std::string> names;
    for (const auto& [k, v] : recipes()) names.push_back(k);
    return names;
}

std::vector<std::int16_t> synthesize(std::string_view clip) {
    auto it = recipes().find(clip);
    // The table must keep "click", as the result of this search is used unchecked.
    if (it == recipes().end()) it = recipes().find("click");
    float end = 0.0f;
    for (const Note& n : it->second) end = std::max(end, n.start + n.length);
    // The clip lasts until its latest note ends. "click" gives 0.035 * 22050 = 771.75, cut to 771,
    // plus one: 772 samples.
    std::vector<float> mix(static_cast<std::size_t>(end * synthRate) + 1, 0.0f);
    std::uint32_t noise = 12345u;
    for (const Note& n : it->second) {
        const auto first = static_cast<std::size_t>(n.start * synthRate);
        const auto count = static_cast<std::size_t>(n.length * synthRate);
        float phase = 0.0f;
        for (std::size_t i = 0; i < count && first + i < mix.size(); ++i) {
            // Runs from 0 to just under 1. A note too short for one sample skips the loop, so
            // `count` is not 0 here.
            const float t = static_cast<float>(i) / static_cast<float>(count);
            const float hz = n.fromHz + (n.toHz - n.fromHz) * t;
            // Adding up small steps keeps the wave unbroken while the pitch glides. Multiplying
            // the elapsed time by the current pitch would make the glide twice as steep.
            phase += hz / synthRate;
            // Rises over 4 ms, about 88 samples, because a sudden start would be heard as a click.
            const float attack = std::min(1.0f, static_cast<float>(i) / (0.004f * synthRate));
            // The squared fall leaves a quarter of the level halfway through and almost nothing at
            // the end, so the note stops without a jump.
            const float envelope = attack * (1.0f - t) * (1.0f - t);
            mix[first + i] += waveAt(n.wave, phase, noise) * envelope * n.loudness;
        }
    }
    std::vector<std::int16_t> out(mix.size());
    // Clamping comes first because a sum beyond the 16-bit range could not be converted. Full
    // level becomes 32000, a little below the limit of 32767.
    std::transform(mix.begin(), mix.end(), out.begin(),
                   [](float v) { return static_cast<std::int16_t>(std::clamp(v, -1.0f, 1.0f) * 32000.0f); });
    return out;
}

std::string toWav(const std::vector<std::int16_t>& samples) {
    std::string w;
    // Writes the lowest byte first on any machine, as WAV requires: 22050 (0x5622) in 4 bytes
    // becomes 22 56 00 00.
    auto put = [&w](std::uint32_t v, int bytes) {
        for (int i = 0; i < bytes; ++i) w += static_cast<char>((v >> (8 * i)) & 0xff);
    };
    const auto dataBytes = static_cast<std::uint32_t>(samples.size() * 2);
    w += "RIFF";
    // Counts what follows this field: the rest of the header, 44 - 8 = 36 bytes, and the samples.
    put(36 + dataBytes, 4);
    w += "WAVEfmt ";
    put(16, 4);
    put(1, 2);  // PCM
    put(1, 2);  // mono
    put(synthRate, 4);
    // Bytes per second, then bytes per sample, then bits per sample; all three must change
    // together with the sample format.
    put(synthRate * 2, 4);
    put(2, 2);
    put(16, 2);
    w += "data";
    put(dataBytes, 4);
    for (std::int16_t s : samples) put(static_cast<std::uint16_t>(s), 2);
    return w;
}

}  // namespace platform::frontend
