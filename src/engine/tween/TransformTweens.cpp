// Transform tweens: each captures a handle, never the object, so a gone object is never written.
#include "engine/tween/TransformTweens.h"

#include "engine/core/Handle.h"

namespace engine {
namespace {

template <typename T, typename Get, typename Set>
TweenHandle transformTween(GameObject& object, const T& end, float duration, Get get, Set set) {
    Handle<GameObject> handle(&object);
    auto alive = [handle] { return static_cast<bool>(handle); };
    // The manager calls the getter and setter only while `alive` holds; the checks keep them safe anyway.
    auto read = [handle, get]() -> T {
        GameObject* target = handle.get();
        return target != nullptr ? get(target->transform()) : T{};
    };
    auto write = [handle, set](const T& value) {
        if (GameObject* target = handle.get()) set(target->transform(), value);
    };
    return TweenManager::current().to<T>(read, write, end, duration).setTarget(&object, alive);
}

}  // namespace

TweenHandle DOMove(GameObject& object, Vec3 end, float duration) {
    return transformTween(
        object, end, duration, [](Transform& t) { return t.position(); },
        [](Transform& t, Vec3 v) { t.setPosition(v); });
}

TweenHandle DOLocalMove(GameObject& object, Vec3 end, float duration) {
    return transformTween(
        object, end, duration, [](Transform& t) { return t.localPosition(); },
        [](Transform& t, Vec3 v) { t.setLocalPosition(v); });
}

TweenHandle DOScale(GameObject& object, Vec3 end, float duration) {
    return transformTween(
        object, end, duration, [](Transform& t) { return t.localScale(); },
        [](Transform& t, Vec3 v) { t.setLocalScale(v); });
}

TweenHandle DOScale(GameObject& object, float end, float duration) {
    return DOScale(object, Vec3(end, end, end), duration);
}

TweenHandle DOLocalRotateZ(GameObject& object, float endDegrees, float duration) {
    return transformTween(
        object, endDegrees, duration, [](Transform& t) { return t.localRotationZ(); },
        [](Transform& t, float v) { t.setLocalRotationZ(v); });
}

int32_t DOKill(GameObject& object, bool complete) {
    return TweenManager::current().killByTarget(&object, complete);
}

}  // namespace engine
