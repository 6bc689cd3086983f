#pragma once
#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "platform/core/Handle.hpp"
#include "platform/frontend/InputRecord.hpp"
#include "platform/frontend/KeyNames.hpp"
#include "platform/frontend/Renderer.hpp"
#include "platform/frontend/Settings.hpp"

union SDL_Event;
typedef struct _SDL_GameController SDL_GameController;

namespace platform {
class Engine;
}

namespace platform::frontend {

/// Turns touches, the mouse (one finger), the keyboard and game controllers into the game's
/// input: the virtual stick, arrow keys and a controller's left stick feed the axes, buttons under
/// a finger are clicked on release, and a key clicks the first reachable button that names it in
/// its `key` (one key name or several, separated by commas: "space,j"). Which keys jump and fire,
/// what a controller's buttons stand for, and what Return in a focused field and the window going
/// out of sight press, the game's KeyNames say.
/// Every key also reaches the game by its name, so the developer keys work.
class Controls {
public:
    explicit Controls(const Settings& settings);
    ~Controls();
    Controls(const Controls&) = delete;
    /// The device the hints speak of before any input: touch on a touch screen, else the keyboard.
    void startWith(InputDevice device) { device_ = device; }
    Controls& operator=(const Controls&) = delete;

    /// Mouse coordinates are window points; the renderer may have more pixels (high DPI).
    void setPixelRatio(Vec2 ratio) { pixelRatio_ = ratio; }
    void handle(const SDL_Event& e, Engine& engine, const Renderer& renderer);
    /// The input gathered since the last frame, for a frame of `dt` seconds.
    FrameInput takeFrame(double dt, Engine& engine, const Renderer& renderer);
    /// The stick, the pressed buttons and the focused field, to draw.
    Overlay overlay(const Renderer& renderer) const;
    bool controllerInUse() const { return controllerInUse_; }
    /// Whether F11 was pressed since the last call.
    bool takeFullscreenToggle();

    // Finger handling in renderer pixels, also used by the tests of the controls.
    void fingerDown(std::int64_t id, Vec2 pixel, Engine& engine, const Renderer& renderer);
    void fingerMove(std::int64_t id, Vec2 pixel);
    void fingerUp(std::int64_t id, Vec2 pixel, Engine& engine, const Renderer& renderer);
    /// A key by its name ("left", "space", "a") went down or up.
    void key(const std::string& name, bool down, Engine& engine, const Renderer& renderer);
    /// Replaces the focused field's whole text (as a page's own text element holds it), cut to the
    /// field's limit, the cursor at its end; returns what the field holds now.
    std::string replaceFieldText(const std::string& text, Engine& engine);

private:
    struct Finger {
        enum Kind { Nothing, Button, Stick } kind = Nothing;
        Vec2 start{0.0f};
        Vec2 now{0.0f};
        SlotId button;
    };
    float stickRadius(const Renderer& renderer) const;
    Vec2 stickAxes(const Renderer& renderer) const;
    void clickBoundButton(const std::string& key, Engine& engine, const Renderer& renderer);
    void typeText(const std::string& text, Engine& engine);
    /// Editing keys of the focused field (backspace, delete, arrows, home, end); false for other keys.
    bool editKey(const std::string& name, Engine& engine);
    void paste(Engine& engine);
    /// The focused field's text with this frame's typing, and a place for the new text.
    std::string fieldText(Engine& engine) const;
    void setFieldText(Engine& engine, const std::string& text);
    void focus(SlotId field, Engine* engine = nullptr);
    void controllerEvent(const SDL_Event& e, Engine& engine, const Renderer& renderer);
    void padButton(const PadButton& button, Engine& engine, const Renderer& renderer);

    Settings settings_;
    KeyNames keys_;
    Vec2 pixelRatio_{1.0f};
    std::map<std::int64_t, Finger> fingers_;
    std::set<std::string> held_;
    bool fire1_ = false;
    bool jump_ = false;
    bool fullscreenToggle_ = false;
    std::vector<std::string> clicks_;
    std::map<std::string, std::string> typed_;
    SlotId focused_;
    /// Where typing goes in the focused field, as a byte offset at a character boundary.
    std::size_t cursor_ = 0;
    std::map<std::int32_t, SDL_GameController*> controllers_;
    Vec2 pad_{0.0f};
    Vec2 dpad_{0.0f};
    bool triggerDown_ = false;
    bool controllerInUse_ = false;
    InputDevice device_ = InputDevice::Keyboard;
};

}  // namespace platform::frontend
