// "~" in a scene object started from a template: the object itself, also for a template used
// inside another; and a text rule of a class description.
#include <gtest/gtest.h>

#include "platform/widgets/Button.hpp"
#include "platform/testing/Stage.hpp"

namespace {

// A card that closes itself, used alone and inside a bigger template.
const char* const templates = R"({
  "card": {"components": {"Button": {"onClick": [{"hide": "~"}]}}, "children": [{"name": "Face"}]},
  "corner": {"children": [{"name": "Inner", "base": "card"}, {"name": "Open", "components": {"Button": {"onClick": [{"show": "~/Inner"}]}}}]}
})";

}  // namespace

TEST(TemplateBase, TildeInASceneObjectFromATemplateIsThatObject) {
    platform::Stage s(R"({"objects": [{"name": "Alone", "base": "card"}, {"name": "Corner", "base": "corner"}]})",
                      templates);
    s.step();
    s.get<platform::Button>("/Alone").click();
    s.get<platform::Button>("/Corner/Inner").click();
    s.step();
    EXPECT_FALSE(s.object("/Alone").activeSelf());
    EXPECT_FALSE(s.object("/Corner/Inner").activeSelf());
    EXPECT_TRUE(s.object("/Corner").activeSelf());
    s.get<platform::Button>("/Corner/Open").click();
    EXPECT_TRUE(s.object("/Corner/Inner").activeSelf());
}

TEST(TemplateBase, TildeOutsideAnyTemplateIsStillBadContent) {
    EXPECT_THROW(
        platform::Stage(R"({"objects": [{"name": "A", "components": {"Button": {"onClick": [{"hide": "~"}]}}}]})"),
        platform::ContentError);
}
