/*
 * Builds small enemy scenes from JSON text and gives tests ways to act on them and read them back.
 * A test's objects are joined to a fixed set of stats, camera shake and hero, and the platform
 * stage is constructed from that text and the shared templates. Tests then step frames, spawn
 * copies or land hits, and inspect the live engine through root objects, number texts, saved
 * fields and the shake count.
 */
#include "EnemyStage.hpp"

#include <stdexcept>

#include "platform/view/Animator.hpp"
#include "platform/content/Content.hpp"
#include "platform/view/WorldText.hpp"

namespace enemy_testing {

std::string sceneWith(const std::string& objects, const std::string& hero) {
    std::string scene = R"({"settings": {"gravity": [0, 0], "fixedDeltaTime": 0.02}, "objects": [
        {"name": "Stats", "tag": "heroStats", "components": {"heroStats": {"strangth": 10}}},
        {"name": "Shack", "tag": "screenShack", "components": {"Animator": {}, "Shake": {"cameraAnime": "/Shack"}}},
        {"name": "Hero", "tag": "Player", "position": )" +
                        hero + R"(,
         "components": {"RigidBody": {"gravityScale": 0}, "Collider": {"shape": "circle", "radius": 0.5}}})";
    // The comma is added only when there is something to follow it, so an empty argument still
    // yields a valid array.
    if (!objects.empty()) scene += ",\n" + objects;
    return scene + "]}";
}

const std::string& templates() {
    // Built on the first call and kept for the whole run, so the returned reference stays valid.
    static const std::string text = R"({
        "shot": {"tag": "bollet", "components": {
            "RigidBody": {"gravityScale": 0},
            "Collider": {"shape": "circle", "radius": 0.1, "isTrigger": true}}},
        "coin": {"tag": "money", "components": {
            "RigidBody": {"gravityScale": 0},
            "Collider": {"shape": "circle", "radius": 0.1, "isTrigger": true}}},
        "number": {"children": [{"name": "Text", "components": {"WorldText": {}}}]},
        "bullet": {"components": {
            "RigidBody": {"gravityScale": 0},
            "Collider": {"shape": "circle", "radius": 0.1, "isTrigger": true}}},
        "enemyBullet": {"components": {
            "RigidBody": {"gravityScale": 0},
            "Collider": {"shape": "circle", "radius": 0.1, "isTrigger": true},
            "enamybullet": {"damge": 4}}},
        "grunt": {"components": {"SpriteRenderer": {}}},
        "a": {}, "b": {}, "c": {}, "d": {}, "e": {}
    })";
    return text;
}

EnemyStage::EnemyStage(const std::string& objects, const std::string& hero)
    : platform::Stage(sceneWith(objects, hero), templates()) {
    useTemporaryDataFolder();
}

void EnemyStage::hit(const std::string& path) {
    // Held as a reference that can be asked whether its object still exists, because the frame
    // below may destroy the shot. The clean-up then skips a shot that is already gone; a surviving
    // one would go on touching things in later frames.
    platform::ObjectRef shot = spawn("shot", object(path).position());
    step(1, frame);
    if (platform::Object* s = shot.tryGet()) engine.destroy(*s);
}

platform::ObjectRef EnemyStage::spawn(const std::string& templateName, platform::Vec3 at) {
    return engine.spawn(engine.content()->findTemplate(templateName), at, platform::identityRotation());
}

std::vector<platform::Object*> EnemyStage::roots(const std::string& name) const {
    std::vector<platform::Object*> found;
    // Looks at top-level objects only, so a child of the same name is not found. Ids that no
    // longer resolve are skipped.
    for (platform::SlotId id : engine.roots())
        if (platform::Object* o = engine.resolveObject(id); o && o->name == name) found.push_back(o);
    return found;
}

std::vector<std::string> EnemyStage::numbers() const {
    std::vector<std::string> texts;
    // Relies on the "number" template keeping its Text object as the first child.
    for (platform::Object* n : roots("number")) texts.push_back(n->child(0).get<platform::WorldText>().text);
    return texts;
}

// Searches the components in order and returns the first match in its saved JSON form. A wrong
// class or field name throws, so a typo in a test cannot pass for an empty value.
platform::Json EnemyStage::field(const std::string& path, const std::string& className, const std::string& name) const {
    for (const auto& c : object(path).components())
        if (c->classInfo().name == className)
            if (const platform::FieldInfo* f = c->classInfo().field(name)) return f->save(*c);
    throw std::runtime_error("no field " + className + "." + name + " on " + path);
}

int EnemyStage::shakes() const { return get<platform::Animator>("/Shack").triggerCount("shack"); }

}  // namespace enemy_testing
