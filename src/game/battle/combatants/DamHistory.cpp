// The damage-instance rule.
#include "game/battle/combatants/DamHistory.h"

#include <algorithm>

namespace {

// Up to this many ids a search of the list beats hashing; past it the set takes over.
constexpr size_t kSearchedIds = 48;

}  // namespace

bool DamHistory::CheckCanReceiveDam(int32_t instanceID) const {
    if (m_Seen.empty()) return std::find(m_ListDam.begin(), m_ListDam.end(), instanceID) == m_ListDam.end();
    return !m_Seen.contains(instanceID);
}

bool DamHistory::ReceiveDam(int32_t instanceID) {
    if (!CheckCanReceiveDam(instanceID)) return false;
    m_ListDam.push_back(instanceID);
    if (!m_Seen.empty()) {
        m_Seen.insert(instanceID);
    } else if (m_ListDam.size() > kSearchedIds) {
        m_Seen.reserve(m_ListDam.size() * 2);
        m_Seen.insert(m_ListDam.begin(), m_ListDam.end());
    }
    return true;
}
