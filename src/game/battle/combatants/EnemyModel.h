// The in-battle stat records of an enemy kind and of an enemy weapon, built from their configuration rows,
// with the accessors that find and convert those rows.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "game/core/EnumNames.h"
#include "game/database/RecordList.h"
#include "game/database/records/BattleTables.h"
#include "game/modes/EnemyNameCode.h"

// None never attacks, Melee hits with its attack box, Gunner fires a bullet.
enum class EnemyAttackType : int32_t { None = 0, Melee = 1, Gunner = 2 };

template <>
struct EnumNames<EnemyAttackType> {
    static constexpr EnumName<EnemyAttackType> entries[] = {{EnemyAttackType::None, "None"},
                                                            {EnemyAttackType::Melee, "Melee"},
                                                            {EnemyAttackType::Gunner, "Gunner"}};
};

// How strong an enemy is ranked.
enum class EnemyRank : int32_t { Mob = 0, MiniBoss = 1, Boss = 22 };

template <>
struct EnumNames<EnemyRank> {
    static constexpr EnumName<EnemyRank> entries[] = {
        {EnemyRank::Mob, "Mob"}, {EnemyRank::MiniBoss, "MiniBoss"}, {EnemyRank::Boss, "Boss"}};
};

enum class FireType : int32_t { None = 0, SpreadShoot = 1, RoundShoot = 2, Throw = 3 };

template <>
struct EnumNames<FireType> {
    static constexpr EnumName<FireType> entries[] = {{FireType::None, "None"},
                                                     {FireType::SpreadShoot, "SpreadShoot"},
                                                     {FireType::RoundShoot, "RoundShoot"},
                                                     {FireType::Throw, "Throw"}};
};

// A member named by `text` with letter case ignored; None for an absent text or one naming no member.
template <HasEnumNames E>
E ParseEnumIgnoringCase(const std::optional<std::string>& text) {
    if (!text) return static_cast<E>(0);
    for (const auto& entry : EnumNames<E>::entries)
        if (enumnames::equalsIgnoringAsciiCase(entry.name, *text)) return entry.value;
    return static_cast<E>(0);
}

class EnemyModel {
public:
    std::optional<std::string> m_Name;
    EnemyNameCode m_EnemyNameCode = EnemyNameCode::None;
    EnemyAttackType m_EnemyAtkType = EnemyAttackType::Melee;
    // "Fly" marks a flying enemy.
    std::optional<std::string> move_type;
    float m_MoveSpeed = 0;
    double m_HP = 100;
    double m_ATK = 10;
    float m_AtkRange = 1;
    // Seconds between attacks.
    float m_CoolDownATK = 1;
    // The row's data part, shared by the copies.
    std::shared_ptr<const DBEnemyData> m_EnemyData;

    // A member-by-member copy.
    std::shared_ptr<EnemyModel> Clone() const { return std::make_shared<EnemyModel>(*this); }
    void Normalize() {}
    // The configured record of this record's kind (through the run-state cache); without one a copy of
    // this record, with a log line.
    std::shared_ptr<EnemyModel> CalcStats() const;

    bool operator==(const EnemyModel&) const = default;
};

class EnemyGunModel {
public:
    std::optional<std::string> m_NameCode;
    FireType m_FireType = FireType::None;
    bool m_AimAtPlayer = true;
    float m_DefaultAimAngle = 0;
    int32_t m_BulletsPerShot = 1;
    float m_BulletDeltaTime = 0;
    float m_BulletAngleAccurency = 0;
    float m_BulletSpeed = 10;
    float m_BulletDeltaAngle = 0;
    float m_Phase1 = 0;
    float m_KnockBack = 0;
    float m_BulletAccelerate = 0;
    float m_BulletGravityScale = 0;
    float m_AngleVelocity = 0;
    bool m_BoomAtImpact = false;
    bool m_GroundReflect = false;
    bool m_Homing = false;
    bool m_Piercing = false;
    bool m_Removable = false;
    bool m_IgnoreGround = false;
    float m_ReflectCount = 0;
    int32_t m_BatchCount = 0;
    float m_BatchDelay = 0;
    bool m_BeLazer = false;
    bool m_IsFreeze = false;
    float m_Range = 10;
    std::optional<std::string> m_BulletPrefab;

    std::shared_ptr<EnemyGunModel> Clone() const { return std::make_shared<EnemyGunModel>(*this); }
    void Normalize() {}

    bool operator==(const EnemyGunModel&) const = default;
};

// An older bullet record; nothing in the game creates one.
class ZombieBulletModel {
public:
    float m_BulletSpeed = 0;
    float m_BulletRange = 0;
    bool m_CollideWithGround = false;
    float m_Dam = 0;
    float m_KnockBack = 0;
    float m_BulletAccelerate = 0;
    float m_BulletGravityScale = 0;
    float m_AngleVelocity = 0;
    bool m_BoomAtImpact = false;
    bool m_GroundReflect = false;
    bool m_Homing = false;
    bool m_Piercing = false;
    bool m_Removable = false;
    bool m_IgnoreGround = false;
    float m_ReflectCount = 0;
    FireType m_FireType = FireType::None;
    float m_BulletAngleAccurency = 0;
    bool m_BeLaser = false;
    float m_Phase1 = 0;

    // A copy with the defaults of Normalize applied.
    ZombieBulletModel Clone() const;
    // Damage 0 or less becomes 100, range and speed 0 or less become 6.
    void Normalize();

    bool operator==(const ZombieBulletModel&) const = default;
};

// Editor-side pair of an enemy's name code and number.
struct EnemyCode {
    std::optional<std::string> NameCode;
    int32_t NumbCode = 0;
};

namespace DBHelper {

RecordList<DBEnemy> GetListDBEnemies();
// A new record filled from the row; null for no row.
std::shared_ptr<EnemyModel> GetZombieModelFromDBEnemy(const std::shared_ptr<DBEnemy>& row);
// The record of the first enemy row with exactly this name code, or null.
std::shared_ptr<EnemyModel> GetZombieModelByNameCode(const std::string& nameCode);
RecordList<DBEnemyWeapon> GetListDBEnemyWeapon();
// Null for an empty or absent name (without a log line) and for a name without a row.
std::shared_ptr<EnemyGunModel> GetEnemyGunModelByNameCode(const std::optional<std::string>& name_code);

}  // namespace DBHelper
