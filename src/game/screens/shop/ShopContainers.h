// The containers of the shop's categories: a title over the cards of one category, made from the rows'
// card templates. ShopContainer1 lays them in a grid, ShopContainer2 in a column.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/ui/Text.h"
#include "game/database/RecordList.h"
#include "game/shop/ShopCards.h"

namespace UI::Shop {

// What both containers do; they differ only in their templates.
class ShopCardContainer : public engine::Component, public ShopContainer {
public:
    engine::Handle<engine::ui::Text> txtTitle;
    std::vector<IShopItem*> listShopItems;

    // Sets the title, removes every object under the holder and makes a card for each row in order.
    void SetListItems(const std::string& title, const RecordList<DBShopItem>& listItems) override;
    std::vector<IShopItem*> GetListItem() const override;
    engine::Transform* GetHolder() const override;
    // A row whose prefab names no card adds nothing.
    void AddShopItem(std::shared_ptr<DBShopItem> shopItem) override;

protected:
    virtual engine::GameObject* holder() const = 0;
};

class ShopContainer1 : public ShopCardContainer {
public:
    static constexpr const char* kTemplatePath = "Prefabs/UI/Shop/ShopContainer1";
    static engine::GameObject* BuildTemplate();

    engine::Handle<engine::GameObject> chestHolder;

protected:
    engine::GameObject* holder() const override { return chestHolder.get(); }
};

class ShopContainer2 : public ShopCardContainer {
public:
    static constexpr const char* kTemplatePath = "Prefabs/UI/Shop/ShopContainer2";
    static engine::GameObject* BuildTemplate();

    engine::Handle<engine::GameObject> layoutHolder;

protected:
    engine::GameObject* holder() const override { return layoutHolder.get(); }
};

}  // namespace UI::Shop
