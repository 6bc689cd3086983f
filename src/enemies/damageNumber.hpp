#pragma once
#include <cstdint>
#include <string>

#include "platform/core/Object.hpp"
#include "platform/content/Template.hpp"

namespace arcwood {

/// A damage value as the floating number shows it: general format with up to 7 significant
/// digits, no trailing zeros and no decimal part for a whole number ("16", "34.5", "0.1").
std::string damageText(float value);

/// The hero's strength as the floating number shows it: a plain decimal integer.
std::string damageText(std::int32_t value);

/// Spawns a copy of the damage-number template at the hit enemy's position, unrotated and free
/// of any parent, and writes `text` into the world text of the copy's first child.
void showDamageNumber(const platform::Template& damageNum, const platform::Object& enemy, const std::string& text);

}  // namespace arcwood
