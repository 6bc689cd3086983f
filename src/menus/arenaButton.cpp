/*
 * Rebuilds the label from the stored record on every tick and greys the button by the same
 * arenaUnlocked() rule that levelSelect::open() applies. Nothing is cached, so a changed record
 * shows on the next tick.
 */
#include "menus/arenaButton.hpp"

#include <string>

#include "menus/campaignProgress.hpp"
#include "platform/core/Engine.hpp"
#include "platform/services/ProgressStore.hpp"
#include "platform/widgets/Button.hpp"
#include "platform/widgets/TextLabel.hpp"

namespace arcwood {

ARCWOOD_REGISTER(arenaButton);

void arenaButton::describe(platform::Describer<arenaButton>& d) {
    d.field("select", &arenaButton::select)
        .field("arena", &arenaButton::arena)
        .operation("open", &arenaButton::open)
        .needsSibling("Button")
        .needsSibling("TextLabel");
}

namespace {

// Always three stars: lit = 2 gives two filled and one hollow, and 0 gives three hollow ones for
// an open arena not yet cleared.
std::string starText(int lit) {
    std::string s;
    for (int i = 0; i < 3; ++i) s += i < lit ? "\u2605" : "\u2606";
    return s;
}

}  // namespace

void arenaButton::tick() {
    platform::ProgressStore& progress = platform::engine().progress();
    const bool open = arenaUnlocked(progress, arena);
    const ArenaRecord r = arenaRecord(progress, arena);
    std::string text = "Arena " + std::to_string(arena) + "\n";
    if (!open)
        text += "Locked";
    else if (r.cleared)
        text += starText(r.stars) + "  " + std::to_string(r.points);
    else
        text += starText(0) + "  new";
    object().get<platform::TextLabel>().text = std::move(text);
    object().get<platform::Button>().interactable = open;
}

// The target checks range and lock itself, so this call loads nothing for a locked arena.
void arenaButton::open() { select->open(arena); }

}  // namespace arcwood
