// The chest cards of the shop: the basic chest (a timed free or ad opening, rubies, gold or gold and silver
// keys, one pity line), the special chest (special keys, a ten-pull at the alternative price, two pity
// lines) and the hero-shard chest (hero-shard keys and the ten-pull, no pity). Their buttons start the
// chest-opening flows of the section's ShopHelper.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/database/records/ShopTables.h"
#include "game/ui/ChestAnimation.h"
#include "game/screens/shop/ShopHelper.h"
#include "game/shop/ShopCards.h"
#include "game/shop/ShopSaleStatus.h"
#include "game/ui/ImageAnim.h"

namespace UI::Shop {

// What the three chest cards share; the differences are the virtual steps.
class ShopChestCard : public engine::Component, public IShopItem {
public:
    engine::Handle<ShopHelper> shopHelper;
    engine::Handle<engine::ui::Text> txtName, txtDesc;
    engine::Handle<ChestAnimation> chestAnim;
    // The chest handed to the opening flow, shown in its ruby confirmation.
    engine::Handle<engine::GameObject> chestObj;
    engine::Handle<UI::Common::ImageAnim> priceIcon, KeyIcon;
    engine::Handle<engine::ui::Text> txtPrice, txtKey, txtPityDesc, txtPityCount, txtFreeTime;
    engine::Handle<engine::ui::Image> bg;
    engine::Handle<engine::GameObject> btnKey, btnPrice, priceHolder;
    std::shared_ptr<DBShopItem> _shopItem;
    ShopSaleStatus _saleStatus;
    bool first_load = true;

    // On a first load (every load for the basic card) the names and the chest kind, then a fresh price
    // state and UpdateStatus.
    void SetShopItem(std::shared_ptr<DBShopItem> shopItem) override;
    void ReloadShopItem() override;
    std::string GetNameCode() const override;
    void UpdateStatus();
    // One opening; `clickAds` when the ad button was pressed.
    void ClickBuy(bool clickAds);

protected:
    // The key unit this card opens with: its key name and icon, or false.
    struct KeyUnit {
        const char* key;
        const char* icon;
    };
    virtual bool keyUnit(const std::string& unit, KeyUnit& out) const = 0;
    virtual bool noticeUnit(const std::string& unit) const = 0;
    virtual bool keepsFirstLoad() const = 0;
    // The chest object of the flows.
    virtual engine::Handle<engine::GameObject> flowChest() const { return chestObj; }
    // Steps 1, 4, 5 and 6 of a redraw, and the ten-pull price, by card.
    virtual void showButtons() = 0;
    virtual void showTenPull() {}
    virtual void showCountdown() {}
    virtual void showPity() = 0;
    virtual void rebuildLayouts() = 0;

    ShopHelper::BuyItem chestItem() const;
    // Looks the row up again and starts one or ten openings with the flow's chest.
    void startOpening(bool ten, bool clickAds);
    // Purchases left to the pity box: the difference when it is 1 or more, else the whole count.
    static int32_t PityLeft(int32_t count, const std::string& counter);
};

class ShopChestItem : public ShopChestCard {
public:
    static constexpr const char* kTemplatePath = "Prefabs/UI/Shop/ShopChestItem";
    static engine::GameObject* BuildTemplate();

    engine::Handle<engine::GameObject> btnAds, keyHolder;

protected:
    bool keyUnit(const std::string& unit, KeyUnit& out) const override;
    bool noticeUnit(const std::string& unit) const override;
    bool keepsFirstLoad() const override { return true; }
    void showButtons() override;
    void showCountdown() override;
    void showPity() override;
    void rebuildLayouts() override;
};

// The special and hero-shard cards: a ten-pull button beside the single one.
class ShopTenPullChestCard : public ShopChestCard {
public:
    engine::Handle<engine::GameObject> confirm_chestObj;
    engine::Handle<UI::Common::ImageAnim> PriceIcon10;
    engine::Handle<engine::ui::Text> txtPrice10;
    engine::Handle<engine::GameObject> btnPrice10, priceHolder10;

    // Ten openings at the alternative price.
    void ClickBuy10();

protected:
    bool keepsFirstLoad() const override { return false; }
    void showButtons() override;
    void showTenPull() override;
    void rebuildLayouts() override;
};

class ShopSpecialChestItem : public ShopTenPullChestCard {
public:
    static constexpr const char* kTemplatePath = "Prefabs/UI/Shop/ShopSpecialChestItem";
    static engine::GameObject* BuildTemplate();

protected:
    bool keyUnit(const std::string& unit, KeyUnit& out) const override;
    bool noticeUnit(const std::string& unit) const override;
    void showPity() override;
};

class ShopHeroShardItem : public ShopTenPullChestCard {
public:
    static constexpr const char* kTemplatePath = "Prefabs/UI/Shop/ShopHeroShardItem";
    static engine::GameObject* BuildTemplate();

protected:
    bool keyUnit(const std::string& unit, KeyUnit& out) const override;
    bool noticeUnit(const std::string& unit) const override;
    engine::Handle<engine::GameObject> flowChest() const override { return confirm_chestObj; }
    void showPity() override {}
};

}  // namespace UI::Shop
