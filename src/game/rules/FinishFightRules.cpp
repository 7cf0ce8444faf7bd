// The end-of-fight rules: the reward of a story or dungeon fight and of a gold-rush or boss-raid run,
// granted, saved and queued for upload, with the play counters and the daily-mode run's end event.
#include <cstdint>
#include <memory>
#include <string>

#include "engine/log/Log.h"
#include "game/database/GameDataStore.h"
#include "game/database/records/BaseRewardData.h"
#include "game/database/records/DBUserProperty.h"
#include "game/hero/BattleRunCalls.h"
#include "game/modes/DailyEventUtils.h"
#include "game/modes/GoldMineUtils.h"
#include "game/modes/RoomModel.h"
#include "game/modes/dungeons/DungeonHelper.h"
#include "game/rules/OfflineLogic.h"
#include "game/rules/RuleReplies.h"
#include "game/server/RewardResponses.h"
#include "game/services/GameTracking.h"

using DataServices::API::Response::BaseRewardResponse;

using namespace rulereplies;

namespace {

// The grant of a finished fight: refused, and nothing reported as paid, unless it is stored with its
// uploads.
std::shared_ptr<BaseRewardResponse> grantFightReward(const char* rule,
                                                     const std::shared_ptr<DBGameData>& gameData,
                                                     const OfferData& offer, const std::string& source) {
    std::shared_ptr<BaseRewardData> reward = OfflineLogic::GetReward(offer, gameData, source, nullptr);
    if (!reward) {
        engine::log::error("{}: the reward could not be granted", rule);
        return refused<BaseRewardResponse>(ErrorCode::SERVER_ERROR);
    }
    if (!saveGrant(rule, gameData, *reward)) return refused<BaseRewardResponse>(ErrorCode::SERVER_ERROR);
    auto reply = succeeded<BaseRewardResponse>();
    reply->data = std::move(reward);
    return reply;
}

// A gold-rush or boss-raid run: its win or loss in the play count of (mode, the run's world) and in the
// tracking counters, the grant, then the daily-mode end event with the plays used of today's limit.
std::shared_ptr<BaseRewardResponse> finishDailyModeRun(const char* rule, GameMode mode, bool isWin,
                                                       const OfferData& offerData, const char* source) {
    auto gameData = currentGameData(rule);
    if (!gameData) return refused<BaseRewardResponse>(ErrorCode::NO_PLAYER);
    if (!gameData->data) {
        engine::log::error("{}: the game data has no progress record; nothing was applied", rule);
        return refused<BaseRewardResponse>(ErrorCode::SERVER_ERROR);
    }
    const auto count = gameData->data->GetGamePlayCount(mode, BattleRunCalls::World.callOr(0));
    if (isWin) {
        GameTracking::TrackWinCount(gameData.get());
        ++count->m_WinCount;
    } else {
        GameTracking::TrackGameOver(gameData.get());
        ++count->m_LoseCount;
    }
    GameTracking::TrackGameplayCount(gameData.get());
    auto reply = grantFightReward(rule, gameData, offerData, source);

    const bool gold = mode == GameMode::GoldRush;
    const int32_t max = gold ? GoldMineUtils::GetDailyGoldMinePlay() : DBHelper::GetDungeonDailyKey(mode);
    const int32_t used =
        max - (gold ? gameData->data->gold_mine_play_time : gameData->data->boss_raid_play_time);
    const bool byRuby = BattleRunCalls::PaidInRuby.callOr(false);
    DailyEventUtils::LogTrackEndDailyEvent(mode, byRuby ? "ruby" : "free", used, max, used,
                                           isWin ? "win" : "lose");
    return reply;
}

}  // namespace

std::shared_ptr<BaseRewardResponse> OfflineLogic::FinishWorld(bool isWin, const RoomModel& mission,
                                                              float timeSurvived,
                                                              const OfferData& offerData) {
    auto gameData = currentGameData("FinishWorld");
    if (!gameData) return refused<BaseRewardResponse>(ErrorCode::NO_PLAYER);
    engine::log::info("FinishWorld: {} of room {} after {} s", isWin ? "win" : "loss",
                      mission.m_RoomId.value_or(""), timeSurvived);
    GameTracking::TrackGameplayCount(gameData.get());
    return grantFightReward("FinishWorld", gameData, offerData, "finish_world_");
}

std::shared_ptr<BaseRewardResponse> OfflineLogic::FinishGoldRush(bool isWin, const OfferData& offerData) {
    return finishDailyModeRun("FinishGoldRush", GameMode::GoldRush, isWin, offerData, "finish_gold_rush");
}

std::shared_ptr<BaseRewardResponse> OfflineLogic::FinishBossRaid(bool isWin, const OfferData& offerData) {
    return finishDailyModeRun("FinishBossRaid", GameMode::BossRaid, isWin, offerData, "finish_boss_raid");
}
