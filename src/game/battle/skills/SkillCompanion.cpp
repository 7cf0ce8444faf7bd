// Companion releases.
#include "game/battle/skills/SkillCompanion.h"

#include "engine/animation/SkeletonAnimation.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/pool/ObjectPools.h"

namespace SkillCompanion {

void Release(engine::GameObject* object) {
    if (object == nullptr) return;
    engine::ObjectPools* pools = engine::ObjectPools::current();
    // The short circuit keeps despawn from being called without a pool service; a refused despawn
    // ends in the same deactivation.
    if (pools == nullptr || !pools->despawn(object)) object->setActive(false);
}

void ReleaseAfter(engine::SkeletonAnimation* figure, engine::GameObject& object, std::string_view animation) {
    if (figure == nullptr) {
        Release(&object);
        return;
    }
    // The callback captures a handle and not the reference, because the object can be gone before
    // the animation completes; get() then gives null, which Release ignores.
    const engine::Handle<engine::GameObject> held(&object);
    figure->state().setAnimation(0, animation, false).onComplete([held](engine::TrackEntry) {
        Release(held.get());
    });
}

}  // namespace SkillCompanion
