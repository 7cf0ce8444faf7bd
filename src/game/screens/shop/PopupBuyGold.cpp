// The out-of-gold popup and its template.
#include "game/screens/shop/PopupBuyGold.h"

#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "engine/notify/NotificationCenter.h"
#include "engine/tasks/Scheduler.h"
#include "engine/ui/UiBuilder.h"
#include "game/ads/TkAdUtils.h"
#include "game/core/GameEvent.h"
#include "game/core/MyUtilsFormula.h"
#include "game/core/SimpleLog.h"
#include "game/database/GameDataStore.h"
#include "game/database/records/DBGameData.h"
#include "game/resources/LanguageUtils.h"
#include "game/server/APIHelper.h"
#include "game/server/ErrorMgr.h"
#include "game/services/MyFirebase.h"
#include "game/services/TkGameLog.h"
#include "game/services/TkGameLogCode.h"
#include "game/shop/GoldTopUp.h"
#include "game/ui/PopupBuilder.h"
#include "game/ui/RewardShower.h"
#include "game/ui/ScreenCalls.h"
#include "game/ui/UiText.h"

using DataServices::API::Response::BuyGoldPopupResponse;
using GameConstants::GameEvent;

namespace {

// Offers a player who is short of gold a way to get it and reports the outcome to whoever asked.
// Show picks the offer: an ad if one may cover the need, else ruby, else only the shop. An ad or
// ruby purchase goes through APIHelper, and a successful reply continues in FinishPurchase, which
// displays the reward before reporting. Three pieces of state tie this together: busy_ blocks
// clicks while an ad or request runs, the pending callback is handed out once by TakeCallback, and
// shows_ tells a later showing from the one being finished.
constexpr float kButtonY = -200.0f;
constexpr float kButtonGap = 250.0f;

int32_t playerLevel() {
    const auto gameData = DBHelper::GetGameData();
    return gameData ? gameData->level : 0;
}

// Rounded down, so 49.9 ruby does not cover a price of 50. A value that is not finite counts as 0,
// since converting it to an integer would be undefined.
int32_t playerRuby() {
    const auto gameData = DBHelper::GetGameData();
    if (!gameData || !std::isfinite(gameData->ruby)) return 0;
    return static_cast<int32_t>(std::floor(gameData->ruby));
}

// The default is 0, so without the remote value both the ad and the ruby offer stay off and only
// the shop button remains.
bool offersEnabled() {
    return MyFirebase::GetRemoteConfigInt(MyFirebase::POPUP_BUY_GOLD_STATUS, 0) >= 1;
}

std::string shopText(const char* key, const char* fallback) {
    return UiText::ToUpper(LanguageUtils::GetLocalizeString(key, fallback, LanguageCategory::Shop));
}

// The shown choice buttons side by side, centred under the offer.
void placeButtons(std::initializer_list<engine::ui::Button*> buttons) {
    std::vector<engine::ui::Button*> visible;
    for (engine::ui::Button* button : buttons)
        if (button != nullptr && button->gameObject().activeSelf()) visible.push_back(button);
    // The row is centred on x = 0: one button sits at 0, two at -125 and 125, three at -250, 0 and
    // 250. The size is unsigned, so an empty row is handled apart to keep size - 1 from wrapping
    // round.
    float x = -kButtonGap * 0.5f * static_cast<float>(visible.size() > 0 ? visible.size() - 1 : 0);
    for (engine::ui::Button* button : visible) {
        engine::ui::ensureRect(button->gameObject()).setAnchoredPosition({x, kButtonY});
        x += kButtonGap;
    }
}

}  // namespace

engine::GameObject* PopupBuyGold::BuildTemplate() {
    using engine::Color;
    using engine::ui::ElementOptions;
    engine::GameObject* root = PopupBuilder::Root("PopupBuyGold", PopupOrder::PopupShop);
    auto* popup = root->addComponent<PopupBuyGold>();
    PopupBuilder::Dimmer(root);
    engine::GameObject* body = &PopupBuilder::Panel("Popup", root, {560.0f, 560.0f})->gameObject();
    engine::ui::Text* title = PopupBuilder::Title("Title", body, {0.0f, 225.0f}, {440.0f, 50.0f}, 32.0f);
    title->setText(shopText("not_enough_gold", "Not enough gold"));
    if (ItemReward* item = ItemReward::Create(body)) {
        engine::ui::RectTransform& rect = engine::ui::ensureRect(item->gameObject());
        rect.setAnchorMin({0.5f, 0.5f});
        rect.setAnchorMax({0.5f, 0.5f});
        rect.setAnchoredPosition({0.0f, 90.0f});
        popup->m_ItemReward = item;
    }
    popup->txtGold = PopupBuilder::Label("TxtGold", body, {0.0f, -20.0f}, {400.0f, 50.0f}, 36.0f);
    popup->txtGold->setColor(Color::white());
    popup->txtDesc = PopupBuilder::Label("TxtDesc", body, {0.0f, -90.0f}, {500.0f, 50.0f}, 24.0f);
    popup->txtDesc->setColor(Color::white());

    engine::ui::Button* ruby = PopupBuilder::CaptionButton("BtnRuby", body, {0.0f, kButtonY}, {220.0f, 84.0f},
                                                           Color::fromRgba8(74, 168, 84));
    // Blanked because the ruby icon and the price label take the caption's place.
    PopupBuilder::CaptionOf(ruby)->setText("");
    engine::ui::Image* rubyIcon = engine::ui::createImage(
        "IconRuby", &ruby->gameObject(), ElementOptions::at({0.5f, 0.5f}, {-45.0f, 0.0f}, {52.0f, 52.0f}),
        "Images/UI/icon_ruby");
    rubyIcon->setRaycastTarget(false);
    popup->txtRuby =
        PopupBuilder::Label("TxtRuby", &ruby->gameObject(), {25.0f, 0.0f}, {100.0f, 60.0f}, 32.0f);
    popup->txtRuby->setColor(Color::white());
    engine::ui::Button* ads = PopupBuilder::CaptionButton("BtnAds", body, {0.0f, kButtonY}, {220.0f, 84.0f},
                                                          Color::fromRgba8(230, 180, 40));
    PopupBuilder::CaptionOf(ads)->setText(
        LanguageUtils::GetLocalizeShort("watch_ad", LanguageCategory::Default));
    engine::ui::Button* shop = PopupBuilder::CaptionButton("BtnShop", body, {0.0f, kButtonY}, {220.0f, 84.0f},
                                                           Color::fromRgba8(58, 132, 226));
    PopupBuilder::CaptionOf(shop)->setText(
        LanguageUtils::GetLocalizeShort("shop", LanguageCategory::Default));
    popup->btnRuby = ruby;
    popup->btnAds = ads;
    popup->btnShop = shop;
    PopupBuilder::OnClick(ruby, popup, &PopupBuyGold::ClickRuby);
    PopupBuilder::OnClick(ads, popup, &PopupBuyGold::ClickAd);
    PopupBuilder::OnClick(shop, popup, &PopupBuyGold::ClickShop);
    // Built as the ad offer shows: the ad and shop buttons side by side; the ruby button stands alone.
    ruby->gameObject().setActive(false);
    placeButtons({ruby, ads, shop});
    engine::ui::Button* close = PopupBuilder::CloseButton(body, {235.0f, 235.0f}, {56.0f, 56.0f});
    PopupBuilder::OnClick(close, popup, &PopupBuyGold::ClickCloseButton);
    root->setActive(false);
    return root;
}

// May be called while the popup is already open. The earlier callback is answered before the new
// need is stored, and raising shows_ keeps a purchase still on display from closing this new
// showing. busy_ and the buttons are reset because a successful purchase leaves them locked.
void PopupBuyGold::Show(int32_t goldNeed, std::function<void(BuyGoldResult)> callback) {
    if (std::function<void(BuyGoldResult)> earlier = TakeCallback()) earlier(BuyGoldResult::Cancel);
    ++shows_;
    _callback = std::move(callback);
    gold_need = goldNeed;
    ruby_need = 0;
    busy_ = false;
    SetChoicesEnabled(true);
    PopupBuilder::SetText(txtGold, std::to_string(goldNeed));
    if (ItemReward* item = m_ItemReward.get()) {
        ItemRewardData gold;
        gold.type = RewardType::gold;
        gold.count = goldNeed;
        item->SetData(gold);
    }
    // The ruby offer is the fallback both when offers are switched off and when the need is too
    // large for an ad. ShowBtnRuby checks the switch again and, if it is off, shows just the shop
    // button.
    if (!(offersEnabled() && ShowBtnAds(goldNeed))) ShowBtnRuby(goldNeed);
    placeButtons({btnRuby.get(), btnAds.get(), btnShop.get()});
    SingletonPopup::Show();
    TkGameLog::LogEvent(TkGameLogCode::show_buy_gold);
}

// With player_level*20, level 10 gives 200, so a need of 200 gets the ad offer and 201 does not. A
// formula that fails or gives an unusable number yields 0, which is below any positive need.
int32_t PopupBuyGold::MaxGoldAds() {
    try {
        const MyUtils::Formula formula =
            MyUtils::ParseConfigFunc("max_gold_ads", "player_level*20", {"player_level"});
        const double value = (*formula)({static_cast<double>(playerLevel())});
        // The range is checked before the cast, since converting a double outside int32_t is
        // undefined. Fractions are cut off: 199.9 gives 199.
        if (std::isfinite(value) && std::fabs(value) < 2147483647.0) return static_cast<int32_t>(value);
        SimpleLog::LogWarning("max_gold_ads gives no whole number: ", value, "; no ad offer");
    } catch (const MyUtils::FormulaError& error) {
        SimpleLog::LogWarning("max_gold_ads does not evaluate: ", error.what(), "; no ad offer");
    }
    return 0;
}

bool PopupBuyGold::ShowBtnAds(int32_t goldNeed) {
    const int32_t maxGold = MaxGoldAds();
    SimpleLog::Log("Buy gold", goldNeed, maxGold);
    // Hidden before the comparison, while the ad and shop buttons keep their earlier state when
    // this returns false. ShowBtnRuby has to follow then, as it sets all three.
    PopupBuilder::SetShown(btnRuby, false);
    if (maxGold < goldNeed) return false;
    PopupBuilder::SetShown(btnAds, true);
    PopupBuilder::SetShown(btnShop, true);
    PopupBuilder::SetText(txtDesc, shopText("do_you_want_watch_ad", "Watch an ad for this gold?"));
    return true;
}

int32_t PopupBuyGold::RubyPrice(int32_t goldNeed) {
    return GoldTopUp::RubyPrice(goldNeed);
}

// Shows either the ruby or the shop button, never both. The price is kept in ruby_need even when
// the player can't pay it, and ClickRuby sends that stored value.
void PopupBuyGold::ShowBtnRuby(int32_t goldNeed) {
    PopupBuilder::SetShown(btnAds, false);
    ruby_need = RubyPrice(goldNeed);
    PopupBuilder::SetText(txtRuby, std::to_string(ruby_need));
    const bool enabled = offersEnabled();
    const bool enough = playerRuby() >= ruby_need;
    PopupBuilder::SetShown(btnRuby, enabled && enough);
    PopupBuilder::SetShown(btnShop, !enabled || !enough);
    PopupBuilder::SetText(txtDesc, enabled && enough ? shopText("do_you_want_buy", "Do you want to buy more?")
                                                     : shopText("go_to_shop", "Find more in the shop"));
}

void PopupBuyGold::ClickShop() {
    if (busy_) return;
    // Taking the callback first means that closing the popup later cannot report a second outcome
    // after Shop.
    if (std::function<void(BuyGoldResult)> callback = TakeCallback()) callback(BuyGoldResult::Shop);
    engine::notifications().PostNotification(GameEvent::EVENT_CLICK_SHOP_MORE_GOLD);
    RemovePopup();
}

void PopupBuyGold::ClickRuby() {
    if (busy_) return;
    busy_ = true;
    SetChoicesEnabled(false);
    const engine::Handle<PopupBuyGold> self(this);
    // Copied now because the popup may be gone, or show another need, when the reply arrives.
    const int32_t rubyNeed = ruby_need;
    const int32_t goldNeed = gold_need;
    APIHelper::BuyGoldRubyPopup(
        rubyNeed, goldNeed,
        [self, rubyNeed, goldNeed](bool ok, int32_t, std::shared_ptr<BuyGoldPopupResponse> reply) {
            PopupBuyGold* live = self.get();
            if (!ok || !reply || reply->success != 1) {
                // The ruby was spent since the popup looked: the ruby top-up opens, no gold is added.
                if (live != nullptr) {
                    live->busy_ = false;
                    // Reads the player's ruby again: if it no longer covers the price, the shop
                    // button replaces the ruby button, which is why the buttons are placed anew
                    // below. The callback stays pending, so the player can choose again, or close
                    // and report Cancel.
                    live->ShowBtnRuby(goldNeed);
                    live->SetChoicesEnabled(true);
                    placeButtons({live->btnRuby.get(), live->btnAds.get(), live->btnShop.get()});
                }
                ErrorMgr::ShowError(reply);
                return;
            }
            // Taken before the reward is displayed, so a new Show or a close during the display
            // cannot answer it with Cancel.
            std::function<void(BuyGoldResult)> callback = live != nullptr ? live->TakeCallback() : nullptr;
            engine::Task<void> finishing =
                FinishPurchase(self, std::move(reply), BuyGoldResult::Ruby, rubyNeed, goldNeed,
                               std::move(callback), live != nullptr ? live->shows_ : 0);
            engine::spawn(std::move(finishing));
        });
}

void PopupBuyGold::ClickAd() {
    if (busy_) return;
    busy_ = true;
    const engine::Handle<PopupBuyGold> self(this);
    TkAdUtils::ShowAds(kAdPlacement, [self](bool adOk) {
        if (PopupBuyGold* live = self.get()) {
            // Must be cleared before WatchAdResult, which returns at once while busy_ is set and
            // would then never request the gold.
            live->busy_ = false;
            live->WatchAdResult(adOk);
        }
    });
    TkGameLog::LogEvent(TkGameLogCode::click_ads_buy_gold);
}

void PopupBuyGold::WatchAdResult(bool adOk) {
    // An unwatched ad leaves the popup open and its callback pending, so the player may try again
    // or close.
    if (!adOk || busy_) return;
    busy_ = true;
    SetChoicesEnabled(false);
    const engine::Handle<PopupBuyGold> self(this);
    const int32_t goldNeed = gold_need;
    APIHelper::BuyGoldAdPopup(
        goldNeed, [self, goldNeed](bool ok, int32_t, std::shared_ptr<BuyGoldPopupResponse> reply) {
            PopupBuyGold* live = self.get();
            if (!ok || !reply || reply->success != 1) {
                if (live != nullptr) {
                    live->busy_ = false;
                    live->SetChoicesEnabled(true);
                }
                ErrorMgr::ShowError(reply);
                return;
            }
            std::function<void(BuyGoldResult)> callback = live != nullptr ? live->TakeCallback() : nullptr;
            engine::Task<void> finishing =
                FinishPurchase(self, std::move(reply), BuyGoldResult::Ads, 0, goldNeed, std::move(callback),
                               live != nullptr ? live->shows_ : 0);
            engine::spawn(std::move(finishing));
        });
}

void PopupBuyGold::ClickCloseButton() {
    if (busy_) return;
    // Taken before the removal and called after it, so the callback does not depend on the popup's
    // members and runs once the popup has been dismissed.
    std::function<void(BuyGoldResult)> callback = TakeCallback();
    RemovePopup();
    if (callback) callback(BuyGoldResult::Cancel);
}

// Static, with its arguments by value, so the coroutine keeps what it needs even if the popup is
// destroyed while the reward is on display. The reply is among them because the shower is built
// from its data.
engine::Task<void> PopupBuyGold::FinishPurchase(engine::Handle<PopupBuyGold> self,
                                                std::shared_ptr<BuyGoldPopupResponse> reply,
                                                BuyGoldResult result, int32_t rubyNeed, int32_t goldNeed,
                                                std::function<void(BuyGoldResult)> callback, uint64_t shown) {
    const RewardShower shower(reply->data, true);
    engine::Task<OpenNextAction> display = shower.ShowReward(true, nullptr);
    co_await std::move(display);
    ScreenCalls::HeaderUpdates.callIfAny();
    // Resolved only after the wait, since the popup may have gone meanwhile; the notification then
    // carries null.
    PopupBuyGold* live = self.get();
    engine::notifications().PostNotification(GameEvent::EVENT_BUY_MORE_GOLD, live);
    // If the reward began displaying in showing 3 and Show ran again meanwhile, shows_ is 4 and
    // the new showing stays open.
    if (live != nullptr && live->shows_ == shown) live->RemovePopup();
    if (result == BuyGoldResult::Ruby) {
        TkGameLog::LogEvent(TkGameLogCode::click_ruby_buy_gold,
                            AnalyticsValues{{"ruby_need", rubyNeed}, {"gold_need", goldNeed}});
    } else {
        TkGameLog::LogEvent(TkGameLogCode::click_ads_buy_gold, AnalyticsValues{{"gold_need", goldNeed}});
    }
    // Reported last, after the reward display, the header refresh and the removal, so the caller
    // acts on the finished state.
    if (callback) callback(result);
}

// Covers the three choices only; the close button is held back by busy_ alone.
void PopupBuyGold::SetChoicesEnabled(bool enabled) {
    for (const engine::Handle<engine::ui::Button>* button : {&btnRuby, &btnAds, &btnShop})
        if (engine::ui::Button* live = button->get()) live->setInteractable(enabled);
}

std::function<void(BuyGoldResult)> PopupBuyGold::TakeCallback() {
    std::function<void(BuyGoldResult)> callback = std::move(_callback);
    // A moved-from std::function holds an unspecified value, so it is emptied explicitly;
    // otherwise a later take could answer the same caller twice.
    _callback = nullptr;
    return callback;
}

namespace {

// Defined at namespace scope, so it is set up during static initialisation, and code that knows
// only NoticeCalls can ask for this popup.
const UpCallInstall offersGold(NoticeCalls::OffersGold,
                               [](int32_t goldNeed, std::function<void(BuyGoldResult)> onChoice) {
                                   if (PopupBuyGold* popup = PopupBuyGold::getInstance())
                                       popup->Show(goldNeed, std::move(onChoice));
                               });

}  // namespace
