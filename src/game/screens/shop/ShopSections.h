// The fixed sections of the shop page: the ruby packs (ShopGem), the gold packs (ShopGold), the chests
// (ShopChest), the special chests (ShopSpecialChest) and the hero-shard chests (ShopHeroShard). Each holds
// a fixed row of card slots that its category's rows fill by position each time the section is shown; a
// slot without a row is hidden and rows beyond the slots are not shown.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/ui/Text.h"
#include "game/database/RecordList.h"
#include "game/database/records/ShopTables.h"
#include "game/screens/shop/ShopChestItem.h"
#include "game/screens/shop/ShopHelper.h"
#include "game/screens/shop/ShopItem.h"

namespace UI::Shop {

// The ruby and gold sections: their rows are read once per section.
class ShopCurrencySection : public engine::Component {
public:
    engine::Handle<engine::ui::Text> txtHeader;
    std::vector<engine::Handle<ShopItem>> listShopItems;
    RecordList<DBShopItem> dbShop;
    bool first_load = true;

    void UpdateUI();

protected:
    void onEnable() override { UpdateUI(); }
    virtual const char* category() const = 0;
};

class ShopGem : public ShopCurrencySection {
public:
    static constexpr const char* kTemplatePath = "Prefabs/UI/Shop/ShopGem";
    static engine::GameObject* BuildTemplate();

protected:
    const char* category() const override { return "Ruby"; }
};

class ShopGold : public ShopCurrencySection {
public:
    static constexpr const char* kTemplatePath = "Prefabs/UI/Shop/ShopGold";
    static engine::GameObject* BuildTemplate();

protected:
    const char* category() const override { return "Gold"; }
};

// The chest sections. The first filling gives every slot the section's purchase helper.
class ShopChest : public engine::Component {
public:
    static constexpr const char* kTemplatePath = "Prefabs/UI/Shop/ShopChest";
    static engine::GameObject* BuildTemplate();

    engine::Handle<ShopHelper> shopHelper;
    engine::Handle<engine::ui::Text> txtHeader;
    std::vector<engine::Handle<ShopChestItem>> listChests;
    RecordList<DBShopItem> dbShop;
    bool first_load = true;

    void UpdateUI();

protected:
    void onEnable() override { UpdateUI(); }
};

// Reads its rows again on every filling.
class ShopSpecialChest : public engine::Component {
public:
    static constexpr const char* kTemplatePath = "Prefabs/UI/Shop/ShopSpecialChest";
    static engine::GameObject* BuildTemplate();

    engine::Handle<ShopHelper> shopHelper;
    engine::Handle<engine::ui::Text> txtHeader;
    std::vector<engine::Handle<ShopSpecialChestItem>> listChests;
    RecordList<DBShopItem> dbShop;
    bool first_load = true;

    void UpdateUI();

protected:
    void onEnable() override { UpdateUI(); }
};

class ShopHeroShard : public engine::Component {
public:
    static constexpr const char* kTemplatePath = "Prefabs/UI/Shop/ShopHeroShard";
    static engine::GameObject* BuildTemplate();

    engine::Handle<ShopHelper> shopHelper;
    engine::Handle<engine::ui::Text> txtHeader;
    std::vector<engine::Handle<ShopHeroShardItem>> listHeroShard;
    RecordList<DBShopItem> dbShop;
    bool first_load = true;

    void UpdateUI();

protected:
    void onEnable() override { UpdateUI(); }
};

}  // namespace UI::Shop
