#pragma once
#include <string>
#include <utility>
#include <vector>

#include "platform/content/FieldCodecs.hpp"
#include "platform/content/ObjectPacker.hpp"

namespace platform {

class Engine;

/// Creates the objects of a PackedObject in an engine: the one routine that builds a scene and
/// spawns a copy of a template. Only the references in field values are resolved here; it is the
/// context they are resolved in. On failure the caller rolls back what was made.
class PackedBuild : public LoadContext {
public:
    /// `file` (and `templateName`, for a copy) name the source in messages; template names are
    /// looked up in `own` first, then in `shared`.
    PackedBuild(Engine& e, const std::string& file, const std::string* templateName, const TemplateTable& own,
                const TemplateTable& shared);

    /// Creates the objects and their components under `parent`; top objects stay inactive until
    /// activateTops. Returns the first top object, or null when there is none.
    Object* create(const PackedObject& packed, ObjectRef parent);
    /// Sets every field, resolving references; raises ContentError naming the object and field.
    void applyFields();
    void activateTops();
    void rollBack();

    /// The copy's root, which "~" names outside any object started from a template.
    void setCopyRoot(ObjectRef root) { copyRoot_ = root; }
    /// Paths from "/" name the objects being built rather than the scene's.
    void setSceneRoots(bool ownRoots) { ownRoots_ = ownRoots; }

    Object& object(const std::string& path) override;
    Object& objectAt(const ObjectPath& path) override;
    Template findTemplate(const std::string& name) override;

private:
    struct Pending {
        SlotId component;
        const PackedComponent* packed;
        SlotId root;  // the nearest object started from a template, if any
    };

    Object& make(const std::string& name, ObjectRef parent);
    Object* findInTops(const std::vector<std::string>& parts) const;
    [[noreturn]] void failAt(const Object& o, const std::string& msg) const;
    std::string source() const;

    Engine& engine_;
    const std::string& file_;
    const std::string* templateName_;
    const TemplateTable& own_;
    const TemplateTable& shared_;
    std::vector<SlotId> built_;                  // the tops, whose subtrees a rollback removes
    std::vector<std::pair<SlotId, bool>> tops_;  // with the activity they go live with
    std::vector<SlotId> made_;                   // per node of the description being created
    std::vector<Pending> pending_;
    ObjectRef templateRoot_;
    ObjectRef copyRoot_;
    bool ownRoots_ = false;
};

}  // namespace platform
