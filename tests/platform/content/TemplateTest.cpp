// Templates spawn fresh copies: references inside point at the copy, outside at the scene, and a
// copy spawned under a parent keeps the template's local placement.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>

#include "platform/Recorder.hpp"
#include "platform/run/Dump.hpp"
#include "platform/run/Simulator.hpp"
#include "platform/testing/Stage.hpp"

using platform::Stage;
using platform::Vec3;
using testing_support::Recorder;

namespace {
const char* const templates = R"({
  "turret": {"position": [1, 2, 0], "rotation": 90, "scale": [2, 2, 1],
             "components": {"Recorder": {"label": "turret", "target": "~/Gun"}},
             "children": [{"name": "Gun", "position": [0, 1, 0]}]},
  "aimed": {"components": {"Recorder": {"label": "aimed", "target": "/Hero"}}},
  "bigTurret": {"base": "turret", "scale": [3, 3, 1]}
})";
const char* const scene = R"({"objects": [{"name": "Hero"}, {"name": "Base", "position": [10, 0, 0]}]})";
}  // namespace

TEST(Template, ReferencesInsideATemplatePointAtTheCopy) {
    Stage s(scene, templates);
    const auto t = s.engine.content()->findTemplate("turret");
    auto a = s.engine.spawn(t, Vec3(0.0f), platform::identityRotation());
    auto b = s.engine.spawn(t, Vec3(5.0f, 0.0f, 0.0f), platform::identityRotation());
    const auto& ra = a->get<Recorder>();
    const auto& rb = b->get<Recorder>();
    EXPECT_EQ(ra.target->parent().id(), a.id());
    EXPECT_EQ(rb.target->parent().id(), b.id());
    auto aimed = s.engine.spawn(s.engine.content()->findTemplate("aimed"), Vec3(0.0f), platform::identityRotation());
    EXPECT_EQ(aimed->get<Recorder>().target.id(), s.object("/Hero").id());
}

TEST(Template, SpawnUnderAParentKeepsTheLocalPlacement) {
    Stage s(scene, templates);
    auto copy = s.engine.spawn(s.engine.content()->findTemplate("turret"), s.object("/Base"));
    EXPECT_EQ(copy->parent().id(), s.object("/Base").id());
    EXPECT_EQ(copy->localPosition(), Vec3(1.0f, 2.0f, 0.0f));
    EXPECT_EQ(copy->localScale(), Vec3(2.0f, 2.0f, 1.0f));
    EXPECT_NEAR(platform::zAngleDegrees(copy->localRotation()), 90.0f, 1e-4f);
    const Vec3 world = copy->position();
    EXPECT_NEAR(world.x, 11.0f, 1e-5f);
    EXPECT_NEAR(world.y, 2.0f, 1e-5f);
    // The gun one unit up in the copy's rotated, doubled frame: two units to the left.
    const Vec3 gun = copy->child(0).position();
    EXPECT_NEAR(gun.x, 9.0f, 1e-5f);
    EXPECT_NEAR(gun.y, 2.0f, 1e-5f);
}

TEST(Template, ABaseIsOverriddenAndTheBaseStaysAsItWas) {
    Stage s(scene, templates);
    auto big = s.engine.spawn(s.engine.content()->findTemplate("bigTurret"), s.object("/Base"));
    auto small = s.engine.spawn(s.engine.content()->findTemplate("turret"), s.object("/Base"));
    EXPECT_EQ(big->localScale(), Vec3(3.0f, 3.0f, 1.0f));
    EXPECT_EQ(big->localPosition(), Vec3(1.0f, 2.0f, 0.0f));
    EXPECT_EQ(small->localScale(), Vec3(2.0f, 2.0f, 1.0f));
    EXPECT_EQ(big->childCount(), 1);
    EXPECT_EQ(big->name, "bigTurret");
}

// A template is checked when the content loads, not when its first copy is spawned mid-game.
TEST(Template, ABrokenTemplateFailsTheLoad) {
    const std::pair<const char*, const char*> cases[] = {
        {R"({"shot": {"components": {"NoSuchClass": {}}}})", "template 'shot': ~: unknown class 'NoSuchClass'"},
        {R"({"shot": {"children": [{"name": "Gun", "components": {"Recorder": {"colour": 1}}}]}})",
         "template 'shot': ~/Gun: Recorder.colour: no such field"},
        {R"({"shot": {"components": {"Recorder": {"ticks": 1}}}})",
         "template 'shot': ~: Recorder.ticks: is set at run time"},
        {R"({"shot": {"children": {"name": "Gun"}}})", "template 'shot': ~: children: expected a list"},
        {R"({"base": {"components": {"Nope": {}}}, "shot": {"base": "base"}})", "unknown class 'Nope'"},
    };
    for (const auto& [badTemplates, expected] : cases) {
        try {
            platform::Stage s(R"({"objects": []})", badTemplates);
            ADD_FAILURE() << "loaded: " << badTemplates;
        } catch (const platform::ContentError& e) {
            EXPECT_NE(std::string(e.what()).find(expected), std::string::npos) << e.what();
        }
    }
    const std::string inScene = R"({"templates": {"shot": {"components": {"NoSuchClass": {}}}}, "objects": []})";
    try {
        platform::Stage s(inScene);
        ADD_FAILURE() << "a scene's own template loaded";
    } catch (const platform::ContentError& e) {
        EXPECT_NE(std::string(e.what()).find("scene 0: template 'shot': ~: unknown class 'NoSuchClass'"),
                  std::string::npos)
            << e.what();
    }
}

namespace {

// FNV-1a, 64 bits, as the level's determinism test pins its dump.
std::uint64_t fnv1a(const std::string& text) {
    std::uint64_t h = 14695981039346656037ull;
    for (char c : text) h = (h ^ static_cast<unsigned char>(c)) * 1099511628211ull;
    return h;
}

// The shots and spells the hero fires, from the level's store pieces.
std::vector<std::string> shotTemplateNames(const std::string& folder) {
    const std::string file = (std::filesystem::path(folder) / "templates" / "level-store.json").string();
    const platform::Json table = platform::parseJson(platform::readContentFile(file), file);
    std::vector<std::string> names;
    for (const auto& [name, desc] : table.items())
        if (name.rfind("bullet", 0) == 0 || name.rfind("magic", 0) == 0) names.push_back(name);
    std::sort(names.begin(), names.end());
    return names;
}

void dumpCopy(const platform::Engine& e, platform::SlotId id, std::string& out) {
    const platform::Object* o = e.resolveObject(id);
    if (!o) return;
    out += platform::dumpObject(*o).dump() + "\n";
    for (platform::SlotId c : o->childIds()) dumpCopy(e, c, out);
}

}  // namespace

// Each shot and spell of the game, spawned in the running level, gives the copy pinned here: the
// objects, their placement and every field as the dump shows them.
TEST(Template, TheHerosShotsSpawnIntoThePinnedCopies) {
    const auto content = platform::Content::load(platform::defaultContentFolder());
    Stage s(content, 1);
    std::string dumps;
    for (const std::string& name : shotTemplateNames(platform::defaultContentFolder())) {
        dumps += name + "\n";
        try {
            const auto copy =
                s.engine.spawn(content->findTemplate(name), Vec3(1.5f, -2.0f, 0.0f), platform::rotationAboutZ(30.0f));
            dumpCopy(s.engine, copy.id(), dumps);
            s.engine.removeNow({copy.id()});
        } catch (const platform::ContentError& e) {
            dumps += std::string("refused: ") + e.what() + "\n";
        }
    }
    // Messages name files under the content folder, wherever the checkout is.
    const std::string folder = platform::defaultContentFolder() + "/";
    for (std::size_t at = dumps.find(folder); at != std::string::npos; at = dumps.find(folder, at))
        dumps.erase(at, folder.size());
    EXPECT_GT(dumps.size(), 8000u);
    EXPECT_EQ(fnv1a(dumps), 7122256779430300952ull)
        << "pin the hash this prints when a change to the copies is meant: " << fnv1a(dumps) << "\n"
        << dumps.substr(0, 4000);
}

// Once packed, a template's content text is no longer read: a copy of its description without it
// spawns the same objects, with references pointing into the new copy.
TEST(Template, ACopyIsBuiltFromThePackedDescriptionAlone) {
    Stage s(scene, templates);
    const auto t = s.engine.content()->findTemplate("turret");
    auto bare = std::make_shared<platform::TemplateDesc>(t.desc());
    bare->object = platform::Json();
    auto a = s.engine.spawn(t, Vec3(3.0f, 0.0f, 0.0f), platform::identityRotation());
    auto b = s.engine.spawn(platform::Template(bare), Vec3(3.0f, 0.0f, 0.0f), platform::identityRotation());
    std::string dumpA, dumpB;
    dumpCopy(s.engine, a.id(), dumpA);
    dumpCopy(s.engine, b.id(), dumpB);
    EXPECT_EQ(dumpA, dumpB);
    EXPECT_EQ(b->get<Recorder>().target->parent().id(), b.id());
}
