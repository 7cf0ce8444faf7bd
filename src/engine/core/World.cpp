// Object ownership, activation, the step lists and destruction.
#include "engine/core/World.h"

#include <algorithm>
#include <exception>
#include <stdexcept>
#include <string>
#include <typeinfo>

#include "engine/core/Handle.h"
#include "engine/log/Log.h"

namespace engine {
namespace {

// A world belongs to the thread that runs it: other threads (a worker, an in-process server) see none.
thread_local World* currentWorld = nullptr;
// The start queue sits in lists_ right after the per-step lists, so its index equals their count.
constexpr int kStartQueue = kFrameStepCount;

// One line per escape, naming the component's type and its object's path; the frame goes on.
[[gnu::noinline, gnu::cold]] void reportThrow(const Component& component, const char* step) {
    const std::string type = detail::typeName(typeid(component));
    const std::string path = component.gameObject().path();
    try {
        // Rethrows the exception being handled to sort it by type, so this must be called from
        // inside a catch block; with no exception in flight a bare throw ends the program.
        throw;
    } catch (const std::exception& e) {
        log::error("{} of {} on '{}' threw: {}", step, type, path, e.what());
    } catch (...) {
        log::error("{} of {} on '{}' threw a non-standard exception", step, type, path);
    }
}

template <class F>
void guarded(const Component& component, const char* step, F&& call) {
    // An exception from a component stops here. Loops over components therefore go on to the next
    // one, and callers still reach their releaseScratch.
    try {
        call();
    } catch (...) {
        reportThrow(component, step);
    }
}

}  // namespace

World::World() {
    VEXBOLT_CHECK_MAIN_THREAD("the world");
    if (currentWorld != nullptr) throw std::logic_error("a world is already running");
    currentWorld = this;
}

World::~World() {
    // Done while this world is still current, so disable and destroy steps can reach it through
    // World::current().
    destroyAll();
    currentWorld = nullptr;
}

void World::destroyAll() {
    VEXBOLT_CHECK_MAIN_THREAD("the world");
    // Roots already being destroyed (this runs from inside a destroy step) are finished by their own call;
    // a destroy step may make new roots, so repeat until none is left.
    for (;;) {
        std::vector<GameObject*>& live = acquireScratch();
        for (GameObject* root : roots_)
            if (root != nullptr && !root->destroyed_) live.push_back(root);
        const bool none = live.empty();
        // Destroying one root may destroy another or move it under a parent, so both are tested
        // again. The copy is needed because destroyNow changes roots_.
        for (GameObject* root : live)
            if (!root->destroyed_ && root->transform_.parent_ == nullptr) destroyNow(*root);
        releaseScratch();
        // Set before the destroys above, so the loop ends on a pass that found no live root, not
        // on one that cleared some.
        if (none) break;
    }
    processDestroys();
}

World* World::current() {
    return currentWorld;
}

World& World::require() {
    if (currentWorld == nullptr) throw std::logic_error("no engine world is running");
    return *currentWorld;
}

GameObject* World::createObject(std::string name, Transform* parent) {
    VEXBOLT_CHECK_MAIN_THREAD("the world");
    if (parent != nullptr && parent->gameObject().isDestroyed()) {
        log::error("'{}' is created as a root: its parent '{}' is destroyed", name,
                   parent->gameObject().name());
        parent = nullptr;
    }
    std::unique_ptr<GameObject> owned(new GameObject(*this, std::move(name)));
    GameObject* object = owned.get();
    object->storeIndex_ = objects_.size();
    objects_.push_back(std::move(owned));
    // While a ConstructionScope is open the object is held back: refresh ignores its components
    // until endConstruction clears the flag.
    if (constructionDepth_ > 0) {
        object->constructing_ = true;
        constructed_.push_back(object);
    }
    if (parent != nullptr) {
        object->transform_.parent_ = parent;
        parent->children_.push_back(&object->transform_);
        object->activeInHierarchy_ = parent->gameObject().activeInHierarchy_;
        // A part made at run time under a tree in a pooled life belongs to that life; a template being built
        // there is built like any other.
        if (constructionDepth_ == 0 && !detail::registry().building(parent->owner_->id_))
            detail::registry().setBuilding(object->id_, false);
    } else {
        object->sceneId_ = activeScene_;
        addRoot(*object);
    }
    return object;
}

void World::destroy(GameObject* object) {
    VEXBOLT_CHECK_MAIN_THREAD("the world");
    // Repeated requests queue the object once. Until processDestroys runs it is left as it was and
    // its handles still work.
    if (object == nullptr || object->destroyed_ || object->destroyPending_) return;
    object->destroyPending_ = true;
    pendingDestroys_.push_back(object);
}

void World::destroyImmediate(GameObject* object) {
    if (object != nullptr && !object->destroyed_) destroyNow(*object);
}

void World::dontDestroyOnLoad(GameObject* object) {
    if (object == nullptr || object->destroyed_) return;
    // Marks the whole tree, since destroyScene picks objects by their root: passing a grandchild
    // keeps its top object and everything under it.
    object->transform_.root().owner_->sceneId_ = kPersistentScene;
}

// --- activation -------------------------------------------------------------------------------------------

void World::attached(Component& component) {
    // A new component starts out as building; on an object already handed out it belongs to the
    // current life instead.
    if (!detail::registry().building(component.owner_->id_))
        detail::registry().setBuilding(component.id_, false);
    if (!component.owner_->constructing_) refresh(component);
}

// Brings one component in line with its object's state: wakes it once, and enables or disables it.
void World::refresh(Component& component) {
    const GameObject& object = *component.owner_;
    if (object.constructing_) return;
    // Read again after awake, which may deactivate or destroy the object or the component.
    auto present = [&] { return object.activeInHierarchy_ && !object.destroyed_ && !component.destroyed_; };
    if (!component.awoken_ && present()) {
        // Set before the call, so a nested refresh caused by awake does not wake the component
        // again.
        component.awoken_ = true;
        guarded(component, "awake", [&] { component.awake(); });
    }
    const bool live = component.awoken_ && component.enabled_ && present();
    // Makes repeated calls harmless: callbacks run on a change of state, not on a call. live_ is
    // stored before they run, so a nested refresh compares against the new state.
    if (live == component.live_) return;
    component.live_ = live;
    if (live) {
        // A component that has not started goes to the start queue and gets its step lists after
        // start(). One disabled before that leaves the queue and joins it again when enabled.
        if (component.started_)
            enlistSteps(component);
        else
            enlist(component, kStartQueue);
        if (component.drawnInWorld_) addDrawn(component);
        guarded(component, "onEnable", [&] { component.onEnable(); });
    } else {
        // The bound is inclusive to take in the start queue. Lists and routines are cleared before
        // onDisable, so an onDisable that enables the component again does not have its new
        // entries removed.
        for (int list = 0; list <= kFrameStepCount; ++list)
            delist(component, list);
        removeDrawn(component);
        component.routines_.stopAll();
        guarded(component, "onDisable", [&] { component.onDisable(); });
    }
}

void World::enlist(Component& component, int list) {
    // A slot of 0 or more means the component is in the list already; the stored position lets
    // delist find it without a search.
    if (component.slots_[list] >= 0) return;
    component.slots_[list] = static_cast<int32_t>(lists_[list].items.size());
    lists_[list].items.push_back(&component);
}

// The step lists of a started component: the steps it overrides and has not paused.
void World::enlistSteps(Component& component) {
    // Steps 0b0110 with 0b0010 paused leave 0b0100, so the component joins list 2 alone.
    const StepMask steps = component.steps_ & static_cast<StepMask>(~component.paused_);
    for (int step = 0; step < kFrameStepCount; ++step)
        if (steps & (1u << step)) enlist(component, step);
}

void World::stepPauseChanged(Component& component, int list) {
    // For a component not live or not started the paused bit alone is enough: enlistSteps reads it
    // when the component joins.
    if (!component.live_ || !component.started_ || !(component.steps_ & (1u << list))) return;
    if (component.paused_ & (1u << list))
        delist(component, list);
    else
        enlist(component, list);
}

void World::addDrawn(Component& component) {
    if (component.drawnSlot_ >= 0) return;
    component.drawnSlot_ = static_cast<int32_t>(drawn_.size());
    drawn_.push_back(&component);
}

void World::removeDrawn(Component& component) {
    const int32_t slot = component.drawnSlot_;
    if (slot < 0) return;
    // Nulled rather than erased, so the other slots stay valid and a loop over the list is not
    // shifted. drawnComponents closes the holes.
    drawn_[static_cast<size_t>(slot)] = nullptr;
    component.drawnSlot_ = -1;
    ++drawnHoles_;
}

const std::vector<Component*>& World::drawnComponents() const {
    if (drawnHoles_ == 0) return drawn_;
    size_t kept = 0;
    for (Component* component : drawn_) {
        if (component == nullptr) continue;
        component->drawnSlot_ = static_cast<int32_t>(kept);
        drawn_[kept++] = component;
    }
    drawn_.resize(kept);
    drawnHoles_ = 0;
    return drawn_;
}

int32_t World::rootIndex(const GameObject& root) const {
    compactRoots();
    return root.rootSlot_ < roots_.size() && roots_[root.rootSlot_] == &root
               ? static_cast<int32_t>(root.rootSlot_)
               : -1;
}

void World::delist(Component& component, int list) {
    const int32_t slot = component.slots_[list];
    if (slot < 0) return;
    // Leaves a hole so that a step pass running over this list keeps its place; compact closes it
    // after the pass.
    lists_[list].items[static_cast<size_t>(slot)] = nullptr;
    lists_[list].holes = true;
    component.slots_[list] = -1;
}

void World::compact(int list) {
    StepList& steps = lists_[list];
    if (!steps.holes) return;
    size_t kept = 0;
    for (Component* component : steps.items) {
        if (component == nullptr) continue;
        // {A, null, C} becomes {A, C}, and C's slot changes from 2 to 1.
        component->slots_[list] = static_cast<int32_t>(kept);
        steps.items[kept++] = component;
    }
    steps.items.resize(kept);
    steps.holes = false;
}

void World::refreshHierarchy(GameObject& top) {
    std::vector<GameObject*>& changed = acquireScratch();
    auto recompute = [&](auto& self, GameObject& object, bool parentActive) -> void {
        const bool active = parentActive && object.activeSelf_;
        // An unchanged object ends the descent: its children depend on its state and their own
        // flag, so they cannot have changed either.
        if (active == object.activeInHierarchy_) return;
        object.activeInHierarchy_ = active;
        changed.push_back(&object);
        for (Transform* child : object.transform_.children_)
            self(self, *child->owner_, active);
    };
    const Transform* parent = top.transform_.parent_;
    recompute(recompute, top, parent == nullptr || parent->owner_->activeInHierarchy_);
    // Callbacks run after the whole subtree has its new state, so none sees it half updated.
    // Components are reached by index because a callback may add some.
    for (GameObject* object : changed)
        for (size_t i = 0; i < object->components_.size(); ++i)
            refresh(*object->components_[i]);
    releaseScratch();
}

void World::reparent(GameObject& object, GameObject* parent) {
    Transform& transform = object.transform_;
    // Read before the old link is cut, so a child that becomes a root stays in the scene it was
    // in.
    const int32_t scene = object.sceneId();
    if (transform.parent_ != nullptr) {
        auto& siblings = transform.parent_->children_;
        siblings.erase(std::find(siblings.begin(), siblings.end(), &transform));
    } else {
        removeRoot(object);
    }
    if (parent != nullptr) {
        transform.parent_ = &parent->transform_;
        parent->transform_.children_.push_back(&transform);
    } else {
        transform.parent_ = nullptr;
        object.sceneId_ = scene;
        addRoot(object);
    }
}

void World::addRoot(GameObject& object) {
    object.rootSlot_ = roots_.size();
    roots_.push_back(&object);
}

void World::removeRoot(GameObject& object) {
    const size_t slot = object.rootSlot_;
    if (slot >= roots_.size() || roots_[slot] != &object) return;
    object.rootSlot_ = GameObject::kNoSlot;
    if (slot + 1 == roots_.size()) {
        roots_.pop_back();
    } else {
        roots_[slot] = nullptr;
        ++rootHoles_;
    }
    // Waiting until half the slots are empty spreads the cost of compaction: 8 slots are compacted
    // at the fourth hole, not at the first.
    if (rootHoles_ > 0 && rootHoles_ * 2 >= roots_.size()) compactRoots();
}

void World::compactRoots() const {
    if (rootHoles_ == 0) return;
    size_t kept = 0;
    for (GameObject* root : roots_) {
        if (root == nullptr) continue;
        root->rootSlot_ = kept;
        roots_[kept++] = root;
    }
    roots_.resize(kept);
    rootHoles_ = 0;
}

// --- frame steps ------------------------------------------------------------------------------------------

void World::runPendingStarts() {
    StepList& queue = lists_[kStartQueue];
    // Components enabled by a start join this same pass.
    for (size_t i = 0; i < queue.items.size(); ++i) {
        Component* component = queue.items[i];
        if (component == nullptr) continue;
        // Emptied before start() runs, so disabling the component there does not touch the queue.
        // started_ is set first too: enabling it again then joins the step lists, not the queue.
        queue.items[i] = nullptr;
        component->slots_[kStartQueue] = -1;
        component->started_ = true;
        guarded(*component, "start", [&] { component->start(); });
        if (!component->live_) continue;
        enlistSteps(*component);
    }
    queue.items.clear();
    queue.holes = false;
}

template <Step S>
void World::runStep() {
    constexpr int list = static_cast<int>(S);
    // Components that join during the pass wait for the next one.
    const size_t count = lists_[list].items.size();
    for (size_t i = 0; i < count; ++i) {
        // Looked up by index at each turn, since a component joining may reallocate the list. One
        // that left during the pass reads null.
        Component* component = lists_[list].items[i];
        if (component == nullptr) continue;
        try {
            if constexpr (S == Step::FixedUpdate) component->fixedUpdate();
            if constexpr (S == Step::Update) component->update();
            if constexpr (S == Step::LateUpdate) component->lateUpdate();
            if constexpr (S == Step::EndOfFrame) component->endOfFrame();
        } catch (...) {
            constexpr const char* names[] = {"fixedUpdate", "update", "lateUpdate", "endOfFrame"};
            reportThrow(*component, names[list]);
        }
    }
    // Compacting inside the pass would move components under the index and skip some.
    compact(list);
}

void World::runFixedUpdate() {
    runStep<Step::FixedUpdate>();
}

void World::runUpdate() {
    runStep<Step::Update>();
}

void World::runLateUpdate() {
    runStep<Step::LateUpdate>();
}

void World::runEndOfFrame() {
    runStep<Step::EndOfFrame>();
}

size_t World::liveStepCount(Step step) const {
    const auto& items = lists_[static_cast<int>(step)].items;
    return static_cast<size_t>(
        std::count_if(items.begin(), items.end(), [](auto* c) { return c != nullptr; }));
}

// --- destruction ------------------------------------------------------------------------------------------

void World::processDestroys() {
    VEXBOLT_CHECK_MAIN_THREAD("the world");
    // Index loop: destroy steps may ask for more destroys. Memory of objects destroyed meanwhile stays in
    // the graveyard until the end, so every entry is readable.
    for (size_t i = 0; i < pendingDestroys_.size(); ++i) {
        GameObject* object = pendingDestroys_[i];
        // Skips entries cancelled by cancelDestroys and objects destroyed earlier. An object
        // queued, cancelled and queued again appears twice and is destroyed once.
        if (object->destroyPending_ && !object->destroyed_) destroyNow(*object);
    }
    pendingDestroys_.clear();
    graveyard_.clear();  // component destructors must not call into the world; onDestroy is for that
}

// Re-entrant: a disable or destroy step may destroy an ancestor, the whole scene or the object itself
// again. Each call owns the objects it marked; subtrees another call marked are left to that call.
void World::destroyNow(GameObject& top) {
    if (top.destroyed_) return;
    std::vector<GameObject*>& tree = acquireScratch();
    collectSubtree(top, tree);
    // Marked first: a destroyed object takes no new children or components while the steps run.
    for (GameObject* object : tree) {
        object->destroyed_ = true;
        object->destroyPending_ = false;
    }
    // With destroyed_ set, refresh can neither wake nor enable a component. This call's onDisable
    // steps thus come before its first onDestroy.
    for (GameObject* object : tree)
        for (size_t i = 0; i < object->components_.size(); ++i)
            refresh(*object->components_[i]);
    for (GameObject* object : tree) {
        for (size_t i = 0; i < object->components_.size(); ++i) {
            Component& component = *object->components_[i];
            if (component.destroyed_) continue;
            component.destroyed_ = true;
            // A component that was never woken gets no onDestroy, though it still counts as
            // destroyed.
            if (component.awoken_) guarded(component, "onDestroy", [&] { component.onDestroy(); });
        }
    }
    // Handles read absent from here on; errors about them name the path each object had in the tree.
    for (GameObject* object : tree) {
        // The path is built while the parent links are still in place; the top object is unlinked
        // below.
        const std::string epitaph = object->path();
        detail::registry().release(object->id_, epitaph);
        for (auto& component : object->components_)
            detail::registry().release(component->id_, epitaph);
    }
    if (top.transform_.parent_ != nullptr) {
        auto& siblings = top.transform_.parent_->children_;
        auto it = std::find(siblings.begin(), siblings.end(), &top.transform_);
        if (it != siblings.end()) siblings.erase(it);
        top.transform_.parent_ = nullptr;
    } else {
        removeRoot(top);
    }
    for (GameObject* object : tree)
        bury(*object);
    releaseScratch();
}

// Moves the object's memory to the graveyard; a second call does nothing.
void World::bury(GameObject& object) {
    const size_t index = object.storeIndex_;
    if (index >= objects_.size() || objects_[index].get() != &object) return;
    // Swapping with the last entry avoids shifting the store: burying A in {A, B, C} moves C to
    // index 0. When the object is itself the last, kBuried must be written after the swapped
    // index, as it is here.
    std::swap(objects_[index], objects_.back());
    objects_[index]->storeIndex_ = index;
    object.storeIndex_ = kBuried;
    graveyard_.push_back(std::move(objects_.back()));
    objects_.pop_back();
}

// The subtree below `top`, skipping subtrees that are destroyed or being destroyed by another call.
void World::collectSubtree(GameObject& top, std::vector<GameObject*>& out) {
    out.push_back(&top);
    // `out` is both the result and the queue: objects appended here are visited by the same loop,
    // so parents come before their children. Starting at the last entry begins with `top`.
    for (size_t i = out.size() - 1; i < out.size(); ++i)
        for (Transform* child : out[i]->transform_.children_)
            if (!child->owner_->destroyed_) out.push_back(child->owner_);
}

std::vector<GameObject*>& World::acquireScratch() {
    // Lists are stacked by depth, so a callback that destroys or refreshes other objects gets its
    // own. They are held by pointer because scratch_ may grow while outer calls still use theirs.
    if (scratchDepth_ == scratch_.size()) scratch_.push_back(std::make_unique<std::vector<GameObject*>>());
    std::vector<GameObject*>& list = *scratch_[scratchDepth_++];
    list.clear();
    return list;
}

void World::releaseScratch() {
    // Gives back the list acquired last, so each acquire needs one release, in reverse order.
    --scratchDepth_;
}

// --- scenes, identities, events, lookups ------------------------------------------------------------------

int32_t World::createScene() {
    return nextScene_++;
}

void World::destroyScene(int32_t sceneId) {
    std::vector<GameObject*>& doomed = acquireScratch();
    for (GameObject* root : roots_)
        if (root != nullptr && root->sceneId_ == sceneId) doomed.push_back(root);
    // An earlier root's destroy steps may have moved this one to another scene or under a parent;
    // it is then spared.
    for (GameObject* root : doomed)
        if (!root->destroyed_ && root->transform_.parent_ == nullptr && root->sceneId_ == sceneId)
            destroyNow(*root);
    releaseScratch();
}

void World::moveToScene(GameObject& root, int32_t sceneId) {
    if (root.transform_.parent_ == nullptr && !root.destroyed_) root.sceneId_ = sceneId;
}

void World::endBuild(GameObject& top) {
    detail::Registry& registry = detail::registry();
    if (!registry.building(top.id_)) return;
    std::vector<GameObject*>& tree = acquireScratch();
    collectSubtree(top, tree);
    for (GameObject* object : tree) {
        registry.setBuilding(object->id_, false);
        for (auto& component : object->components_)
            registry.setBuilding(component->id_, false);
    }
    releaseScratch();
}

void World::endLife(GameObject& top) {
    detail::Registry& registry = detail::registry();
    std::vector<GameObject*>& tree = acquireScratch();
    collectSubtree(top, tree);
    // Components have registry slots of their own, so ending the object's life alone would leave
    // handles to them valid.
    for (GameObject* object : tree) {
        registry.endLife(object->id_);
        for (auto& component : object->components_)
            registry.endLife(component->id_);
    }
    releaseScratch();
}

void World::cancelDestroys(GameObject& top) {
    std::vector<GameObject*>& tree = acquireScratch();
    collectSubtree(top, tree);
    // The queue keeps its entries; processDestroys passes over those whose flag is cleared.
    for (GameObject* object : tree)
        object->destroyPending_ = false;
    releaseScratch();
}

namespace {

template <class F>
void deliver(const World& world, const char* step, F&& call) {
    // Receivers are gathered first because a callback may create or destroy objects during the
    // walk.
    std::vector<Component*> live;
    world.forEachObject([&](const GameObject& object) {
        for (int32_t i = 0; i < object.componentCount(); ++i)
            if (object.component(i)->isActiveAndEnabled()) live.push_back(object.component(i));
        return true;
    });
    for (Component* component : live)
        if (component->isActiveAndEnabled()) guarded(*component, step, [&] { call(*component); });
}

}  // namespace

void World::sendApplicationFocus(bool hasFocus) {
    deliver(*this, "onApplicationFocus", [&](Component& c) { c.onApplicationFocus(hasFocus); });
}

void World::sendApplicationPause(bool paused) {
    deliver(*this, "onApplicationPause", [&](Component& c) { c.onApplicationPause(paused); });
}

void World::sendApplicationQuit() {
    deliver(*this, "onApplicationQuit", [&](Component& c) { c.onApplicationQuit(); });
}

GameObject* World::findObject(std::string_view name) const {
    GameObject* result = nullptr;
    forEachObject([&](const GameObject& object) {
        // The first active match is kept, and the false returned then ends the walk. Inactive
        // objects are not found.
        if (object.activeInHierarchy() && object.name() == name) result = const_cast<GameObject*>(&object);
        return result == nullptr;
    });
    return result;
}

GameObject* World::findObjectWithTag(std::string_view tag) const {
    GameObject* result = nullptr;
    forEachObject([&](const GameObject& object) {
        if (object.activeInHierarchy() && object.compareTag(tag)) result = const_cast<GameObject*>(&object);
        return result == nullptr;
    });
    return result;
}

std::vector<GameObject*> World::findObjectsWithTag(std::string_view tag) const {
    std::vector<GameObject*> result;
    forEachObject([&](const GameObject& object) {
        if (object.activeInHierarchy() && object.compareTag(tag))
            result.push_back(const_cast<GameObject*>(&object));
        return true;
    });
    return result;
}

GameObject* findObject(std::string_view name) {
    World* world = World::current();
    return world ? world->findObject(name) : nullptr;
}

GameObject* findObjectWithTag(std::string_view tag) {
    World* world = World::current();
    return world ? world->findObjectWithTag(tag) : nullptr;
}

std::vector<GameObject*> findObjectsWithTag(std::string_view tag) {
    World* world = World::current();
    return world ? world->findObjectsWithTag(tag) : std::vector<GameObject*>{};
}

// --- construction -----------------------------------------------------------------------------------------

World::ConstructionScope::ConstructionScope(World& world) : world_(world), first_(world.constructed_.size()) {
    // Scopes nest; first_ marks where this one's objects begin in constructed_, so abandon leaves
    // those of outer scopes alone.
    ++world_.constructionDepth_;
}

World::ConstructionScope::~ConstructionScope() {
    // Objects of an inner scope wait too: waking happens when the outermost scope closes.
    if (--world_.constructionDepth_ == 0) world_.endConstruction();
}

void World::ConstructionScope::abandon() {
    // Goes by index because destroy steps may create objects, which are added to the same list
    // while the scope is open and are destroyed as well.
    for (size_t i = first_; i < world_.constructed_.size(); ++i)
        if (!world_.constructed_[i]->destroyed_) world_.destroyNow(*world_.constructed_[i]);
}

void World::endConstruction() {
    std::vector<GameObject*> built;
    // Taken out first, so a scope opened by an awake below starts with an empty list.
    built.swap(constructed_);
    // Flags are cleared for the whole batch before the first awake, so a component woken early can
    // enable parts built after it.
    for (GameObject* object : built)
        object->constructing_ = false;
    for (GameObject* object : built) {
        if (object->destroyed_) continue;
        for (size_t i = 0; i < object->components_.size(); ++i)
            refresh(*object->components_[i]);
    }
}

}  // namespace engine
