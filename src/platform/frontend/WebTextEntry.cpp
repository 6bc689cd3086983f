/*
 * Connects a text element of the page to the game's input fields, in both directions. The exported
 * functions carry touches, text and keys from the page to the Controls, and frameDrawn reports
 * focus changes back to the page. They share one static entry that attach fills; before that, each
 * of them returns early. Returned field text is held there too, and is valid until the next answer
 * replaces it.
 */
#include "platform/frontend/WebTextEntry.hpp"

#include <SDL.h>
#include <emscripten.h>

#include <algorithm>
#include <string>

#include "platform/content/Template.hpp"
#include "platform/core/Engine.hpp"
#include "platform/frontend/Controls.hpp"
#include "platform/frontend/Renderer.hpp"
#include "platform/widgets/InputField.hpp"

namespace platform::frontend {

namespace {

struct Entry {
    Controls* controls = nullptr;
    Engine* engine = nullptr;
    const Renderer* renderer = nullptr;
    SDL_Window* window = nullptr;
    bool focused = false;
    std::string answer;
};

Entry& entry() {
    static Entry e;
    return e;
}

/// Renderer pixels per page pixel.
float pixelsPerPagePixel(const Entry& e) {
    int windowWidth = 1;
    SDL_GetWindowSize(e.window, &windowWidth, nullptr);
    // A screen 1200 wide in a window 400 wide gives 3, so a touch at page x 50 is tested at 150.
    return static_cast<float>(e.renderer->screen().width) / static_cast<float>(std::max(windowWidth, 1));
}

const char* answer(const Json& j) {
    entry().answer = j.dump();
    return entry().answer.c_str();
}

}  // namespace

void WebTextEntry::attach(Controls& controls, Engine& engine, const Renderer& renderer, SDL_Window* window) {
    Entry& e = entry();
    e.controls = &controls;
    e.engine = &engine;
    e.renderer = &renderer;
    e.window = window;
}

void WebTextEntry::frameDrawn() {
    Entry& e = entry();
    if (!e.controls) return;
    const bool focused = e.controls->overlay(*e.renderer).focusedField.isSet();
    // The page is called just when the state flips, not on each frame.
    if (focused == e.focused) return;
    e.focused = focused;
    EM_ASM(
        {
            if (Module.arcwoodFieldFocused) Module.arcwoodFieldFocused(!!$0);
        },
        focused ? 1 : 0);
}

}  // namespace platform::frontend

using platform::frontend::entry;

extern "C" {

EMSCRIPTEN_KEEPALIVE const char* arcwoodFieldAt(double x, double y) {
    const auto& e = entry();
    if (!e.renderer) return "null";
    const float ratio = platform::frontend::pixelsPerPagePixel(e);
    const platform::frontend::Hit hit =
        e.renderer->hitTest({static_cast<float>(x) * ratio, static_cast<float>(y) * ratio});
    if (hit.kind != platform::frontend::Hit::Field) return "null";
    // The cast relies on the Field kind checked above; resolving can still give null, which is
    // answered like a miss.
    const auto* field = static_cast<const platform::InputField*>(e.engine->resolveComponent(hit.component));
    if (!field) return "null";
    return platform::frontend::answer({{"text", field->text}, {"limit", field->characterLimit}});
}

EMSCRIPTEN_KEEPALIVE const char* arcwoodFieldType(const char* text) {
    const auto& e = entry();
    if (!e.controls) return "";
    // The page gets back what the field holds after the change, which may differ from what it
    // sent.
    entry().answer = e.controls->replaceFieldText(text, *e.engine);
    return entry().answer.c_str();
}

EMSCRIPTEN_KEEPALIVE void arcwoodFieldKey(const char* name) {
    const auto& e = entry();
    if (!e.controls) return;
    // Press and release are sent as a pair, so the key is not left held down.
    e.controls->key(name, true, *e.engine, *e.renderer);
    e.controls->key(name, false, *e.engine, *e.renderer);
}
}
