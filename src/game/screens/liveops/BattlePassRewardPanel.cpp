// The battle pass popup's reward tab.
#include "game/screens/liveops/BattlePassRewardPanel.h"

#include <string>
#include <utility>

#include "engine/notify/NotificationCenter.h"
#include "engine/tasks/Awaitables.h"
#include "engine/tasks/Scheduler.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "game/core/GameEvent.h"
#include "game/core/SimpleLog.h"
#include "game/liveops/DBHelperBattlePass.h"
#include "game/rules/OfflineLogic.h"
#include "game/screens/liveops/PopupBattlePass.h"
#include "game/services/TkGameLog.h"
#include "game/ui/RewardShower.h"
#include "game/ui/ScreenCalls.h"

// Fills the reward tab with one row per season reward and carries a claim through to its effects.
// Enabling the panel builds or refreshes the rows and subscribes to the reward event; disabling it
// unsubscribes. buildList and UpdateItemList both write rows through setRow, which also gives each
// row a callback into ClickClaim. ClickClaim finds the clicked row and spawns claim, which asks
// the claim rule, waits for the reward display and then updates the header, the popup and that
// row. The rows live in listBpRewardItems by index and are reused between builds.
void BattlePassRewardPanel::onEnable() {
    if (initialize)
        UpdateItemList();
    else
        Init();
    // The observer captures a handle instead of this, so a notification that arrives after the
    // panel is gone finds null and does nothing.
    const engine::Handle<BattlePassRewardPanel> self(this);
    observer_ = IngameNotificationCenter::DefaultCenter().AddObserver(
        GameConstants::GameEvent::EVENT_UPDATE_BATTLE_PASS_REWARD,
        [self](const IngameNotificationCenter::Values*) {
            if (BattlePassRewardPanel* live = self.get()) {
                live->UpdateItemList();
                live->UpdateBPStatus();
            }
        });
}

void BattlePassRewardPanel::onDisable() {
    IngameNotificationCenter::DefaultCenter().RemoveObserver(
        GameConstants::GameEvent::EVENT_UPDATE_BATTLE_PASS_REWARD, observer_);
    // buildList clears the flag only after its last row, so a build that does not get that far
    // would leave it true.
    building = false;
}

PopupBattlePass* BattlePassRewardPanel::popup() const {
    engine::GameObject* object = popupBattlePass.get();
    return object != nullptr ? object->getComponent<PopupBattlePass>() : nullptr;
}

void BattlePassRewardPanel::Init() {
    // Never builds the popup: the panel may be enabled while the popup's own template is being built.
    if (!popupBattlePass)
        if (PopupBattlePass* live = PopupBattlePass::Instance()) popupBattlePass = &live->gameObject();
    // claim reads this later for the season lookup and the logged season_id.
    currentSeason = BattlePassUtils::GetRunningSeason().second;
    // An earlier build must stop first: two of them would take turns writing the same slots of
    // listBpRewardItems.
    stopAllRoutines();
    building = true;
    startRoutine(buildList());
}

// A slot can hold a live row, which is reused, a handle whose row is gone, which is refilled in
// place, or not exist yet, which appends. buildList asks for indices in rising order from 0, and
// the append relies on that to land at index i.
BPRewardItem* BattlePassRewardPanel::itemAt(size_t i) {
    if (i < listBpRewardItems.size())
        if (BPRewardItem* item = listBpRewardItems[i].get()) {
            // A previous build with more rows than its successor leaves the surplus hidden, so a
            // reused row has to be shown again.
            item->gameObject().setActive(true);
            return item;
        }
    engine::GameObject* holder = rewardHolder.get();
    if (holder == nullptr) return nullptr;
    engine::GameObject* object = bpRewardItem_Pref.instantiate(&holder->transform());
    BPRewardItem* item = object != nullptr ? object->getComponent<BPRewardItem>() : nullptr;
    if (item == nullptr) return nullptr;
    object->setName("BPRewardItem" + std::to_string(i));
    if (i < listBpRewardItems.size())
        listBpRewardItems[i] = item;
    else
        listBpRewardItems.emplace_back(item);
    return item;
}

void BattlePassRewardPanel::setRow(BPRewardItem& item, const RecordList<DBBattlePassReward>& rows, size_t i,
                                   bool bought) {
    // The last row has no successor and gets its own token count. With tokens 100, 250 and 400,
    // row 0 receives 250, row 1 receives 400 and row 2 also receives 400.
    const int32_t tokenNext = i + 1 < rows.size() ? rows[i + 1]->token : rows[i]->token;
    const engine::Handle<BattlePassRewardPanel> self(this);
    item.ClaimRewardAction = [self](const std::shared_ptr<DBBattlePassReward>& reward, BPRewardType type) {
        if (BattlePassRewardPanel* live = self.get()) live->ClickClaim(reward, type);
    };
    item.SetBP(rows[i], rows[i]->rewardId, tokenNext, bought);
}

engine::Task<void> BattlePassRewardPanel::buildList() {
    co_await engine::delay(kRowSeconds, engine::TimeKind::Real);
    if (PopupBattlePass* owner = popup()) owner->UpdateProgressBar();
    // Rows and purchase state are read once and kept across the waits below; the UpdateItemList
    // call after the loop picks up what changed meanwhile.
    const RecordList<DBBattlePassReward> rows = BattlePassUtils::GetSeasonRewards();
    const bool bought = BattlePassUtils::IsPurchasedBP();
    for (size_t i = 0; i < rows.size(); ++i) {
        if (BPRewardItem* item = itemAt(i)) setRow(*item, rows, i, bought);
        co_await engine::delay(kRowSeconds, engine::TimeKind::Real);
    }
    // Surplus rows are hidden, not destroyed, so that itemAt can reuse them when a later season
    // has more rewards.
    for (size_t i = rows.size(); i < listBpRewardItems.size(); ++i)
        if (BPRewardItem* extra = listBpRewardItems[i].get()) extra->gameObject().setActive(false);
    UpdateItemList();
    building = false;
    // The flag is already false during this wait, so it covers the filling of the rows but not the
    // final layout pass.
    co_await engine::delay(0.01, engine::TimeKind::Real);
    if (engine::GameObject* holder = rewardHolder.get())
        if (auto* layout = holder->getComponent<engine::ui::VerticalLayoutGroup>()) layout->rebuildNow();
}

// Rewrites existing rows only; it neither creates nor hides any. The second bound matters while a
// build is running: with 30 rewards and 12 rows made so far, it stops after row 11.
void BattlePassRewardPanel::UpdateItemList() {
    const RecordList<DBBattlePassReward> rows = BattlePassUtils::GetSeasonRewards();
    const bool bought = BattlePassUtils::IsPurchasedBP();
    for (size_t i = 0; i < rows.size() && i < listBpRewardItems.size(); ++i)
        if (BPRewardItem* item = listBpRewardItems[i].get()) setRow(*item, rows, i, bought);
}

void BattlePassRewardPanel::UpdateBPStatus() {
    if (PopupBattlePass* owner = popup()) owner->UpdateBPStatus();
}

void BattlePassRewardPanel::ClickClaim(const std::shared_ptr<DBBattlePassReward>& reward, BPRewardType type) {
    if (!reward) return;
    for (const auto& handle : listBpRewardItems) {
        BPRewardItem* item = handle.get();
        // Compares ids, not pointers, so the match holds even if a refresh has given the row
        // another record object for the same reward.
        if (item == nullptr || !item->bpReward || item->bpReward->rewardId != reward->rewardId) continue;
        engine::spawn(claim(handle, reward, type), aliveCheck());
        return;
    }
}

// The handle and the record are taken by value because the coroutine outlives the ClickClaim call
// that started it, and references to the caller's arguments could dangle after the first wait.
engine::Task<void> BattlePassRewardPanel::claim(engine::Handle<BPRewardItem> item,
                                                std::shared_ptr<DBBattlePassReward> reward,
                                                BPRewardType type) {
    SimpleLog::Log("Click claim", reward->rewardId, static_cast<int32_t>(type));
    const auto reply = OfflineLogic::ClaimBPReward(*reward, static_cast<int32_t>(type));
    // Without a reply, or with any success value other than 1, the claim ends here with no reward
    // display, log event or notification.
    if (!reply || reply->success != 1) co_return;
    const RewardShower shower(reply->data, true);
    engine::Task<OpenNextAction> shown = shower.ShowReward(true, nullptr);
    co_await std::move(shown);
    ScreenCalls::HeaderUpdates.callIfAny();
    const auto season = DBHelper::GetBPSeason(currentSeason);
    const AnalyticsParams params{{"name_code", season ? season->name_code.value_or("") : std::string()},
                                 {"level", std::to_string(reward->rewardId)},
                                 {"season_id", std::to_string(currentSeason)},
                                 {"claim_type", type == BPRewardType::Premium ? "Premium" : "Normal"}};
    TkGameLog::FirebaseLogEvent("battle_pass_claim", params);
    TkGameLog::LogClaimBPReward(reward.get());
    engine::notifications().PostNotification(GameConstants::GameEvent::UPDATE_MONEY);
    engine::notifications().PostNotification(GameConstants::GameEvent::BP_UPDATE_NOTI);
    if (PopupBattlePass* owner = popup()) {
        owner->UpdateProgressBar();
        owner->CheckNoti();
    }
    BattlePassUtils::CheckAndResetBattlePass();
    // The row may have been destroyed while the reward was on display, hence the fresh lookup
    // through the handle.
    if (BPRewardItem* live = item.get()) live->UpdateUI();
}
