#pragma once
#include "platform/content/Describe.hpp"
#include "platform/widgets/TextLabel.hpp"

namespace arcwood {

/// The purchase toast: shows a fixed message for 1 second. Its label is process-wide: the toast
/// whose begin ran last owns it, and every toast writes into it.
class buyConformes : public platform::Behaviour {
    ARCWOOD_COMPONENT(buyConformes);

    /// The toast, shown on a message and hidden when the timer has run out.
    platform::ObjectRef confiem;
    /// Seconds left before the toast hides; it goes on falling below 0.
    float timer = 0.0f;
    /// The label that receives the message; rebound by each toast's begin.
    static inline platform::Ref<platform::TextLabel> text;

    void begin() override;
    void tick() override;
    /// Shows "+1 Potion".
    void PotionBuy();
    /// Shows "+ 1 New Wapon".
    void WaponBuy();

private:
    void show(const char* message);
};

}  // namespace arcwood
