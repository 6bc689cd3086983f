/*
 * Draws the advert card over the game's frame and turns window events into a close call on the
 * advert service. The card keeps no state: whether it shows and how far it has played are asked of
 * Adverts on every call. Sizes are in layout units multiplied by the screen's scale. Drawing and
 * hit testing share closeButton, so the visible button and the clickable area cannot drift apart.
 */
#include "platform/frontend/AdvertCard.hpp"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "platform/frontend/Primitives.hpp"
#include "platform/frontend/Textures.hpp"

namespace platform::frontend {

namespace {

constexpr Vec2 panelSize{1300.0f, 760.0f};
constexpr Vec2 closeSize{260.0f, 96.0f};

Rect panel(const Screen& s) { return s.widgetRect({0.5f, 0.5f}, panelSize, {0.0f, 0.0f}); }

void flat(SDL_Renderer* r, const Rect& at, SDL_Color c) { drawRect(r, nullptr, at, {0, 0, 1, 1}, c); }

void text(SDL_Renderer* r, TextCache& cache, const std::string& line, float pixels, Vec2 centre, SDL_Color c) {
    // The cache takes whole pixel sizes, so the scaled size is rounded to the nearest one.
    const TextImage img = cache.get(line, static_cast<int>(std::lround(pixels)));
    if (img.texture) drawCentred(r, img.texture, img.width, img.height, centre, c);
}

std::string countdown(const Adverts& adverts) {
    // Rounding up keeps the count at 1 until the time is really over: with 5 s to show and 4.8 s
    // shown, 0.2 s is left and reads as 1.
    const float left = adverts.config().showSeconds - adverts.shownSeconds();
    if (left <= 0.0f) return "Reward earned - close the advert to collect it";
    return "Reward in " + std::to_string(static_cast<int>(std::ceil(left))) + " s - closing now gives nothing";
}

}  // namespace

Adverts::Config advertConfig(const Settings& settings) {
    Adverts::Config c;
    c.readySeconds = settings.advertReadySeconds;
    c.showSeconds = settings.advertSeconds;
    // Any other text leaves the mode at the default set by Config.
    if (settings.adverts == "failing") c.mode = Adverts::Mode::Failing;
    if (settings.adverts == "never ready") c.mode = Adverts::Mode::NeverReady;
    return c;
}

Rect AdvertCard::closeButton(const Screen& s) {
    const Rect p = panel(s);
    const float k = s.scale();
    // Sits 30 units in from the panel's top right corner. On a panel 1300 wide at scale 1, its
    // left edge is 1300 - 290 = 1010 from the panel's.
    return {p.x + p.w - (closeSize.x + 30.0f) * k, p.y + 30.0f * k, closeSize.x * k, closeSize.y * k};
}

bool AdvertCard::handle(const SDL_Event& e, Adverts& adverts, const Screen& screen, Vec2 mouseRatio) const {
    if (!adverts.showing()) return false;
    const auto closeIfOver = [&](Vec2 pixel) {
        if (closeButton(screen).contains(pixel)) adverts.close();
    };
    switch (e.type) {
        case SDL_MOUSEBUTTONUP:
            // SDL can also report a touch as a mouse event with this id; the finger case handles
            // those, so they are skipped here. The mouse ratio converts window coordinates to the
            // pixels the button is measured in.
            if (e.button.which != SDL_TOUCH_MOUSEID && e.button.button == SDL_BUTTON_LEFT)
                closeIfOver(
                    {static_cast<float>(e.button.x) * mouseRatio.x, static_cast<float>(e.button.y) * mouseRatio.y});
            return false;
        case SDL_FINGERUP:
            // SDL gives finger positions as fractions of the window, so 0.5 on a width of 1920 is
            // pixel 960.
            closeIfOver(
                {e.tfinger.x * static_cast<float>(screen.width), e.tfinger.y * static_cast<float>(screen.height)});
            return false;
        case SDL_KEYUP: return false;
        case SDL_KEYDOWN:
            // Key repeats are swallowed without closing, so a key already held when the advert
            // appears does not dismiss it at once.
            if (!e.key.repeat && (e.key.keysym.sym == SDLK_ESCAPE || e.key.keysym.sym == SDLK_RETURN ||
                                  e.key.keysym.sym == SDLK_KP_ENTER))
                adverts.close();
            return true;
        case SDL_CONTROLLERBUTTONDOWN:
            if (e.cbutton.button == SDL_CONTROLLER_BUTTON_A || e.cbutton.button == SDL_CONTROLLER_BUTTON_B ||
                e.cbutton.button == SDL_CONTROLLER_BUTTON_START)
                adverts.close();
            return true;
        // Pointer presses are only swallowed; closing waits for the release over the button.
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEMOTION:
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_TEXTINPUT:
        case SDL_CONTROLLERAXISMOTION: return true;
        // Everything else, such as window events and controller button releases, goes on to the
        // game.
        default: return false;
    }
}

void AdvertCard::draw(SDL_Renderer* r, TextCache& cache, const Screen& s, const Adverts& adverts) const {
    if (!adverts.showing()) return;
    const float k = s.scale();
    // Later shapes cover earlier ones, so the dimming layer goes first, then the panel, then its
    // contents.
    flat(r, {0.0f, 0.0f, static_cast<float>(s.width), static_cast<float>(s.height)}, SDL_Color{6, 8, 14, 235});
    const Rect p = panel(s);
    flat(r, p, SDL_Color{244, 241, 222, 255});
    const Vec2 mid = p.centre();
    text(r, cache, "Test advert", 110.0f * k, {mid.x, p.y + 190.0f * k}, SDL_Color{61, 64, 91, 255});
    text(r, cache, "A stand-in for a rewarded video: no advertising network is used.", 34.0f * k,
         {mid.x, p.y + 300.0f * k}, SDL_Color{61, 64, 91, 255});
    text(r, cache, countdown(adverts), 44.0f * k, {mid.x, p.y + 450.0f * k}, SDL_Color{224, 122, 95, 255});
    // How much of the advert has played.
    const float played =
        std::clamp(adverts.shownSeconds() / std::max(adverts.config().showSeconds, 0.001f), 0.0f, 1.0f);
    const Rect bar{p.x + 100.0f * k, p.y + 560.0f * k, p.w - 200.0f * k, 28.0f * k};
    flat(r, bar, SDL_Color{200, 196, 178, 255});
    // The played share is limited to 0..1, so the fill never leaves the bar: 3 s of 5 fills 0.6 of
    // it. The 0.001 floor above avoids dividing by a zero length.
    flat(r, {bar.x, bar.y, bar.w * played, bar.h}, SDL_Color{129, 178, 154, 255});
    const Rect close = closeButton(s);
    flat(r, close, SDL_Color{61, 64, 91, 255});
    text(r, cache, "Close", 40.0f * k, close.centre(), SDL_Color{244, 241, 222, 255});
}

}  // namespace platform::frontend
