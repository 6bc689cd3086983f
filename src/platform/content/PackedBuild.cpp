/*
 * Builds live objects from a packed description in steps that the caller runs in order: create,
 * applyFields, activateTops. create makes the objects and their components, with the tops
 * inactive, and queues the components. applyFields sets the queued fields once all objects exist,
 * so a reference may name an object made later. Objects are remembered by slot id, while the queue
 * points into the PackedObject, which must stay alive and unmoved until applyFields is done.
 */
#include "platform/content/PackedBuild.hpp"

#include "platform/content/Describe.hpp"
#include "platform/core/Engine.hpp"

namespace platform {

namespace {

// Follows the names in `parts` from index `from`; with none left, the result is `root` itself.
// Among children of the same name the first one is taken, and the walk does not go back to try
// another.
Object* findUnder(Object& root, const std::vector<std::string>& parts, std::size_t from) {
    Object* at = &root;
    for (std::size_t i = from; at && i < parts.size(); ++i) {
        Object* next = nullptr;
        for (SlotId c : at->childIds())
            if (Object* co = detail::resolveObject(c); co && co->name == parts[i]) {
                next = co;
                break;
            }
        at = next;
    }
    return at;
}

}  // namespace

// The file name, template name and both tables are kept by reference or pointer, so they must
// outlive the build.
PackedBuild::PackedBuild(Engine& e, const std::string& file, const std::string* templateName, const TemplateTable& own,
                         const TemplateTable& shared)
    : engine_(e), file_(file), templateName_(templateName), own_(own), shared_(shared) {}

// May be called several times before applyFields: made_ starts afresh, since node indices are
// local to one description, while the queue and the tops accumulate.
Object* PackedBuild::create(const PackedObject& packed, ObjectRef parent) {
    made_.clear();
    made_.reserve(packed.nodes.size());
    pending_.reserve(pending_.size() + packed.componentCount);
    Object* first = nullptr;
    for (const PackedNode& node : packed.nodes) {
        const bool isTop = node.parent < 0;
        // Parents precede their children in the list, so made_ already holds the parent's id.
        Object& o = make(node.name, isTop ? parent : ObjectRef(made_[static_cast<std::size_t>(node.parent)]));
        made_.push_back(o.id());
        // Recorded before anything else is done to the object, so that rollBack also covers a
        // failure in the steps below. A top without "active" goes live as active.
        if (isTop) {
            built_.push_back(o.id());
            tops_.push_back({o.id(), !node.hasActive || node.active});
            if (!first) first = &o;
        }
        if (node.hasTag) o.tag = node.tag;
        if (node.hasPosition) o.setLocalPosition(node.position);
        if (node.hasRotation) o.setLocalRotation(node.rotation);
        if (node.hasScale) o.setLocalScale(node.scale);
        if (isTop)
            o.setActive(false);  // nothing goes live until every field is set
        else if (node.hasActive)
            o.setActive(node.active);
        for (const PackedComponent& c : node.components) {
            Component& added = engine_.addComponent(o, *c.info);
            // c.root is the component's own node or one above it, so its id is known by now. An
            // unset id stands for the copy's root.
            pending_.push_back({added.id(), &c, c.root >= 0 ? made_[static_cast<std::size_t>(c.root)] : SlotId{}});
        }
    }
    return first;
}

void PackedBuild::applyFields() {
    for (const Pending& p : pending_) {
        Component* c = engine_.resolveComponent(p.component);
        // Sets what "~" means for this component before its fields call back into objectAt. With
        // neither a template root nor a copy root, such a path is refused there. setCopyRoot must
        // therefore come before applyFields.
        templateRoot_ = p.root.isSet() ? ObjectRef(p.root) : copyRoot_;
        for (const PackedField& f : p.packed->fields) {
            try {
                f.info->apply(*c, *f.value, *this);
            } catch (const ContentError& e) {
                failAt(c->object(), p.packed->info->name + "." + f.info->name + ": " + e.what());
            } catch (const Json::exception& e) {
                failAt(c->object(), p.packed->info->name + "." + f.info->name + ": " + e.what());
            }
        }
    }
}

void PackedBuild::activateTops() {
    // A top whose id no longer resolves is skipped.
    for (const auto& [id, active] : tops_)
        if (Object* o = engine_.resolveObject(id)) o->setActive(active);
}

void PackedBuild::rollBack() { engine_.removeNow(built_); }

Object& PackedBuild::object(const std::string& path) { return objectAt(ObjectPath::fromText(path)); }

Object& PackedBuild::objectAt(const ObjectPath& path) {
    Object* found = nullptr;
    if (path.from == ObjectPath::From::Copy) {
        Object* root = templateRoot_.tryGet();
        if (!root) throw ContentError("'" + path.text + "': '~' is only meaningful inside a template");
        found = findUnder(*root, path.parts, 0);
    } else if (path.from == ObjectPath::From::Scene) {
        // With ownRoots_ set, the search stays within the tops of this build, so an object of the
        // same name already in the scene is not found by mistake.
        found = ownRoots_ ? findInTops(path.parts) : engine_.findByPath(path.text);
    }
    if (!found) throw ContentError("reference '" + path.text + "' names no object");
    return *found;
}

Template PackedBuild::findTemplate(const std::string& name) {
    if (auto it = own_.find(name); it != own_.end()) return Template(it->second);
    if (auto it = shared_.find(name); it != shared_.end()) return Template(it->second);
    throw ContentError("no template named '" + name + "'");
}

// Adds the source and the path of the object that could not be made, and keeps the exception's
// type so that callers can still tell a limit from bad content.
Object& PackedBuild::make(const std::string& name, ObjectRef parent) {
    try {
        return engine_.createObject(name, parent);
    } catch (const ObjectLimitError& e) {
        const Object* p = parent.tryGet();
        throw ObjectLimitError(source() + ": " + (p ? p->path() : std::string()) + "/" + name + ": " + e.what());
    }
}

Object* PackedBuild::findInTops(const std::vector<std::string>& parts) const {
    if (parts.empty()) return nullptr;
    for (const auto& [id, active] : tops_) {
        Object* o = engine_.resolveObject(id);
        // The first part names the top itself, so the walk below it starts at 1: for
        // "/Walls/Brick", the top "Walls" and then its child "Brick".
        if (o && o->name == parts[0]) return findUnder(*o, parts, 1);
    }
    return nullptr;
}

void PackedBuild::failAt(const Object& o, const std::string& msg) const {
    throw ContentError(source() + ": " + o.path() + ": " + msg);
}

std::string PackedBuild::source() const {
    return templateName_ ? file_ + " (template '" + *templateName_ + "')" : file_;
}

}  // namespace platform
