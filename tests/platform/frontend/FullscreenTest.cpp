// F11 and back: the picture keeps to the window's size, and the window comes back to the size it
// had. Runs the real window on SDL's offscreen video driver, so no display is needed. The
// sanitizer build skips it: the system libraries SDL loads for a window keep allocations past exit.
#include <gtest/gtest.h>

#include <cstdlib>

#include "TempFolder.hpp"
#include "platform/frontend/FrontEnd.hpp"
#include "platform/frontend/Session.hpp"

using namespace platform::frontend;

TEST(Fullscreen, F11AndBackKeepThePictureFittedToTheWindow) {
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    platform::LaunchOptions options;
    options.scene = 1;
    options.echoLog = false;
    const TempFolder folder{"arcwood-fullscreen"};
    options.dataDir = folder.string();
    Session session(options);
    FrontEnd front(session, Settings{});
    front.setWindowSize(1000, 600);
    front.run(1);
    int ww = 0, wh = 0, pw = 0, ph = 0;
    front.sizes(ww, wh, pw, ph);
    ASSERT_EQ(ww, 1000);
    EXPECT_EQ(pw, 1000);
    EXPECT_EQ(ph, 600);
    front.toggleFullscreen();
    front.run(2);
    front.toggleFullscreen();
    front.run(2);
    front.sizes(ww, wh, pw, ph);
    EXPECT_EQ(ww, 1000);
    EXPECT_EQ(wh, 600);
    EXPECT_EQ(pw, ww);
    EXPECT_EQ(ph, wh);
}
