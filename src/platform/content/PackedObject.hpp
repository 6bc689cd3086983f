#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Math.hpp"

namespace platform {

struct ClassInfo;
struct FieldInfo;

/// A field value checked and decoded when the content loads, held in the form its field's type
/// made (see FieldType); setting it on a new component only resolves the references it holds.
class PackedValue {
public:
    virtual ~PackedValue() = default;
};

struct PackedField {
    const FieldInfo* info;
    std::shared_ptr<const PackedValue> value;  // shared by copies of the description
};

struct PackedComponent {
    const ClassInfo* info;
    /// The node whose object "~" names for this component: the nearest one started from a
    /// template. -1 when there is none, which in a copy of a template means the copy's root.
    std::int32_t root;
    std::vector<PackedField> fields;  // in content order
};

/// One object of a packed description, its placement and components as given in content.
struct PackedNode {
    std::int32_t parent = -1;  // the node above, or -1 for a top object
    std::string name;
    std::string tag;
    bool hasTag = false, hasPosition = false, hasRotation = false, hasScale = false, hasActive = false;
    bool active = true;
    Vec3 position{0.0f};
    Quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
    Vec3 scale{1.0f};
    std::vector<PackedComponent> components;
};

/// Objects with their components, read and checked once: building a scene or spawning a copy
/// creates them in order, parents before children, without reading any content text.
struct PackedObject {
    std::vector<PackedNode> nodes;
    std::size_t componentCount = 0;
    /// Why copies of it cannot be built (a template that holds itself), or empty.
    std::string failure;
};

}  // namespace platform
