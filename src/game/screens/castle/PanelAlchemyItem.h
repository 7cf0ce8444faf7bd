// The alchemy popup's shop tab: today's offers, the countdown to local midnight that renews the shop, the
// prices in red while luminous is short, and buying.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/ui/Text.h"
#include "game/database/models/CastleRecords.h"
#include "game/screens/castle/AlchemyShopItem.h"

class PanelAlchemyItem : public engine::Component {
public:
    static constexpr double kTimerSeconds = 1.0;
    static constexpr float kToastSeconds = 2.0f;

    bool first_load = true;
    std::vector<std::shared_ptr<AlchemyShopModel>> listAlchemyShopModel;
    std::vector<engine::Handle<AlchemyShopItem>> listShopItem;
    engine::Handle<engine::GameObject> shopItemHolder;
    engine::Handle<engine::ui::Text> txtTimeRemain;
    // Called after a purchase: the popup redraws its header and the prices.
    std::function<void()> onBought;

    void LoadData();
    void LoadListShopItem();
    void UpdateTime();
    void UpdatePrice();
    void OnClickBuy(AlchemyShopItem* item);

protected:
    void onEnable() override;

private:
    void armTimer();
    void renewAtMidnight();
};
