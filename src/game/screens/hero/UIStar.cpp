// The simple star row.
#include "game/screens/hero/UIStar.h"

#include <algorithm>

// Keeps a star count no higher than its maximum and switches on star objects up to that maximum.
void UIStar::SetStar(int32_t star, int32_t maxStar) {
    m_MaxStar = maxStar;
    m_NumberStar = std::min(star, maxStar);
}

void UIStar::Normalize() {
    // std::clamp needs an upper bound of at least 1 here, so a smaller maximum takes its own
    // branch.
    m_NumberStar = m_MaxStar < 1 ? 1 : std::clamp(m_NumberStar, 1, m_MaxStar);
}

void UIStar::UpdateUI() {
    const size_t shown = static_cast<size_t>(std::max(0, m_MaxStar));
    for (size_t i = 0; i < m_ListStar.size() && i < shown; ++i)
        if (engine::GameObject* star = m_ListStar[i].get()) star->setActive(true);
}
