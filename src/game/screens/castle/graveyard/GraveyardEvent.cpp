// The tool-use event: its claim through the reward engine and its refresh of the event bar.
#include "game/screens/castle/graveyard/GraveyardEvent.h"

#include <fmt/format.h>

#include <string>
#include <utility>

#include "engine/ui/HandleWrites.h"
#include "game/castle/graveyard/CastleGraveyardUtils.h"
#include "game/core/NoticeType.h"
#include "game/core/SimpleLog.h"
#include "game/database/DBHelperConfig.h"
#include "game/database/DBHelperEconomyTables.h"
#include "game/database/GameDataStore.h"
#include "game/database/records/BaseRewardData.h"
#include "game/database/records/CastleTables.h"
#include "game/database/records/DBGameData.h"
#include "game/database/records/DBUserProperty.h"
#include "game/rules/GrantSaving.h"
#include "game/rules/OfflineLogic.h"
#include "game/rules/RuleReplies.h"
#include "game/screens/castle/graveyard/GraveyardProgressBar.h"
#include "game/server/ErrorCode.h"
#include "game/ui/ItemReward.h"
#include "game/ui/MyUtilsObjects.h"

namespace {

// Runs the tool-use event: the points held are compared with a goal, a claim trades one goal's
// worth for the reward at the current index, and UpdateUI draws the same numbers on the bar.
// Points and index live in the shared game data, not in the event object, so the claim and the bar
// read the same state. The goal, the points per tool and the row count are fixed when the object
// is made. GetReward does not touch the bar, which shows the result at the next UpdateUI.
constexpr const char* kClaimRule = "GraveyardEventUseTools";

// Without game data this is 0, which keeps CanClaim false because the goal is at least 1.
int32_t pointsHeld() {
    const auto gameData = DBHelper::GetGameData();
    return gameData && gameData->data ? gameData->data->graveyard_total_tools_point : 0;
}

int32_t rewardIndex() {
    const auto gameData = DBHelper::GetGameData();
    return gameData && gameData->data ? gameData->data->graveyard_event_usetools_reward_index : 0;
}

std::string rewardKey(int32_t index) {
    return fmt::format("Reward_{0}", index);
}

using engine::ui::setShown;

}  // namespace

// Members are built in the order the header declares them. totalRewardCount is looked up by
// eventName, so eventName has to stay declared above it.
GraveyardEventUseTools::GraveyardEventUseTools()
    : eventName(CastleGraveyardUtils::GetGraveyardEventName(GraveyardEventType::UseTools)),
      goal(DBHelper::GetConfigInt(kGoalKey, kDefaultGoal)),
      totalRewardCount(static_cast<int32_t>(DBHelper::GetListGraveyardEventReward(eventName).size())),
      graveyardShovelPoint(DBHelper::GetConfigInt(kShovelPointKey, kDefaultShovelPoint)),
      graveyardTntPoint(DBHelper::GetConfigInt(kTntPointKey, kDefaultTntPoint)),
      graveyardSwordPoint(DBHelper::GetConfigInt(kSwordPointKey, kDefaultSwordPoint)) {
    if (goal < 1) goal = kDefaultGoal;
}

bool GraveyardEventUseTools::CanClaim() {
    return pointsHeld() >= goal;
}

std::shared_ptr<GraveyardEventResponse> GraveyardEventUseTools::GetReward() {
    using rulereplies::refused;
    const auto gameData = rulereplies::currentGameData(kClaimRule);
    if (!gameData || !gameData->data) return refused<GraveyardEventResponse>(ErrorCode::NO_PLAYER);
    DBUserProperty& progress = *gameData->data;
    const int32_t index = progress.graveyard_event_usetools_reward_index;
    const auto row = DBHelper::GetGraveyardEventRewardByIndex(eventName, index);
    // Tested before the missing row: with an empty table no index has a row, and the reply then
    // says that there are no rewards rather than that this one was not found.
    if (totalRewardCount < 1)
        return refused<GraveyardEventResponse>(ErrorCode::GRAVEYARD_PROGRESS_REWARD_EMPTY);
    if (!row) return refused<GraveyardEventResponse>(ErrorCode::GRAVEYARD_PROGRESS_REWARD_NOT_FOUND);
    if (!CanClaim())
        return refused<GraveyardEventResponse>(ErrorCode::GRAVEYARD_PROGRESS_REWARD_NOT_CLAIMABLE);

    const std::shared_ptr<OfferData> offer = rulereplies::offerOf(row->rewards);
    std::shared_ptr<BaseRewardData> grant =
        offer ? OfflineLogic::GetReward(*offer, gameData, kRewardSource, nullptr) : nullptr;
    if (!grant) {
        engine::log::error("{}: the grant failed; nothing was claimed", kClaimRule);
        // The grant was handed gameData itself and may have changed it before failing, so the copy
        // is put back.
        DBHelper::RestoreGameDataCopy(gameData);
        return refused<GraveyardEventResponse>(ErrorCode::SERVER_ERROR);
    }
    // Spent only once the grant exists, and before the save so that points, index and grant are
    // stored together. With 75 points and a goal of 60, 15 are left.
    progress.graveyard_total_tools_point -= goal;
    progress.graveyard_event_usetools_reward_index = DBGraveyardReward::NextIndex(index, totalRewardCount);
    if (!rulereplies::saveGrant(kClaimRule, gameData, *grant))
        return refused<GraveyardEventResponse>(ErrorCode::SERVER_ERROR);
    auto reply = rulereplies::succeeded<GraveyardEventResponse>();
    // Moved last, since saveGrant reads the grant.
    reply->data = std::move(grant);
    return reply;
}

int32_t GraveyardEventUseTools::PointsOf(CastleGraveyardItemType tool) const {
    switch (tool) {
        case CastleGraveyardItemType::Sword:
            return graveyardSwordPoint;
        case CastleGraveyardItemType::TNT:
            return graveyardTntPoint;
        case CastleGraveyardItemType::Shovel:
            return graveyardShovelPoint;
        default:
            return 0;
    }
}

void GraveyardEventUseTools::UpdateUI(GraveyardProgressBar& progressBar) {
    const bool claimable = CanClaim();
    const auto row = DBHelper::GetGraveyardEventRewardByIndex(eventName, rewardIndex());
    if (!row) {
        SimpleLog::LogError("No graveyard reward was found!");
        if (engine::GameObject* common = progressBar.progressCommon.get()) common->setActive(false);
        return;
    }
    ItemReward* right = progressBar.itemRewardRight.get();
    const std::string key = rewardKey(row->index);
    // The right-hand reward is drawn again only when the index changes. The key is kept on the
    // event, so one event object serves one bar. A row without rewards leaves the key as it was,
    // and the next refresh tries again.
    if ((currentReward.empty() || currentReward != key) && row->rewards && !row->rewards->empty()) {
        const ItemRewardDataConfig shown = row->rewards->front().Clone();
        if (right != nullptr) right->SetData(shown);
        currentReward = key;
    }
    setShown(progressBar.glow, claimable);
    if (right != nullptr) MyUtils::ShowNoticeOnObject(&right->gameObject(), claimable, NoticeType::Notice);

    ItemRewardData tool;
    tool.hide_count = false;
    tool.hide_bg = false;
    // With no tool selected, tool keeps its default type and count and still goes to the left-hand
    // slot.
    switch (progressBar.currentActiveItem) {
        case CastleGraveyardItemType::Sword:
            tool.type = RewardType::graveyard_sword;
            tool.count = 1;
            break;
        case CastleGraveyardItemType::Shovel:
            tool.type = RewardType::graveyard_shovel;
            tool.count = 1;
            break;
        case CastleGraveyardItemType::TNT:
            tool.type = RewardType::graveyard_TNT;
            tool.count = 1;
            break;
        default:
            break;
    }
    if (ItemReward* left = progressBar.itemRewardLeft.get()) left->SetData(tool);

    const int32_t points = pointsHeld();
    // The casts keep the fraction, as 45 / 60 in integers would be 0 instead of 0.75. Points above
    // the goal pass a value over 1, such as 75 / 60 = 1.25.
    if (engine::ui::Image* fill = progressBar.filler.get())
        fill->setFillAmount(static_cast<float>(points) / static_cast<float>(goal));
    // At 45 points with TNT selected and the default values this reads 45 (+3) / 60; without a
    // tool the bonus is +0.
    if (engine::ui::Text* text = progressBar.txtProgress.get())
        text->setText(fmt::format("{0} <color=#FFCE1F>(+{1})</color> / {2}", points,
                                  PointsOf(progressBar.currentActiveItem), goal));
}
