#pragma once
#include "platform/Describe.hpp"

namespace platform {

/// Marks the object whose position the view is centred on, in scenes without a `cam`. With it,
/// bodies moved by physics are drawn where they are between two physics steps (the frame's share
/// of the step), so a fast hero does not judder when frames and steps do not line up; the view
/// rides with `rideWith` (the object it follows) the same way.
class Camera : public Component {
    ARCWOOD_COMPONENT(Camera);

    ObjectRef rideWith;
};

}  // namespace platform
