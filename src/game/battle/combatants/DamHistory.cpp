// The damage-instance rule.
#include "game/battle/combatants/DamHistory.h"

bool DamHistory::CheckCanReceiveDam(int32_t instanceID) const {
    return !m_Seen.contains(instanceID);
}

bool DamHistory::ReceiveDam(int32_t instanceID) {
    if (!m_Seen.insert(instanceID).second) return false;
    m_ListDam.push_back(instanceID);
    return true;
}
