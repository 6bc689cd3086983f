#pragma once
#include "hero/StockCounter.hpp"

namespace arcwood {

/// The cure-potion stock on its label; holding "s" adds 1 a frame.
class PFpotion : public StockCounter<PFpotion> {
    ARCWOOD_COMPONENT(PFpotion);

    static constexpr std::int32_t heroStats::*stock = &heroStats::potionPF;
    static constexpr const char* key = "s";
    static constexpr std::int32_t step = 1;
};

}  // namespace arcwood
