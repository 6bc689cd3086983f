/*
 * Joins the picture tables of the game's areas into the one table that registerWithFrontEnd hands
 * to the front end.
 */
#include "GameFrontEnd.hpp"

#include "economy/EconomyPictures.hpp"
#include "enemies/EnemyPictures.hpp"
#include "hero/HeroPictures.hpp"
#include "inventory/ItemPictures.hpp"
#include "menus/StagePictures.hpp"
#include "menus/StoryPictures.hpp"

namespace arcwood {

platform::frontend::PictureTable gamePictures() {
    platform::frontend::PictureTable all;
    // Tables are appended in this order; a name found in two of them stays twice.
    for (const auto& part :
         {heroPictures(), enemyPictures(), economyPictures(), itemPictures(), storyPictures(), stagePictures()})
        all.insert(all.end(), part.begin(), part.end());
    return all;
}

}  // namespace arcwood
