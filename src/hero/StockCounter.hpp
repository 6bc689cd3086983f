#pragma once
#include <cstdint>
#include <string>

#include "hero/heroStats.hpp"
#include "hero/recordMath.hpp"
#include "platform/content/Describe.hpp"
#include "platform/core/Engine.hpp"
#include "platform/widgets/TextLabel.hpp"

namespace arcwood {

/// What the hero's stock counters (money, jems, the three potions) share: the stock of the hero's
/// record shown on the object's label every frame, and a developer key that adds to it while
/// held. `Self` names the record's field (`stock`), the key and what a frame adds (`step`).
template <class Self>
class StockCounter : public platform::Behaviour {
public:
    platform::Ref<heroStats> hs;

    void begin() override {
        if (auto* label = object().template find<platform::TextLabel>()) text = platform::refTo(*label);
    }
    void tick() override {
        std::int32_t& stock = hs.get().*Self::stock;
        // The label shows the count from before this frame's developer-key change.
        text->text = std::to_string(stock);
        // Saturating, so holding the key long enough stops at 2147483647 instead of wrapping.
        if (platform::input().keyHeld(Self::key)) stock = addSaturating(stock, Self::step);
    }

protected:
    static void describeCounter(platform::Describer<Self>& d) {
        d.field("hs", static_cast<platform::Ref<heroStats> Self::*>(&StockCounter::hs))
            .runtime("text", static_cast<platform::Ref<platform::TextLabel> Self::*>(&StockCounter::text));
    }

private:
    platform::Ref<platform::TextLabel> text;
};

}  // namespace arcwood
