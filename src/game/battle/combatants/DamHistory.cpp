// The damage-instance rule.
#include "game/battle/combatants/DamHistory.h"

#include <algorithm>

bool DamHistory::CheckCanReceiveDam(int32_t instanceID) const {
    return std::find(m_ListDam.begin(), m_ListDam.end(), instanceID) == m_ListDam.end();
}

bool DamHistory::ReceiveDam(int32_t instanceID) {
    if (!CheckCanReceiveDam(instanceID)) return false;
    m_ListDam.push_back(instanceID);
    return true;
}
