// The objects of a running game: ownership of every game object, the per-frame step lists, activation,
// deferred destroys, scene membership and lookups. One world is current at a time (the engine's).
#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

namespace engine {

class World {
public:
    static constexpr int32_t kPersistentScene = 0;

    World();
    ~World();  // destroys every object, with its disable and destroy steps
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    // The world run by the calling thread, or null.
    static World* current();
    // The current world; throws std::logic_error when there is none.
    static World& require();

    GameObject* createObject(std::string name, Transform* parent = nullptr);
    void destroy(GameObject* object);
    void destroyImmediate(GameObject* object);
    void dontDestroyOnLoad(GameObject* object);

    // Frame steps, called by the frame loop in its order.
    void runPendingStarts();
    void runFixedUpdate();
    void runUpdate();
    void runLateUpdate();
    void runEndOfFrame();
    // Carries out the deferred destroys, then releases the memory of everything destroyed this frame.
    void processDestroys();
    // Destroys every object now, with its steps, and releases the memory (shutdown).
    void destroyAll();

    void sendApplicationFocus(bool hasFocus);
    void sendApplicationPause(bool paused);
    void sendApplicationQuit();

    // Scenes: root objects carry the id of the scene they belong to.
    int32_t activeScene() const { return activeScene_; }
    int32_t createScene();
    void setActiveScene(int32_t sceneId) { activeScene_ = sceneId; }
    // Destroys, now and with their steps, the root objects of the scene (and so their trees).
    void destroyScene(int32_t sceneId);
    // Moves a root object (and its tree) into a scene; no effect on a child.
    void moveToScene(GameObject& root, int32_t sceneId);

    // Pooled lives of a tree (the object, its descendants and their components). The first hand-out ends
    // the build: handles taken from then on belong to a life. Ending a life makes those read absent, while
    // handles taken during the build (the template's own references to its parts) keep working.
    void endBuild(GameObject& top);
    void endLife(GameObject& top);
    // Drops the destroys asked for the tree and not yet carried out (a pool takes it back instead).
    void cancelDestroys(GameObject& top);

    // Root objects in order, every scene's.
    const std::vector<GameObject*>& roots() const {
        compactRoots();
        return roots_;
    }
    // A root's place in the order of roots (constant time); equal to siblingIndex() of its transform.
    int32_t rootIndex(const GameObject& root) const;
    // The place of a root among the roots for comparing two of them: it grows along roots(), and reading
    // it squeezes out nothing.
    size_t rootOrder(const GameObject& root) const { return root.rootSlot_; }
    // The components drawn by the world pass that are active and enabled, in no particular order.
    const std::vector<Component*>& drawnComponents() const;
    size_t objectCount() const { return objects_.size(); }
    size_t liveStepCount(Step step) const;

    // Visits every object depth-first, root by root; stops when `visit` returns false.
    template <class F>
    void forEachObject(F&& visit) const {
        for (size_t i = 0; i < roots_.size(); ++i)
            if (roots_[i] != nullptr && !visitTree(*roots_[i], visit)) return;
    }

    // First active object with this name.
    GameObject* findObject(std::string_view name) const;
    // Active objects with this tag: the first, or all in tree order.
    GameObject* findObjectWithTag(std::string_view tag) const;
    std::vector<GameObject*> findObjectsWithTag(std::string_view tag) const;
    template <class T>
    T* findFirst(bool includeInactive) const {
        T* result = nullptr;
        forEachObject([&](const GameObject& object) {
            if (!includeInactive && !object.activeInHierarchy()) return true;
            result = object.getComponent<T>();
            return result == nullptr;
        });
        return result;
    }
    template <class T>
    std::vector<T*> findAll(bool includeInactive) const {
        std::vector<T*> result;
        forEachObject([&](const GameObject& object) {
            if (includeInactive || object.activeInHierarchy())
                for (T* component : object.getComponents<T>())
                    result.push_back(component);
            return true;
        });
        return result;
    }

    // While a scope lives, components added to objects created inside it do not wake; when the outermost
    // scope ends they wake in creation order. Templates and scenes build their trees inside one, so awake
    // sees the finished tree and the values its factory set.
    class ConstructionScope {
    public:
        explicit ConstructionScope(World& world);
        ~ConstructionScope();
        ConstructionScope(const ConstructionScope&) = delete;
        ConstructionScope& operator=(const ConstructionScope&) = delete;
        // Destroys every object created inside this scope (a build that failed).
        void abandon();

    private:
        World& world_;
        size_t first_;
    };

private:
    friend class GameObject;
    friend class Transform;
    friend class Component;

    struct StepList {
        std::vector<Component*> items;
        bool holes = false;
    };

    template <class F>
    static bool visitTree(const GameObject& object, F& visit) {
        if (!visit(object)) return false;
        for (const Transform* child : object.transform().children())
            if (!visitTree(child->gameObject(), visit)) return false;
        return true;
    }

    void attached(Component& component);
    void refresh(Component& component);
    void enlist(Component& component, int list);
    void enlistSteps(Component& component);
    void stepPauseChanged(Component& component, int list);
    void addDrawn(Component& component);
    void removeDrawn(Component& component);
    void delist(Component& component, int list);
    void compact(int list);
    template <Step S>
    void runStep();
    void reparent(GameObject& object, GameObject* parent);
    void refreshHierarchy(GameObject& top);
    void destroyNow(GameObject& object);
    void bury(GameObject& object);
    void addRoot(GameObject& object);
    void removeRoot(GameObject& object);
    void compactRoots() const;
    void endConstruction();
    std::vector<GameObject*>& acquireScratch();
    void releaseScratch();
    void collectSubtree(GameObject& top, std::vector<GameObject*>& out);

    static constexpr size_t kBuried = static_cast<size_t>(-1);

    std::vector<std::unique_ptr<GameObject>> objects_;
    std::vector<std::unique_ptr<GameObject>> graveyard_;
    // Each root's position in roots_, kept on the root itself: rootSlots_[root] reads and writes it.
    struct RootSlots {
        size_t& operator[](GameObject* root) const { return root->rootSlot_; }
    };

    // In order, with null holes where roots left; rootSlots_ gives each root's position, so a root leaves
    // in constant time. The holes are squeezed out once they are half the list, and before roots_ is read
    // by position.
    mutable std::vector<GameObject*> roots_;
    RootSlots rootSlots_;
    mutable size_t rootHoles_ = 0;
    std::vector<GameObject*> pendingDestroys_;
    // Live components of the drawn kinds, with null holes where some left; squeezed when read.
    mutable std::vector<Component*> drawn_;
    mutable size_t drawnHoles_ = 0;
    StepList lists_[kFrameStepCount + 1];  // the frame steps, then the start queue
    std::vector<std::unique_ptr<std::vector<GameObject*>>> scratch_;
    size_t scratchDepth_ = 0;
    std::vector<GameObject*> constructed_;
    int constructionDepth_ = 0;
    int32_t activeScene_ = 1;
    int32_t nextScene_ = 2;
};

// Lookups in the current world, every loaded scene included.
GameObject* findObject(std::string_view name);
GameObject* findObjectWithTag(std::string_view tag);
std::vector<GameObject*> findObjectsWithTag(std::string_view tag);
template <class T>
T* findFirst() {
    World* world = World::current();
    return world ? world->findFirst<T>(true) : nullptr;
}
template <class T>
T* findFirstActive() {
    World* world = World::current();
    return world ? world->findFirst<T>(false) : nullptr;
}
template <class T>
std::vector<T*> findAll(bool includeInactive = false) {
    World* world = World::current();
    return world ? world->findAll<T>(includeInactive) : std::vector<T*>{};
}

}  // namespace engine
