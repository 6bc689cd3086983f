#pragma once
#include <string>

#include "platform/content/Describe.hpp"

namespace platform {

/// Keeps the Button beside it interactable only while a number field of a component holds at
/// least a bound: a revive needs 20 jems, a purchase needs the money its price asks. The bound is
/// `atLeast`, or another component's field when `atLeastObject` is set; with `unless` the button
/// acts only while the condition fails ("not while the helm is worn"). A bool field counts as 0
/// or 1. A button that cannot act draws greyed. Checked every frame, also while time stands still.
class InteractableWhen : public Behaviour {
    ARCWOOD_COMPONENT(InteractableWhen);

    ObjectRef object;
    std::string component;
    std::string field;
    float atLeast = 0.0f;
    ObjectRef atLeastObject;
    std::string atLeastComponent;
    std::string atLeastField;
    bool unless = false;

    void begin() override;
    void tick() override;
    /// Whether the condition holds now; a missing object or field raises the missing-reference error.
    bool holds() const;

private:
    void apply();
};

}  // namespace platform
