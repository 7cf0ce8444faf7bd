// The start chest's popup and its template.
#include "game/screens/ads/PopupStartChest.h"

#include <memory>
#include <optional>
#include <utility>

#include "engine/log/Log.h"
#include "engine/notify/NotificationCenter.h"
#include "engine/tasks/Scheduler.h"
#include "game/ads/MediationUtils.h"
#include "game/ads/TkAdUtils.h"
#include "game/core/GameEvent.h"
#include "game/database/DBHelperConfig.h"
#include "game/database/GameDataStore.h"
#include "game/database/records/DBGameData.h"
#include "game/liveops/SeasonEventUtils.h"
#include "game/quests/DailyQuestUtils.h"
#include "game/quests/GameAchievementUltis.h"
#include "game/quests/WeeklyQuestUtils.h"
#include "game/resources/LanguageUtils.h"
#include "game/rules/OfflineLogic.h"
#include "game/server/RewardResponses.h"
#include "game/services/GameTracking.h"
#include "game/services/TkGameLog.h"
#include "game/services/TkGameLogCode.h"
#include "game/ui/PopupBuilder.h"
#include "game/ui/RewardShower.h"

namespace UI::Mediation {

using engine::Color;

// Offers a gacha chest for one rewarded ad and opens it when the ad is earned. CheckShowReward is
// the gate that decides whether to show the popup; Show picks the chest, ClickWatchAd runs the ad,
// and Claim grants the chest, records it and closes. _gachaBox carries the chest's name from the
// preview to the grant, so both concern the same chest. busy_ blocks further taps from the first
// one until the ad fails, the grant is refused or the popup is shown again.
engine::GameObject* PopupStartChest::BuildTemplate() {
    engine::GameObject* root = PopupBuilder::Root("PopupStartChest", PopupOrder::Transparent);
    auto* popup = root->addComponent<PopupStartChest>();
    PopupBuilder::Dimmer(root);
    engine::GameObject* body = &PopupBuilder::Panel("Popup", root, {560.0f, 500.0f})->gameObject();
    engine::ui::Text* title = PopupBuilder::Label("TxtTitle", body, {0.0f, 200.0f}, {440.0f, 50.0f}, 32.0f);
    title->setText(
        LanguageUtils::GetLocalizeString("start_chest_title", "FREE CHEST", LanguageCategory::Home));
    title->setBold(true);
    title->setColor(Color::fromRgba8(255, 255, 255));
    engine::ui::Text* message =
        PopupBuilder::Label("TxtMessage", body, {0.0f, 115.0f}, {480.0f, 60.0f}, 24.0f);
    message->setText(LanguageUtils::GetLocalizeString(
        "start_chest_msg", "Watch an ad to open a chest of:", LanguageCategory::Home));
    message->setWrap(true);
    message->setColor(Color::fromRgba8(236, 238, 246));
    // If no item is created the popup still works: the handle stays empty, and Show then skips the
    // preview.
    if (GachaBoxItem* box = GachaBoxItem::Create(body, 480.0f)) {
        engine::ui::ensureRect(box->gameObject()).setAnchoredPosition({0.0f, -5.0f});
        popup->itemGachaBox = box;
    }
    engine::ui::Button* watch = PopupBuilder::CaptionButton("BtnWatch", body, {0.0f, -165.0f},
                                                            {260.0f, 80.0f}, Color::fromRgba8(74, 168, 84));
    PopupBuilder::CaptionOf(watch)->setText(
        LanguageUtils::GetLocalizeString("watch_ad", "WATCH AD", LanguageCategory::Default));
    PopupBuilder::OnClick(watch, popup, &PopupStartChest::ClickWatchAd);
    engine::ui::Button* close = PopupBuilder::CloseButton(body, {240.0f, 210.0f}, {56.0f, 56.0f});
    PopupBuilder::OnClick(close, popup, &PopupStartChest::ClosePopup);
    root->setActive(false);
    return root;
}

// The checks run from the player's level to the placement's caps, and the appearance is counted
// only once both pass. With the default of 3, level 2 is refused and level 3 goes on. Missing game
// data counts as level 0, which that default refuses too.
bool PopupStartChest::CheckShowReward() {
    const auto gameData = DBHelper::GetGameData();
    const int32_t level = gameData ? gameData->level : 0;
    if (level < DBHelper::GetConfigInt("start_chest_level", 3)) return false;
    if (!MediationUtils::CheckShowAdBox(MediationUtils::StartChest)) return false;
    MediationUtils::IncreaseCount(MediationUtils::StartChest);
    PopupStartChest* popup = getInstance();
    if (popup == nullptr) return false;
    popup->Show();
    return true;
}

void PopupStartChest::Show() {
    SingletonPopup::Show();
    busy_ = false;
    // The default stands in twice: it is passed to the config lookup, and it also replaces an
    // empty optional, so _gachaBox gets a name even when the lookup yields none.
    _gachaBox =
        DBHelper::GetConfigString("start_chest", std::string(kDefaultGachaBox)).value_or(kDefaultGachaBox);
    if (GachaBoxItem* box = itemGachaBox.get()) box->ShowGachaBox(_gachaBox);
    TkGameLog::LogEvent(TkGameLogCode::show_start_chest);
}

void PopupStartChest::ClickWatchAd() {
    if (busy_) return;
    busy_ = true;
    // The callback may run long after the tap, so it captures a handle and looks the popup up
    // again instead of capturing this. On an earned ad busy_ stays set, which keeps the button
    // dead during the claim.
    const engine::Handle<PopupStartChest> self(this);
    TkAdUtils::ShowAds(kAdPlacement, [self](bool watched) {
        PopupStartChest* popup = self.get();
        if (popup == nullptr) return;
        if (!watched) {
            popup->busy_ = false;
            return;
        }
        engine::spawn(Claim(self));
    });
}

engine::Task<void> PopupStartChest::Claim(engine::Handle<PopupStartChest> self) {
    PopupStartChest* popup = self.get();
    if (popup == nullptr) co_return;
    const auto reply = OfflineLogic::GetRewardGacha(popup->_gachaBox, "HomeChest");
    // The data is checked along with the success flag because the reward display below is built
    // from it. A refusal returns before any counter moves, so quests, achievements and the season
    // event count only chests that were granted.
    if (!reply || reply->success != 1 || !reply->data) {
        engine::log::error("Start chest: the chest {} was not granted; the popup stays open",
                           popup->_gachaBox);
        popup->busy_ = false;
        co_return;
    }
    DailyQuestUtils::RecordAddDailyQuest(DailyQuestVariable::OpenChest, 1);
    WeeklyQuestUtils::RecordAddWeeklyQuest(WeeklyQuestVariable::OpenChest, 1);
    GameAchievementUltis::RecordAddGameAchievement(GameAchievementVariable::OpenChest, 1);
    SeasonEventUtils::RecordOpenChest(1);
    engine::notifications().PostNotification(GameConstants::GameEvent::UPDATE_MONEY, popup);
    // The shared pointer returned by GetGameData is a temporary that lasts to the end of this
    // statement, so the raw pointer holds for the duration of the call.
    GameTracking::TrackRewardAds(DBHelper::GetGameData().get(), kAdPlacement, nullptr);
    // Marked done before the reward display, so the mark stands even if the popup goes away while
    // the rewards are on screen.
    MediationUtils::SetMediationDone(MediationUtils::StartChest);
    const RewardShower shower(reply->data, true);
    engine::Task<OpenNextAction> shown = shower.ShowReward(true, nullptr);
    co_await std::move(shown);
    // The wait may outlast the popup, so the pointer from the top is not reused; a fresh lookup
    // decides whether there is still something to close.
    if (PopupStartChest* live = self.get()) live->ClosePopup();
}

// Both the close button and a finished claim end here, so listeners get the same event whether or
// not a chest was opened.
void PopupStartChest::ClosePopup() {
    RemovePopup();
    engine::notifications().PostNotification(GameConstants::GameEvent::EVENT_CLOSE_START_CHEST, this);
}

}  // namespace UI::Mediation
