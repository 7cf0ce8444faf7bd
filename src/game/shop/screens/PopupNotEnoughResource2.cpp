// The not-enough-resource popup and its template.
#include "game/shop/screens/PopupNotEnoughResource2.h"

#include <utility>

#include "engine/tasks/Scheduler.h"
#include "engine/ui/UiBuilder.h"
#include "game/ads/TkAdUtils.h"
#include "game/core/SimpleLog.h"
#include "game/database/DBHelperConfig.h"
#include "game/database/EnumNames.h"
#include "game/database/GameDataStore.h"
#include "game/database/records/BaseRewardData.h"
#include "game/database/records/DBUserProperty.h"
#include "game/player/GameFeaturesUtils.h"
#include "game/player/UserData.h"
#include "game/resources/LanguageUtils.h"
#include "game/rules/OfflineLogic.h"
#include "game/server/MyTimeManager.h"
#include "game/ui/BackButton.h"
#include "game/ui/PopupBuilder.h"
#include "game/ui/RewardShower.h"

namespace {

// Offers up to two ways out of a shortage: going to a game feature or watching an ad for some of
// the resource. ShowNotEnoughResource has ValidateData decide which boxes are allowed, then stores
// the request and lets UpdateUI draw them; the click handlers check the same flags again. The ad
// path runs as a coroutine that grants and saves the reward before showing it. A daily count per
// resource in the game data, reset when the stored day key changes, limits the ads.
constexpr const char* kAdDayKey = "daily_resource_ad_time";

// Built from the date without its time, so every moment of one day gives the same string and the
// next day gives another.
std::string dayKey() {
    return std::to_string(MyTimeManager::GetTimeNow().second.Date().Ticks());
}

// This one name keys the daily count, the limit in the configuration, the ad placement and the
// granted item, so a changed spelling would separate them from the saved counts and the
// configuration.
std::string resourceName(RewardType type) {
    return EnumToString(type);
}

}  // namespace

engine::GameObject* PopupNotEnoughResource2::BuildTemplate() {
    engine::GameObject* root = PopupBuilder::Root("PopupNotEnoughResource2", PopupOrder::Noti);
    auto* popup = root->addComponent<PopupNotEnoughResource2>();
    PopupBuilder::Dimmer(root);
    engine::GameObject* body = &PopupBuilder::Panel("Popup", root, {540.0f, 560.0f})->gameObject();
    popup->txtNotEnoughResource =
        PopupBuilder::Label("TxtNotEnoughResource", body, {0.0f, 220.0f}, {500.0f, 60.0f}, 32.0f);
    engine::GameObject* gotoBox =
        &PopupBuilder::Box("GotoFeatureBox", body, {480.0f, 160.0f}, engine::Color::fromRgba8(44, 50, 74))
             ->gameObject();
    engine::ui::ensureRect(*gotoBox).setAnchoredPosition({0.0f, 70.0f});
    popup->gotoMiniGameModeBox = gotoBox;
    popup->txtGoToFeatureDesc =
        PopupBuilder::Label("TxtGoToFeatureDesc", gotoBox, {-60.0f, 0.0f}, {320.0f, 120.0f}, 22.0f);
    engine::ui::Button* go = PopupBuilder::CaptionButton("BtnGoto", gotoBox, {160.0f, 0.0f}, {130.0f, 70.0f},
                                                         engine::Color::fromRgba8(74, 168, 84));
    PopupBuilder::CaptionOf(go)->setText(LanguageUtils::GetLocalizeShort("Go", LanguageCategory::Default));
    PopupBuilder::OnClick(go, popup, &PopupNotEnoughResource2::OnClickGotoGameFeature);
    engine::GameObject* adBox =
        &PopupBuilder::Box("WatchAdBox", body, {480.0f, 160.0f}, engine::Color::fromRgba8(44, 50, 74))
             ->gameObject();
    engine::ui::ensureRect(*adBox).setAnchoredPosition({0.0f, -110.0f});
    popup->watchAdGetRewardBox = adBox;
    popup->txtRewardAdCount =
        PopupBuilder::Label("TxtRewardAdCount", adBox, {-60.0f, 0.0f}, {320.0f, 120.0f}, 28.0f);
    engine::ui::Button* ad = PopupBuilder::CaptionButton("BtnWatchAd", adBox, {160.0f, 0.0f}, {130.0f, 70.0f},
                                                         engine::Color::fromRgba8(230, 180, 40));
    PopupBuilder::CaptionOf(ad)->setText(LanguageUtils::GetLocalizeShort("Free", LanguageCategory::Default));
    PopupBuilder::OnClick(ad, popup, &PopupNotEnoughResource2::OnClickWatchAdClaimReward);
    engine::ui::Button* close = PopupBuilder::CaptionButton(
        "BtnClose", body, {0.0f, -235.0f}, {200.0f, 64.0f}, engine::Color::fromRgba8(120, 120, 130));
    close->gameObject().addComponent<Utils::BackButton>();
    PopupBuilder::CaptionOf(close)->setText(
        LanguageUtils::GetLocalizeShort("Close", LanguageCategory::Default));
    const engine::Handle<PopupNotEnoughResource2> self(popup);
    close->onClick().addListener([self] {
        if (PopupNotEnoughResource2* live = self.get()) live->Hide();
    });
    root->setActive(false);
    return root;
}

void PopupNotEnoughResource2::ShowNotEnoughResource(const std::optional<NotEnoughResourceData>& data) {
    // Opened before the request is checked; a request that is absent or enables no box is logged
    // and the popup hidden again in the same call.
    SingletonPopup::Show();
    std::string message;
    if (!data) {
        message = "NotEnoughResourceData is null!";
    } else {
        ValidateData(*data);
        if (EnableGotoFeature || EnableAdReward) {
            // Stored only for a request with at least one box, and before the player can click,
            // since both click handlers and ClickAd read it.
            _notEnoughResourceData = data;
            UpdateUI(*data);
            return;
        }
        message = "NotEnoughResourceData does not enable any box!";
    }
    SimpleLog::LogError(message);
    Hide();
}

// Sets both Enable flags and _feature from the request, today's ad count, the configuration and
// the feature's lock. It also writes: the day reset and a new count entry are saved here.
void PopupNotEnoughResource2::ValidateData(const NotEnoughResourceData& data) {
    const std::string name = resourceName(data.resourceType);
    // Without game data this stays 0, so only the limit and the reward count decide on the ad.
    int32_t watched = 0;
    if (const auto gameData = DBHelper::GetGameData(); gameData && gameData->data) {
        auto& counts = gameData->data->daily_resource_ad_count;
        if (!counts) counts.emplace();
        const std::string today = dayKey();
        // The reset is done lazily, at the first request of a new day. It clears the counts of all
        // resources together, because they share one day key.
        if (UserData::GetDataString(kAdDayKey, "") != today) {
            counts->clear();
            UserData::SetDataString(kAdDayKey, today);
        }
        // The lookup adds an entry of zero for a resource not counted yet, so the save below
        // stores it too.
        watched = (*counts)[name];
        DBHelper::SaveGameData(gameData, false);
    }
    EnableGotoFeature = !data.targetGameFeature.empty();
    EnableAdReward = data.rewardCount > 0;
    // For a resource named gold the key is "max_resource_gold_ad". With the default limit of 1, a
    // count of 0 leaves the ad box on and a count of 1 turns it off.
    std::string limitKey = "max_resource_";
    limitKey += name;
    limitKey += "_ad";
    if (watched >= DBHelper::GetConfigInt(limitKey, 1)) EnableAdReward = false;
    // The name in the request is matched to an enum value, which OnClickGotoGameFeature uses
    // later. A feature that is found but still locked takes the go-to box away.
    const std::optional<GameFeature> feature = EnumFromName<GameFeature>(data.targetGameFeature);
    _feature = feature.value_or(GameFeature{});
    if (feature && !GameFeaturesUtils::IsUnlockedFeature(*feature)) EnableGotoFeature = false;
}

void PopupNotEnoughResource2::UpdateUI(const NotEnoughResourceData& data) {
    // Both boxes are switched on every call, since the instance keeps the state of the request
    // before.
    if (engine::GameObject* box = gotoMiniGameModeBox.get()) box->setActive(EnableGotoFeature);
    if (engine::GameObject* box = watchAdGetRewardBox.get()) box->setActive(EnableAdReward);
    // This item exists only to get the resource's display name; no amount is set and nothing is
    // granted from it.
    ItemRewardData item;
    item.type = data.resourceType;
    std::string headline = "Not enough ";
    headline += item.GetRewardName();
    PopupBuilder::SetText(txtNotEnoughResource, headline);
    if (EnableGotoFeature) {
        // The description has one text per feature, found by a key such as "go_to_" + the
        // feature's name + "_desc".
        std::string key = "go_to_";
        key += data.targetGameFeature;
        key += "_desc";
        PopupBuilder::SetText(txtGoToFeatureDesc,
                              LanguageUtils::GetLocalizeShort(key, LanguageCategory::GameFeatures));
    }
    if (EnableAdReward) {
        std::string count = "x";
        count += std::to_string(data.rewardCount);
        PopupBuilder::SetText(txtRewardAdCount, count);
    }
}

void PopupNotEnoughResource2::OnClickGotoGameFeature() {
    if (!_notEnoughResourceData || !EnableGotoFeature) return;
    // Copied before leaving for the feature, so the callback of this request still runs if going
    // there replaces the stored one.
    const std::function<void()> after = _notEnoughResourceData->onFinishGoto;
    GameFeaturesUtils::GoToFeature(_feature);
    if (after) after();
    Hide();
}

void PopupNotEnoughResource2::OnClickWatchAdClaimReward() {
    if (!_notEnoughResourceData || !EnableAdReward) return;
    // The click does not wait for the ad. The popup's aliveCheck() goes with the task because
    // ClickAd uses members again after its waits.
    engine::spawn(ClickAd(), aliveCheck());
}

engine::Task<void> PopupNotEnoughResource2::ClickAd() {
    if (!_notEnoughResourceData) co_return;
    // For gold the placement reads "not_enough_resource_gold_ad".
    std::string placement = "not_enough_resource_";
    placement += resourceName(_notEnoughResourceData->resourceType);
    placement += "_ad";
    engine::Task<bool> ad = TkAdUtils::ShowAdsAsync(placement);
    const bool watched = co_await std::move(ad);
    // The request current when the ad ends is the one granted.
    if (!_notEnoughResourceData) co_return;
    // Taken now because the wait for the reward display below gives other code time to replace the
    // stored request.
    const std::function<void()> after = _notEnoughResourceData->onFinishWatchAd;
    if (watched) {
        // The reward is granted and saved before the popup hides and the display starts, so
        // leaving during the display does not lose it.
        const std::shared_ptr<BaseRewardData> grant = grantWatchedAd();
        Hide();
        if (grant) {
            const RewardShower shower(grant, true);
            engine::Task<OpenNextAction> shown = shower.ShowReward(true, nullptr);
            co_await std::move(shown);
        }
    }
    // Runs after an ad that was not watched to the end as well; in that case the popup also stays
    // open, so the player can try again.
    if (after) after();
}

std::shared_ptr<BaseRewardData> PopupNotEnoughResource2::grantWatchedAd() {
    // Needs a stored request, as it is dereferenced unchecked; ClickAd tests for one just before
    // calling.
    const NotEnoughResourceData& data = *_notEnoughResourceData;
    const auto gameData = DBHelper::GetGameData();
    // Without game data there is nowhere to put the reward, so nothing is granted or counted and
    // ClickAd skips the display.
    if (!gameData || !gameData->data) return nullptr;
    // The kind and amount take the route of a configured reward: normalised, turned into an offer
    // and paid out by OfflineLogic, whose result is what the player is shown.
    ItemRewardDataConfig config;
    config.item_type = resourceName(data.resourceType);
    config.amount = data.rewardCount;
    config.Normalize();
    const std::shared_ptr<OfferData> offer = config.ConvertToOfferData();
    auto grant = offer ? OfflineLogic::GetReward(*offer, gameData, kRewardSource, nullptr) : nullptr;
    auto& counts = gameData->data->daily_resource_ad_count;
    if (!counts) counts.emplace();
    (*counts)[resourceName(data.resourceType)] += 1;
    // Saved after the count has risen, so the next ValidateData sees this ad: at a limit of 1, the
    // box is gone for the rest of the day.
    DBHelper::SaveGameData(gameData, false);
    DBHelper::SaveBaseReward(grant.get());
    return grant;
}
