#pragma once
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>

#include "platform/frontend/AdvertCard.hpp"
#include "platform/frontend/Settings.hpp"

struct SDL_Window;
struct SDL_Renderer;

namespace platform::frontend {

class Session;
class Renderer;
class Controls;
struct InputRecording;

/// The windowed game: a resizable landscape window, the frame loop fed with the real frame time
/// (the engine runs its fixed physics steps inside), vsync, sound, touch, keyboard and controllers.
class FrontEnd {
public:
    /// Opens the window, the renderer and (when there is a device) the sound.
    /// Raises std::runtime_error when no window can be opened.
    FrontEnd(Session& session, const Settings& settings);
    ~FrontEnd();
    FrontEnd(const FrontEnd&) = delete;
    FrontEnd& operator=(const FrontEnd&) = delete;

    /// Runs until the window is closed, or for `maxFrames` frames when that is not negative.
    /// With a recording, its frames are played first (with their frame times), then the player takes over.
    /// In a browser it hands the frames to the page's animation frames and returns at once.
    void run(std::int64_t maxFrames = -1, const InputRecording* replay = nullptr);

    /// Called when the game is about to stop (window closed, app terminated): the place to flush saves.
    std::function<void()> onQuit;
    /// Called when the app goes to the background, where the system may end it without notice.
    std::function<void()> onBackground;

    /// F11: fullscreen, or back to the window at the size it had before, the picture fitted to it.
    void toggleFullscreen();
    /// The window's size in points and the size of the picture drawn into it, in pixels.
    void sizes(int& windowW, int& windowH, int& pictureW, int& pictureH) const;
    void setWindowSize(int w, int h);

private:
    struct Loop {
        std::int64_t maxFrames = -1;
        std::int64_t frame = 0;
        const InputRecording* replay = nullptr;
        std::size_t replayed = 0;
        std::uint64_t last = 0;
        double fps = 60.0;
    };
    /// One frame of the loop; false once the game stops.
    bool frame();
    bool finish();
    bool pollEvents();
    /// Renderer pixels per window point (more than 1 on a high-DPI screen).
    Vec2 pixelRatio() const;

    Session& session_;
    Settings settings_;
    SDL_Window* window_ = nullptr;
    SDL_Renderer* sdlRenderer_ = nullptr;
    bool vsync_ = false;
    bool background_ = false;
    Loop loop_;
    /// The window's size before it went fullscreen, to come back to.
    int windowedW_ = 0;
    int windowedH_ = 0;
    std::unique_ptr<Renderer> renderer_;
    std::unique_ptr<Controls> controls_;
    AdvertCard advertCard_;
};

}  // namespace platform::frontend
