// The devil's charge, strike, fade and heal.
#include "game/battle/skills/DevilDiabloController.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/loop/Time.h"
#include "engine/tasks/Awaitables.h"
#include "engine/tasks/FixedStepDelay.h"
#include "game/battle/session/InGameManager.h"
#include "game/battle/skills/SkillHit.h"
#include "game/database/DBHelperConfig.h"
#include "game/hero/HeroModel.h"
#include "game/sound/SoundConfig.h"

void DevilDiabloController::awake() {
    hpHealingPercent = DBHelper::GetConfigFloat(kHealKey, 0.5f);
}

void DevilDiabloController::onEnable() {
    ShowBody(true);
    if (engine::SkeletonAnimation* body = anim.get()) {
        body->state().clearTracks();
        body->state().setAnimation(0, APPEAR_ANIMATION, false);
    }
    startRoutine(IESetDamage());
}

void DevilDiabloController::onDisable() {
    // Back in the pool: the charge, the fade and the rest end here.
    stopAllRoutines();
}

void DevilDiabloController::ResetDiablo() {
    ShowBody(true);
    SetOverlayAlpha(0.0f);
}

engine::Task<void> DevilDiabloController::IESetDamage() {
    SoundConfig::getInstance()->PlaySoundDevilDiablo();
    SetOverlayAlpha(0.0f);
    charged_ = false;
    startRoutine(IEShowCharge());
    // The strike lands right after the fixed step that ends the charge, among the fight's other hits of
    // that step, at any frame rate.
    co_await engine::fixedDelay(kChargeSeconds);
    charged_ = true;
    startRoutine(FadeOut());
    ShowBody(false);
    SetDamage(transform().position().xy());
    co_await InGameManager::getInstance()->GetWaitForSeconds(kRestSeconds)->Wait();
    ShowBody(true);
}

engine::Task<void> DevilDiabloController::IEShowCharge() {
    // Drawn once a frame from the fixed steps the charge has run.
    const int64_t begun = engine::fixedStepsRun();
    while (true) {
        co_await engine::endOfFrame();
        if (charged_) co_return;
        const float timer =
            static_cast<float>(engine::fixedStepsRun() - begun) * engine::Time::fixedDeltaTime();
        SetOverlayAlpha(std::min(timer / kChargeSeconds, 1.0f));
    }
}

engine::Task<void> DevilDiabloController::FadeOut() {
    float remainder = 1;
    while (true) {
        co_await engine::endOfFrame();
        remainder -= engine::Time::deltaTime();
        SetOverlayAlpha(remainder);
        if (remainder < 0) co_return;
    }
}

void DevilDiabloController::SetDamage(engine::Vec2 pos) {
    SoundConfig::getInstance()->PlaySoundDevilDiabloImpact();
    InGameManager::ShakeCam(0.2f, 10, 3.0f, false);
    HeroController* hero = m_Hero.get();
    if (m_SkillModel.list_value.empty()) {
        SkillHit::ReportMissingMainValue(m_SkillModel.m_NameCode);
        return;
    }
    SkillHit::DamageAOE(hero, pos, kStrikeRadius, kAreaCapacity, m_SkillModel.list_value[0]);
    if (hero == nullptr || !hero->m_HeroDataCurrent) return;
    HeroModel& stats = *hero->m_HeroDataCurrent;
    stats.m_HP = std::min(stats.m_HP + stats.m_MaxHP * hpHealingPercent, stats.m_MaxHP);
}

void DevilDiabloController::SetOverlayAlpha(float alpha) {
    if (engine::SpriteRenderer* overlay = spriteRenderer.get())
        overlay->setColor(engine::Color::black().withAlpha(alpha));
}

void DevilDiabloController::ShowBody(bool shown) {
    if (engine::SkeletonAnimation* body = anim.get()) body->gameObject().setActive(shown);
}
