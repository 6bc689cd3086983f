#pragma once
#include <deque>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Errors.hpp"
#include "platform/content/PackedObject.hpp"
#include "platform/content/Template.hpp"

namespace platform {

using TemplateTable = std::map<std::string, std::shared_ptr<const TemplateDesc>>;

/// Objects that nest deeper than kMaxObjectDepth: a template that holds itself raises it.
class NestTooDeepError : public ContentError {
public:
    using ContentError::ContentError;
};

/// Reads object descriptions (a scene's objects, or a template's one object) into a PackedObject,
/// checking everything that content alone decides: names, placement, the classes and the types
/// of their fields, and each class's rules. References are read as paths, resolved when the
/// objects are built. Errors are raised as ContentError: "<source>: <place>: <what is wrong>".
class ObjectPacker {
public:
    /// `source` names the file (and the template) in messages; `base` templates are looked up in
    /// `own` first, then in `shared`.
    ObjectPacker(std::string source, const TemplateTable& own, const TemplateTable& shared);

    /// Adds a top object; `place` names it in messages ("/Walls", "/objects[2]", or "~" for the
    /// root of a template, whose own parts are then "~/Gun").
    void addTop(const Json& given, const std::string& place, bool templateRoot);
    /// Reads every field of the objects added and checks the rules of their classes.
    PackedObject finish();

private:
    struct Pending {
        std::size_t node;
        std::size_t component;
        const Json* fields;
    };

    void add(const Json& given, std::int32_t parent, std::int32_t root, const std::string& place,
             const std::string& path);
    void readPlacement(PackedNode& node, const Json& desc);
    void readComponents(std::size_t node, std::int32_t root, const Json& table);
    void readFields(const Pending& p);
    void checkRules(std::size_t node, const PackedComponent& c);
    const Json& baseOf(const Json& given, const std::string& place);

    [[noreturn]] void failIn(const std::string& place, const std::string& msg) const;

    std::string source_;
    const TemplateTable& own_;
    const TemplateTable& shared_;
    PackedObject packed_;
    std::vector<std::string> paths_;  // each node's path, for messages
    std::vector<Pending> pending_;
    std::deque<Json> merged_;  // objects merged with their base, which pending fields point into
    int depth_ = 0;
    bool templateRoot_ = false;  // the top object is a template's root, "~" in messages
};

/// A number of a placement: finite, and within the range of the float it becomes.
float placementNumber(const Json& e, const std::string& what, const Json& whole);
/// [x, y] or [x, y, z] of a placement; `what` names it in messages.
Vec3 readVec3(const Json& j, const std::string& what);
/// Degrees about the depth axis, or [x, y, z, w].
Quat readRotation(const Json& j);
/// The name an object description gives, for messages about it before it exists.
std::string givenName(const Json& given, const std::string& otherwise);

}  // namespace platform
