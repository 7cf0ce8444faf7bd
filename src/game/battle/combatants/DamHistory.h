// The damage-instance ids a character has taken in its current life, so one swing, bullet or explosion
// damages it at most once however many contacts report the hit.
#pragma once

#include <cstdint>
#include <vector>

class DamHistory {
public:
    // In arrival order; searched from the start, emptied only for a new life.
    std::vector<int32_t> m_ListDam;

    void ResetData() { m_ListDam.clear(); }
    // False for an id already taken; otherwise records it.
    bool ReceiveDam(int32_t instanceID);
    // The same test without recording.
    bool CheckCanReceiveDam(int32_t instanceID) const;
};
