/*
 * Walks a merged template's object tree and raises ContentError at the first part whose shape is
 * wrong. checkTemplateShape keeps the parts still to visit in a list and hands each component
 * table to checkComponents, which looks up classes and fields in ClassRegistry. The path carried
 * with each part becomes the location in the message.
 */
#include "platform/content/TemplateCheck.hpp"

#include <vector>

#include "platform/content/Describe.hpp"
#include "platform/core/Errors.hpp"

namespace platform {

namespace {

// Points into the template's own Json, which must stay unchanged during the walk.
struct Part {
    const Json* desc;
    std::string path;  // "~" for the copy's root, "~/Gun" for a part of it
};

void checkComponents(const Json& table, const std::string& where) {
    if (!table.is_object()) throw ContentError(where + ": components: expected {\"Class\": {fields}}");
    for (const auto& [key, fields] : table.items()) {
        // Anything from '#' on is dropped: "Gun#2" looks up "Gun", and a key without '#' is used
        // whole.
        const std::string cls = key.substr(0, key.find('#'));
        const ClassInfo* info = ClassRegistry::instance().find(cls);
        if (!info) throw ContentError(where + ": unknown class '" + cls + "'");
        if (!fields.is_object()) throw ContentError(where + ": " + cls + ": expected an object of fields");
        for (const auto& [name, value] : fields.items()) {
            const FieldInfo* f = info->field(name);
            if (!f) throw ContentError(where + ": " + cls + "." + name + ": no such field");
            if (!f->configured)
                throw ContentError(where + ": " + cls + "." + name + ": is set at run time, not by content");
        }
    }
}

}  // namespace

void checkTemplateShape(const TemplateDesc& t) {
    const std::string prefix = t.file + ": template '" + t.name + "': ";
    // Walked with an explicit list, so a deep template cannot exhaust the stack.
    std::vector<Part> parts{{&t.object, "~"}};
    while (!parts.empty()) {
        const Part part = parts.back();
        parts.pop_back();
        const Json& desc = *part.desc;
        if (!desc.is_object()) throw ContentError(prefix + part.path + ": expected an object description");
        // The contains test comes first because operator[] on a const Json needs the key to exist.
        if (desc.contains("components")) checkComponents(desc["components"], prefix + part.path);
        if (!desc.contains("children")) continue;
        const Json& children = desc["children"];
        if (!children.is_array()) throw ContentError(prefix + part.path + ": children: expected a list");
        for (const Json& child : children) {
            // A child that isn't an object is still listed, as "Object", and is refused when its
            // turn comes.
            const std::string name = child.is_object() && child.contains("name") && child["name"].is_string()
                                         ? child["name"].get<std::string>()
                                         : std::string("Object");
            parts.push_back({&child, part.path + "/" + name});
        }
    }
}

}  // namespace platform
