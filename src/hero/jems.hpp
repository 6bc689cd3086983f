#pragma once
#include "hero/StockCounter.hpp"

namespace arcwood {

/// The jem balance on its label; holding "s" adds 50 a frame.
class jems : public StockCounter<jems> {
    ARCWOOD_COMPONENT(jems);

    static constexpr std::int32_t heroStats::*stock = &heroStats::jem;
    static constexpr const char* key = "s";
    static constexpr std::int32_t step = 50;
};

}  // namespace arcwood
