// A simpler star row over star objects its template provides: a count within a maximum, and the first
// maximum-many objects shown.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"

class UIStar : public engine::Component {
public:
    int32_t m_MaxStar = 5;
    int32_t m_NumberStar = 1;
    engine::Handle<engine::GameObject> m_StarParent;
    std::vector<engine::Handle<engine::GameObject>> m_ListStar;

    // The count is at most `maxStar`.
    void SetStar(int32_t star, int32_t maxStar);
    // The count into 1 .. m_MaxStar (1 when the maximum is below 1).
    void Normalize();
    // Shows the first m_MaxStar star objects that exist; none is hidden.
    void UpdateUI();
};
