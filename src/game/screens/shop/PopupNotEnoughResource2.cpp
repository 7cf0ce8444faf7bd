// The not-enough-resource popup and its template.
#include "game/screens/shop/PopupNotEnoughResource2.h"

#include <stdexcept>
#include <utility>

#include "engine/log/Log.h"
#include "engine/tasks/Scheduler.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/UiBuilder.h"
#include "game/ads/TkAdUtils.h"
#include "game/core/EnumNames.h"
#include "game/core/SimpleLog.h"
#include "game/database/DBHelperConfig.h"
#include "game/database/DBService.h"
#include "game/database/GameDataStore.h"
#include "game/database/records/BaseRewardData.h"
#include "game/database/records/DBUserProperty.h"
#include "game/player/GameFeaturesUtils.h"
#include "game/player/GameUtils.h"
#include "game/player/UserData.h"
#include "game/resources/LanguageUtils.h"
#include "game/rules/OfflineLogic.h"
#include "game/server/MyTimeManager.h"
#include "game/ui/BackButton.h"
#include "game/ui/PopupBuilder.h"
#include "game/ui/RewardShower.h"

namespace {

// The server-corrected day, as the invariant text of its ticks.
std::string dayKey() {
    // Date() cuts off the time of day, so 08:00 and 23:00 of one day give the same text and the
    // next day a different one.
    return std::to_string(MyTimeManager::GetTimeNow().second.Date().Ticks());
}

// This name keys the daily ad counts and is part of the limit's config key, the ad placement and
// the granted item's type. Renaming an enumerator therefore affects stored counts and
// configuration as well.
std::string resourceName(RewardType type) {
    return EnumToString(type);
}

// These modes are drawn as a flag with the resource on it instead of a plain feature icon. A mode
// added here also needs a flag picture under kDungeonFlagPath, named after the enumerator.
bool isDungeonMode(GameFeature feature) {
    return feature == GameFeature::GoldRush || feature == GameFeature::BossRaid ||
           feature == GameFeature::FallenWarrior || feature == GameFeature::TyrantDragon;
}

// The resource as an icon without count or background.
ItemRewardData resourceIcon(RewardType type) {
    ItemRewardData item;
    item.type = type;
    item.count = 0;
    item.hide_bg = true;
    return item;
}

// Creates a reward icon centred on a point of its parent and scales the whole widget instead of
// resizing it, so its inner layout keeps its proportions.
ItemReward* placedReward(engine::GameObject* parent, engine::Vec2 position, float size) {
    ItemReward* widget = ItemReward::Create(parent);
    // Callers store the null in a handle, and the update code checks each of those handles before
    // use.
    if (widget == nullptr) return nullptr;
    engine::ui::RectTransform& rect = engine::ui::ensureRect(widget->gameObject());
    rect.setAnchorMin({0.5f, 0.5f});
    rect.setAnchorMax({0.5f, 0.5f});
    rect.setAnchoredPosition(position);
    // A size equal to ItemReward::kSize gives scale 1, half of it 0.5.
    const float scale = size / ItemReward::kSize;
    widget->gameObject().transform().setLocalScale({scale, scale, 1.0f});
    return widget;
}

}  // namespace

// Builds the inactive template with both offers, the go-to box and the ad box, always present.
// Which of them appears is decided per request in ValidateData and applied in UpdateUI.
engine::GameObject* PopupNotEnoughResource2::BuildTemplate() {
    using engine::Color;
    using engine::ui::ElementOptions;
    engine::GameObject* root = PopupBuilder::Root("PopupNotEnoughResource2", PopupOrder::Noti);
    auto* popup = root->addComponent<PopupNotEnoughResource2>();
    PopupBuilder::Dimmer(root);
    engine::GameObject* body = &PopupBuilder::Panel("Popup", root, {560.0f, 760.0f})->gameObject();
    // The animation sits on the panel and not on the root, so it is separate from the dimmer
    // behind it; Hide plays it before the real hide.
    popup->animShowUI = body->addComponent<AnimShowUI>();
    popup->txtNotEnoughResource =
        PopupBuilder::Label("TxtNotEnoughResource", body, {0.0f, 340.0f}, {500.0f, 56.0f}, 32.0f);
    popup->resourceItem = placedReward(body, {0.0f, 215.0f}, 130.0f);

    // The daily-refill note.
    engine::GameObject* note =
        &PopupBuilder::Box("DescriptionBox", body, {480.0f, 56.0f}, Color::fromRgba8(36, 40, 60))
             ->gameObject();
    engine::ui::ensureRect(*note).setAnchoredPosition({0.0f, 115.0f});
    popup->descriptionBox = note;
    engine::ui::Image* clock = engine::ui::createImage(
        "IconTimeReset", note, ElementOptions::at({0.5f, 0.5f}, {-205.0f, 0.0f}, {40.0f, 40.0f}),
        "Images/UI/icon_clock");
    clock->setRaycastTarget(false);
    // The clock and the text have handles of their own because UpdateUI switches them off one by
    // one, not only through their box.
    popup->iconTimeReset = &clock->gameObject();
    popup->txtDescriptionBox =
        PopupBuilder::Label("TxtDescriptionBox", note, {20.0f, 0.0f}, {400.0f, 50.0f}, 24.0f);
    popup->txtDescriptionBox->setColor(Color::white());
    note->setActive(false);

    engine::GameObject* gotoBox =
        &PopupBuilder::Box("GotoFeatureBox", body, {500.0f, 170.0f}, Color::fromRgba8(44, 50, 74))
             ->gameObject();
    engine::ui::ensureRect(*gotoBox).setAnchoredPosition({0.0f, -20.0f});
    popup->gotoMiniGameModeBox = gotoBox;
    engine::ui::Image* featureIcon = engine::ui::createImage(
        "ImgFeatureIcon", gotoBox, ElementOptions::at({0.5f, 0.5f}, {-180.0f, 0.0f}, {110.0f, 110.0f}));
    featureIcon->setRaycastTarget(false);
    popup->imgFeatureIcon = featureIcon;
    // Occupies the same place as the plain feature icon; UpdateUIByFeature makes one of the two
    // visible.
    engine::GameObject* dungeon = engine::ui::createElement(
        "IconDungeon", gotoBox, ElementOptions::at({0.5f, 0.5f}, {-180.0f, 0.0f}, {130.0f, 150.0f}));
    engine::ui::Image* flag = engine::ui::createImage(
        "ImgDungeonFlag", dungeon, ElementOptions::at({0.5f, 0.5f}, {0.0f, 10.0f}, {120.0f, 120.0f}));
    flag->setRaycastTarget(false);
    popup->imgDungeonFlag = flag;
    popup->dungeonItemReward = placedReward(dungeon, {30.0f, -40.0f}, 64.0f);
    dungeon->setActive(false);
    popup->iconDungeon = dungeon;
    popup->txtGoToFeatureDesc =
        PopupBuilder::Label("TxtGoToFeatureDesc", gotoBox, {-5.0f, 0.0f}, {230.0f, 150.0f}, 22.0f);
    popup->txtGoToFeatureDesc->setColor(Color::white());
    engine::ui::Button* go = PopupBuilder::CaptionButton("BtnGoto", gotoBox, {170.0f, 0.0f}, {130.0f, 70.0f},
                                                         Color::fromRgba8(74, 168, 84));
    PopupBuilder::CaptionOf(go)->setText(LanguageUtils::GetLocalizeShort("Go", LanguageCategory::Default));
    PopupBuilder::OnClick(go, popup, &PopupNotEnoughResource2::OnClickGotoGameFeature);

    engine::GameObject* adBox =
        &PopupBuilder::Box("WatchAdBox", body, {500.0f, 170.0f}, Color::fromRgba8(44, 50, 74))->gameObject();
    engine::ui::ensureRect(*adBox).setAnchoredPosition({0.0f, -210.0f});
    popup->watchAdGetRewardBox = adBox;
    engine::GameObject* group = engine::ui::createElement(
        "GroupAdReward", adBox, ElementOptions::at({0.5f, 0.5f}, {-80.0f, 0.0f}, {300.0f, 130.0f}));
    // The row arranges the icon and its count side by side, so the zero positions given to both
    // children below are only starting values.
    auto* row = group->addComponent<engine::ui::HorizontalLayoutGroup>();
    row->setSpacing(16.0f);
    row->setChildAlignment(engine::ui::Alignment::MiddleCenter);
    popup->groupAdReward = group;
    popup->adResourceItem = placedReward(group, {0.0f, 0.0f}, 110.0f);
    popup->txtRewardAdCount = engine::ui::createText(
        "TxtRewardAdCount", group, "", ElementOptions::at({0.5f, 0.5f}, {0.0f, 0.0f}, {120.0f, 60.0f}));
    if (engine::ui::Text* count = popup->txtRewardAdCount.get()) {
        count->setFontSize(34.0f);
        count->setColor(Color::white());
        count->setAlignment(engine::ui::Alignment::MiddleLeft);
        count->setRaycastTarget(false);
    }
    engine::ui::Button* ad = PopupBuilder::CaptionButton("BtnWatchAd", adBox, {170.0f, 0.0f}, {130.0f, 70.0f},
                                                         Color::fromRgba8(230, 180, 40));
    PopupBuilder::CaptionOf(ad)->setText(LanguageUtils::GetLocalizeShort("Free", LanguageCategory::Default));
    PopupBuilder::OnClick(ad, popup, &PopupNotEnoughResource2::OnClickWatchAdClaimReward);

    engine::ui::Button* close = PopupBuilder::CaptionButton("BtnClose", body, {0.0f, -330.0f},
                                                            {200.0f, 64.0f}, Color::fromRgba8(120, 120, 130));
    close->gameObject().addComponent<Utils::BackButton>();
    PopupBuilder::CaptionOf(close)->setText(
        LanguageUtils::GetLocalizeShort("Close", LanguageCategory::Default));
    // The listener outlives this function, so it reaches the popup through a handle and does
    // nothing once the popup is gone.
    const engine::Handle<PopupNotEnoughResource2> self(popup);
    close->onClick().addListener([self] {
        if (PopupNotEnoughResource2* live = self.get()) live->Hide();
    });
    root->setActive(false);
    return root;
}

// Opens the popup for one request. The base Show comes first, then ValidateData decides which
// boxes are allowed; with at least one the request is stored and drawn, otherwise the reason is
// logged and the popup hides again.
void PopupNotEnoughResource2::ShowNotEnoughResource(const std::optional<NotEnoughResourceData>& data) {
    // Makes any hide still waiting from an earlier showing out of date. If Hide noted showing 3
    // and a new request makes it 4, the delayed step finds 4 and leaves the popup open.
    ++shows_;
    SingletonPopup::Show();
    std::string message;
    if (!data) {
        message = "NotEnoughResourceData is null!";
    } else {
        // Sets the two flags that the next condition reads, so it has to run first.
        ValidateData(*data);
        if (EnableGotoFeature || EnableAdReward) {
            // Stored before UpdateUI because the feature and reward steps it calls read the
            // member, not the parameter.
            _notEnoughResourceData = data;
            UpdateUI(*data);
            return;
        }
        message = "NotEnoughResourceData does not enable any box!";
    }
    SimpleLog::LogError(message);  // written in test mode only
    Hide();
}

// Hides in two steps: the closing animation starts now, and the base hide follows after kHideDelay
// unless the popup was shown again in between.
void PopupNotEnoughResource2::Hide() {
    // The animation is played only while the object is active in the scene; the delayed hide is
    // scheduled either way.
    if (AnimShowUI* anim = animShowUI.get(); anim != nullptr && gameObject().activeInHierarchy())
        anim->AnimHide();
    const uint64_t shown = shows_;
    const engine::Handle<PopupNotEnoughResource2> self(this);
    // Real time lets the popup close even when game time is slowed or stopped.
    callDelayed(kHideDelay, engine::TimeKind::Real, [self, shown] {
        PopupNotEnoughResource2* popup = self.get();
        if (popup != nullptr && popup->shows_ == shown) popup->OnFinishHide();
    });
}

void PopupNotEnoughResource2::OnFinishHide() {
    SingletonPopup::Hide();
}

// Works out the two offers for a request. Go-to needs a target feature that is not locked; the ad
// needs a positive reward and fewer ads watched today than the limit. It also starts the new day's
// counts, so it changes stored data as well as the flags.
void PopupNotEnoughResource2::ValidateData(const NotEnoughResourceData& data) {
    const std::string name = resourceName(data.resourceType);
    // Stays 0 when no game data is loaded, so in that case only the reward count and the
    // configured limit decide about the ad.
    int32_t watched = 0;
    if (const auto gameData = DBHelper::GetGameData(); gameData && gameData->data) {
        auto& counts = gameData->data->daily_resource_ad_count;
        if (!counts) counts.emplace();
        // Any stored text that is not today's day counts as a new day.
        const std::string today = dayKey();
        if (UserData::GetDataString(kAdDayKey, "") != today) {
            // The counts of all resources are cleared together, since they share one day key. The
            // key has to be written in the same step, or each later showing would clear today's
            // counts again.
            counts->clear();
            UserData::SetDataString(kAdDayKey, today);
        }
        // Indexing adds the resource with 0 when it has no entry yet.
        watched = (*counts)[name];
        DBHelper::SaveGameData(gameData, false);
    }
    EnableGotoFeature = !data.targetGameFeature.empty();
    EnableAdReward = data.rewardCount > 0;
    // For a resource named gold the key becomes "max_resource_gold_ad".
    std::string limitKey = "max_resource_";
    limitKey += name;
    limitKey += "_ad";
    // Without a configured value the limit is 1: with 0 watched the ad is offered, and after the
    // first one 1 >= 1 turns it off until the counts are cleared.
    if (watched >= DBHelper::GetConfigInt(limitKey, 1)) EnableAdReward = false;
    const std::optional<GameFeature> feature = EnumFromName<GameFeature>(data.targetGameFeature);
    _feature = feature.value_or(GameFeature{});
    // A locked target loses only the go-to box; the popup can still open for the ad alone.
    if (feature && !GameFeaturesUtils::IsUnlockedFeature(*feature)) EnableGotoFeature = false;
}

// Draws an accepted request: first all optional parts are switched off, then the parts the flags
// and the resource call for are turned on. The instance is reused, so anything not reset here
// would remain from the previous request.
void PopupNotEnoughResource2::UpdateUI(const NotEnoughResourceData& data) {
    if (engine::GameObject* box = descriptionBox.get()) box->setActive(false);
    if (engine::ui::Image* icon = imgFeatureIcon.get()) icon->gameObject().setActive(false);
    if (engine::ui::Text* note = txtDescriptionBox.get()) note->gameObject().setActive(false);
    if (engine::GameObject* dungeon = iconDungeon.get()) dungeon->setActive(false);
    if (engine::GameObject* clock = iconTimeReset.get()) clock->setActive(false);
    if (engine::GameObject* box = gotoMiniGameModeBox.get()) box->setActive(EnableGotoFeature);
    if (engine::GameObject* box = watchAdGetRewardBox.get()) box->setActive(EnableAdReward);

    const ItemRewardData item = resourceIcon(data.resourceType);
    std::string headline = "Not enough ";
    // The icon also supplies the resource's name, so SetData must come before GetInfo. Without an
    // icon the headline stays at its fixed beginning.
    if (ItemReward* shown = resourceItem.get()) {
        shown->SetData(item);
        headline += shown->GetInfo();
    }
    PopupBuilder::SetText(txtNotEnoughResource, headline);

    // Dropping the pending request keeps a picture that was still loading for the previous feature
    // from landing on this one. Clearing the sprite below likewise removes a picture that had
    // already arrived.
    featureIconRequest_.reset();
    if (engine::ui::Image* icon = imgFeatureIcon.get()) icon->setSprite({});
    if (EnableGotoFeature) {
        // A target of "GoldRush" gives the text key "go_to_GoldRush_desc".
        std::string key = "go_to_";
        key += data.targetGameFeature;
        key += "_desc";
        PopupBuilder::SetText(txtGoToFeatureDesc,
                              LanguageUtils::GetLocalizeShort(key, LanguageCategory::GameFeatures));
        // Loading only starts here; update() puts the picture in place once the request is done.
        featureIconRequest_ = GameUtils::LoadImageAsync(kFeatureIconPath + data.targetGameFeature);
    }
    if (EnableAdReward) {
        if (ItemReward* shown = adResourceItem.get()) shown->SetData(item);
        // A reward count of 5 reads "x5".
        std::string count = "x";
        count += std::to_string(data.rewardCount);
        PopupBuilder::SetText(txtRewardAdCount, count);
    }
    // Both steps run after the general reset above, which would otherwise switch off again what
    // they turn on.
    UpdateUIByFeature();
    UpdateUIByReward();
    const engine::Handle<engine::GameObject> group = groupAdReward;
    // The row is laid out again shortly afterwards, when the new icon and count are in place. The
    // callback holds only a handle to the group, so it does nothing if the group is destroyed
    // first.
    callDelayed(0.01, engine::TimeKind::Game, [group] {
        if (engine::GameObject* row = group.get())
            if (auto* layout = row->getComponent<engine::ui::LayoutGroup>()) layout->rebuildNow();
    });
}

// Chooses between the two pictures of the go-to box: a flag with the resource on it for a dungeon
// mode, the plain icon for other features.
void PopupNotEnoughResource2::UpdateUIByFeature() {
    if (engine::ui::Image* icon = imgFeatureIcon.get()) icon->gameObject().setActive(false);
    if (engine::GameObject* dungeon = iconDungeon.get()) dungeon->setActive(false);
    // Dropped for plain features too, so a flag requested earlier is no longer applied.
    dungeonFlagRequest_.reset();
    if (isDungeonMode(_feature)) {
        if (engine::GameObject* dungeon = iconDungeon.get()) dungeon->setActive(true);
        // The resource comes from the stored request; gold stands in when none has been stored.
        if (ItemReward* shown = dungeonItemReward.get())
            shown->SetData(resourceIcon(_notEnoughResourceData ? _notEnoughResourceData->resourceType
                                                               : RewardType::gold));
        // The old flag is cleared at once, so the previous mode's picture is not visible while the
        // new one loads.
        if (engine::ui::Image* flag = imgDungeonFlag.get()) flag->setSprite({});
        dungeonFlagRequest_ = GameUtils::LoadImageAsync(kDungeonFlagPath + EnumToString(_feature));
        return;
    }
    // The image is switched on before its picture has arrived; until update() sets it, the sprite
    // is the empty one from UpdateUI.
    if (engine::ui::Image* icon = imgFeatureIcon.get()) icon->gameObject().setActive(true);
}

// Adds the daily-refill note, which applies to graveyard_shovel alone; for other resources the
// note stays hidden as UpdateUI left it.
void PopupNotEnoughResource2::UpdateUIByReward() {
    if (!_notEnoughResourceData || _notEnoughResourceData->resourceType != RewardType::graveyard_shovel)
        return;
    // The box, its clock and its text were each switched off by UpdateUI, so turning on the box
    // alone would show it empty.
    if (engine::GameObject* box = descriptionBox.get()) box->setActive(true);
    if (engine::GameObject* clock = iconTimeReset.get()) clock->setActive(true);
    if (engine::ui::Text* note = txtDescriptionBox.get()) {
        note->gameObject().setActive(true);
        note->setText(
            LanguageUtils::GetLocalizeShort("auto_charge_every_day", LanguageCategory::GameFeatures));
    }
}

// Polls the two picture requests and applies each one once, when it has finished. Both go through
// the same steps, so the feature icon and the flag may arrive in either order.
void PopupNotEnoughResource2::update() {
    auto put = [](SpriteRequest& request, const engine::Handle<engine::ui::Image>& target) {
        // Nothing requested, or still loading: the request is kept and looked at again on the next
        // update.
        if (!request || !request->isDone) return;
        // The request leaves its member before the picture is used, so later updates do not apply
        // it again. A finished load without an asset is dropped as well, and the image keeps its
        // empty sprite.
        const SpriteRequest done = std::move(request);
        request.reset();
        if (done->asset)
            if (engine::ui::Image* image = target.get()) image->setSprite(*done->asset);
    };
    put(featureIconRequest_, imgFeatureIcon);
    put(dungeonFlagRequest_, imgDungeonFlag);
}

// Goes to the feature, then tells the caller, then hides the popup, in that order.
void PopupNotEnoughResource2::OnClickGotoGameFeature() {
    if (!_notEnoughResourceData || !EnableGotoFeature) return;
    // Copied first because the navigation may lead to a new request on this popup, which would
    // replace the stored data and its callback.
    const std::function<void()> after = _notEnoughResourceData->onFinishGoto;
    GameFeaturesUtils::GoToFeature(_feature);
    if (after) after();
    Hide();
}

void PopupNotEnoughResource2::OnClickWatchAdClaimReward() {
    // Checks the flag as well as the request, so a click cannot start an ad that ValidateData has
    // ruled out.
    if (!_notEnoughResourceData || !EnableAdReward) return;
    // The coroutine uses this popup again after its waits, so it is started with the popup's alive
    // check.
    engine::spawn(ClickAd(), aliveCheck());
}

// Shows the ad and, if it was watched, grants the reward, hides the popup and presents what was
// granted. The caller's callback comes last.
engine::Task<void> PopupNotEnoughResource2::ClickAd() {
    if (!_notEnoughResourceData) co_return;
    // The request the ad is watched for: one accepted while the ad shows is not paid by it.
    const NotEnoughResourceData request = *_notEnoughResourceData;
    // For gold the placement is "not_enough_resource_gold_ad".
    std::string placement = "not_enough_resource_";
    placement += resourceName(request.resourceType);
    placement += "_ad";
    engine::Task<bool> ad = TkAdUtils::ShowAdsAsync(placement);
    const bool watched = co_await std::move(ad);
    // An ad that was not watched to its reward grants nothing and leaves the popup open, so the
    // player can try again or choose the other box.
    if (watched) {
        // The grant is stored before anything is presented, so the reward does not depend on the
        // player finishing the reward screen.
        const std::shared_ptr<BaseRewardData> grant = grantWatchedAd(request);
        Hide();
        // A failed grant returns null: the popup still closes, but no reward is presented.
        if (grant) {
            const RewardShower shower(grant, true);
            engine::Task<OpenNextAction> shown = shower.ShowReward(true, nullptr);
            // Waiting here holds the callback below back until the reward display has completed.
            co_await std::move(shown);
        }
    }
    // Runs after a skipped ad and a failed grant too, so the caller must not take the call itself
    // as proof that the resource was received.
    if (request.onFinishWatchAd) request.onFinishWatchAd();
}

// Turns the request into an offer and grants it through the reward engine, together with the
// increase of today's ad count. Returns the granted reward, or null when there is no game data, no
// offer could be made or storing failed.
std::shared_ptr<BaseRewardData> PopupNotEnoughResource2::grantWatchedAd(
    const NotEnoughResourceData& request) {
    const auto gameData = DBHelper::GetGameData();
    if (!gameData || !gameData->data) return nullptr;
    // The request is written as a config record, so it goes through the same normalising and
    // conversion that such records offer, instead of building an offer by hand.
    ItemRewardDataConfig config;
    config.item_type = resourceName(request.resourceType);
    config.amount = request.rewardCount;
    config.Normalize();
    const std::shared_ptr<OfferData> offer = config.ConvertToOfferData();
    if (!offer) return nullptr;
    DBHelper::SaveGameData(gameData, false);
    // The grant, its rows and today's count are stored in one commit; a failed one takes them all back.
    DBHelper::KeepGameDataCopy();
    std::shared_ptr<BaseRewardData> grant;
    try {
        DBService::getInstance().RunInTransaction([&] {
            // The engine works on the loaded game data directly, which is why a copy was kept
            // before the transaction.
            grant = OfflineLogic::GetReward(*offer, gameData, kRewardSource, nullptr);
            // An empty result is turned into an exception so that it leaves the transaction on the
            // same path as a write error; a plain return would let the commit go ahead.
            if (!grant) throw std::runtime_error("the reward engine granted nothing");
            auto& counts = gameData->data->daily_resource_ad_count;
            // The map is optional in the saved data and may be absent, so it is created before the
            // count is raised. The first ad of the day takes the resource from 0 to 1, which meets
            // the default limit.
            if (!counts) counts.emplace();
            (*counts)[resourceName(request.resourceType)] += 1;
            // Written inside the transaction and after both changes, so the stored game data holds
            // the reward and the raised count together.
            if (!DBHelper::PersitGameData()) throw std::runtime_error("the game data could not be written");
            DBHelper::SaveBaseReward(grant.get());
        });
    } catch (const std::exception& e) {
        // Rolling back the database does not touch objects in memory, so the reward and the count
        // are undone there separately. Without this a later save would store them after all.
        DBHelper::RestoreGameDataCopy(gameData);
        engine::log::error("The ad reward of {} was not granted: {}", resourceName(request.resourceType),
                           e.what());
        return nullptr;
    }
    // Reached only after the commit; the copy has served its purpose and the changed data stays in
    // force.
    DBHelper::DropGameDataCopy();
    return grant;
}

#include "game/scene/ScreenOpens.h"

namespace {
// Registers the opener used through ScreenOpens and packs its loose arguments into one request.
// The request is always present here, so this route can be refused only for having no usable box.
const UpCallInstall opensShortageScreen(ScreenOpens::PopupNotEnoughResource2,
                                        [](RewardType resource, std::string targetGameFeature,
                                           int32_t rewardCount, std::function<void()> onFinishGoto,
                                           std::function<void()> onFinishWatchAd) {
                                            NotEnoughResourceData request;
                                            request.resourceType = resource;
                                            request.targetGameFeature = std::move(targetGameFeature);
                                            request.rewardCount = rewardCount;
                                            request.onFinishGoto = std::move(onFinishGoto);
                                            request.onFinishWatchAd = std::move(onFinishWatchAd);
                                            // Without an instance the request is dropped, and
                                            // neither of its callbacks runs.
                                            if (PopupNotEnoughResource2* popup =
                                                    PopupNotEnoughResource2::getInstance())
                                                popup->ShowNotEnoughResource(request);
                                        });
}  // namespace
