// The level-up burst.
#include "game/ui/LevelUpBurst.h"

#include "engine/core/Transform.h"
#include "engine/ui/UiBuilder.h"

namespace LevelUpBurst {

namespace {
// Builds a hidden skeleton effect once and replays it on demand: Build attaches it to a parent,
// and Play activates it and runs its animation once without looping.
constexpr const char* kSkeleton = "UpgradeLevelUp";
constexpr const char* kAnimation = "Level_Up";
}  // namespace

engine::SkeletonGraphic* Build(const std::string& name, engine::GameObject* parent, engine::Vec2 position,
                               float scale) {
    engine::GameObject* effect = engine::ui::createElement(
        name, parent, engine::ui::ElementOptions::at({0.5f, 0.5f}, position, {1, 1}));
    effect->transform().setLocalScale({scale, scale, 1.0f});
    auto* skeleton = effect->addComponent<engine::SkeletonGraphic>(kSkeleton);
    skeleton->setUseUnscaledTime(true);
    effect->setActive(false);
    return skeleton;
}

void Play(const engine::Handle<engine::SkeletonGraphic>& effect, int32_t& played) {
    engine::SkeletonGraphic* shown = effect.get();
    if (shown == nullptr) return;
    shown->gameObject().setActive(true);
    // Emptying the track first makes a burst that is still running start over from its beginning.
    shown->state().clearTrack(0);
    shown->state().setAnimation(0, kAnimation, false);
    // Reached only when the effect still exists, so a play on a dead handle is not counted.
    ++played;
}

}  // namespace LevelUpBurst
