// One good in the merchant's row: its picture (equipment slot, material or perk card), count, price in
// its unit and the buy button, grey once bought.
#pragma once

#include <functional>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/battle/skills/ItemPerk.h"
#include "game/shop/MerchantData.h"
#include "game/ui/ImageAnim.h"

class MerchantItem : public engine::Component {
public:
    static constexpr const char* kTemplatePath = "Prefabs/UI/InGame/MerchantItem";
    static engine::GameObject* BuildTemplate();

    engine::Handle<engine::ui::Image> slotItem;           // the equipment slot, framed by rarity
    engine::Handle<engine::ui::Image> equipmentMaterial;  // the material view
    engine::Handle<ItemPerk> itemPerk;
    engine::Handle<engine::ui::Image> btnBuyImage;
    engine::Handle<UI::Common::ImageAnim> priceIcon;
    engine::Handle<engine::ui::Text> txtPrice, txtCount;
    MerchantData _merchantData;
    std::function<void(const MerchantData&)> ClickBuy;

    // `priceReduce` is not applied to the price shown.
    void SetData(const MerchantData& data, float priceReduce, bool isBought);
    void Click();
};
