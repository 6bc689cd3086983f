#pragma once
#include "hero/StockCounter.hpp"

namespace arcwood {

/// The money balance on its label; holding "a" adds 200 a frame.
class money : public StockCounter<money> {
    ARCWOOD_COMPONENT(money);

    static constexpr std::int32_t heroStats::*stock = &heroStats::money;
    static constexpr const char* key = "a";
    static constexpr std::int32_t step = 200;
};

}  // namespace arcwood
