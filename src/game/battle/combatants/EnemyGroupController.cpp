// Group spawning: template and record of the group's enemy, the stat setters and the row of enemies with
// its jitter, size by wave type and staggered entrances.
#include "game/battle/combatants/EnemyGroupController.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Transform.h"
#include "engine/pool/ObjectPools.h"
#include "engine/random/Random.h"
#include "game/battle/combatants/EnemySubwaveController.h"
#include "game/battle/session/BattleController.h"
#include "game/battle/session/BattleRoom.h"
#include "game/battle/session/GameDataManager.h"
#include "game/battle/session/InGameBase.h"
#include "game/battle/session/InGameManager.h"
#include "game/battle/session/PhysicsManager.h"
#include "game/battle/skills/BloodBar.h"
#include "game/core/Constants.h"
#include "game/core/EnumNames.h"
#include "game/resources/GamePrefabManager.h"
#include "game/server/GameConfigManager.h"
#include "game/sound/SoundConfig.h"
#include "game/ui/MyUtilsObjects.h"

// ---- services ----

InGameManager* EnemyGroupController::GetInGameManager() {
    return InGameManager::getInstance();
}

GameDataManager* EnemyGroupController::GetGameDataManager() {
    return GameDataManager::getInstance();
}

GamePrefabManager* EnemyGroupController::GetGamePrefabManager() {
    return GamePrefabManager::getInstance();
}

PhysicsManager* EnemyGroupController::GetPhysicsManager() {
    return PhysicsManager::getInstance();
}

InGameBase* EnemyGroupController::GetInGameMode() {
    return GetInGameManager()->GetCurrentGameBase();
}

SoundConfig* EnemyGroupController::GetSoundConfig() {
    return SoundConfig::getInstance();
}

GameConfigManager* EnemyGroupController::GetGameConfigManager() {
    return GameConfigManager::getInstance();
}

// ---- life ----

void EnemyGroupController::awake() {
    HideUIInfo();
}

void EnemyGroupController::start() {
    HideUIInfo();
}

// The handle holds a plain Component, so the cast can fail as well as the handle be empty. Both
// cases give null, and callers must check for it.
EnemySubwaveController* EnemyGroupController::subwave() const {
    return dynamic_cast<EnemySubwaveController*>(m_EnemySubwaveController.get());
}

// Without a sub-wave runner the group counts as Normal, so its enemies get scale 1 and jitter
// instead of the boss treatment.
WaveType EnemyGroupController::waveType() const {
    const EnemySubwaveController* runner = subwave();
    return runner ? runner->m_WaveType : WaveType::Normal;
}

// ---- loading ----

void EnemyGroupController::LoadEnemy() {
    if (!m_EnemyGroupData) m_EnemyGroupData = std::make_shared<EnemyGroupModel>();
    // Normalising comes before the load because LoadEnemyPrefab reads the name code from this
    // record.
    m_EnemyGroupData->Normalize();
    LoadEnemyPrefab();
}

// Needs a non-null group record, which LoadEnemy guarantees by creating one first. Template and
// stat record are looked up from the same name code, so changing the enemy kind means running this
// again; SpawnEnemy places nothing while either is missing.
void EnemyGroupController::LoadEnemyPrefab() {
    m_PrefabEnemy = GetGamePrefabManager()->GetPrefabEnemy(m_EnemyGroupData->m_EnemyNamecode);
    RefreshEnemyData();
}

void EnemyGroupController::RefreshEnemyData() {
    m_EnemyData = m_EnemyGroupData
                      ? GameDataManager::GetEnemyData(EnumToString(m_EnemyGroupData->m_EnemyNamecode))
                      : nullptr;
}

// The value is only stored here and handed to an enemy in SpawnEnemy, so it has to be set before
// StartSpawn to reach the group. An input of -5 or 0 is stored as 0.1, while 250 stays 250.
void EnemyGroupController::SetHPSpawn(double value) {
    HP = std::max(0.1, value);
}

void EnemyGroupController::SetATKSpawn(double value) {
    ATK = std::max(0.1, value);
}

// ---- spawning ----

bool EnemyGroupController::testAmountApplies() const {
    if (!Constants::TEST_ENEMY_AMOUNT || Constants::EDIT_ENEMY_AMOUNT <= 0) return false;
    // The battle is reached through the sub-wave runner; if either link is missing or of another
    // type, the group keeps its configured size.
    const EnemySubwaveController* runner = subwave();
    const auto* battle =
        runner ? dynamic_cast<const BattleController*>(runner->battleController.get()) : nullptr;
    if (battle == nullptr) return false;
    if (battle->m_GameMode != GameMode::StoryMode && battle->m_GameMode != GameMode::FallenWarrior)
        return false;
    const auto* waves = battle->roomModel ? battleroom::wavesOf(*battle->roomModel) : nullptr;
    // The last wave keeps its own group sizes. With 5 waves last is 4, so the test amount holds
    // for indexes 0 to 3. Without a wave list last is -1, which no index from 0 up equals, so the
    // test amount then holds for each such wave.
    const int32_t last = waves ? static_cast<int32_t>(waves->size()) - 1 : -1;
    return battle->current_wave_index != last;
}

void EnemyGroupController::StartSpawn() {
    // There is no authoring mode here: the game is always running.
    if (!m_EnemyGroupData) return;
    // The test amount is written into the group record itself, so it remains there after this
    // spawn.
    if (testAmountApplies()) m_EnemyGroupData->m_NumberEnemy = Constants::EDIT_ENEMY_AMOUNT;
    const EnemyGroupModel& group = *m_EnemyGroupData;
    // All enemies are taken from the pool within this call and only their entrances are spread
    // out. With a delay of 1 and a delta of 0.5, enemies 0, 1 and 2 enter after 1, 1.5 and 2
    // seconds. A count of 0 or less spawns nothing.
    for (int32_t k = 0; k < group.m_NumberEnemy; ++k)
        SpawnEnemy(k, group.m_DelayTime + group.m_DeltaTime * static_cast<float>(k), false);
}

// Takes one enemy from the pool, gives it its stats, size and place in the row, then freezes its
// body, starts its entrance and tells the listener. Nothing is reported to the caller when it
// gives up early, so the spawn callback is the only sign that an enemy was placed.
void EnemyGroupController::SpawnEnemy(int32_t index, float delay, bool /*isLastOfWave*/) {
    engine::ObjectPools* pools = engine::ObjectPools::current();
    if (pools == nullptr || !m_PrefabEnemy || !m_EnemyData) return;
    engine::GameObject* parent = InGameManager::GetEnemyParent();
    engine::GameObject* object =
        pools->spawn(*m_PrefabEnemy, m_EnemySpawnPos, 0.0f, parent ? &parent->transform() : nullptr);
    EnemyController* enemy = object ? object->getComponent<EnemyController>() : nullptr;
    if (enemy == nullptr) {
        // An object without an EnemyController goes straight back to the pool; otherwise it would
        // stay in the scene with nothing here tracking it.
        if (object != nullptr) pools->despawn(object);
        return;
    }
    // The record is shared by the whole group, so a change made through one enemy's pointer shows
    // in the others. HP, ATK and MoveSpeed are passed separately as this spawner's own values.
    enemy->m_EnemyData = m_EnemyData;
    enemy->SetCalcStat(HP, ATK, MoveSpeed);

    const bool boss = waveType() == WaveType::Boss;
    ZombieDamBox* damBox = enemy->m_ZombieDamBox.get();
    if (boss) {
        enemy->transform().setLocalScale({kBossScale, kBossScale, kBossScale});
        if (damBox != nullptr && m_EnemyData->m_EnemyAtkType == EnemyAttackType::Gunner)
            damBox->transform().setLocalScale({0.75f, 1.0f, 1.0f});
    } else {
        // Pooled objects can come back with the scale of an earlier use, so the normal scale is
        // written out for both the enemy and its attack box. Without this, a former boss would
        // keep its 1.85.
        enemy->transform().setLocalScale({1.0f, 1.0f, 1.0f});
        if (damBox != nullptr) damBox->transform().setLocalScale({1.0f, 1.0f, 1.0f});
    }

    float jx = 0;
    float jy = 0;
    // Bosses stand exactly on their row position. Other enemies draw both offsets from the
    // gameplay random stream, x first, so adding or reordering draws here shifts the later results
    // of that stream.
    if (!boss) {
        engine::Random& random = engine::random().gameplay();
        jx = random.Range(-m_SpawnOffsetX, m_SpawnOffsetX);
        jy = random.Range(-m_SpawnOffsetY, m_SpawnOffsetY);
    }
    // With a spawn x of 3 and a row step of 0.8, enemy 2 stands at 3 + 0.8 x 2 = 4.6, moved by at
    // most 0.1 under the default x offset. The step applies to x alone; y varies only by jitter.
    const engine::Vec3 at{m_EnemySpawnPos.x + m_EnemyGroupData->m_DeltaPos * static_cast<float>(index) + jx,
                          m_EnemySpawnPos.y + jy, m_EnemySpawnPos.z};

    // The final place is handed over before ResetData, since the object was taken from the pool at
    // the bare spawn point without row step or jitter.
    enemy->SetSpawnPosition(at);
    enemy->ResetData();
    InGameManager::ChangeTargetAttack(enemy);
    if (engine::Rigidbody2D* rigid = enemy->m_RigidBody.get()) {
        // The body is taken out of the simulation and frozen on all axes before the entrance
        // begins, so physics does not move an enemy that is still waiting for its delay.
        rigid->setSimulated(false);
        rigid->setConstraints(engine::BodyConstraints::FreezeAll);
    }
    enemy->DoAppear(delay);
    enemy->DoActive();
    // The listener runs after stats, position and entrance are set, but before the blood bar is
    // coloured, so bar settings made in it can be overwritten below.
    if (m_OnSpawnEnemy) m_OnSpawnEnemy(enemy);
    if (BloodBar* bar = enemy->m_BloodBar.get()) {
        bar->SetColor(PlayTeam::Team_B);
        // Only bosses have the HP display switched on.
        bar->SetShowHp(boss);
    }
}

void EnemyGroupController::OnEnemyDie(EnemyController* enemy) {
    if (enemy != nullptr && m_OnEnemyDie) m_OnEnemyDie(enemy);
}

// Stores a vector of length 1 from this object towards the point. From (1, 1) to (4, 5) the
// difference is (3, 4) and the length 5, giving (0.6, 0.8). A point equal to the own position
// gives the zero vector, which avoids dividing by zero.
void EnemyGroupController::SetTargetDirection(float x, float y) {
    const engine::Vec3 from = transform().position();
    const float dx = x - from.x;
    const float dy = y - from.y;
    const float length = std::sqrt(dx * dx + dy * dy);
    m_TargetDirection = length > 0 ? engine::Vec2{dx / length, dy / length} : engine::Vec2{};
}

// ---- authoring ----

void EnemyGroupController::UpdateData() {
    if (m_EnemyGroupData) m_EnemyGroupData->Normalize();
}

void EnemyGroupController::ShowUIInfo() {
    if (engine::GameObject* editor = m_Editor.get()) editor->setActive(true);
}

void EnemyGroupController::HideUIInfo() {
    if (engine::GameObject* editor = m_Editor.get()) editor->setActive(false);
}

void EnemyGroupController::ShowInfo() {
    if (engine::GameObject* info = m_UIInfo.get()) info->setActive(true);
}

void EnemyGroupController::HideInfo() {
    if (engine::GameObject* info = m_UIInfo.get()) info->setActive(false);
}

// Shows the info panel and empties the overlay, while the overlay object itself stays. The
// position handles are dropped even when there is no overlay.
void EnemyGroupController::RemoveDisplay() {
    ShowInfo();
    m_FormationPos.clear();
    if (engine::GameObject* editor = m_Editor.get()) MyUtils::RemoveAllChildrenObject(editor);
}
