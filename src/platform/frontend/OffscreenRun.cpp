/*
 * Runs a session frame by frame without waiting for a display, draws each frame into memory and
 * times simulation and drawing apart on a steady clock. Each frame's input is either empty with a
 * fixed frame time or taken from a recording. The controls never see that input, so their overlay
 * is built once and shared by all frames.
 */
#include "platform/frontend/OffscreenRun.hpp"

#include <algorithm>
#include <chrono>
#include <vector>

#include "platform/frontend/AdvertCard.hpp"
#include "platform/frontend/Controls.hpp"
#include "platform/frontend/Offscreen.hpp"
#include "platform/frontend/Renderer.hpp"
#include "platform/frontend/Session.hpp"

namespace platform::frontend {

namespace {

// Takes a copy because it sorts. An even count averages the middle two: 1, 2, 4, 10 gives 3. No
// values give 0.
double median(std::vector<double> v) {
    if (v.empty()) return 0.0;
    std::sort(v.begin(), v.end());
    return v.size() % 2 ? v[v.size() / 2] : (v[v.size() / 2 - 1] + v[v.size() / 2]) * 0.5;
}

}  // namespace

FrameTimes runOffscreen(Session& session, const Settings& settings, const OffscreenOptions& options) {
    using Clock = std::chrono::steady_clock;
    const auto ms = [](Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); };
    OffscreenTarget target(options.width, options.height);
    Renderer renderer(target.renderer(), settings, session.engine.log);
    // No finger ever touches an offscreen run, but the picture shows where the stick is, as the window does.
    Controls controls(settings);
    controls.startWith(options.hints);
    const Overlay overlay = controls.overlay(renderer);
    std::vector<double> frame, simulation, drawing;
    for (std::int64_t f = 0; f < options.frames; ++f) {
        FrameInput input;
        input.dt = options.dt;
        if (options.replay) {
            // A recording shorter than the frames asked for ends the run: 60 asked with 40
            // recorded runs 40, and 40 is the count returned.
            if (static_cast<std::size_t>(f) >= options.replay->frames.size()) break;
            input = options.replay->frames[static_cast<std::size_t>(f)];
        }
        const auto start = Clock::now();
        session.runFrame(input);
        const auto simulated = Clock::now();
        renderer.draw(session.engine, overlay, static_cast<float>(input.dt));
        AdvertCard().draw(target.renderer(), renderer.text(), renderer.screen(), session.engine.adverts());
        target.finish();  // every drawing call done, as before a display shows the frame
        const auto drawn = Clock::now();
        simulation.push_back(ms(simulated - start));
        drawing.push_back(ms(drawn - simulated));
        frame.push_back(ms(drawn - start));
    }
    // Written after the loop, so encoding the file does not count in the timings.
    if (!options.png.empty()) target.savePng(options.png);
    // Each median is taken on its own, so simulation and drawing need not add up to the frame's.
    return {static_cast<std::int64_t>(frame.size()), median(frame), median(simulation), median(drawing)};
}

}  // namespace platform::frontend
