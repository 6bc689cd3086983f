/*
 * Turns arena numbers into scene loads. enterNext() and the arena buttons both go through open(),
 * which holds the range and lock checks. Progress is read on each call, so nothing here needs
 * updating after a clear.
 */
#include "menus/levelSelect.hpp"

#include "menus/campaignProgress.hpp"
#include "platform/core/Engine.hpp"
#include "platform/services/ProgressStore.hpp"

namespace arcwood {

ARCWOOD_REGISTER(levelSelect);

void levelSelect::describe(platform::Describer<levelSelect>& d) {
    d.field("scenes", &levelSelect::scenes)
        .field("panel", &levelSelect::panel)
        .minLength("scenes", 1)
        .operation("enterNext", &levelSelect::enterNext)
        .operation("showPanel", &levelSelect::showPanel)
        .operation("hidePanel", &levelSelect::hidePanel);
}

void levelSelect::begin() { panel->setActive(false); }

int levelSelect::nextArena() const {
    platform::ProgressStore& progress = platform::engine().progress();
    // With arenas 1 and 2 of 5 cleared this returns 3.
    for (int arena = 1; arena <= scenes.size(); ++arena)
        if (!arenaRecord(progress, arena).cleared) return arena;
    return scenes.size();
}

void levelSelect::enterNext() { open(nextArena()); }

void levelSelect::open(int arena) {
    if (arena < 1 || arena > scenes.size()) return;
    if (!arenaUnlocked(platform::engine().progress(), arena)) return;
    // Arenas count from 1 but the list from 0, so arena 3 loads scenes[2].
    platform::engine().requestSceneLoad(scenes[arena - 1]);
}

void levelSelect::showPanel() { panel->setActive(true); }

void levelSelect::hidePanel() { panel->setActive(false); }

}  // namespace arcwood
