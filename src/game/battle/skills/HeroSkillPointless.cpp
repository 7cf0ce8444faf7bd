// Pointless: the dropped hit, the step back, and the avatar's life and explosion.
#include "game/battle/skills/HeroSkillPointless.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/loop/Time.h"
#include "engine/pool/ObjectPools.h"
#include "game/battle/combatants/HeroController.h"
#include "game/battle/combatants/TemplateFields.h"
#include "game/battle/session/InGameBase.h"
#include "game/hero/HeroModel.h"
#include "game/resources/GamePrefabManager.h"
#include "game/resources/ResourceStore.h"

// ---- the avatar ----------------------------------------------------------------------------------------

HeroController* PointlessAvatar::Hero() const {
    return dynamic_cast<HeroController*>(m_Hero.get());
}

void PointlessAvatar::awake() {
    if (explode_pref) GamePrefabManager::CreateRecyleBin(explode_pref, HeroUniqueSkill::kPoolSize);
}

void PointlessAvatar::ResetAvatar() {
    gameObject().setActive(true);
    // The life is taken from m_Duration, so ApplySkillData must have filled that in before the
    // avatar is shown.
    m_Cooldown = m_Duration;
    m_CurrentHP = m_HP;
}

void PointlessAvatar::OnFixedStep() {
    m_Cooldown -= static_cast<float>(engine::Time::fixedDeltaTime());
    // A duration of 0 makes the avatar explode on its first step.
    if (m_Cooldown <= 0) StartExplode();
}

void PointlessAvatar::StartExplode() {
    // The hit comes before the effect and doesn't depend on it: damage is dealt even without pools
    // or an effect template.
    Explode();
    engine::ObjectPools* pools = engine::ObjectPools::current();
    if (pools != nullptr && explode_pref) {
        // The effect goes back to its pool once it has played.
        if (engine::GameObject* effect = pools->spawn(*explode_pref, transform().position()))
            pools->despawn(effect, kExplosionSeconds);
    }
    // Hiding the object also ends its fixed steps, so one life gives one explosion.
    gameObject().setActive(false);
}

void PointlessAvatar::Explode() {
    // The 0 sets no limit on the number of colliders hit.
    UniqueSkillHit::AreaHit(Hero(), transform().position().xy(), m_ExplodeRadius, 0, m_DmgRatio);
}

// ---- the skill -----------------------------------------------------------------------------------------

void HeroSkillPointless::awake() {
    if (!avatar_Pref) avatar_Pref = ResourceStore::LoadTemplate(kAvatarPath);
}

void HeroSkillPointless::onDestroy() {
    if (PointlessAvatar* shown = avatar.get()) engine::destroy(&shown->gameObject());
}

void HeroSkillPointless::ApplyTemplateData(const nlohmann::json& templateData) {
    using namespace templatefields;
    const Json& fields = section(templateData, "fields");
    readFloat(fields, "m_HeroBackoutDistance", m_HeroBackoutDistance);
    readFloat(fields, "m_DmgRatio", m_DmgRatio);
    readFloat(fields, "m_DmgRange", m_DmgRange);
    std::string path;
    readText(section(templateData, "templates"), "avatar_Pref", path);
    // An absent or empty path leaves the template as it was, and awake loads the default if there
    // is none.
    if (!path.empty()) avatar_Pref = ResourceStore::LoadTemplate(path);
}

void HeroSkillPointless::ApplySkillData() {
    HeroUniqueSkill::ApplySkillData();
    // Set after the base call, so that a cooldown applied there doesn't replace it.
    m_Cooldown = kCooldown;
    // The configuration list holds the avatar's life first and its damage ratio second.
    ReadListValue(0, m_Duration);
    ReadListValue(1, m_DmgRatio);
    // The avatar is made once and reused; later calls only refresh the values below.
    if (!avatar && avatar_Pref) {
        if (engine::GameObject* object = avatar_Pref->instantiate()) {
            avatar = object->getComponent<PointlessAvatar>();
            if (!avatar) engine::destroy(object);
        }
    }
    PointlessAvatar* shown = avatar.get();
    if (shown == nullptr) return;
    HeroController* hero = Hero();
    shown->m_Hero = hero;
    shown->m_ExplodeRadius = m_DmgRange;
    shown->m_DmgRatio = m_DmgRatio;
    shown->m_Duration = m_Duration;
    // Without current hero data the avatar keeps the HP it had.
    if (hero != nullptr && hero->m_HeroDataCurrent) shown->m_HP = hero->m_HeroDataCurrent->m_HP;
    // Hidden until SpawnAvatar. Applying the data again while an avatar is out hides it without an
    // explosion.
    shown->gameObject().setActive(false);
}

bool HeroSkillPointless::CanActive() const {
    const HeroController* hero = Hero();
    // Without data the unlock level is 0. With an unlock level of 20, a hero at 19 fails and one
    // at 20 passes.
    const int32_t unlock = data ? data->level_unlock : 0;
    return hero != nullptr && hero->m_HeroData && hero->m_HeroData->m_Level >= unlock;
}

bool HeroSkillPointless::ActiveSkill() {
    if (!IS_ACTIVE || m_CurrentCooldown > 0) return false;
    SpawnAvatar();
    // The cooldown restarts even if SpawnAvatar found no hero or avatar to work with.
    RestartCooldown();
    return true;
}

void HeroSkillPointless::SpawnAvatar() {
    HeroController* hero = nullptr;
    // The session's hero is preferred; the handle held by the skill is the fallback and is then
    // updated to match.
    if (const InGameBase* root = InGameBase::instance.get()) hero = root->m_Hero.get();
    if (hero == nullptr) hero = Hero();
    if (hero == nullptr) return;
    m_Hero = hero;
    // Copied before the hero moves, since the avatar takes this spot. With the hero at x 5 and a
    // distance of 2, the hero goes to 3 and the avatar stands at 5.
    const engine::Vec3 at = hero->transform().position();
    hero->transform().setPosition({at.x - m_HeroBackoutDistance, at.y, 0.0f});
    PointlessAvatar* shown = avatar.get();
    // The hero has already stepped back by now, with or without an avatar.
    if (shown == nullptr) return;
    shown->transform().setPosition(at);
    shown->m_Hero = hero;
    shown->ResetAvatar();
}
