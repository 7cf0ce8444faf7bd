// Enemy records from their configuration rows.
#include "game/battle/combatants/EnemyModel.h"

#include "game/database/DBHelperConfigTables.h"

namespace DBHelper {

std::shared_ptr<EnemyModel> GetZombieModelFromDBEnemy(const std::shared_ptr<DBEnemy>& row) {
    if (!row) return nullptr;
    auto model = std::make_shared<EnemyModel>();
    model->move_type = row->move_type;
    model->m_MoveSpeed = row->move_speed;
    model->m_HP = row->hp;
    model->m_ATK = row->atk;
    model->m_CoolDownATK = row->atk_cd;
    if (row->data) model->m_EnemyData = std::make_shared<const DBEnemyData>(*row->data);
    return model;
}

std::shared_ptr<EnemyModel> GetZombieModelByNameCode(const std::string& nameCode) {
    return GetZombieModelFromDBEnemy(GetDBEnemyByNameCode(nameCode));
}

}  // namespace DBHelper
