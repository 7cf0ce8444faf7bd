// The hero's weapon box.
#include "game/battle/combatants/WeaponDamBox.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/battle/combatants/EnemyController.h"
#include "game/battle/combatants/HeroController.h"
#include "game/battle/combatants/HeroHitboxController.h"
#include "game/battle/combatants/ShootableObjectController.h"
#include "game/battle/session/GameTag.h"
#include "game/battle/session/InGameManager.h"
#include "game/hero/HeroModel.h"

// Turns each trigger contact of a hero's weapon into a DamModel and routes it by the tag of the
// touched object: enemies and rival heroes receive the whole model, breakable objects just its
// damage number. Contacts copy the id that Refresh stored last, so Refresh has to run before each
// swing that should count as a new damage instance.
HeroController* WeaponDamBox::Owner() const {
    return dynamic_cast<HeroController*>(m_HeroController.get());
}

void WeaponDamBox::start() {
    if (!m_Collider) m_Collider = gameObject().getComponent<engine::Collider2D>();
}

// Without a manager the previous id stays. The collider is looked up here too, so a refresh that
// comes before start still finds it.
void WeaponDamBox::Refresh() {
    if (InGameManager* manager = InGameManager::getInstance()) m_InstanceID = manager->GenDamInstanceID();
    if (!m_Collider) m_Collider = gameObject().getComponent<engine::Collider2D>();
}

void WeaponDamBox::onTriggerEnter2D(engine::Collider2D& other) {
    HeroController* owner = Owner();
    engine::GameObject& object = other.gameObject();
    DamModel dm;
    // A missing owner or hero record gives a hit of 0 damage; the contact is still delivered to
    // enemies and breakables.
    dm.m_Dam = owner != nullptr && owner->m_HeroDataCurrent ? owner->m_HeroDataCurrent->m_Dmg : 0.0;
    dm.m_DamType = DamType::Melee;
    dm.m_InstanceID = m_InstanceID;
    // Points from the struck object to the weapon, with z left out: an offset of (3, 4) has length
    // 5 and gives (0.6, 0.8). At length 0 the division is skipped and the field keeps its default.
    const engine::Vec3 d = transform().position() - object.transform().position();
    const float length = std::hypot(d.x, d.y);
    if (length > 0) dm.m_ImpactDirect = {d.x / length, d.y / length};
    dm.m_IsCrit = m_IsCrit;
    dm.m_DamBySkill = true;

    if (object.tag() == GameTag::ENEMY && other.isTrigger()) {
        if (auto* enemy = object.getComponentInParent<EnemyController>()) enemy->DoHitted(dm);
    } else if (object.tag() == GameTag::SHOOTABLE_OBJ) {
        if (auto* shootable = object.getComponentInParent<ShootableObjectController>())
            shootable->DoHitted(dm.m_Dam);
    } else if (object.tag() == GameTag::HERO_HITBOX && other.isTrigger()) {
        const auto* box = object.getComponent<HeroHitboxController>();
        HeroController* target = box != nullptr ? box->Hero() : nullptr;
        // Unlike the branches above, a rival is struck only by an owner that exists and is not in
        // the Die state.
        if (target == nullptr || owner == nullptr || owner->m_CurrentState == HeroState::Die) return;
        if (owner->m_PlayTeam == target->m_PlayTeam || !target->CanHitted()) return;
        target->DoHitted(dm, nullptr);
    }
}
