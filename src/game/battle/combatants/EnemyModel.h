// The in-battle stat record of an enemy kind, built from its configuration row.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "game/database/records/BattleTables.h"

class EnemyModel {
public:
    std::optional<std::string> m_Name;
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

    bool operator==(const EnemyModel&) const = default;
};

namespace DBHelper {

// A new record filled from the row; null for no row.
std::shared_ptr<EnemyModel> GetZombieModelFromDBEnemy(const std::shared_ptr<DBEnemy>& row);
// The record of the first enemy row with exactly this name code, or null.
std::shared_ptr<EnemyModel> GetZombieModelByNameCode(const std::string& nameCode);

}  // namespace DBHelper
