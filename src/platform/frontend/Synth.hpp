#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace platform::frontend {

/// The game's sounds are made here at start-up: short beeps, chirps and noise bursts.
inline constexpr int synthRate = 22050;

/// The names of the made sounds ("click", "confirm", "refuse", "shot", "hit", "coin", "pause", ...).
std::vector<std::string> synthClipNames();
/// Mono 16-bit samples at synthRate of a clip; an unknown name gets the "click".
std::vector<std::int16_t> synthesize(std::string_view clip);
/// The samples as a WAV file in memory.
std::string toWav(const std::vector<std::int16_t>& samples);

}  // namespace platform::frontend
