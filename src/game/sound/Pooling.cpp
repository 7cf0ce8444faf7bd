// Takes and hand-backs of the sound-object pool.
#include "game/sound/Pooling.h"

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Transform.h"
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
    auto source = ResourceStore::LoadTemplate("Prefabs/" + poolName);
    if (!source) return nullptr;
    engine::GameObject* made =
        position != nullptr ? source->instantiate(*position, 0.0f) : source->instantiate();
    if (made == nullptr) return nullptr;
    made->setName(poolName);
    made->setActive(active);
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
    engine::Handle<engine::GameObject> later(object);
    callDelayed(delay, engine::TimeKind::Real,
                [this, poolName, later] { ReturnImmediately(poolName, later.get()); });
}

void Pooling::ReturnImmediately(const std::string& poolName, engine::GameObject* object) {
    engine::Transform& container = Container(poolName);
    if (object == nullptr || object->isDestroyed() || object->isDestroyPending()) return;
    object->setName(poolName);
    object->transform().setParent(&container);
    object->transform().setAsLastSibling();
    object->setActive(false);
}
