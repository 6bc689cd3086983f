// Inside a scene object started from a template, "~" is that object, as in a spawned copy; a
// template object nested in another is its own "~".
#include <gtest/gtest.h>

#include "platform/Recorder.hpp"
#include "platform/testing/Stage.hpp"

using platform::Stage;
using testing_support::Recorder;

namespace {
// Three uses of "~" in one template: a path below the root, a child based on another template, and
// a child written directly in this one. The first and last mean the turret, the middle one means
// the child itself.
const char* const templates = R"({
  "turret": {"components": {"Recorder": {"label": "turret", "target": "~/Gun"}},
             "children": [{"name": "Gun"},
                          {"name": "Inner", "base": "aimsAtItself"},
                          {"name": "Part", "components": {"Recorder": {"label": "part", "target": "~"}}}]},
  "aimsAtItself": {"components": {"Recorder": {"label": "inner", "target": "~"}}}
})";
}  // namespace

// One turret stands at the top of the scene and one below Holder, so "~" cannot be taken for the
// topmost object.
TEST(BasedObjectRoot, TildeNamesTheObjectStartedFromTheTemplate) {
    Stage s(
        R"({"objects": [{"name": "Left", "base": "turret"}, {"name": "Holder", "children": [{"name": "Right", "base": "turret"}]}]})",
        templates);
    for (const char* root : {"/Left", "/Holder/Right"}) {
        const std::string r = root;
        EXPECT_EQ(s.get<Recorder>(r).target.id(), s.object(r + "/Gun").id());
        // Inner has its own base, so its "~" stops at Inner and does not reach the turret.
        EXPECT_EQ(s.get<Recorder>(r + "/Inner").target.id(), s.object(r + "/Inner").id());
        EXPECT_EQ(s.get<Recorder>(r + "/Part").target.id(), s.object(r).id());
    }
}

TEST(BasedObjectRoot, TildeOutsideAnyTemplateIsStillAContentError) {
    // A has no base, so there is no object "~" could stand for.
    EXPECT_THROW(Stage(R"({"objects": [{"name": "A", "components": {"Recorder": {"target": "~"}}}]})"),
                 platform::ContentError);
}

TEST(BasedObjectRoot, ASpawnedCopyKeepsItsRootForItsOwnParts) {
    Stage s(R"({"objects": []})", templates);
    auto copy =
        s.engine.spawn(s.engine.content()->findTemplate("turret"), platform::Vec3(0.0f), platform::identityRotation());
    // The target is the Gun, so its parent must be this very copy.
    EXPECT_EQ(copy->get<Recorder>().target->parent().id(), copy.id());
    // The copy is found under its template's name.
    EXPECT_EQ(s.get<Recorder>("/turret/Part").target.id(), copy.id());
    EXPECT_EQ(s.get<Recorder>("/turret/Inner").target.id(), s.object("/turret/Inner").id());
}
