// Pools: idle instances wait inactive under one inactive container object per pool.
#include "engine/pool/ObjectPools.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/scene/SceneManager.h"
#include "engine/tasks/Scheduler.h"

namespace engine {
namespace {

ObjectPools* currentPools = nullptr;

// The object a pool's handle names while it lives, whichever life the handle was taken in.
GameObject* alive(const Handle<GameObject>& handle) {
    return static_cast<GameObject*>(detail::registry().get(handle.id()));
}

}  // namespace

ObjectPools::ObjectPools(World& world, SceneManager& scenes) : world_(world), scenes_(scenes) {
    if (currentPools != nullptr) throw std::logic_error("object pools are already running");
    currentPools = this;
    unloadListener_ = scenes_.addUnloadListener([this](int32_t sceneId) { dropScene(sceneId); });
}

ObjectPools::~ObjectPools() {
    for (const auto& [name, pool] : pools_) {
        for (const auto& handle : pool->idle)
            release(handle);
        for (const auto& handle : pool->spawned)
            release(handle);
    }
    scenes_.removeUnloadListener(unloadListener_);
    currentPools = nullptr;
}

ObjectPools* ObjectPools::current() {
    return currentPools;
}

bool ObjectPools::createPool(const Template& source, PoolOptions options) {
    if (hasPool(source.name())) return false;
    Pool& pool = addPool(source, options);
    for (int32_t i = 0; i < options.prewarm; ++i)
        if (!grow(pool)) break;
    return true;
}

bool ObjectPools::hasPool(std::string_view name) const {
    return pools_.find(name) != pools_.end();
}

ObjectPools::Pool& ObjectPools::addPool(const Template& source, PoolOptions options) {
    auto pool = std::make_unique<Pool>(Pool{source, options, 0, {}, {}, {}});
    pool->options.prewarm = std::max(options.prewarm, 0);
    pool->options.hardLimit = std::max(options.hardLimit, 0);
    pool->sceneId = options.persistent ? World::kPersistentScene : world_.activeScene();
    Pool& added = *pool;
    pools_.emplace(source.name(), std::move(pool));
    return added;
}

ObjectPools::Pool& ObjectPools::poolFor(const Template& source) {
    auto it = pools_.find(source.name());
    return it != pools_.end() ? *it->second : addPool(source, {});
}

GameObject* ObjectPools::container(Pool& pool) {
    if (GameObject* existing = pool.container.get()) return existing;
    GameObject* holder = world_.createObject(pool.source.name() + " (pool)");
    holder->setActive(false);
    world_.moveToScene(*holder, pool.sceneId);
    pool.container = holder;
    return holder;
}

// One more idle instance, built under the inactive container so that it wakes only when spawned.
bool ObjectPools::grow(Pool& pool) {
    GameObject* instance = pool.source.instantiate(&container(pool)->transform());
    if (instance == nullptr) return false;
    instance->setActive(false);
    pool.idle.emplace_back(instance);
    instance->pool_ = &pool;
    instance->poolSlot_ = GameObject::kNoSlot;
    return true;
}

void ObjectPools::release(const Handle<GameObject>& handle) {
    if (GameObject* object = alive(handle)) {
        object->pool_ = nullptr;
        object->poolSlot_ = GameObject::kNoSlot;
    }
}

void ObjectPools::place(const Handle<GameObject>& handle, size_t at) {
    if (GameObject* object = alive(handle)) object->poolSlot_ = at;
}

void ObjectPools::pruneIdle(Pool& pool) {
    std::erase_if(pool.idle, [](const Handle<GameObject>& handle) {
        if (handle) return false;
        release(handle);
        return true;
    });
}

void ObjectPools::pruneSpawned(Pool& pool) {
    std::erase_if(pool.spawned, [](const Handle<GameObject>& handle) {
        if (handle) return false;
        release(handle);
        return true;
    });
    for (size_t i = 0; i < pool.spawned.size(); ++i)
        place(pool.spawned[i], i);
}

// The last one takes its place: the order of the spawned list means nothing.
void ObjectPools::removeSpawned(Pool& pool, size_t at) {
    if (at + 1 != pool.spawned.size()) {
        pool.spawned[at] = pool.spawned.back();
        place(pool.spawned[at], at);
    }
    pool.spawned.pop_back();
}

GameObject* ObjectPools::spawn(const Template& source, Vec3 position, float rotationZ, Transform* parent) {
    Pool& pool = poolFor(source);
    // Only the oldest idle instance is taken: dead ones before it go now, the others when counted.
    while (!pool.idle.empty() && !pool.idle.front()) {
        release(pool.idle.front());
        pool.idle.pop_front();
    }
    if (pool.idle.empty()) {
        const auto limit = static_cast<size_t>(pool.options.hardLimit);
        // Only a limit needs the live count now; otherwise dead handles go when the list would grow.
        if (limit > 0) pruneSpawned(pool);
        if (limit > 0 && pool.spawned.size() >= limit) return nullptr;
        if (!grow(pool)) return nullptr;
    }
    GameObject* instance = pool.idle.front().get();
    pool.idle.pop_front();
    instance->transform().setParent(parent, false);
    if (parent == nullptr) world_.moveToScene(*instance, world_.activeScene());
    instance->transform().setPosition(position);
    instance->transform().setRotationZ(rotationZ);
    if (pool.spawned.size() == pool.spawned.capacity()) {
        pruneSpawned(pool);
        // At least half the room stays free, so the next walk comes after as many spawns again.
        if (pool.spawned.size() * 2 > pool.spawned.capacity())
            pool.spawned.reserve(pool.spawned.capacity() * 2);
    }
    instance->poolSlot_ = pool.spawned.size();
    pool.spawned.emplace_back(instance);
    instance->setActive(true);
    // Its awake and first onEnable took the template's own references; what is taken from now on belongs
    // to this life.
    world_.endBuild(*instance);
    return instance;
}

ObjectPools::Pool* ObjectPools::ownerOf(const GameObject& object) const {
    return static_cast<Pool*>(object.pool_);
}

bool ObjectPools::despawn(GameObject* object) {
    if (object == nullptr || object->isDestroyed()) return false;
    Pool* pool = ownerOf(*object);
    if (pool == nullptr) return false;
    const size_t at = object->poolSlot_;
    if (at == GameObject::kNoSlot) return false;  // idle already
    removeSpawned(*pool, at);
    object->poolSlot_ = GameObject::kNoSlot;
    object->setActive(false);
    if (object->isDestroyed()) return true;  // its disable step destroyed it
    // The pool takes the tree back: a destroy asked during this life (or by its disable step) is dropped.
    world_.cancelDestroys(*object);
    object->transform().setParent(&container(*pool)->transform(), false);
    world_.endLife(*object);
    pool->idle.emplace_back(object);
    return true;
}

bool ObjectPools::despawn(GameObject* object, double delaySeconds) {
    if (!(delaySeconds > 0.0)) return despawn(object);
    if (object == nullptr || object->isDestroyed()) return false;
    Pool* pool = ownerOf(*object);
    if (pool == nullptr) return false;
    const Handle<GameObject> handle = Handle<GameObject>::bound(object);
    if (object->poolSlot_ == GameObject::kNoSlot) return false;
    Scheduler::current().callDelayed(
        delaySeconds, TimeKind::Real,
        [handle] {
            if (ObjectPools* pools = ObjectPools::current()) pools->despawn(handle.get());
        },
        DelayedCallOptions().ownedBy([handle] { return static_cast<bool>(handle); }));
    return true;
}

int32_t ObjectPools::spawnedCount(std::string_view name) {
    auto it = pools_.find(name);
    if (it == pools_.end()) return 0;
    pruneSpawned(*it->second);
    return static_cast<int32_t>(it->second->spawned.size());
}

int32_t ObjectPools::idleCount(std::string_view name) {
    auto it = pools_.find(name);
    if (it == pools_.end()) return 0;
    pruneIdle(*it->second);
    return static_cast<int32_t>(it->second->idle.size());
}

// The scene's objects are gone by now; its pools and their bookkeeping go too.
void ObjectPools::dropScene(int32_t sceneId) {
    for (auto it = pools_.begin(); it != pools_.end();) {
        Pool& pool = *it->second;
        if (pool.options.persistent || pool.sceneId != sceneId) {
            ++it;
            continue;
        }
        for (const auto& handle : pool.idle)
            release(handle);
        for (const auto& handle : pool.spawned)
            release(handle);
        if (GameObject* holder = pool.container.get()) world_.destroyImmediate(holder);
        it = pools_.erase(it);
    }
}

}  // namespace engine
