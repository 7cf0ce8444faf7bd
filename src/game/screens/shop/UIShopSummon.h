// The Summon tab of the shop: one summon card per type (gear, skill, pet), refreshed whenever the tab shows
// and after every pull.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"

namespace UI::Shop {

class ShopSummonItem;

class UIShopSummon : public engine::Component {
public:
    // The tab filling `parent`, its cards in a column from the top.
    static UIShopSummon* Create(engine::GameObject* parent);
    ~UIShopSummon() override;

    std::vector<engine::Handle<ShopSummonItem>> m_ListSummonItem;

    // UpdateData of every card.
    void UpdateUI();

protected:
    void onEnable() override;
};

}  // namespace UI::Shop
