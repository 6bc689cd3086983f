#pragma once
#include "hero/StockCounter.hpp"

namespace arcwood {

/// The mana-potion stock on its label; holding "a" adds 1 a frame.
class MPpotion : public StockCounter<MPpotion> {
    ARCWOOD_COMPONENT(MPpotion);

    static constexpr std::int32_t heroStats::*stock = &heroStats::potionMP;
    static constexpr const char* key = "a";
    static constexpr std::int32_t step = 1;
};

}  // namespace arcwood
