// The boss warning's show and hide.
#include "game/battle/skills/UIBossWarning.h"

#include "engine/core/GameObject.h"
#include "engine/core/ResetRegistry.h"
#include "engine/tasks/Awaitables.h"

engine::Handle<UIBossWarning> UIBossWarning::instance;

namespace {

const engine::ResetEntry kReset("UIBossWarning instance", engine::ResetStage::Instances,
                                [] { UIBossWarning::instance.reset(); });

}  // namespace

void UIBossWarning::awake() {
    instance = this;
}

void UIBossWarning::ShowWarning(EnemyNameCode enemy_namecode, std::function<void()> callback) {
    ForceHide();
    m_Boss = enemy_namecode;
    showing_ = true;
    gameObject().setActive(true);
    routine_ = startRoutine(IEShow(std::move(callback)));
}

engine::Task<void> UIBossWarning::IEShow(std::function<void()> callback) {
    co_await engine::delay(m_ShowTime, engine::TimeKind::Game);
    showing_ = false;
    routine_ = {};
    if (callback) callback();
}

void UIBossWarning::ForceHide() {
    if (routine_ != engine::RoutineId{}) stopRoutine(routine_);
    routine_ = {};
    showing_ = false;
}
