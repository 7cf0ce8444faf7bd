// Perk levels and roll weights.
#include "game/hero/PerkModel.h"

#include "game/database/DBHelperConfigTables.h"

// Derives a perk's top level from the record's own data, while its roll weight is looked up in the
// configuration tables.
int32_t PerkModel::MaxLevel() const {
    if (IsActive()) return m_ActivePerkStats ? static_cast<int32_t>(m_ActivePerkStats->size()) : 0;
    return m_PassivePerkStats ? m_PassivePerkStats->totalLevel : 0;
}

int32_t PerkModel::GetPerkChance(int32_t worldId) const {
    return DBHelper::GetPerkWeight(m_NameCode, worldId);
}
