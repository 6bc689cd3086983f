/*
 * Lets script in the page question the running game through exported C functions that answer with
 * JSON text or a plain number. One function-local static holds everything: attach fills in the
 * session, renderer and window, frameDrawn adds the timings, and the exported functions read them.
 * Before attach, the state query answers "null" and the scene query -1. The answer text lives in
 * the same static, so a caller has to copy it before asking again.
 */
#include "platform/frontend/WebProbe.hpp"

#include <SDL.h>
#include <emscripten.h>

#include <algorithm>
#include <deque>
#include <string>
#include <vector>

#include "platform/run/Dump.hpp"
#include "platform/core/Object.hpp"
#include "platform/frontend/ObjectPath.hpp"
#include "platform/frontend/Renderer.hpp"
#include "platform/frontend/Session.hpp"

namespace platform::frontend {

namespace {

struct Attached {
    Session* session = nullptr;
    const Renderer* renderer = nullptr;
    SDL_Window* window = nullptr;
    // Negative means no frame has been drawn yet, which is how frameDrawn knows to set it just
    // once.
    double firstFrameMs = -1.0;
    std::int64_t framesDrawn = 0;
    // The work times of the last few seconds of frames of the scene shown, for its median.
    int scene = -1;
    std::deque<double> recentMs;
    std::string answer;
};

Attached& attached() {
    static Attached a;
    return a;
}

// About four seconds of history at 60 frames a second.
constexpr std::size_t recentFrames = 240;

const char* hintName(InputDevice device) {
    switch (device) {
        case InputDevice::Touch: return "touch";
        case InputDevice::Controller: return "controller";
        case InputDevice::Keyboard: break;
    }
    return "keyboard";
}

// Takes a copy because nth_element reorders its input, while the history has to stay in time order
// for pop_front. An even count gives the upper of the two middle values: 10, 20, 30, 40 gives 30.
double median(std::deque<double> values) {
    if (values.empty()) return 0.0;
    std::vector<double> v(values.begin(), values.end());
    std::nth_element(v.begin(), v.begin() + static_cast<std::ptrdiff_t>(v.size() / 2), v.end());
    return v[v.size() / 2];
}

Json inPagePixels(const Attached& a, const std::vector<std::pair<SlotId, Rect>>& boxes) {
    int windowWidth = 1;
    SDL_GetWindowSize(a.window, &windowWidth, nullptr);
    // With a screen 1600 wide and a window 800 wide this is 2, so a box at x 100 with width 40 is
    // reported with its centre at 60 and width 20. The max keeps a zero window width from dividing
    // by zero.
    const float pixels = static_cast<float>(a.renderer->screen().width) / static_cast<float>(std::max(windowWidth, 1));
    Json out = Json::array();
    for (const auto& [id, rect] : boxes) {
        const Component* c = detail::resolveComponent(id);
        // A slot whose component no longer resolves is left out, so the result can be shorter than
        // the input.
        if (!c) continue;
        out.push_back({{"path", pathOf(c->object())},
                       {"x", (rect.x + rect.w * 0.5f) / pixels},
                       {"y", (rect.y + rect.h * 0.5f) / pixels},
                       {"w", rect.w / pixels},
                       {"h", rect.h / pixels}});
    }
    return out;
}

// Storing the text in the static keeps the returned pointer valid after the call, until the next
// answer overwrites it.
const char* answer(const Json& j) {
    attached().answer = dumpText(j, -1);
    return attached().answer.c_str();
}

}  // namespace

void WebProbe::attach(Session& session, const Renderer& renderer, SDL_Window* window) {
    Attached& a = attached();
    a.session = &session;
    a.renderer = &renderer;
    a.window = window;
}

void WebProbe::frameDrawn(double seconds) {
    Attached& a = attached();
    if (a.firstFrameMs < 0.0) a.firstFrameMs = emscripten_get_now();
    ++a.framesDrawn;
    // Old times are dropped on a scene change, so the median never mixes two scenes.
    if (a.session && a.session->engine.sceneIndex() != a.scene) {
        a.scene = a.session->engine.sceneIndex();
        a.recentMs.clear();
    }
    a.recentMs.push_back(seconds * 1000.0);
    if (a.recentMs.size() > recentFrames) a.recentMs.pop_front();
}

}  // namespace platform::frontend

using platform::frontend::attached;

extern "C" {

EMSCRIPTEN_KEEPALIVE const char* arcwoodState() {
    const auto& a = attached();
    // This test covers the renderer too, since attach sets both together.
    if (!a.session) return "null";
    return platform::frontend::answer({{"scene", a.session->engine.sceneIndex()},
                                       {"frame", a.session->frame()},
                                       {"framesDrawn", a.framesDrawn},
                                       {"firstFrameMs", a.firstFrameMs},
                                       {"medianFrameMs", platform::frontend::median(a.recentMs)},
                                       {"buttons", platform::frontend::inPagePixels(a, a.renderer->reachableButtons())},
                                       {"fields", platform::frontend::inPagePixels(a, a.renderer->fields())},
                                       {"hints", platform::frontend::hintName(a.renderer->hintedDevice())}});
}

// The build index of the scene shown, or -1 before the game runs; cheap enough to ask often.
EMSCRIPTEN_KEEPALIVE int arcwoodScene() {
    const auto& a = attached();
    return a.session ? a.session->engine.sceneIndex() : -1;
}

EMSCRIPTEN_KEEPALIVE const char* arcwoodProbe(const char* path) {
    const auto& a = attached();
    const platform::Object* o = a.session ? platform::frontend::findByPath(a.session->engine, path) : nullptr;
    return platform::frontend::answer(o ? platform::dumpObject(*o) : platform::Json());
}
}
