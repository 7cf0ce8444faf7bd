// The in-run merchant: a perk popup that pauses the fight like the others and sells a row of goods for
// gold or rubies through the rules engine; its rerolls redraw the goods. A bought perk is applied through
// the perk popup's pick path.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/notify/NotificationCenter.h"
#include "engine/tasks/Task.h"
#include "game/battle/skills/MerchantItem.h"
#include "game/battle/skills/PopupPerk.h"
#include "game/shop/MerchantData.h"
#include "game/ui/MoneyPanel.h"

class PopupBlackMarket : public PopupPerk, public PerkPopupInstance<PopupBlackMarket> {
public:
    static constexpr const char* kTemplatePath = "Prefabs/UI/InGame/PopupBlackMarket";
    static constexpr const char* kObjectName = "PopupBlackMarket";
    static engine::GameObject* BuildTemplate();
    static void RegisterTemplates(engine::Resources& resources);
    using PerkPopupInstance::getInstance;

    engine::Handle<engine::GameObject> itemListHolder;
    engine::Handle<UI::Mail::MoneyPanel> moneyPanel;
    float m_PriceReduce = 0;
    std::string merchantBoxId;
    std::vector<MerchantData> currentMerchantItems;
    std::map<std::string, bool> isBought;  // by item_id: goods with the same id share one mark
    std::vector<engine::Handle<MerchantItem>> m_ListMerchantItems;

    using PopupPerk::Show;
    void Show(const std::string& merchantBoxId, std::function<void()> onShow, std::function<void()> onHide,
              SelectAction onSelectPerk);
    void LoadNewMerchant();
    void LoadMerchant();
    void ReRoll() override;
    bool IsFinishBuy() const;
    // Marks the good bought before it waits for the reward display, so a second click is ignored.
    engine::Task<void> BuyMerchantItem(MerchantData good);
    void Reload();

protected:
    void awake() override;
    void onEnable() override;
    void onDisable() override;

private:
    void refreshMoney();
    engine::Subscription shopClosed_, boughtGold_;
};
