// The sound player's own pool of scene objects: one root "Pooling" kept across scene loads, one container
// per pool name under it, idle objects inactive under their container in hand-back order. New objects come
// from the template "Prefabs/" + pool name. No limit, no pre-filling, no shrinking. A hand-back ends the
// object's life: handles taken to it since it was handed out read absent, while its template's references
// to its own parts keep working.
#pragma once

#include <string>
#include <string_view>

#include "engine/core/Vector.h"
#include "game/core/SingletonObject.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

class Pooling : public SingletonObject<Pooling> {
public:
    static Pooling* Instance();

    engine::GameObject* SpawnObject(const std::string& poolName);
    engine::GameObject* SpawnObject(const std::string& poolName, bool active);
    // Null when the container is empty and the template is missing.
    engine::GameObject* SpawnObject(const std::string& poolName, bool active, engine::Vec3 position);
    // At once when `delay` is 0 or less; otherwise after `delay` seconds of real time.
    void ReturnObject(const std::string& poolName, engine::GameObject* object, float delay);
    void ReturnImmediately(const std::string& poolName, engine::GameObject* object);

    // The container of a pool name, made on first use.
    engine::Transform& Container(const std::string& poolName);

private:
    engine::GameObject* take(const std::string& poolName, bool active, const engine::Vec3* position);
};
