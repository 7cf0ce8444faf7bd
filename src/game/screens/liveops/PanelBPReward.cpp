// The bypass reward track.
#include "game/screens/liveops/PanelBPReward.h"

#include <cmath>
#include <string>
#include <utility>

#include "engine/notify/NotificationCenter.h"
#include "engine/render/Color.h"
#include "engine/tasks/Scheduler.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiBuilder.h"
#include "game/core/GameEvent.h"
#include "game/core/SimpleLog.h"
#include "game/database/DBHelperConfig.h"
#include "game/database/GameDataStore.h"
#include "game/database/records/DBGameData.h"
#include "game/liveops/DBHelperBattlePass.h"
#include "game/rules/OfflineLogic.h"
#include "game/scene/ScreenOpens.h"
#include "game/screens/liveops/BattlePassWidgets.h"
#include "game/server/ErrorMgr.h"
#include "game/services/TkGameLog.h"
#include "game/ui/MyUtilsObjects.h"
#include "game/ui/PopupBuilder.h"
#include "game/ui/PopupConfirmItem.h"
#include "game/ui/RewardShower.h"

namespace {

using engine::ui::ElementOptions;

// Reads the balance afresh on each call and falls back to 0 when the game data or its record is
// absent. ClickByPass and byPass both measure the gap to a threshold from this number.
int32_t heldTokens() {
    const auto gameData = DBHelper::GetGameData();
    return gameData && gameData->data ? gameData->data->bp_token : 0;
}

// The answer while there is no ruby confirmation popup.
engine::Task<bool> notConfirmed() {
    // Handed to PopupConfirmRuby.callOr as the fallback, so a missing popup counts as a refusal
    // and byPass stops before anything is spent.
    co_return false;
}

}  // namespace

// Built without a parent because it serves as a template: LoadReward instantiates the copy that
// goes under the list. Its height is that of a reward row, so it lines up with the rows beside it.
engine::GameObject* PanelBPReward::BuildHeader() {
    engine::ui::Image* bg = engine::ui::createImage(
        "BPHeader", nullptr, ElementOptions::at({0.0f, 0.5f}, {}, {120.0f, BPRewardItem::kHeight}),
        PopupBuilder::kBoxSprite);
    bg->setType(engine::ui::Image::Type::Sliced);
    bg->setColor(engine::Color::fromRgba8(30, 24, 48));
    bg->gameObject().addComponent<BPHeader>();
    return &bg->gameObject();
}

PanelBPReward* PanelBPReward::Create(engine::GameObject* parent, engine::Vec2 size) {
    engine::GameObject* root =
        engine::ui::createElement("PanelBPReward", parent, ElementOptions::at({0.5f, 0.5f}, {}, size));
    auto* panel = root->addComponent<PanelBPReward>();
    engine::GameObject* list =
        engine::ui::createElement("rewardList", root, ElementOptions::at({0.0f, 0.5f}, {}, {size.x, size.y}));
    auto* row = list->addComponent<engine::ui::HorizontalLayoutGroup>();
    row->setSpacing(8.0f);
    // The list starts as wide as the panel and then takes the summed width of its header and rows.
    // MoveListReward slides this whole object, not the single rows.
    list->addComponent<engine::ui::ContentSizeFitter>()->setHorizontalFit(
        engine::ui::ContentSizeFitter::Fit::PreferredSize);
    panel->rewardList = list;
    return panel;
}

// Shows the season's rows by position: row i goes to listExistingItems[i], which is reused when it
// still exists and created otherwise. The season is stored first because byPass reloads with
// currentSeason after a purchase.
void PanelBPReward::LoadReward(int32_t season) {
    currentSeason = season;
    engine::GameObject* list = rewardList.get();
    if (list == nullptr) return;
    const RecordList<DBBattlePassReward> rows = DBHelper::GetListBPReward(season);
    // Runs on the first load only. The header is instantiated before any row, so it becomes the
    // first child and the layout puts it at the left. Later loads must not clear the list, or the
    // header and the reusable rows would go with it.
    if (firstTime) {
        MyUtils::RemoveAllChildrenObject(list);
        headerTemplate.instantiate(&list->transform());
        listExistingItems.clear();
        firstTime = false;
    }
    const bool bought = BattlePassUtils::IsPurchasedBP();
    // The callbacks below are stored in the rows and the scheduler and run after this method
    // returns, so they hold a handle and look the panel up again instead of keeping a raw pointer.
    const engine::Handle<PanelBPReward> self(this);
    for (size_t i = 0; i < rows.size(); ++i) {
        // A slot can exist while its handle is empty. The new row then replaces that slot instead
        // of being appended, which keeps slot i matched to reward row i.
        BPRewardItem* item = i < listExistingItems.size() ? listExistingItems[i].get() : nullptr;
        if (item != nullptr) {
            SimpleLog::Log("existing item", static_cast<int32_t>(i));
            item->gameObject().setActive(true);
        } else {
            SimpleLog::Log("Create new item", static_cast<int32_t>(i));
            engine::GameObject* object = itemTemplate.instantiate(&list->transform());
            item = object != nullptr ? object->getComponent<BPRewardItem>() : nullptr;
            if (item == nullptr) return;
            if (i < listExistingItems.size())
                listExistingItems[i] = item;
            else
                listExistingItems.emplace_back(item);
        }
        // Each row is given the threshold of the row after it, and the last gets -1. With
        // thresholds 0, 100 and 250 the rows receive 100, 250 and -1; for the last, -1 minus a
        // balance of 0 or more is below zero, so ClickByPass ignores it.
        const int32_t tokenNext = i + 1 < rows.size() ? rows[i + 1]->token : -1;
        item->SetBP(rows[i], static_cast<int32_t>(i), tokenNext, bought);
        item->ClickPassItem = [self](BPRewardItem* tapped, int32_t index, int32_t next,
                                     const std::shared_ptr<DBBattlePassReward>& reward) {
            if (PanelBPReward* live = self.get()) live->ClickByPass(tapped, index, next, reward);
        };
        item->ClaimRewardAction = [self, handle = engine::Handle<BPRewardItem>(item)](
                                      const std::shared_ptr<DBBattlePassReward>& reward, BPRewardType type) {
            if (PanelBPReward* live = self.get()) live->ClickClaim(handle.get(), reward, type, 0);
        };
    }
    // The first row is the default target, so the search starts at the second and takes the first
    // row whose canClaimNormal is false. If rows 0 to 3 have it set and row 4 does not, row 4 is
    // chosen; if none qualifies, the first row stays.
    itemToMove = listExistingItems.empty() ? nullptr : listExistingItems.front().get();
    for (size_t i = 1; i < rows.size() && i < listExistingItems.size(); ++i)
        if (BPRewardItem* item = listExistingItems[i].get(); item != nullptr && !item->canClaimNormal) {
            itemToMove = item;
            break;
        }
    // After a longer season the surplus rows are hidden, not destroyed; a later load with more
    // rows switches them on again.
    for (size_t i = rows.size(); i < listExistingItems.size(); ++i)
        if (BPRewardItem* extra = listExistingItems[i].get()) extra->gameObject().setActive(false);
    for (size_t i = 0; i + 1 < listExistingItems.size(); ++i)
        if (BPRewardItem* item = listExistingItems[i].get())
            item->SetFollowingBPReward(listExistingItems[i + 1].get());
    // The layout group sets the row positions that MoveListReward reads, so the scroll waits a
    // moment for it. The target is read from itemToMove when the timer fires, so a reload in
    // between is respected.
    callDelayed(
        kMoveSeconds, engine::TimeKind::Real,
        [self] {
            if (PanelBPReward* live = self.get()) live->MoveListReward(live->itemToMove.get());
        },
        "bp_move_list");
}

// Shifts the list so that the row lands at kMoveOffset. A row at x 640 gives 250 - 640 = -390 for
// the list; its y and z are kept.
void PanelBPReward::MoveListReward(BPRewardItem* item) {
    engine::GameObject* list = rewardList.get();
    if (item == nullptr || list == nullptr) return;
    const engine::Vec3 itemPosition = item->gameObject().transform().localPosition();
    engine::Vec3 position = list->transform().localPosition();
    position.x = kMoveOffset - itemPosition.x;
    list->transform().setLocalPosition(position);
}

void PanelBPReward::ClickByPass(BPRewardItem* /*item*/, int32_t index, int32_t tokenNext,
                                const std::shared_ptr<DBBattlePassReward>& reward) {
    SimpleLog::Log("Click bypass", index, tokenNext);
    // The last row (no next threshold) and a row already passed have nothing to buy.
    if (tokenNext - heldTokens() <= 0) return;
    engine::spawn(byPass(index, tokenNext, reward), aliveCheck());
}

engine::Task<void> PanelBPReward::byPass(int32_t index, int32_t tokenNext,
                                         std::shared_ptr<DBBattlePassReward> reward) {
    // Measured once, before the question is asked. The price and quantity the player confirms are
    // the ones used afterwards, even if the balance changes while the popup is open.
    const int32_t missing = tokenNext - heldTokens();
    if (missing <= 0) co_return;
    // The rate may be fractional: the product is truncated, not the rate.
    const double perToken = double{DBHelper::GetConfigFloat("bp_pass_pride", 2.0f)};
    // A rate of 1.5 with 5 tokens missing gives 7.5, so 7 rubies; truncating the rate first would
    // give 5.
    const auto price = static_cast<int32_t>(std::trunc(perToken * missing));
    UI::Common::ConfirmItemData ask;
    ask.ruby = price;
    ask.quantity = missing;
    ask.text_code = "buy_bp_point";
    engine::Task<bool> asked = ScreenOpens::PopupConfirmRuby.callOr(notConfirmed(), ask);
    const bool confirmed = co_await std::move(asked);
    if (!confirmed) co_return;
    const auto reply = OfflineLogic::ByPassBP(index, tokenNext, price, reward);
    if (!reply || reply->success != 1) {
        ErrorMgr::ShowError(reply);
        co_return;
    }
    // Reached only after a successful reply, so a refused purchase refreshes no display.
    engine::notifications().PostNotification(GameConstants::GameEvent::UPDATE_MONEY);
    engine::notifications().PostNotification(GameConstants::GameEvent::BP_UPDATE_NOTI);
    engine::notifications().PostNotification(GameConstants::GameEvent::UPDATE_BP_TOKEN);
    const RewardShower shower(reply->data, true);
    engine::Task<OpenNextAction> shown = shower.ShowReward(true, nullptr);
    co_await std::move(shown);
    // A full reload is needed because new tokens can change several rows as well as the scroll
    // target. It waits until the reward display has finished.
    LoadReward(currentSeason);
}

void PanelBPReward::ClickClaim(BPRewardItem* item, const std::shared_ptr<DBBattlePassReward>& reward,
                               BPRewardType type, int32_t /*time_frame*/) {
    // claim reads the reward in its first statement, so a null one must be stopped here.
    if (!reward) return;
    engine::spawn(claim(engine::Handle<BPRewardItem>(item), reward, type), aliveCheck());
}

// The row comes as a handle because it may disappear while the reward display is awaited; the
// shared pointer keeps the reward itself alive until the task ends.
engine::Task<void> PanelBPReward::claim(engine::Handle<BPRewardItem> item,
                                        std::shared_ptr<DBBattlePassReward> reward, BPRewardType type) {
    SimpleLog::Log("Click claim", reward->rewardId, static_cast<int32_t>(type));
    const auto reply = OfflineLogic::ClaimBPReward(*reward, static_cast<int32_t>(type));
    if (!reply || reply->success != 1) co_return;
    const RewardShower shower(reply->data, true);
    engine::Task<OpenNextAction> shown = shower.ShowReward(true, nullptr);
    co_await std::move(shown);
    TkGameLog::LogClaimBPReward(reward.get());
    engine::notifications().PostNotification(GameConstants::GameEvent::UPDATE_MONEY);
    engine::notifications().PostNotification(GameConstants::GameEvent::BP_UPDATE_NOTI);
    // Comes before the redraw, so that UpdateUI draws the row from the state this call leaves
    // behind.
    BattlePassUtils::CheckAndResetBattlePass();
    if (BPRewardItem* live = item.get()) live->UpdateUI();
}
