// One offer button of the home menu: the offer's icon (a fuse offer shows its gear) and name; a click
// reaches the list's action, except for a "Suggest" offer.
#pragma once

#include <functional>
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/database/records/ShopTables.h"

class OfferItem : public engine::Component {
public:
    static constexpr const char* kTemplatePath = "Prefabs/UI/Home/OfferItem";
    static constexpr const char* kSuggestCond = "Suggest";
    static engine::GameObject* BuildTemplate();

    engine::Handle<engine::ui::Text> txtName;
    engine::Handle<engine::ui::Image> offerImg;
    std::shared_ptr<DBShopItem> _shopItem;
    std::function<void(const std::shared_ptr<DBShopItem>&)> ClickOffer;

    void SetShopOffer(std::shared_ptr<DBShopItem> row);
    void OnClick();
};
