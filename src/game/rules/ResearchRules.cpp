// The castle research rules: start a research, its reminder, and finishing it at once for rubies.
#include <cmath>
#include <cstdint>
#include <exception>
#include <memory>
#include <optional>
#include <string>

#include "engine/log/Log.h"
#include "engine/time/Clock.h"
#include "game/account/MyLocalNotificationManager.h"
#include "game/castle/research/CastleResearchUtils.h"
#include "game/core/SimpleLog.h"
#include "game/database/DBHelperCurrency.h"
#include "game/database/GameDataStore.h"
#include "game/database/records/CastleTables.h"
#include "game/database/records/DBUserProperty.h"
#include "game/quests/QuestQueueUtils.h"
#include "game/rules/OfflineLogic.h"
#include "game/rules/RuleReplies.h"

using namespace rulereplies;

// Starts a castle research for research_material and finishes a running one at once for rubies,
// both on the current progress record. The single researching_perk links the two: DoResearch
// refuses while it is set, and DoSkipResearch refuses unless it is set and then hands over to
// ApplyCurrentResearch. Checks come before the first change, and the save follows the changes.
std::shared_ptr<OfflineLogic::BaseResponse> OfflineLogic::DoResearch(const std::string& type, int32_t level) {
    auto gameData = currentGameData("DoResearch");
    if (!gameData || !gameData->data) return refused<BaseResponse>(ErrorCode::NO_PLAYER);
    DBUserProperty& progress = *gameData->data;
    // One research at a time: a second start would replace the running one and lose the souls paid for it.
    if (progress.researching_perk) return refused<BaseResponse>(0);
    const auto row = DBHelper::GetDBResearchByTypeAndLevel(type, level);
    if (!row) return refused<BaseResponse>(0);
    if (!isChargeable(row->cost))
        return refusedForBadPrice<BaseResponse>("DoResearch", "research cost", row->cost,
                                                ErrorCode::NOT_ENOUGH_RUBY);
    // Converted before anything is charged, because the reminder takes whole minutes as an
    // int32_t; a time that does not convert refuses the start.
    const std::optional<int32_t> minutes = wholePrice(row->research_time);
    if (!minutes)
        return refusedForBadPrice<BaseResponse>("DoResearch", "research time", row->research_time,
                                                ErrorCode::NOT_ENOUGH_RUBY);
    if (progress.research_material < row->cost) return refused<BaseResponse>(ErrorCode::NOT_ENOUGH_RUBY);

    // The row's time is in minutes and the perk gets seconds, computed as double: 90 minutes are
    // passed as 5400.
    progress.SetResearchPerk(row->namecode.value_or(""), type, level, engine::Clock::Now(),
                             static_cast<double>(row->research_time) * 60);
    progress.research_material -= row->cost;
    DBHelper::SaveGameData(gameData, false);
    // The research is paid for and saved by now, so a failing reminder is only logged. Letting the
    // exception out would look like a failed start to the caller while the research runs.
    try {
        CheckLocalNotiResearch(*minutes);
    } catch (const std::exception& e) {
        SimpleLog::LogError("DoResearch: the research reminder was not scheduled:", e.what());
    }
    return succeeded<BaseResponse>();
}

void OfflineLogic::CheckLocalNotiResearch(int32_t minutes) {
    MyLocalNotificationManager::SendNoti_Research(minutes);
}

std::shared_ptr<OfflineLogic::BaseResponse> OfflineLogic::DoSkipResearch() {
    auto gameData = currentGameData("DoSkipResearch");
    if (!gameData || !gameData->data) return refused<BaseResponse>(ErrorCode::NO_PLAYER);
    DBUserProperty& progress = *gameData->data;
    if (!progress.researching_perk) return refused<BaseResponse>(0);
    const ResearchingPerk perk = *progress.researching_perk;
    // Read once, so the price and the tracked time_remain belong to the same moment.
    const double remaining = perk.GetTimeRemain(nullptr);
    const int32_t price = CastleResearchUtils::GetSkipResearchPrice(remaining);
    // The popup checks the rubies before it asks; they are checked again, so the balance never goes below 0.
    if (price > 0)
        if (auto refusal =
                refusedUnlessHeld<BaseResponse>(*gameData, Currency::Ruby, price, ErrorCode::RUBY_NOT_ENOUGH))
            return refusal;
    // A price of 0 or less skips both the balance test and the charge, and the research is
    // finished for free. The details are texts, with the time cut to whole seconds: 125.9 becomes
    // "125".
    if (price > 0) {
        CurrencyDetails custom;
        custom.set("namecode", perk.namecode.value_or(""));
        custom.set("type", perk.type.value_or(""));
        custom.set("level", std::to_string(perk.level));
        custom.set("time_remain", std::to_string(static_cast<int64_t>(std::trunc(remaining))));
        DBHelper::DecreaseRuby(gameData, price, "skip_research", &custom);
    }
    // Applied before GetTotalResearch is read below, so the quest queue gets the total as it
    // stands after this research.
    progress.ApplyCurrentResearch();
    DBHelper::SaveGameData(gameData, false);
    QuestQueueUtils::RecordSetQuestQueue(QuestQueueType::ResearchUpgrade, progress.GetTotalResearch());
    return succeeded<BaseResponse>();
}
