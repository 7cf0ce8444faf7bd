// The skill damage roll and the skill area hit.
#include "game/battle/skills/SkillHit.h"

#include <algorithm>
#include <set>
#include <span>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/ResetRegistry.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/PhysicsWorld.h"
#include "game/battle/combatants/EnemyController.h"
#include "game/battle/combatants/HeroController.h"
#include "game/battle/combatants/HeroDamageRoll.h"
#include "game/battle/session/BattleController.h"
#include "game/battle/session/GameTag.h"
#include "game/battle/session/InGameBase.h"
#include "game/battle/session/InGameManager.h"
#include "game/core/EnumNames.h"
#include "game/hero/HeroModel.h"

namespace {

// The codes already reported. As a local static the set is built on first use, so it does not
// depend on the order in which files are initialised.
std::set<SkillNameCode>& reportedMissing() {
    static std::set<SkillNameCode> codes;
    return codes;
}
// Clearing the set at the Caches stage lets a code be reported again after a reset.
const engine::ResetEntry resetReported("skill missing main values", engine::ResetStage::Caches,
                                       [] { reportedMissing().clear(); });

}  // namespace

namespace SkillHit {

void ReportMissingMainValue(SkillNameCode code) {
    // insert().second is true only when the code was not yet in the set, so a skill that hits many
    // times logs a single error.
    if (reportedMissing().insert(code).second)
        engine::log::error("Skill {}: the record has no main value (list_value is empty); it deals no damage",
                           EnumToString(code));
}

// Asks the in-game root first and searches the world only when there is no root or the root has no
// battle. May still be null, so callers check.
BattleController* CurrentBattle() {
    if (InGameBase* root = InGameBase::instance.get())
        if (BattleController* battle = root->GetBattleController()) return battle;
    return engine::findFirstActive<BattleController>();
}

// The ratio is a factor, not a percentage: with a ratio of 1.5 and m_Dmg of 200, the roll starts
// from 300. Each call makes its own roll and takes a new instance ID, so in an area hit one enemy
// may take a critical hit while the next does not.
DamModel RollDamage(const HeroModel& hero, double ratio) {
    const HeroDamageRoll roll = HeroDamageRoll::Roll(hero, ratio * hero.m_Dmg, false);
    DamModel dm;
    dm.m_Dam = roll.damage;
    dm.m_DamType = DamType::Bullet;
    dm.m_InstanceID = InGameManager::getInstance()->GenDamInstanceID();
    dm.m_IsCrit = roll.crit;
    return dm;
}

// The checks come before the roll, so an enemy that cannot be hit uses up no instance ID.
// Otherwise the result is DoHitted's own answer, which DamageAOE counts.
bool DamageEnemy(const HeroController* hero, EnemyController* enemy, double ratio) {
    if (hero == nullptr || !hero->m_HeroDataCurrent || enemy == nullptr || !enemy->CanHitted()) return false;
    return enemy->DoHitted(RollDamage(*hero->m_HeroDataCurrent, ratio));
}

int32_t DamageAOE(const HeroController* hero, engine::Vec2 point, float radius, int32_t capacity,
                  double ratio) {
    engine::PhysicsWorld* physics = engine::PhysicsWorld::current();
    // The capacity is asked for in colliders, not enemies. An enemy found by both body and hit box
    // takes two places, so five such enemies account for ten.
    InGameManager::ColliderBuffer* buffer = InGameManager::getInstance()->GetColliderArray(capacity);
    if (physics == nullptr || buffer == nullptr) return 0;
    const engine::LayerMask enemies = physics->layers().mask(GameTag::ENEMY);
    if (enemies == 0) return 0;
    const int32_t found = physics->overlapCircle(point, radius, *buffer, engine::QueryFilter{enemies, true});
    // An enemy's body and its hit box both carry the tag: one area hit strikes each enemy once. The targets
    // are taken before any hit lands: a hit can end the fight (and reuse the buffer) inside the loop.
    std::vector<engine::Handle<EnemyController>> targets;
    for (int32_t i = 0; i < found; ++i) {
        engine::Collider2D* collider = (*buffer)[static_cast<size_t>(i)];
        if (collider == nullptr || collider->gameObject().tag() != GameTag::ENEMY) continue;
        // The collider may sit on a child of the enemy, so the controller is looked for up the
        // tree; both colliders of one enemy then lead to the same target.
        auto* enemy = collider->gameObject().getComponentInParent<EnemyController>();
        const engine::Handle<EnemyController> target(enemy);
        if (enemy == nullptr || std::find(targets.begin(), targets.end(), target) != targets.end()) continue;
        targets.push_back(target);
    }
    int32_t taken = 0;
    // An earlier hit in this loop may have removed a later target. Its handle then gives null,
    // which DamageEnemy refuses, so it is not counted.
    for (const engine::Handle<EnemyController>& target : targets)
        if (DamageEnemy(hero, target.get(), ratio)) ++taken;
    return taken;
}

// Prefers the target's hit box, then the target's own position. Without a target it aims 4 units
// along positive x: a hero at (1, 2) gives (5, 2). Without a hero the result is the zero point.
engine::Vec2 AimPoint(const HeroController* hero) {
    if (hero == nullptr) return {};
    if (const EnemyController* target = hero->GetCurrentTarget()) {
        if (const engine::GameObject* box = target->m_HitBox.get()) return box->transform().position().xy();
        return target->transform().position().xy();
    }
    return hero->transform().position().xy() + engine::Vec2{4.0f, 0.0f};
}

// Taken when work begins and passed to FightRuns later, to tell whether that same fight is still
// on. 0 stands for no battle.
int64_t CurrentFightId() {
    const BattleController* battle = CurrentBattle();
    return battle != nullptr ? battle->fightId() : 0;
}

bool FightRuns(int64_t fight) {
    const BattleController* battle = CurrentBattle();
    // Without a battle only the id 0 counts as running, which matches what CurrentFightId gave in
    // that case. With one, an id of 7 taken earlier fails as soon as the current fight is 8, or
    // once fight 7 has ended.
    if (battle == nullptr) return fight == 0;
    return battle->fightId() == fight && !battle->END_GAME;
}

}  // namespace SkillHit
