/*
 * Opens the window, renderer, sound and controls through SDL and drives a Session frame by frame
 * until quit. In frame, pollEvents offers input events to the advert card first and to Controls if
 * the card does not take them; then the gathered input, or a recorded frame in its place, runs the
 * session, and the result is drawn and presented. loop_ keeps the counters and the clock between
 * frames. frame returns false to end the loop, which run itself turns on a desktop and the browser
 * turns on the web.
 */
#include "platform/frontend/FrontEnd.hpp"

#include "platform/services/ProgressStore.hpp"

#include <SDL.h>

#include <cstdio>
#include <stdexcept>

#include "platform/frontend/Controls.hpp"
#include "platform/frontend/MixerAudio.hpp"
#include "platform/frontend/Renderer.hpp"
#include "platform/frontend/Session.hpp"

#ifdef __EMSCRIPTEN__
#include <emscripten.h>

#include "platform/frontend/WebProbe.hpp"
#include "platform/frontend/WebTextEntry.hpp"
#endif

namespace platform::frontend {

namespace {

bool hasTouchScreen() {
#ifdef __EMSCRIPTEN__
    // SDL registers the browser's touch device only at its first touch; the page knows sooner.
    if (EM_ASM_INT({ return navigator.maxTouchPoints > 0 ? 1 : 0; }) != 0) return true;
#endif
    return SDL_GetNumTouchDevices() > 0;
}

}  // namespace

FrontEnd::FrontEnd(Session& session, const Settings& settings) : session_(session), settings_(settings) {
    // A touch is a finger and the mouse is a finger; neither should also pose as the other.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    SDL_SetHint(SDL_HINT_ORIENTATIONS, "LandscapeLeft LandscapeRight");
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_GAMECONTROLLER) != 0)
        throw std::runtime_error(std::string("cannot start the video: ") + SDL_GetError());
    Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (settings_.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    window_ = SDL_CreateWindow("Arcwood", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 1280, 720, flags);
    if (!window_) {
        SDL_Quit();
        throw std::runtime_error(std::string("cannot open a window: ") + SDL_GetError());
    }
    sdlRenderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    if (!sdlRenderer_) sdlRenderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
    if (!sdlRenderer_) {
        SDL_DestroyWindow(window_);
        SDL_Quit();
        throw std::runtime_error(std::string("cannot draw in the window: ") + SDL_GetError());
    }
    SDL_RendererInfo info;
    // Vsync is asked for but may not be granted, and the software fallback does not ask for it, so
    // the renderer's own flags decide; frame sleeps by itself when this is false.
    if (SDL_GetRendererInfo(sdlRenderer_, &info) == 0) vsync_ = (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0;
    // Controls::focus switches SDL's text input only when focus begins or ends, so it has to start
    // switched off.
    SDL_StopTextInput();
    if (auto audio = MixerAudio::open(settings_.volume, session_.engine.log))
        session_.engine.setAudio(std::move(audio));
    renderer_ = std::make_unique<Renderer>(sdlRenderer_, settings_, session_.engine.log);
    controls_ = std::make_unique<Controls>(settings_);
    // The window shows the advert card, and only the player's close ends an advert.
    session_.engine.adverts().configure(advertConfig(settings_));
    session_.engine.adverts().setPresented(true);
    controls_->startWith(hasTouchScreen() ? InputDevice::Touch : InputDevice::Keyboard);
}

FrontEnd::~FrontEnd() {
    session_.engine.adverts().setPresented(false);
    // The session comes from outside and can outlive this object, so a plain AudioBackend takes
    // the mixer's place before SDL shuts down.
    session_.engine.setAudio(std::make_unique<AudioBackend>());
    // Controls closes its game controllers through SDL and Renderer was given sdlRenderer_, so
    // both go before the SDL objects.
    controls_.reset();
    renderer_.reset();
    SDL_DestroyRenderer(sdlRenderer_);
    SDL_DestroyWindow(window_);
    SDL_Quit();
}

Vec2 FrontEnd::pixelRatio() const {
    int winW = 1, winH = 1;
    SDL_GetWindowSize(window_, &winW, &winH);
    // A window 1280 points wide with a picture of 2560 pixels gives 2; a window size of 0 counts
    // as 1 to avoid dividing by zero.
    const Screen& screen = renderer_->screen();
    return {static_cast<float>(screen.width) / static_cast<float>(std::max(winW, 1)),
            static_cast<float>(screen.height) / static_cast<float>(std::max(winH, 1))};
}

void FrontEnd::toggleFullscreen() {
    const bool full = (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
    if (!full) {
        // Read before the switch, since afterwards the window has the desktop's size.
        SDL_GetWindowSize(window_, &windowedW_, &windowedH_);
        SDL_SetWindowFullscreen(window_, SDL_WINDOW_FULLSCREEN_DESKTOP);
        return;
    }
    SDL_SetWindowFullscreen(window_, 0);
    // Without a window manager (or with one that ignores it) leaving fullscreen keeps the desktop's
    // size; the window is put back to its own size, and the next frame's picture follows it.
    if (windowedW_ > 0 && windowedH_ > 0) SDL_SetWindowSize(window_, windowedW_, windowedH_);
}

void FrontEnd::sizes(int& windowW, int& windowH, int& pictureW, int& pictureH) const {
    SDL_GetWindowSize(window_, &windowW, &windowH);
    SDL_GetRendererOutputSize(sdlRenderer_, &pictureW, &pictureH);
}

void FrontEnd::setWindowSize(int w, int h) { SDL_SetWindowSize(window_, w, h); }

bool FrontEnd::pollEvents() {
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        switch (e.type) {
            case SDL_QUIT:
            case SDL_APP_TERMINATING: return false;
            case SDL_APP_WILLENTERBACKGROUND:
                if (onBackground) onBackground();
                background_ = true;
                break;
            case SDL_APP_DIDENTERFOREGROUND: background_ = false; break;
            default:
                if (!advertCard_.handle(e, session_.engine.adverts(), renderer_->screen(), pixelRatio()))
                    controls_->handle(e, session_.engine, *renderer_);
        }
    }
    // Done once the queue is empty, so several F11 presses in one poll make a single change.
    if (controls_->takeFullscreenToggle()) toggleFullscreen();
    return true;
}

void FrontEnd::run(std::int64_t maxFrames, const InputRecording* replay) {
    loop_ = Loop{};
    loop_.maxFrames = maxFrames;
    loop_.replay = replay;
    loop_.last = SDL_GetPerformanceCounter();
#ifdef __EMSCRIPTEN__
    // The browser owns the loop: it calls a frame at each animation frame, and run returns at once.
    WebProbe::attach(session_, *renderer_, window_);
    WebTextEntry::attach(*controls_, session_.engine, *renderer_, window_);
    // The first 0 asks for the browser's animation frames and the second lets run return; this
    // object has to outlive the loop, which holds a pointer to it.
    emscripten_set_main_loop_arg(
        [](void* self) {
            if (!static_cast<FrontEnd*>(self)->frame()) emscripten_cancel_main_loop();
        },
        this, 0, 0);
#else
    while (frame()) {}
#endif
}

bool FrontEnd::frame() {
    // A negative limit means none; with a limit of 3 the fourth call finishes.
    if (loop_.maxFrames >= 0 && loop_.frame >= loop_.maxFrames) return finish();
    ++loop_.frame;
    if (!pollEvents()) return finish();
    const double ticks = static_cast<double>(SDL_GetPerformanceFrequency());
    const Uint64 now = SDL_GetPerformanceCounter();
    const double dt = static_cast<double>(now - loop_.last) / ticks;
    // Updated before the background check, so coming back does not give a dt as long as the pause.
    loop_.last = now;
    if (background_) {
        SDL_Delay(50);
        return true;
    }
    controls_->setPixelRatio(pixelRatio());
    renderer_->setPixelRatio(pixelRatio().y);
    // Called during a replay too: it empties the player's clicks and typing, which are then
    // discarded instead of piling up until the replay ends.
    FrameInput input = controls_->takeFrame(dt, session_.engine, *renderer_);
    const InputRecording* replay = loop_.replay;
    if (replay && loop_.replayed < replay->frames.size()) {
        // The recorded frame brings its own dt, which the session and the drawing use; the fps
        // figure keeps to the measured one.
        input = replay->frames[loop_.replayed++];
        if (loop_.replayed == replay->frames.size()) {
            session_.engine.log.info("replay finished; the player takes over");
            session_.engine.adverts().setFollowing(false);
        }
    }
    const std::uint64_t loads = session_.engine.sceneLoads();
    session_.runFrame(input);
    // A scene loaded at the end of this frame has not begun: what its begin hides (panels, the
    // level-complete card) would flash for a frame, so the last picture stays one frame longer.
    if (session_.engine.sceneLoads() != loads) return true;
    Overlay overlay = controls_->overlay(*renderer_);
    // A running average: at 60, one frame of 0.05 s counts as 20 and gives 57 + 1 = 58.
    loop_.fps = loop_.fps * 0.95 + (dt > 0.0 ? 1.0 / dt : 60.0) * 0.05;
    if (settings_.showFps) overlay.cornerText = std::to_string(static_cast<int>(loop_.fps + 0.5)) + " fps";
    if (const std::string notice = session_.engine.progress().notice(); !notice.empty())
        overlay.cornerText = overlay.cornerText.empty() ? notice : notice + " - " + overlay.cornerText;
    renderer_->draw(session_.engine, overlay, static_cast<float>(input.dt));
    advertCard_.draw(sdlRenderer_, renderer_->text(), renderer_->screen(), session_.engine.adverts());
    SDL_RenderPresent(sdlRenderer_);
    // Without vsync this sets the wait below: 6 ms spent leaves 10.67 ms, cut to a sleep of 10.
    const double spent = static_cast<double>(SDL_GetPerformanceCounter() - now) / ticks;
#ifdef __EMSCRIPTEN__
    WebProbe::frameDrawn(spent);
    WebTextEntry::frameDrawn();
#else
    // Without vsync the loop would spin; about 60 frames a second is plenty.
    if (!vsync_ && spent < 1.0 / 60.0) SDL_Delay(static_cast<Uint32>((1.0 / 60.0 - spent) * 1000.0));
#endif
    return true;
}

// Returns false so that frame can end the loop by returning this call.
bool FrontEnd::finish() {
    if (onQuit) onQuit();
    session_.engine.log.info("quit");
    return false;
}

}  // namespace platform::frontend
