// Object pools keyed by template name: instances made in advance, spawned at a pose, despawned now or
// after a real-time delay. A despawned object starts a new life: handles taken from outside read absent.
#pragma once

#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Vector.h"
#include "engine/resources/Template.h"

namespace engine {

class SceneManager;
class Transform;
class World;

struct PoolOptions {
    int32_t prewarm = 0;      // instances made at registration
    int32_t hardLimit = 0;    // most spawned instances alive at once; 0 = no limit
    bool persistent = false;  // kept across scene loads; otherwise dropped when the active scene unloads
};

class ObjectPools {
public:
    ObjectPools(World& world, SceneManager& scenes);
    ~ObjectPools();
    ObjectPools(const ObjectPools&) = delete;
    ObjectPools& operator=(const ObjectPools&) = delete;

    static ObjectPools* current();

    // Registers a pool under the template's name. A name that has a pool keeps it: the first registration
    // wins, and this returns false.
    bool createPool(const Template& source, PoolOptions options = {});
    bool hasPool(std::string_view name) const;

    // An instance at a world position and z rotation, active, a root of the active scene or a child of
    // `parent`. A template without a pool gets a default one. An empty pool grows by one instance; at its
    // hard limit the spawn gives null.
    GameObject* spawn(const Template& source, Vec3 position, float rotationZ = 0.0f,
                      Transform* parent = nullptr);
    // Back to its pool now (disabled, moved under the pool, its life ended: handles taken to the tree since
    // it was handed out read absent, the template's own references to its parts keep working). A destroy
    // asked for the tree and not yet carried out is dropped. False when no pool owns the object or it is
    // in its pool already.
    bool despawn(GameObject* object);
    // The same after `delaySeconds` of real time (now when 0 or less). Nothing happens if the object is
    // destroyed or despawned meanwhile.
    bool despawn(GameObject* object, double delaySeconds);

    int32_t spawnedCount(std::string_view name);
    int32_t idleCount(std::string_view name);

private:
    struct Pool {
        Template source;
        PoolOptions options;
        int32_t sceneId = 0;
        Handle<GameObject> container;
        std::deque<Handle<GameObject>> idle;      // oldest first
        std::vector<Handle<GameObject>> spawned;  // each live one knows its place (GameObject::poolSlot_)
    };

    Pool& poolFor(const Template& source);
    Pool& addPool(const Template& source, PoolOptions options);
    GameObject* container(Pool& pool);
    bool grow(Pool& pool);
    void pruneIdle(Pool& pool);
    void pruneSpawned(Pool& pool);
    void removeSpawned(Pool& pool, size_t at);
    void dropScene(int32_t sceneId);
    Pool* ownerOf(const GameObject& object) const;
    // The instances of a pool stop naming it (the pool goes, or takes them no more).
    static void release(const Handle<GameObject>& handle);
    static void place(const Handle<GameObject>& handle, size_t at);

    World& world_;
    SceneManager& scenes_;
    int unloadListener_ = 0;
    // Each idle or spawned instance names its pool (GameObject::pool_); instances of no pool name none.
    std::map<std::string, std::unique_ptr<Pool>, std::less<>> pools_;
};

}  // namespace engine
