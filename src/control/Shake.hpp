#pragma once
#include "platform/view/Animator.hpp"
#include "platform/content/Describe.hpp"

namespace arcwood {

/// The camera shake, on the object tagged "screenShack". A Camera beside `cameraAnime` that
/// names the trigger in its `shakeTrigger` shakes the view.
class Shake : public platform::Behaviour {
    ARCWOOD_COMPONENT(Shake);

    platform::Ref<platform::Animator> cameraAnime;

    /// Starts the shake animation (the trigger "shack").
    void CamShake();
};

}  // namespace arcwood
