// The out-of-gold popup: offers the missing gold for a rewarded ad or for ruby, or sends the player to the
// shop, and reports the outcome to its caller. Closing it without a choice reports Cancel, so a caller
// waiting on the outcome always gets one.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/tasks/Task.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/server/NoticeCalls.h"
#include "game/server/RewardResponses.h"
#include "game/ui/ItemReward.h"
#include "game/ui/SingletonPopup.h"

class PopupBuyGold : public SingletonPopup<PopupBuyGold> {
public:
    static constexpr const char* kTemplatePath = "Prefabs/UI/Home/PopupBuyGold";
    // The older path of the same template, kept registered for whatever still asks for it.
    static constexpr const char* kShopTemplatePath = "Prefabs/UI/Shop/PopupBuyGold";
    // The rewarded-ad placement and the grant source of the gold.
    static constexpr const char* kAdPlacement = "more_gold";
    static constexpr const char* kGoldSource = "popup_buy_gold";

    static PopupBuyGold* getInstance() { return SingletonPopup::getInstance(kTemplatePath, "PopupBuyGold"); }
    static engine::GameObject* BuildTemplate();

    using SingletonPopup::Show;
    // A callback still waiting from an earlier show gets Cancel first.
    void Show(int32_t goldNeed, std::function<void(BuyGoldResult)> callback);
    // The ad offer when one ad may give `goldNeed` ("max_gold_ads", by the player's level): the ad and shop
    // buttons. False (the ruby button hidden, nothing else changed) when it may not.
    bool ShowBtnAds(int32_t goldNeed);
    // The ruby offer: 5 ruby below 125 gold, else a ruby for each 25 gold; the ruby button when the remote
    // status enables it and the player holds the price, else the shop button.
    void ShowBtnRuby(int32_t goldNeed);
    // The ruby price of `goldNeed` gold.
    static int32_t RubyPrice(int32_t goldNeed);
    // The most gold one ad may give at the player's level; 0 when the formula does not evaluate.
    static int32_t MaxGoldAds();

    void ClickShop();
    // The first press disables the choices; a refusal of the rule (ruby spent meanwhile) opens the ruby
    // top-up and reports nothing.
    void ClickRuby();
    void ClickAd();
    // Nothing when the ad was not watched (the popup stays); else the gold is granted and Ads reported.
    void WatchAdResult(bool adOk);
    // The close button and the back key: reports Cancel.
    void ClickCloseButton();

    engine::Handle<engine::ui::Text> txtGold, txtRuby, txtDesc;
    engine::Handle<engine::ui::Button> btnRuby, btnAds, btnShop;
    engine::Handle<ItemReward> m_ItemReward;
    int32_t gold_need = 0;
    int32_t ruby_need = 0;
    std::function<void(BuyGoldResult)> _callback;

private:
    // Shows the grant, refreshes the header, posts "OnBuyMoreGold" and removes the popup (unless it was
    // shown again meanwhile, for another shortage); then logs and reports `result`. The callback was taken
    // from the popup before.
    static engine::Task<void> FinishPurchase(
        engine::Handle<PopupBuyGold> self,
        std::shared_ptr<DataServices::API::Response::BuyGoldPopupResponse> reply, BuyGoldResult result,
        int32_t rubyNeed, int32_t goldNeed, std::function<void(BuyGoldResult)> callback, uint64_t shown);
    void SetChoicesEnabled(bool enabled);
    // Takes the pending callback, so it is answered once.
    std::function<void(BuyGoldResult)> TakeCallback();
    bool busy_ = false;  // a purchase or an ad is under way
    uint64_t shows_ = 0;
};
