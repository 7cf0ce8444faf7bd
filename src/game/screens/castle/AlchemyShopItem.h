// One offer of the alchemy shop: the reward, its luminous price, the sold cover and the buy button.
#pragma once

#include <functional>
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/database/models/CastleRecords.h"
#include "game/ui/ItemReward.h"

class AlchemyShopItem : public engine::Component {
public:
    static constexpr float kWidth = 180.0f;
    static constexpr float kHeight = 250.0f;

    // A new widget under `parent`.
    static AlchemyShopItem* Create(engine::GameObject* parent);

    std::shared_ptr<AlchemyShopModel> alchemyShopModel;
    engine::Handle<ItemReward> itemReward;
    engine::Handle<engine::ui::Text> txtPrice;
    engine::Handle<engine::GameObject> panelSold;
    engine::Handle<engine::ui::Button> btnBuy;
    std::function<void(AlchemyShopItem*)> onClickBuy;

    void SetReward(const std::shared_ptr<AlchemyShopModel>& model);
    // The sold cover exactly when `b`, the buy button exactly when not.
    void SetSold(bool b);
    void OnClickBuy();
};
