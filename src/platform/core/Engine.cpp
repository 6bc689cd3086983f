/*
 * Keeps the scene's objects and components in numbered slots and tracks which engine is current.
 * Creating takes a slot and links the object into the tree, or the component into the hook lists;
 * destroy only queues, and removeSubtrees does the removal. Removal raises a slot's generation, so
 * handles made earlier stop resolving even after the slot is reused. Spawns, scene loads and
 * clearing run under a Running guard, so the code they call sees this engine as current.
 */
#include "platform/core/Engine.hpp"

#include <algorithm>

#include "platform/core/Errors.hpp"

namespace platform {

namespace {
// Live engines in construction order; the last is current. An engine may end in any order.
std::vector<Engine*>& liveEngines() {
    // Built on first use, so an engine constructed during static initialisation finds it ready,
    // and it outlives that engine.
    static std::vector<Engine*> engines;
    return engines;
}
// Raised before use, so the first engine gets 1 and 0 is free to mean that no engine was current.
std::uint32_t lastSerial = 0;
}  // namespace

void Engine::makeCurrent(Engine* e) {
    detail::currentEngine = e;
    detail::currentSlots = e ? &e->slots_ : nullptr;
}

static Engine* liveEngine(std::uint32_t serial) {
    for (Engine* e : liveEngines())
        if (e->serial() == serial) return e;
    return nullptr;
}

Engine& Engine::of(const Object& o) {
    Engine* current = detail::currentEngine;
    if (current && current->serial() == o.id().engine) return *current;
    // An object exists only while its engine lives.
    return *liveEngine(o.id().engine);
}

// Remembers a serial instead of a pointer, because the earlier engine may end while this guard
// lives; the search by serial then finds nothing.
Engine::Running::Running(Engine& e) : before_(hasCurrent() ? current().serial() : 0) { makeCurrent(&e); }

Engine::Running::~Running() {
    Engine* before = liveEngine(before_);
    if (!before && !liveEngines().empty()) before = liveEngines().back();
    makeCurrent(before);
}

namespace detail {
const SlotTables* slotsOf(std::uint32_t serial) {
    Engine* e = liveEngine(serial);
    return e ? e->slotTables() : nullptr;
}

void throwMissing(std::string_view what, bool wasSet) {
    if (wasSet)
        throw MissingReferenceError("The " + std::string(what) + " has been destroyed but is still being accessed.");
    throw MissingReferenceError("The reference to a " + std::string(what) + " is not set.");
}
}  // namespace detail

Engine::Engine(std::unique_ptr<EngineParts> parts)
    : parts_(std::move(parts)), audio_(std::make_unique<AudioBackend>()) {
    slots_.serial = ++lastSerial;
    liveEngines().push_back(this);
    makeCurrent(this);
}

Engine::~Engine() {
    // The scene is cleared with this engine current, so its hooks see it while it ends; the one
    // current before (or else the newest) is current after.
    const Running running(*this);
    clearScene();
    parts_.reset();
    auto& live = liveEngines();
    // Leaves the list before the guard is undone at the end of this body, so the guard can't make
    // the ending engine current again.
    live.erase(std::find(live.begin(), live.end(), this));
}

// The most recently freed slot is reused first. If slot 4 had generation 2 when its object was
// removed, the new id is {4, 3} and an old {4, 2} no longer matches. The caller must still set the
// slot's item.
static SlotId allocateSlot(std::vector<detail::Slot>& slots, std::vector<std::uint32_t>& freeList,
                           std::uint32_t engine) {
    std::uint32_t index;
    if (!freeList.empty()) {
        index = freeList.back();
        freeList.pop_back();
    } else {
        index = static_cast<std::uint32_t>(slots.size());
        slots.emplace_back();
    }
    return SlotId{index, slots[index].generation, engine};
}

Object& Engine::createObject(std::string name, ObjectRef parent) {
    // Tested before anything is allocated, so a refused call leaves the scene as it was. With the
    // default of 100000, the call that finds 99999 objects succeeds and the next one throws. The
    // flag allows one log line until a removal brings the count below the limit again.
    if (liveObjects_ >= maxObjects) {
        const std::string why = "the scene already holds " + std::to_string(maxObjects) + " objects, the most it may";
        if (!limitReported_) log.error("No more objects are made: " + why + ".");
        limitReported_ = true;
        throw ObjectLimitError(why);
    }
    ++liveObjects_;
    const SlotId id = allocateSlot(slots_.objects, freeObjects_, slots_.serial);
    Object& o = *new (objectStore_.acquire(id.index)) Object(id);
    slots_.objects[id.index].item = &o;
    o.name = std::move(name);
    if (Object* p = parent.tryGet()) {
        o.parent_ = p->id();
        p->children_.push_back(id);
        p->childrenStale_ = false;
        o.activeInHierarchy_ = p->activeInHierarchy_;
    } else {
        roots_.push_back(id);
        o.activeInHierarchy_ = true;
    }
    return o;
}

Component& Engine::addComponent(Object& o, const ClassInfo& info) {
    ClassHooks hooks;
    std::unique_ptr<Component> c = parts_->create(info, hooks);
    const SlotId id = allocateSlot(slots_.components, freeComponents_, slots_.serial);
    slots_.components[id.index].item = c.get();
    c->owner_ = o.id();
    c->self_ = id;
    c->info_ = &info;
    Component& ref = *c;
    o.components_.push_back(std::move(c));
    ref.hearsContacts_ = hooks.isBehaviour && hooks.hasContactHooks;
    if (ref.hearsContacts_) o.noteContactHearer(o.components_.size() - 1);
    if (hooks.isBehaviour) {
        behaviours_.push_back(id);
        pendingBegins_.push_back({behavioursMade_++, id});
        if (hooks.hasPhysicsTick) physicsTickers_.push_back(id);
        if (hooks.hasTick) tickers_.push_back(id);
        if (hooks.hasLateTick) lateTickers_.push_back(id);
    }
    // Comes last, when the component is owned, resolvable and listed, because the call may run
    // code that looks for it.
    if (ref.isLive()) ref.onLiveChanged(true);
    return ref;
}

void Engine::reparent(Object& o, ObjectRef newParent) {
    if (Object* old = resolveObject(o.parent_))
        std::erase(old->children_, o.id());
    else
        std::erase(roots_, o.id());
    Object* p = newParent.tryGet();
    if (p) {
        o.parent_ = p->id();
        p->children_.push_back(o.id());
        p->childrenStale_ = false;
    } else {
        o.parent_ = SlotId{};
        roots_.push_back(o.id());
    }
    o.markTransformChanged();  // the world placement now follows another chain
    // Runs after the links are changed, because it reads the new parent's activity.
    onActivityChanged(o);
}

void Engine::onActivityChanged(Object& o) {
    const Object* p = resolveObject(o.parent_);
    updateActivity(o, p ? p->activeInHierarchy_ : true);
}

// Sets the flag before telling the components, so they see the new state, and handles a parent
// before its children. Disabled components aren't told. A child switched off itself stays inactive
// under a woken parent: parentActive true with activeSelf_ false gives false, so nothing changes
// for it.
void Engine::updateActivity(Object& o, bool parentActive) {
    const bool now = parentActive && o.activeSelf_;
    const bool changed = now != o.activeInHierarchy_;
    o.activeInHierarchy_ = now;
    if (changed && now) objectWoken_ = true;
    if (changed)
        for (const auto& c : o.components_)
            if (c->enabled) c->onLiveChanged(now);
    for (SlotId child : o.children_)
        if (Object* co = resolveObject(child)) updateActivity(*co, now);
}

ObjectRef Engine::findWithTag(std::string_view tag) const {
    // Creation order of slots is not kept once slots are reused, so walk the scene tree instead.
    std::vector<SlotId> stack(roots_.rbegin(), roots_.rend());
    while (!stack.empty()) {
        Object* o = resolveObject(stack.back());
        stack.pop_back();
        // An inactive object is skipped with its whole subtree, because its children are not
        // pushed.
        if (!o || !o->activeInHierarchy_) continue;
        if (o->tag == tag) return o->ref();
        // Pushed in reverse so that the first child is popped first: parents come before children,
        // and siblings in list order.
        stack.insert(stack.end(), o->children_.rbegin(), o->children_.rend());
    }
    return {};
}

Object* Engine::findByPath(std::string_view path) const {
    if (path.empty() || path.front() != '/') return nullptr;
    const std::vector<SlotId>* level = &roots_;
    Object* found = nullptr;
    std::size_t start = 1;
    // For "/Canvas/HealthBar" (17 characters) the parts are characters 1 to 6 and 8 to 16; start
    // then becomes 18 and the loop ends. A trailing '/' adds an empty part, which matches only an
    // object with an empty name.
    while (start <= path.size()) {
        std::size_t end = path.find('/', start);
        if (end == std::string_view::npos) end = path.size();
        const std::string_view part = path.substr(start, end - start);
        found = nullptr;
        for (SlotId id : *level)
            if (Object* o = resolveObject(id); o && o->name == part) {
                found = o;
                break;
            }
        if (!found) return nullptr;
        level = &found->children_;
        start = end + 1;
    }
    return found;
}

ObjectRef Engine::spawn(const Template& t, Vec3 position, Quat rotation) {
    const Running running(*this);
    Object& o = parts_->instantiate(*this, *content_, t, ObjectRef{}, &position, &rotation);
    return o.ref();
}

ObjectRef Engine::spawn(const Template& t, Object& parent) {
    const Running running(*this);
    Object& o = parts_->instantiate(*this, *content_, t, parent.ref(), nullptr, nullptr);
    return o.ref();
}

void Engine::destroy(Object& o, float delay) {
    if (delay > 0.0f) {
        delayed_.push_back({o.id(), delay});
        return;
    }
    // The mark keeps a second immediate request from queueing the object twice; a delayed request
    // does not set it.
    if (!o.destroyed_) pendingDestroy_.push_back(o.id());
    o.destroyed_ = true;
}

void Engine::setContent(std::shared_ptr<Content> content) { content_ = std::move(content); }

void Engine::requestSceneLoad(int buildIndex) { pendingScene_ = buildIndex; }

void Engine::clearScene() {
    const Running running(*this);
    std::vector<SlotId> all(roots_.begin(), roots_.end());
    for (SlotId id : all)
        if (Object* o = resolveObject(id)) destroy(*o);
    delayed_.clear();
    flushDestroys(0.0f);
    parts_->dropContacts();
    accumulator_ = 0.0;
}

void Engine::loadSceneNow(int buildIndex) {
    const Running running(*this);
    // The new scene is built beside the old one, inactive; bad content raises and leaves the old scene.
    const std::vector<SlotId> old = roots_;
    // The callback works from the copied list, because by then roots_ can hold the new scene's
    // roots as well. An exception from this call skips the two updates below, so index and load
    // count still describe the old scene.
    parts_->replaceScene(*this, *content_, buildIndex, [&] {
        for (SlotId id : old)
            if (Object* o = resolveObject(id)) o->destroyed_ = true;
        delayed_.clear();
        pendingDestroy_.clear();
        removeSubtrees(old);
        parts_->dropContacts();
        accumulator_ = 0.0;
    });
    sceneIndex_ = buildIndex;
    ++sceneLoads_;
}

void Engine::reportHookError(const Behaviour& b, const char* hook, const std::exception& e) {
    if (dynamic_cast<const ObjectLimitError*>(&e)) return;
    reportHookError(b, hook, e.what());
}

void Engine::reportHookError(const Behaviour& b, const char* hook, const char* what) {
    // The message is part of the key: a tick that fails the same way each frame logs once, but a
    // new message from it logs again.
    auto key = std::make_tuple(b.id().index, b.id().generation, std::string(hook), std::string(what));
    if (!reported_.insert(key).second) return;
    log.error(parts_->className(b.classInfo()) + "." + hook + " on '" + b.object().path() + "': " + what);
}

void Engine::collectSubtree(SlotId id, std::vector<SlotId>& out) const {
    Object* o = resolveObject(id);
    if (!o) return;
    out.push_back(id);
    for (SlotId c : o->children_) collectSubtree(c, out);
}

void Engine::removeNow(const std::vector<SlotId>& objects) { removeSubtrees(objects); }

void Engine::removeSubtrees(const std::vector<SlotId>& tops) {
    std::vector<SlotId> doomed;
    for (SlotId id : tops) collectSubtree(id, doomed);
    // Tops may overlap, as when a parent and its child are both named. Sorting by index puts such
    // duplicates together for unique, since existing objects don't share a slot, and gives
    // removeObject the order its search needs.
    std::sort(doomed.begin(), doomed.end(), [](SlotId a, SlotId b) { return a.index < b.index; });
    doomed.erase(std::unique(doomed.begin(), doomed.end()), doomed.end());
    for (SlotId id : doomed) resolveObject(id)->destroyed_ = true;
    // Bodies go first, while every object still exists, so that the survivors hear the contact ends.
    for (SlotId id : doomed)
        for (const auto& c : resolveObject(id)->components_) c->onRemove();
    deliverContacts();
    for (SlotId id : doomed) removeObject(id, doomed);
    // Removed roots are left in place and swept once they are half the list, so removing one of
    // many roots costs the same as removing one of few.
    if (staleRoots_ * 2 > roots_.size()) {
        // With 10 listed roots a count of 5 leaves the list alone and 6 sweeps it; until then
        // readers must skip ids that don't resolve.
        std::erase_if(roots_, [this](SlotId id) { return resolveObject(id) == nullptr; });
        staleRoots_ = 0;
    }
    if (liveObjects_ < maxObjects) limitReported_ = false;
    compactBehaviours();
}

void Engine::removeObject(SlotId id, const std::vector<SlotId>& doomed) {
    Object* o = resolveObject(id);
    if (!o) return;
    // A parent that goes in the same pass drops its whole child list with it.
    if (Object* p = resolveObject(o->parent_)) {
        const auto byIndex = [](SlotId a, SlotId b) { return a.index < b.index; };
        // Only a surviving parent pays for erasing the child from its list.
        if (!std::binary_search(doomed.begin(), doomed.end(), p->id(), byIndex)) std::erase(p->children_, id);
    } else {
        ++staleRoots_;
    }
    --liveObjects_;
    for (const auto& c : o->components_) {
        // Component slots are released before the object is destroyed at the end, since the object
        // owns the components whose ids are read here.
        auto& slot = slots_.components[c->self_.index];
        slot.item = nullptr;
        ++slot.generation;
        freeComponents_.push_back(c->self_.index);
        behavioursDirty_ = true;
    }
    auto& slot = slots_.objects[id.index];
    slot.item = nullptr;
    ++slot.generation;
    freeObjects_.push_back(id.index);
    objectStore_.destroy(id.index);
}

void Engine::compactBehaviours() {
    if (!behavioursDirty_) return;
    behavioursDirty_ = false;
    // An id whose slot has been reused still counts as gone, because its generation is old.
    // erase_if keeps the order of the rest, so the lists stay in creation order.
    const auto gone = [this](SlotId id) { return resolveComponent(id) == nullptr; };
    for (auto* list : {&behaviours_, &physicsTickers_, &tickers_, &lateTickers_}) std::erase_if(*list, gone);
    std::erase_if(dormantBegins_, [&](const PendingBegin& p) { return gone(p.id); });
}

}  // namespace platform
