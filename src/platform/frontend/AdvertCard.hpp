#pragma once
#include <string>

#include "platform/services/Adverts.hpp"
#include "platform/frontend/Layout.hpp"
#include "platform/frontend/Settings.hpp"

union SDL_Event;
struct SDL_Renderer;

namespace platform::frontend {

class TextCache;

/// The service's settings as the player chose them in settings.json.
Adverts::Config advertConfig(const Settings& settings);

/// The stand-in for a rewarded video in the window: while the advertising service shows an
/// advert, a full-screen card "Test advert" counts down its length and offers a close button.
/// Closing before the end skips the advert; closing after it finishes it. The card takes all
/// input while it shows (releases still reach the game, so no key stays held); the game's frames
/// go on behind it.
class AdvertCard {
public:
    /// Takes an event while an advert shows: returns whether the game must not see it.
    /// A release over the close button, Escape, Enter, or a controller's A, B or Start closes the advert.
    bool handle(const SDL_Event& e, Adverts& adverts, const Screen& screen, Vec2 mouseRatio) const;
    /// Draws the card over the frame when an advert shows.
    void draw(SDL_Renderer* renderer, TextCache& text, const Screen& screen, const Adverts& adverts) const;
    /// Where the close button is, in pixels.
    static Rect closeButton(const Screen& screen);
};

}  // namespace platform::frontend
