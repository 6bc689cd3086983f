/*
 * Each tick picks the primary or secondary weapon, reads its kind from the hero's record and
 * copies that kind's sprite and colour to the images. Because the record is polled, a changed
 * weapon shows without any notice from the code that changed it.
 */
#include "control/weaponPicture.hpp"

#include "platform/core/Engine.hpp"

namespace arcwood {

ARCWOOD_REGISTER(weaponPicture);

void weaponPicture::describe(platform::Describer<weaponPicture>& d) {
    d.field("hs", &weaponPicture::hs)
        .field("shows", &weaponPicture::shows)
        .field("primaryControl", &weaponPicture::primaryControl)
        .field("primarySprites", &weaponPicture::primarySprites)
        .field("primaryColors", &weaponPicture::primaryColors)
        .field("secondarySprites", &weaponPicture::secondarySprites)
        .field("secondaryColors", &weaponPicture::secondaryColors)
        .field("images", &weaponPicture::images)
        .minLength("primarySprites", 4)
        .minLength("primaryColors", 4)
        .minLength("secondarySprites", 4)
        .minLength("secondaryColors", 4)
        .minLength("images", 1);
}

void weaponPicture::tick() {
    bool primary = shows == "primary";
    // While `primaryControl` is active the swap leads to the secondary weapon, hence the negation.
    if (shows == "swap") primary = !primaryControl->activeSelf();
    const heroStats& stats = *hs;
    // A kind outside 0..3 (a damaged save) shows the first weapon's picture.
    const int kind = primary ? stats.wapenType : stats.scanderyWapenType;
    const int k = kind >= 0 && kind < 4 ? kind : 0;
    const std::string& sprite = primary ? primarySprites[k] : secondarySprites[k];
    const platform::Color color = primary ? primaryColors[k] : secondaryColors[k];
    for (int i = 0; i < images.size(); ++i) {
        images[i]->sprite = sprite;
        // Red, green and blue come from the colour list; the image's own alpha is carried over, so
        // a faded control stays faded.
        images[i]->color = {color.r, color.g, color.b, images[i]->color.a};
    }
}

}  // namespace arcwood
