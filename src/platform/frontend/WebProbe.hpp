#pragma once

struct SDL_Window;

namespace platform::frontend {

class Renderer;
class Session;

/// What the page can ask the running game in a browser, for its tests and its frame-time figures:
/// `arcwoodState()` (the scene, the reachable buttons and the fields in page pixels, frame times) and
/// `arcwoodProbe(path)` (one object as the dump shows it), both as JSON text.
class WebProbe {
public:
    /// The game the page's questions are about; it lives as long as the page.
    static void attach(Session& session, const Renderer& renderer, SDL_Window* window);
    /// A frame was drawn after `seconds` of work (simulation and drawing).
    static void frameDrawn(double seconds);
};

}  // namespace platform::frontend
