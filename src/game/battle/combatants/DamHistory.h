// The damage-instance ids a character has taken in its current life, so one swing, bullet or explosion
// damages it at most once however many contacts report the hit.
#pragma once

#include <cstdint>
#include <unordered_set>
#include <vector>

class DamHistory {
public:
    // In arrival order; emptied only for a new life. Read-only outside this class: m_Seen indexes it.
    std::vector<int32_t> m_ListDam;

    void ResetData() {
        m_ListDam.clear();
        m_Seen.clear();
    }
    // False for an id already taken; otherwise records it.
    bool ReceiveDam(int32_t instanceID);
    // The same test without recording.
    bool CheckCanReceiveDam(int32_t instanceID) const;

private:
    // The ids of m_ListDam once it is too long to search, for a constant-time test however long the life;
    // empty while the list is short.
    std::unordered_set<int32_t> m_Seen;
};
