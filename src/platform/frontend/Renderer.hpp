#pragma once
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/Handle.hpp"
#include "platform/frontend/Layout.hpp"
#include "platform/frontend/Settings.hpp"

struct SDL_Renderer;

namespace platform {
class Engine;
class InputField;
class Log;
class Object;
class SpriteRenderer;
struct SpritePose;
}  // namespace platform

namespace platform::frontend {

class DrawBatch;
class SpriteTextures;
class TextCache;

/// What the player steers with now; hints (InputHint) speak of it.
enum class InputDevice { Touch, Keyboard, Controller };

/// What the controls add on top of the scene.
struct Overlay {
    std::vector<SlotId> pressedButtons;
    SlotId focusedField;
    /// The focused field's cursor, a byte offset into its text.
    std::size_t fieldCursor = 0;
    bool stickActive = false;
    Vec2 stickOrigin{0.0f};
    Vec2 stickKnob{0.0f};
    float stickRadius = 0.0f;
    /// Shows where the stick can be used while no finger holds it (off while a controller is used).
    bool stickHint = false;
    InputDevice device = InputDevice::Keyboard;
    /// Drawn in the bottom left corner, clear of the HUD's counters and pause button (the frame rate).
    std::string cornerText;
};

/// What is under a point of the screen, as the last drawn frame showed it.
struct Hit {
    enum Kind { None, Button, Field, Blocker } kind = None;
    SlotId component;
};

/// Draws a scene: the world seen through its first live Camera (its place, height and shake),
/// then the screen-space widgets, then the controls' overlay.
///
/// World: every live SpriteRenderer as a quad through its object's whole transform (turns, the
/// 180-degree flips and negative scales show) and its Animator's pose table, larger depth first,
/// then `order`. World texts on top.
/// Widgets: each Image, Button, InputField and TextLabel is laid out by its own anchor, size and
/// offset against the 1920x1080 reference screen; an Image on a Button's (or field's) object is
/// that widget's face and fills its rectangle. Children draw over their parents (a child's order
/// is at least its parent's), then by order and scene order.
class Renderer {
public:
    Renderer(SDL_Renderer* renderer, const Settings& settings, Log& log);
    ~Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    /// How many of the renderer's pixels make one CSS pixel (a browser's device pixel ratio, a
    /// high-DPI window's pixels per point); 1 by default.
    void setPixelRatio(float pixelsPerCssPixel) { pixelsPerCss_ = pixelsPerCssPixel; }
    /// Clears and draws the whole frame for a screen of the renderer's output size.
    /// `realSeconds` is the frame's unscaled time (a field's caret blinks on it).
    void draw(Engine& engine, const Overlay& overlay, float realSeconds);
    const View& view() const { return view_; }
    const Screen& screen() const { return view_.screen; }
    /// Whether the last frame was seen through a Camera.
    bool hasCamera() const { return camera_.isSet(); }
    /// The topmost widget under a pixel; images block what is below them. While the hints speak of
    /// touch, a button or field is pressed anywhere within at least touchTargetCss about its middle.
    Hit hitTest(Vec2 pixel) const;
    /// Whether the last frame drew this button where a finger could press it (nothing on top of its middle).
    bool isReachable(SlotId button) const;
    /// Each button a finger could press in the last frame, once, with the rectangle a finger presses.
    std::vector<std::pair<SlotId, Rect>> reachableButtons() const;
    /// Each text field the last frame drew, with its rectangle.
    std::vector<std::pair<SlotId, Rect>> fields() const;
    /// The device the last frame's hints spoke of.
    InputDevice hintedDevice() const { return hintedDevice_; }
    TextCache& text() { return *text_; }
    /// The frame's batched drawing calls (how many went out; kept for replay when asked).
    DrawBatch& batch() { return *batch_; }

private:
    struct WorldItem;
    struct UiItem;
    struct HitBox {
        Rect rect;
        Hit hit;
    };

    void collect(Engine& engine);
    void collectObject(const Object& o, int parentOrder);
    void collectWidgets(const Object& o, int order);
    void updateView();
    void drawBackground();
    void drawWorld();
    /// How many times a tiled sprite repeats along each side (1 by 1 when it stretches).
    static Vec2 tileCounts(const SpriteRenderer& s, Vec2 scale);
    /// Draws the part of a sprite between two corners in its own units, through its object's transform.
    void drawSpritePart(const Object& o, const SpriteRenderer& s, const SpritePose& pose, Vec2 low, Vec2 high);
    void drawWidgets(const Overlay& overlay);
    void drawUiItem(const UiItem& item, const Overlay& overlay);
    void drawOverlay(const Overlay& overlay);
    /// How far behind its physics position an object is drawn between two steps (0 unless the Camera draws between steps).
    Vec2 lagOf(const Object& o) const;
    void drawCaret(const InputField& field, const Rect& box, std::size_t cursor, Color ink);
    /// Draws a text with its `pivot` (a fraction of its box, y up; the middle by default) at `at`.
    void drawLabel(const std::string& text, float pixelHeight, Vec2 at, Color color, float wrapWidth,
                   Vec2 pivot = Vec2(0.5f));

    SDL_Renderer* sdl_;
    Settings settings_;
    Log& log_;
    std::unique_ptr<SpriteTextures> sprites_;
    std::unique_ptr<TextCache> text_;
    std::unique_ptr<DrawBatch> batch_;
    View view_;
    /// The first live Camera of the last frame's scene.
    SlotId camera_;
    Vec2 cameraLag_{0.0f};
    bool smoothBodies_ = false;
    float physicsAlpha_ = 0.0f;
    float clock_ = 0.0f;
    float pixelsPerCss_ = 1.0f;
    float animationTime_ = 0.0f;
    int sequence_ = 0;
    std::vector<WorldItem> world_;
    std::vector<UiItem> ui_;
    std::vector<HitBox> hits_;
    InputDevice hintedDevice_ = InputDevice::Keyboard;
};

}  // namespace platform::frontend
