// What the skills' companions share: the end of a companion's life, at once or after its last animation.
#pragma once

#include <optional>
#include <string_view>

#include "engine/core/GameObject.h"
#include "engine/core/Vector.h"
#include "engine/pool/ObjectPools.h"
#include "engine/resources/Template.h"

namespace engine {
class SkeletonAnimation;
}  // namespace engine

namespace SkillCompanion {

// The companion of the template spawned from its pool at `at`, unrotated; null (the copy given back) when
// the copy carries none, and without a pool service or a template.
template <class T>
T* Spawn(const std::optional<engine::Template>& source, engine::Vec3 at) {
    engine::ObjectPools* pools = engine::ObjectPools::current();
    if (pools == nullptr || !source) return nullptr;
    engine::GameObject* object = pools->spawn(*source, at);
    if (object == nullptr) return nullptr;
    T* companion = object->getComponent<T>();
    if (companion == nullptr) pools->despawn(object);
    return companion;
}

// Back to its pool, or only deactivated when no pool owns it.
void Release(engine::GameObject* object);
// Plays `animation` once on track 0 of `figure` and releases `object` when it completes (nothing when the
// object's life has ended meanwhile); at once without a figure.
void ReleaseAfter(engine::SkeletonAnimation* figure, engine::GameObject& object, std::string_view animation);

}  // namespace SkillCompanion
