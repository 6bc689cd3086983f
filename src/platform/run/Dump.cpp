/*
 * Writes a running engine's state as JSON. dumpState sends each root through dumpTree, which adds
 * an object by dumpObject and then goes down into its children. Component fields and statics come
 * from the registered descriptions, so a newly described one shows up without a change here.
 */
#include "platform/run/Dump.hpp"

#include "platform/content/Describe.hpp"
#include "platform/core/Engine.hpp"
#include "platform/services/Adverts.hpp"

namespace platform {

Json dumpObject(const Object& o) {
    Json j;
    j["path"] = o.path();
    j["name"] = o.name;
    j["tag"] = o.tag;
    j["active"] = o.activeSelf();
    j["activeInHierarchy"] = o.activeInHierarchy();
    j["position"] = FieldCodec<Vec3>::save(o.position());
    const Quat q = o.rotation();
    j["rotation"] = FieldCodec<Vec4>::save(Vec4(q.x, q.y, q.z, q.w));
    j["angle"] = FieldCodec<float>::save(zAngleDegrees(q));
    j["scale"] = FieldCodec<Vec3>::save(o.lossyScale());
    Json comps = Json::array();
    for (const auto& c : o.components()) {
        Json cj;
        cj["type"] = c->classInfo().name;
        Json fields = Json::object();
        // Each field is saved by its own description, so this loop needs to know no component
        // type.
        for (const FieldInfo& f : c->classInfo().fields) fields[f.name] = f.save(*c);
        cj["fields"] = std::move(fields);
        comps.push_back(std::move(cj));
    }
    j["components"] = std::move(comps);
    return j;
}

namespace {
void dumpTree(const Engine& e, SlotId id, Json& out) {
    const Object* o = e.resolveObject(id);
    // An id that no longer resolves is left out together with everything below it.
    if (!o) return;
    out.push_back(dumpObject(*o));
    for (SlotId c : o->childIds()) dumpTree(e, c, out);
}
}  // namespace

Json dumpState(const Engine& engine) {
    Json j;
    j["frame"] = engine.time.frameCount;
    j["scene"] = engine.sceneIndex();
    j["timeSinceStart"] = engine.time.timeSinceStart;
    j["timeScale"] = FieldCodec<float>::save(engine.time.timeScale);
    Json objects = Json::array();
    for (SlotId id : engine.roots()) dumpTree(engine, id, objects);
    j["objects"] = std::move(objects);
    Json statics = Json::object();
    // Statics belong to the process-wide registry, not to this engine.
    for (const StaticInfo& s : ClassRegistry::instance().statics()) statics[s.key] = s.get();
    j["statics"] = std::move(statics);
    j["adverts"] = engine.adverts().state(engine);
    Json log = Json::array();
    for (const auto& line : engine.log.lines())
        log.push_back({{"level", line.level == Log::Level::Error ? "error" : "info"}, {"text", line.text}});
    j["log"] = std::move(log);
    return j;
}

std::string dumpText(const Json& dump, int indent) {
    // The JSON library's default handler throws on invalid UTF-8. The false leaves non-ASCII
    // characters unescaped.
    return dump.dump(indent, ' ', false, Json::error_handler_t::replace);
}

}  // namespace platform
