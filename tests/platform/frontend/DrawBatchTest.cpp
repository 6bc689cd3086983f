// The renderer's batches: sprites of one picture in a row go out in one call, a change of
// picture starts another so the drawing order stays, and nothing off the screen is sent.
#include <gtest/gtest.h>

#include <string>

#include "platform/testing/Stage.hpp"
#include "platform/frontend/DrawBatch.hpp"
#include "platform/frontend/Offscreen.hpp"
#include "platform/frontend/Renderer.hpp"

using namespace platform::frontend;

namespace {

// `count` sprites along a row in view, named by `spriteOf(i)`, and `away` more far off screen.
template <class Name>
std::string spritesScene(int count, int away, Name spriteOf) {
    std::string objects;
    for (int i = 0; i < count + away; ++i) {
        const float x = i < count ? -4.0f + 0.2f * static_cast<float>(i) : 500.0f + static_cast<float>(i);
        objects += std::string(i ? ", " : "") + R"({"name": "S)" + std::to_string(i) + R"(", "position": [)" +
                   std::to_string(x) + R"(, 0, 0], "components": {"SpriteRenderer": {"sprite": ")" + spriteOf(i) +
                   R"(", "size": [0.5, 0.5]}}})";
    }
    return R"({"objects": [)" + objects + "]}";
}

// The calls of one frame and the triangles in them.
struct Drawn {
    int calls = 0;
    std::size_t triangles = 0;
};

Drawn draw(platform::Stage& stage) {
    OffscreenTarget target(640, 360);
    Renderer r(target.renderer(), Settings{}, stage.engine.log);
    r.batch().keepCalls(true);
    r.draw(stage.engine, {}, 1.0f / 60.0f);
    Drawn d;
    d.calls = r.batch().callCount();
    for (const auto& c : r.batch().keptCalls()) d.triangles += c.indices.size() / 3;
    return d;
}

}  // namespace

TEST(DrawBatch, SpritesOfOnePictureGoOutInOneCallAndOffScreenOnesNotAtAll) {
    platform::Stage stage(spritesScene(40, 25, [](int) { return std::string("circle"); }));
    const Drawn d = draw(stage);
    EXPECT_EQ(d.calls, 1);
    EXPECT_EQ(d.triangles, 80u);
}

TEST(DrawBatch, AChangeOfPictureStartsANewCallSoTheOrderStays) {
    // Runs of three: circle, circle, circle, star, star, star, circle, ...
    platform::Stage stage(spritesScene(30, 0, [](int i) { return std::string(i / 3 % 2 ? "star" : "circle"); }));
    const Drawn d = draw(stage);
    EXPECT_EQ(d.calls, 10);
    EXPECT_EQ(d.triangles, 60u);
}
