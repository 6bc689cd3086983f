#pragma once
#include <string>

#include "platform/content/Template.hpp"
#include "platform/core/Handle.hpp"

namespace platform {
class Object;
}

namespace arcwood {

/// A short message shown beside a control for a while: a copy of a label template spawned under
/// the control, placed from the control's own button, and removed when its time is up or when the
/// next message replaces it. Counted in unscaled time, so it goes also while the game is paused.
class nearNote {
public:
    /// Shows `text` in a copy of `form` under `control` for `seconds`.
    void show(const platform::Template& form, platform::Object& control, const std::string& text, float seconds);
    /// Lets unscaled time pass; removes the message once its time is up.
    void countDown(float unscaledSeconds);
    /// The message shown now, or empty.
    std::string shown() const;
    /// Removes the message at once.
    void remove();

private:
    platform::ObjectRef copy_;
    float left_ = 0.0f;
};

}  // namespace arcwood
