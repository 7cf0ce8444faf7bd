// Enemy and enemy-weapon records from their configuration rows.
#include "game/battle/combatants/EnemyModel.h"

#include "game/battle/session/GameDataManager.h"
#include "game/core/SimpleLog.h"
#include "game/database/DBHelperConfigTables.h"
#include "game/database/RecordFields.h"

// The configured record wins over the values held here, so changes made to this object are ignored
// while its kind has a configuration. Only the fallback carries them on, as a separate copy that
// still shares the data part.
std::shared_ptr<EnemyModel> EnemyModel::CalcStats() const {
    const std::string code = EnumToString(m_EnemyNameCode);
    if (std::shared_ptr<EnemyModel> configured = GameDataManager::GetEnemyData(code)) return configured;
    SimpleLog::Log("check null " + code);
    return Clone();
}

// Normalises the copy and leaves the source as it is. A default-made record holds 0 in damage,
// range and speed, so its clone has 100, 6 and 6.
ZombieBulletModel ZombieBulletModel::Clone() const {
    ZombieBulletModel copy = *this;
    copy.Normalize();
    return copy;
}

void ZombieBulletModel::Normalize() {
    if (m_Dam <= 0) m_Dam = 100;
    if (m_BulletRange <= 0) m_BulletRange = 6;
    if (m_BulletSpeed <= 0) m_BulletSpeed = 6;
}

namespace DBHelper {

RecordList<DBEnemy> GetListDBEnemies() {
    return GetList<DBEnemy>();
}

// Fields without an assignment here keep the defaults of EnemyModel: the name stays absent and the
// attack range stays 1.
std::shared_ptr<EnemyModel> GetZombieModelFromDBEnemy(const std::shared_ptr<DBEnemy>& row) {
    if (!row) return nullptr;
    auto model = std::make_shared<EnemyModel>();
    model->m_EnemyNameCode = ParseEnumIgnoringCase<EnemyNameCode>(row->name_code);
    // A text that is absent or matches no member gives None, which replaces the Melee default, so
    // a misspelt type yields an enemy without an attack type.
    model->m_EnemyAtkType = ParseEnumIgnoringCase<EnemyAttackType>(row->atk_type);
    model->move_type = row->move_type;
    model->m_MoveSpeed = row->move_speed;
    model->m_HP = row->hp;
    model->m_ATK = row->atk;
    model->m_CoolDownATK = row->atk_cd;
    // The data part is copied out of the row, so later changes to the row do not reach the model.
    // A row without one leaves the pointer null, and readers must check for that.
    if (row->data) model->m_EnemyData = std::make_shared<const DBEnemyData>(*row->data);
    return model;
}

std::shared_ptr<EnemyModel> GetZombieModelByNameCode(const std::string& nameCode) {
    return GetZombieModelFromDBEnemy(GetDBEnemyByNameCode(nameCode));
}

RecordList<DBEnemyWeapon> GetListDBEnemyWeapon() {
    return GetList<DBEnemyWeapon>();
}

// Builds a new gun record on each call, so the caller may change it freely.
std::shared_ptr<EnemyGunModel> GetEnemyGunModelByNameCode(const std::optional<std::string>& name_code) {
    if (!name_code || name_code->empty()) return nullptr;
    const std::shared_ptr<DBEnemyWeapon> row = GetDBEnemyWeaponByNameCode(name_code);
    OrderedJson rowText;
    if (row) codec::writeRecordJson(*row, rowText);
    // The log line is written before the null check so that a failed lookup shows up too, with
    // "null" in place of the row text.
    SimpleLog::Log("Enemy Weapon", *name_code, row ? rowText.dump() : std::string("null"));
    if (!row) return nullptr;
    auto gun = std::make_shared<EnemyGunModel>();
    gun->m_NameCode = row->name_code;
    gun->m_FireType = ParseEnumIgnoringCase<FireType>(row->fire_type);
    gun->m_BulletsPerShot = row->bullets_per_shot;
    gun->m_BulletDeltaTime = row->bullet_delta_time;
    gun->m_BulletAngleAccurency = row->bullet_angle_accuracy;
    gun->m_BulletSpeed = row->bullet_speed;
    gun->m_BulletDeltaAngle = row->bullet_delta_angle;
    gun->m_Phase1 = row->phase1;
    gun->m_KnockBack = row->knockback;
    gun->m_BulletAccelerate = row->bullet_accelerate;
    gun->m_BulletGravityScale = row->bullet_gravity_scale;
    gun->m_AngleVelocity = row->angle_velocity;
    // The row keeps its switches as numbers, and only values above 0 turn one on: 1 is true, 0 and
    // -1 are false.
    gun->m_BoomAtImpact = row->boom_at_impact > 0;
    gun->m_GroundReflect = row->ground_reflect > 0;
    gun->m_Homing = row->homing > 0;
    gun->m_Piercing = row->piercing > 0;
    gun->m_Removable = row->removable > 0;
    gun->m_ReflectCount = static_cast<float>(row->reflect_count);
    gun->m_BatchCount = row->batch_count;
    gun->m_BatchDelay = row->batch_delay;
    gun->m_BeLazer = row->be_lazer > 0;
    // Without a data part the gun keeps its defaults: it aims at the player, with angle 0 and
    // range 10. With one, these are overwritten even by zeros.
    if (row->data) {
        gun->m_AimAtPlayer = row->data->aim_at_player > 0;
        gun->m_DefaultAimAngle = row->data->default_aim_angle;
        gun->m_IgnoreGround = row->data->ignore_ground > 0;
        gun->m_Range = row->data->range;
        // An empty prefab name is treated like an absent one, so m_BulletPrefab is either unset or
        // a non-empty name.
        if (row->data->bullet_prefab && !row->data->bullet_prefab->empty())
            gun->m_BulletPrefab = row->data->bullet_prefab;
    }
    return gun;
}

}  // namespace DBHelper
