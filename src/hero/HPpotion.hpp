#pragma once
#include "hero/StockCounter.hpp"

namespace arcwood {

/// The health-potion stock on its label; holding "s" adds 1 a frame.
class HPpotion : public StockCounter<HPpotion> {
    ARCWOOD_COMPONENT(HPpotion);

    static constexpr std::int32_t heroStats::*stock = &heroStats::potionHP;
    static constexpr const char* key = "s";
    static constexpr std::int32_t step = 1;
};

}  // namespace arcwood
