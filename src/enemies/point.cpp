/*
 * Writes the points total to the label on the object and switches level markers on as the total
 * reaches their values. begin sets the starting picture with only L1 showing; after that tick only
 * ever activates markers, so those already reached stay visible. The total is a static that
 * pointTally raises, and this behaviour just reads it.
 */
#include "enemies/point.hpp"

#include <string>

namespace arcwood {

ARCWOOD_REGISTER(point);

void point::describe(platform::Describer<point>& d) {
    d.runtime("pointc", &point::pointc)
        .field("L1", &point::L1)
        .field("L2", &point::L2)
        .field("L3", &point::L3)
        .field("L4", &point::L4)
        .field("L5", &point::L5)
        .field("L6", &point::L6)
        .field("L7", &point::L7)
        .field("L8", &point::L8)
        .field("L9", &point::L9)
        .field("L10", &point::L10)
        .statik("pointcou", &point::pointcou);
}

void point::begin() {
    pointc = platform::refTo(object().get<platform::TextLabel>());
    L1->setActive(true);
    // If the total is already 600 at the first tick, L3 joins L1 while L2 stays hidden.
    for (platform::ObjectRef* marker : {&L2, &L3, &L4, &L5, &L6, &L7, &L8, &L9, &L10}) (*marker)->setActive(false);
}

void point::tick() {
    pointc->text = std::to_string(pointcou);
    // Only an exact total shows its marker; passing a value without meeting it shows nothing.
    if (platform::ObjectRef* marker = markerOf(pointcou)) (*marker)->setActive(true);
}

// Returns the address of the member reference, or nullptr when no marker belongs to the total: 200
// gives L2, 210 gives nothing.
platform::ObjectRef* point::markerOf(std::int32_t total) {
    switch (total) {
        case 0: return &L1;
        case 200: return &L2;
        case 600: return &L3;
        case 1000: return &L4;
        case 2000: return &L5;
        case 4000: return &L6;
        case 7000: return &L7;
        case 10000: return &L8;
        case 20000: return &L9;
        case 50000: return &L10;
        default: return nullptr;
    }
}

}  // namespace arcwood
