// The daily ad-rewards track's popup and its template.
#include "game/screens/ads/PopupAdRewards.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/ui/UiBuilder.h"
#include "game/ads/DBHelperAdRewards.h"
#include "game/core/CallFuncDelay.h"
#include "game/core/MyUtilsTime.h"
#include "game/database/GameDataStore.h"
#include "game/database/models/DataAdRewards.h"
#include "game/database/records/AdTables.h"
#include "game/database/records/DBGameData.h"
#include "game/database/records/DBUserProperty.h"
#include "game/resources/LanguageUtils.h"
#include "game/rules/OfflineLogic.h"
#include "game/screens/ads/AdRewardsItem.h"
#include "game/ui/QuestRowParts.h"
#include "game/server/RewardResponses.h"
#include "game/services/TkGameLog.h"
#include "game/services/TkGameLogCode.h"
#include "game/ui/MyUtilsObjects.h"
#include "game/ui/PopupBuilder.h"
#include "game/ui/PopupLoading.h"
#include "game/ui/ScreenCalls.h"

namespace {

using engine::Color;
using engine::ui::ElementOptions;

// Steps count from 1, so a current step of 3 means two are already claimed. With no game data
// loaded the answer is 1, which reads as nothing claimed.
int32_t currentAdStep() {
    const auto gameData = DBHelper::GetGameData();
    if (!gameData || !gameData->data) return 1;
    return gameData->data->GetAdRewards()->current_level;
}

}  // namespace

// Builds the tree once and stores a handle to each part that later code fills in. The title,
// description and rows are left empty here, as InitPopup sets them on the first show. The root is
// returned inactive, so nothing appears until Show.
engine::GameObject* PopupAdRewards::BuildTemplate() {
    engine::GameObject* root = PopupBuilder::Root("PopupAdRewards", PopupOrder::Transparent);
    auto* popup = root->addComponent<PopupAdRewards>();
    PopupBuilder::Dimmer(root);
    engine::GameObject* body = &PopupBuilder::Panel("Popup", root, {620.0f, 1040.0f})->gameObject();
    engine::ui::Text* title = PopupBuilder::Label("TxtTitle", body, {0.0f, 480.0f}, {480.0f, 56.0f}, 34.0f);
    title->setBold(true);
    title->setColor(Color::fromRgba8(255, 255, 255));
    popup->txtTitle = title;
    engine::ui::Text* desc = PopupBuilder::Label("TxtTimeDesc", body, {0.0f, 395.0f}, {540.0f, 44.0f}, 26.0f);
    desc->setColor(Color::fromRgba8(236, 238, 246));
    popup->txtTimeDesc = desc;

    engine::ui::Image* clockIcon = engine::ui::createImage(
        "IconClock", body, ElementOptions::at({0.5f, 0.5f}, {-90.0f, 345.0f}, {40.0f, 40.0f}),
        "Images/UI/icon_clock");
    clockIcon->setRaycastTarget(false);
    engine::ui::Text* timer = PopupBuilder::Label("TxtTimer", body, {20.0f, 345.0f}, {200.0f, 44.0f}, 28.0f);
    timer->setBold(true);
    timer->setColor(Color::fromRgba8(200, 60, 50));
    popup->txtTimer = timer;

    engine::ui::Image* bar = engine::ui::createImage(
        "ProgressBar", body, ElementOptions::at({0.5f, 0.5f}, {0.0f, 290.0f}, {520.0f, 28.0f}));
    bar->setColor(Color::fromRgba8(50, 44, 64));
    bar->setRaycastTarget(false);
    engine::ui::Image* fill = engine::ui::createImage("Fill", &bar->gameObject(), ElementOptions::stretch());
    // The fill is stretched over the whole bar and its visible part is set by the fill amount,
    // from 0 to 1, which UpdateProgress writes.
    fill->setType(engine::ui::Image::Type::Filled);
    fill->setColor(Color::fromRgba8(92, 196, 96));
    fill->setFillAmount(0.0f);
    fill->setRaycastTarget(false);
    popup->progressFillbar = fill;

    // From under the bar to the panel's foot: five steps fit without scrolling.
    popup->rewardHolder = QuestRowParts::List("RewardList", body, -122.0f, 765.0f);
    engine::ui::Button* close = PopupBuilder::CloseButton(body, {275.0f, 485.0f}, {56.0f, 56.0f});
    // Hide is the base class's own member here, so the popup is passed as that base to match the
    // member pointer.
    PopupBuilder::OnClick(close, static_cast<SingletonPopup<PopupAdRewards>*>(popup),
                          &SingletonPopup<PopupAdRewards>::Hide);
    root->setActive(false);
    return root;
}

// The order matters: InitPopup must have made the rows before UpdateUI can refresh them, and the
// run number must change before CheckResetTime reads it.
void PopupAdRewards::Show() {
    SingletonPopup::Show();
    if (first_load) {
        first_load = false;
        InitPopup();
    }
    UpdateUI();
    // Retires a tick still waiting from an earlier showing. Without it, closing and reopening
    // within a second would leave two countdown chains running side by side.
    ++countdownRun_;
    CheckResetTime();
}

void PopupAdRewards::InitPopup() {
    PopupBuilder::SetText(txtTitle, LanguageUtils::GetLocalizeString("ad_reward_title", "Watch videos",
                                                                     LanguageCategory::AdRewards));
    PopupBuilder::SetText(txtTimeDesc,
                          LanguageUtils::GetLocalizeString("ad_reward_time_desc", "Watch ads to gain rewards",
                                                           LanguageCategory::AdRewards));
    listDBAdRewards = DBHelper::GetDBAdRewards();
    GenAdRewards();
}

// The handles are dropped before their objects are removed. Null table rows and failed creations
// are skipped, so listRewardItem can be shorter than the table, and ProgressAmount counts the rows
// really made.
void PopupAdRewards::GenAdRewards() {
    listRewardItem.clear();
    engine::GameObject* holder = rewardHolder.get();
    if (holder == nullptr) return;
    MyUtils::RemoveAllChildrenObject(holder);
    const engine::Handle<PopupAdRewards> self(this);
    for (const auto& row : listDBAdRewards) {
        if (!row) continue;
        AdRewardsItem* item = AdRewardsItem::Create(holder);
        if (item == nullptr) continue;
        item->SetReward(row);
        // The callback is kept by the row, so it holds a handle instead of a raw pointer and does
        // nothing once the popup is gone.
        item->onClickClaim = [self](const std::shared_ptr<DBAdRewards>& claimed) {
            if (PopupAdRewards* live = self.get()) live->OnClaimReward(claimed);
        };
        listRewardItem.emplace_back(item);
    }
    UpdateProgress();
}

void PopupAdRewards::UpdateUI() {
    for (const auto& item : listRewardItem)
        if (AdRewardsItem* live = item.get()) live->UpdateUI();
    UpdateProgress();
}

// The bar measures the gaps between steps, not the steps. With five rows, step 1 gives 0 / 4 = 0,
// step 3 gives 2 / 4 = 0.5 and step 5 gives 4 / 4 = 1, so the bar is full as soon as the last step
// is current, before its claim. One row has no gap and would divide by zero, hence its own case.
float PopupAdRewards::ProgressAmount() const {
    const int32_t rows = static_cast<int32_t>(listRewardItem.size());
    const int32_t claimed = currentAdStep() - 1;
    if (rows <= 0) return 0.0f;
    if (rows == 1) return claimed >= 1 ? 1.0f : 0.0f;
    return static_cast<float>(claimed) / static_cast<float>(rows - 1);
}

void PopupAdRewards::UpdateProgress() {
    if (engine::ui::Image* fill = progressFillbar.get()) fill->setFillAmount(ProgressAmount());
}

// Each call draws the time once and books the next call, so the countdown is a chain of single
// delays. A tick that finds the popup hidden books nothing, which ends the chain until Show starts
// a new one.
void PopupAdRewards::CheckResetTime() {
    double left = DBHelper::GetAdRewardsTimeRemainInSeconds();
    const engine::Handle<PopupAdRewards> self(this);
    if (left <= 1) {
        PopupLoading::Show("Loading");
        // With at most 1 s left, waiting 2 s puts the check past midnight at normal game speed.
        // The popup is tested inside the callback because the overlay must be hidden even if the
        // popup is gone by then.
        CallFuncDelay::CallFunc(2.0f, false, [self] {
            const bool reset = DBHelper::IsNewDailyAdRewards();
            if (PopupAdRewards* live = self.get(); live != nullptr && reset) live->UpdateUI();
            PopupLoading::Hide();
        });
        left = 0;
    }
    // Rounded down to whole seconds: 59.9 is shown as 59. In the last second the value was set to
    // 0 above.
    PopupBuilder::SetText(txtTimer, MyUtils::FormatTimeSecondsSimple(static_cast<int>(std::floor(left))));
    // Copied now, so that the tick can compare the run it belongs to with the one current when it
    // fires.
    const uint64_t run = countdownRun_;
    CallFuncDelay::CallFunc(
        1.0f, true,
        [self, run] {
            PopupAdRewards* live = self.get();
            if (live != nullptr && live->countdownRun_ == run && live->gameObject().activeInHierarchy())
                live->CheckResetTime();
        },
        aliveCheck());
}

// Only the row whose goal equals the current step starts an ad: at step 3, taps on goals 2 and 4
// are ignored. The reply handler keeps its own shared pointer to the row, so the row outlives the
// wait.
void PopupAdRewards::OnClaimReward(const std::shared_ptr<DBAdRewards>& row) {
    if (!row || currentAdStep() != row->goal) return;
    const engine::Handle<PopupAdRewards> self(this);
    OfflineLogic::ClaimAdRewards(
        *row, [self, row](std::shared_ptr<DataServices::API::Response::BaseRewardResponse> reply) {
            // A missing or unsuccessful reply changes nothing on screen and logs no event.
            if (!reply || reply->success != 1) return;
            TkGameLog::FirebaseLogEvent(TkGameLogCode::ad_rewards_watch,
                                        AnalyticsParams{{"reward_id", std::to_string(row->reward_id)}});
            ScreenCalls::HeaderUpdates.callIfAny();
            // Only the row refresh needs the popup. The header update and the display of the grant
            // run even if it was destroyed during the ad.
            if (PopupAdRewards* live = self.get()) live->UpdateOnClaim(row);
            QuestRowParts::ShowGrant(reply->data);
        });
}

// Rows are matched by pointer, not by id, so the argument must be the very object the item holds.
// The following row is refreshed too because the current step has moved on to it: after index 1 is
// claimed, index 2 changes state. With no match only the bar is updated.
void PopupAdRewards::UpdateOnClaim(const std::shared_ptr<DBAdRewards>& row) {
    for (size_t i = 0; i < listRewardItem.size(); ++i) {
        AdRewardsItem* item = listRewardItem[i].get();
        if (item == nullptr || item->reward != row) continue;
        item->UpdateUI();
        if (i + 1 < listRewardItem.size())
            if (AdRewardsItem* next = listRewardItem[i + 1].get()) next->UpdateUI();
        break;
    }
    UpdateProgress();
}
