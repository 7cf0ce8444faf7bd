// Transform tweens: each captures a handle, never the object, so a gone object is never written.
#include "engine/tween/TransformTweens.h"

#include "engine/core/Handle.h"

namespace engine {
namespace {

// Get and Set are unnamed because only their types matter: the accessors build a fresh Get{} or
// Set{} on each call. The lambdas passed in must therefore capture nothing, or they could not be
// default-constructed.
template <typename T, typename Get, typename Set>
TweenHandle transformTween(GameObject& object, const T& end, float duration, Get, Set) {
    const Handle<GameObject> handle(&object);
    // The manager finds the object by the handle's id and life and calls these only while it lives.
    TweenAccess access{handle.id(), handle.life(),
                       [](Object* target) {
                           // A null target reads as T{}, so the getter never runs on a missing
                           // object.
                           return TweenTraits<T>::pack(
                               target != nullptr
                                   ? static_cast<T>(Get{}(static_cast<GameObject*>(target)->transform()))
                                   : T{});
                       },
                       [](Object& target, const TweenValue& value) {
                           // The cast is unchecked; it holds because the id and life come from a
                           // handle made from a GameObject.
                           Set{}(static_cast<GameObject&>(target).transform(), TweenTraits<T>::unpack(value));
                       },
                       true};  // the transform's setters store and stamp only
    // The object's address goes along as the tween's target, the same key DOKill passes to
    // killByTarget.
    return TweenManager::current().to(&object, access, TweenTraits<T>::kSize, TweenTraits<T>::pack(end),
                                      duration);
}

}  // namespace

TweenHandle DOMove(GameObject& object, Vec3 end, float duration) {
    // Getter and setter must speak of the same space: reading position() but writing
    // setLocalPosition() would make an object under a moved parent jump on the first write.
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
    // One number becomes the same end on all three axes, so an object scaled (1, 2, 1) and sent to
    // 3 ends at (3, 3, 3), each axis covering its own distance.
    return DOScale(object, Vec3(end, end, end), duration);
}

TweenHandle DOLocalRotateZ(GameObject& object, float endDegrees, float duration) {
    // T is float here, so one lane is tweened. The angle changes as a plain number with no
    // shortest-way logic: from a reading of 350 to an end of 10 it turns back through 180.
    return transformTween(
        object, endDegrees, duration, [](Transform& t) { return t.localRotationZ(); },
        [](Transform& t, float v) { t.setLocalRotationZ(v); });
}

// Reads and writes the x angle alone, so it leaves a y or z tween on the same object undisturbed.
TweenHandle DOLocalRotateX(GameObject& object, float endDegrees, float duration) {
    return transformTween(
        object, endDegrees, duration, [](Transform& t) { return t.localRotationX(); },
        [](Transform& t, float v) { t.setLocalRotationX(v); });
}

TweenHandle DOLocalRotateY(GameObject& object, float endDegrees, float duration) {
    return transformTween(
        object, endDegrees, duration, [](Transform& t) { return t.localRotationY(); },
        [](Transform& t, float v) { t.setLocalRotationY(v); });
}

TweenHandle DOLocalRotate(GameObject& object, Vec3 endDegrees, float duration) {
    // The three angles share one tween, and so one ease, one duration and one handle; the packed
    // order x, y, z must match the setter below.
    return transformTween(
        object, endDegrees, duration,
        [](Transform& t) { return Vec3(t.localRotationX(), t.localRotationY(), t.localRotationZ()); },
        [](Transform& t, Vec3 v) {
            t.setLocalRotationX(v.x);
            t.setLocalRotationY(v.y);
            t.setLocalRotationZ(v.z);
        });
}

int32_t DOKill(GameObject& object, bool complete) {
    // A tween given another target through setTarget is indexed under that one from then on, no
    // longer under this object.
    return TweenManager::current().killByTarget(&object, complete);
}

}  // namespace engine
