#pragma once

struct SDL_Window;

namespace platform {
class Engine;
}

namespace platform::frontend {

class Controls;
class Renderer;

/// A phone's browser opens its keyboard only for a text element of the page, focused during a
/// touch. The page keeps one: when a touch ends on a field (`arcwoodFieldAt(x, y)` in page pixels
/// answers the field's text and limit, or null), the page focuses its element, and passes its whole
/// text on each change (`arcwoodFieldType(text)` answers what the field took) and its Enter
/// (`arcwoodFieldKey("return")`). When the game's field loses focus (Enter, a tap elsewhere, the
/// field hidden), the page's `Module.arcwoodFieldFocused(false)` is called, so the keyboard closes.
class WebTextEntry {
public:
    /// The game whose fields the page's element types into; it lives as long as the page.
    static void attach(Controls& controls, Engine& engine, const Renderer& renderer, SDL_Window* window);
    /// After each frame: tells the page when the focused field changed.
    static void frameDrawn();
};

}  // namespace platform::frontend
