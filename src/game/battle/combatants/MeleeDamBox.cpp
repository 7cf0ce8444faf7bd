// The melee strike's life and hit.
#include "game/battle/combatants/MeleeDamBox.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include "engine/core/Transform.h"
#include "engine/physics/Collider2D.h"
#include "engine/tasks/FixedStepDelay.h"
#include "game/battle/combatants/EnemyController.h"
#include "game/battle/combatants/MeleeBoxHit.h"
#include "game/core/StringUtils.h"

namespace {
// Runs a melee strike box that is switched on for one strike and damages enemies entering it.
// Damage starts the effect animation, stores the strike's instance number, activates the box and
// arms a fallback timer. The strike ends in DisableDmgBox, reached from the animation's completion
// or from the timer, whichever comes first. In between, trigger contacts build their hit from the
// hero's current data and the owning skill's current stats.
constexpr const char* kDisable = "DisableDmgBox";
}

void MeleeDamBox::Damage(int32_t dmgInstance, const std::string& animEffectName, bool isFlipY) {
    if (!animEffectName.empty()) SpawnFX(animEffectName, isFlipY);
    m_DmgInstance = dmgInstance;
    gameObject().setActive(true);
    if (m_IsAntiBullet)
        if (engine::GameObject* anti = m_AntiBulletCollider.get()) anti->setActive(true);
    // A box can be struck again before its last strike ended, so the older timer is dropped and
    // the new strike gets its full 2 s.
    engine::cancelFixedCallsByName(kDisable, this);
    // Ends the strike when no animation does: an empty effect name, no figure, or an animation
    // that did not start.
    engine::callAfterFixedDelay(
        kFallbackSeconds, [this] { DisableDmgBox(); },
        engine::DelayedCallOptions().ownedBy(aliveCheck()).named(kDisable).inScope(this));
}

void MeleeDamBox::SpawnFX(const std::string& animName, bool isFlipY) {
    engine::SkeletonAnimation* figure = m_Effect.get();
    if (figure == nullptr) return;
    // Starting from the absolute scale makes the flip a set state, not a toggle: a figure at -1
    // asked to flip again stays at -1.
    const float scaleY = std::abs(figure->skeleton().scaleY());
    figure->skeleton().setScaleY(isFlipY ? -scaleY : scaleY);
    engine::AnimationState& state = figure->state();
    state.clearTracks();
    engine::TrackEntry entry = state.setAnimation(0, animName, false);
    if (!entry) return;
    const engine::Handle<MeleeDamBox> self(this);
    entry.onComplete([self, animName](engine::TrackEntry done) {
        MeleeDamBox* box = self.get();
        // The name check keeps the completion of a different animation from closing the box.
        if (box != nullptr && StringUtils::CompareStringAlphabet(done.animationName(), animName, false))
            box->DisableDmgBox();
    });
}

void MeleeDamBox::DisableDmgBox() {
    // A timer left running would cut a later strike short: armed at 0 s, with the box closed at
    // 0.5 s and struck again at 1 s, it would fire at 2 s, halfway through the new 2 s.
    engine::cancelFixedCallsByName(kDisable, this);
    if (m_IsAntiBullet)
        if (engine::GameObject* anti = m_AntiBulletCollider.get()) anti->setActive(false);
    gameObject().setActive(false);
}

void MeleeDamBox::ResetAnim() {
    engine::SkeletonAnimation* figure = m_Effect.get();
    if (figure == nullptr) return;
    figure->initialize(true);
    figure->state().clearTracks();
    figure->skeleton().setSlotsToSetupPose();
}

void MeleeDamBox::SetAnimSkin(const std::string& skinName) {
    engine::SkeletonAnimation* figure = m_Effect.get();
    const bool blank =
        std::all_of(skinName.begin(), skinName.end(), [](unsigned char c) { return std::isspace(c) != 0; });
    if (figure == nullptr || blank || figure->skeletonData().findSkin(skinName) == nullptr) return;
    figure->skeleton().setSkin(skinName);
}

// Hero data and skill stats are read at the moment of contact, so a change during a strike affects
// its later hits. Without a hero, its data or an owning skill there is no hit.
void MeleeDamBox::onTriggerEnter2D(engine::Collider2D& other) {
    if (!isActiveAndEnabled()) return;
    auto* enemy = other.gameObject().getComponentInParent<EnemyController>();
    if (enemy == nullptr || !enemy->CanHitted()) return;
    const HeroController* hero = m_Hero.get();
    const HeroActiveSkill* skill = m_OwnerSkill.get();
    if (hero == nullptr || !hero->m_HeroDataCurrent || skill == nullptr) return;
    DamModel dm = MeleeBoxHit(*hero->m_HeroDataCurrent, skill->m_CurrentSkillStat, m_IsSkill,
                              transform().position().xy(), enemy->transform().position().xy());
    // MeleeBoxHit leaves the channel and instance unset, so they are filled in here before the hit
    // is dealt.
    dm.m_DamType = DamType::Melee;
    dm.m_InstanceID = m_DmgInstance;
    if (m_IsDoubleKnockback) dm.m_Knockback *= 2;
    enemy->DoHitted(dm);
}
