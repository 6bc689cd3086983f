/*
 * Switches between the store's pages. Begin and the four registered operations all go through
 * showPage with a fixed index from 0 to 3, so no separate record of the current page is kept.
 */
#include "economy/storebutton.hpp"

#include <array>

namespace arcwood {

ARCWOOD_REGISTER(storebutton);

void storebutton::describe(platform::Describer<storebutton>& d) {
    d.field("H1", &storebutton::H1)
        .field("H2", &storebutton::H2)
        .field("H3", &storebutton::H3)
        .field("H4", &storebutton::H4)
        .operation("shiledAndSword", &storebutton::shiledAndSword)
        .operation("potions", &storebutton::potions)
        .operation("clouse", &storebutton::clouse)
        .operation("juwry", &storebutton::juwry);
}

void storebutton::begin() { showPage(0); }
void storebutton::shiledAndSword() { showPage(0); }
void storebutton::potions() { showPage(1); }
void storebutton::clouse() { showPage(2); }
void storebutton::juwry() { showPage(3); }

void storebutton::showPage(int page) {
    // All four pages are found first, so a missing one leaves the tabs as they were.
    const std::array<platform::Object*, 4> pages{&H1.get(), &H2.get(), &H3.get(), &H4.get()};
    // One comparison both shows the chosen page and hides the rest: page 2 gives false, false,
    // true, false. Choosing the current page again changes nothing.
    for (int i = 0; i < 4; ++i) pages[static_cast<std::size_t>(i)]->setActive(i == page);
}

}  // namespace arcwood
