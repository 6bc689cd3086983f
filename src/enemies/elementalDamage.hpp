#pragma once
#include "hero/heroStats.hpp"
#include "platform/core/Handle.hpp"

namespace arcwood {

/// The enemy damage rules on the elemental table that the equipped weapon publishes. Each rule is
/// 32-bit float arithmetic in the order written; `strangth` is the hero's strength as a float.

/// The hero's strength, converted to a float at the moment of the hit.
float heroStrangth(const platform::Ref<heroStats>& hs);

/// iceDamgeAdded x iceDamgeMilteblier + strangth.
float iceDamage(float strangth);

/// (electricDamgeAdded + strangth) x electricDamgeMilteblier.
float electricDamage(float strangth);

/// The snake's electric rule has the ice rule's shape: electricDamgeAdded x electricDamgeMilteblier + strangth.
float snakeElectricDamage(float strangth);

}  // namespace arcwood
