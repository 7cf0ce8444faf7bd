// Takes and hand-backs of the sound-object pool.
#include "game/sound/Pooling.h"

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "game/resources/ResourceStore.h"

Pooling* Pooling::Instance() {
    Pooling* pool = SingletonObject::getInstance("Pooling");
    engine::dontDestroyOnLoad(&pool->gameObject());
    return pool;
}

engine::Transform& Pooling::Container(const std::string& poolName) {
    if (engine::Transform* found = transform().find(poolName)) return *found;
    return engine::GameObject::create(poolName, &transform())->transform();
}

engine::GameObject* Pooling::take(const std::string& poolName, bool active, const engine::Vec3* position) {
    engine::Transform& container = Container(poolName);
    if (container.childCount() > 0) {
        engine::GameObject& object = container.child(0)->gameObject();
        object.transform().setParent(nullptr);
        if (position != nullptr) object.transform().setPosition(*position);
        object.setActive(active);
        return &object;
    }
    // Made at the root, so it wakes now: its template's references to its own parts are taken before its
    // first life begins and hold across every reuse.
    auto source = ResourceStore::LoadTemplate("Prefabs/" + poolName);
    if (!source) return nullptr;
    engine::GameObject* made =
        position != nullptr ? source->instantiate(*position, 0.0f) : source->instantiate();
    if (made == nullptr) return nullptr;
    made->setName(poolName);
    made->setActive(active);
    if (!made->isDestroyed()) made->world().endBuild(*made);
    return made;
}

engine::GameObject* Pooling::SpawnObject(const std::string& poolName) {
    return take(poolName, true, nullptr);
}

engine::GameObject* Pooling::SpawnObject(const std::string& poolName, bool active) {
    return take(poolName, active, nullptr);
}

engine::GameObject* Pooling::SpawnObject(const std::string& poolName, bool active, engine::Vec3 position) {
    return take(poolName, active, &position);
}

void Pooling::ReturnObject(const std::string& poolName, engine::GameObject* object, float delay) {
    Container(poolName);
    if (delay <= 0.0f) {
        ReturnImmediately(poolName, object);
        return;
    }
    // Bound to this life: nothing happens if the object was handed back and out again meanwhile.
    const auto later = engine::Handle<engine::GameObject>::bound(object);
    const engine::Handle<Pooling> self(this);
    callDelayed(delay, engine::TimeKind::Real, [self, poolName, later] {
        if (Pooling* pooling = self.get()) pooling->ReturnImmediately(poolName, later.get());
    });
}

void Pooling::ReturnImmediately(const std::string& poolName, engine::GameObject* object) {
    engine::Transform& container = Container(poolName);
    if (object == nullptr || object->isDestroyed() || object->isDestroyPending()) return;
    object->setName(poolName);
    object->transform().setParent(&container);
    object->transform().setAsLastSibling();
    object->setActive(false);
    if (object->isDestroyed()) return;  // its disable step destroyed it
    // Handles taken to it during the life that ends here read absent; a destroy asked by its disable step
    // does not reach its next life.
    object->world().cancelDestroys(*object);
    object->world().endLife(*object);
}
