/*
 * Keeps a health value per component but reports its end through one static flag. A hero shot
 * shows a number and lowers the health, and a later tick turns used-up health into the flag.
 */
#include "enemies/enamyHealthAndDamge.hpp"

#include "enemies/damageNumber.hpp"
#include "enemies/elementalDamage.hpp"
#include "enemies/enemyMotion.hpp"

namespace arcwood {

ARCWOOD_REGISTER(enamyHealthAndDamge);

void enamyHealthAndDamge::describe(platform::Describer<enamyHealthAndDamge>& d) {
    d.field("hs", &enamyHealthAndDamge::hs)
        .field("monsterType", &enamyHealthAndDamge::monsterType)
        .field("enamyHealth", &enamyHealthAndDamge::enamyHealth)
        .field("damgeDone", &enamyHealthAndDamge::damgeDone)
        .field("damageNum", &enamyHealthAndDamge::damageNum)
        .statik("death", &enamyHealthAndDamge::death);
}

void enamyHealthAndDamge::tick() {
    // The negated test is also true for a NaN health, which a plain `<= 0` would miss.
    if (!(enamyHealth > 0.0f)) death = true;
}

void enamyHealthAndDamge::contactBegin(platform::Object& other) {
    if (other.tag != heroShotTag) return;
    // Runs before the new damage is worked out: with damgeDone at 5 and a type-0 hit worth 12,
    // this shows 5 and the next hit shows 12.
    showDamageNumber(damageNum, object(), damageText(damgeDone));
    const float strangth = heroStrangth(hs);
    const float d = monsterType == 0 ? electricDamage(strangth) : strangth;
    enamyHealth -= d;
    if (monsterType == 0) damgeDone = d;
}

}  // namespace arcwood
