// The endless league's frames, reward texts and rank fetch.
#include "game/modes/LeagueUtils.h"

#include <fmt/format.h>

#include <cmath>
#include <cstdint>
#include <memory>

#include "engine/core/ResetRegistry.h"
#include "engine/log/Log.h"
#include "engine/time/Clock.h"
#include "game/database/TextPieces.h"
#include "game/modes/DBHelperLeague.h"
#include "game/server/APIHelper.h"
#include "game/server/ServerResponses.h"
#include "game/services/GamePlayerPrefs.h"

using DataServices::API::Response::GetRankEndlessResponse;

// The list lives in the function, so it exists from the first use. The reset entry is registered
// once beside it and empties it at the Caches stage, after which GetEndlessReward reads the cycle
// again.
std::vector<std::string>& LeagueUtils::rewardList() {
    static std::vector<std::string> list;
    static const engine::ResetEntry reset("LeagueUtils reward list", engine::ResetStage::Caches,
                                          [] { list.clear(); });
    return list;
}

EndlessTimeFrame LeagueUtils::GetEndlessTimeFrame() {
    EndlessTimeFrame frame;
    const std::shared_ptr<DBLeagueCycle> cycle = DBHelper::GetLeagueCycle(kEndlessCycle);
    // Leaves the name empty, which LoadRankEndless takes as its sign to stop. It also keeps a zero
    // period out of the division below.
    if (!cycle || cycle->duration < 1) return frame;
    const float elapsed = static_cast<float>((engine::Clock::UtcNow() - cycle->start_date).TotalMinutes());
    const float period = static_cast<float>(cycle->duration) * 1440.0f;
    // With a duration of 7 the period is 10080 minutes; 25000 elapsed minutes give 2.48, so n is 2
    // and the frame starts at minute 20160. Floor, unlike a plain cast, puts a moment just before
    // the start in frame -1 instead of 0.
    const int32_t n = static_cast<int32_t>(std::floor(elapsed / period));
    frame.start = cycle->start_date.AddMinutes(static_cast<double>(n) * period);
    frame.end = frame.start.AddMinutes(period);
    frame.name = fmt::format("endless_{}", n);
    return frame;
}

std::string LeagueUtils::GetEndlessReward(int32_t rank) {
    std::vector<std::string>& list = rewardList();
    // An empty list counts as not loaded, so a missing cycle row is looked up again on the next
    // call.
    if (list.empty()) {
        const std::shared_ptr<DBLeagueCycle> cycle = DBHelper::GetLeagueCycle(kEndlessCycle);
        if (cycle && cycle->rewards) list = SplitPieces(*cycle->rewards, ',');
    }
    if (rank < 0 || static_cast<size_t>(rank) >= list.size()) return {};
    return list[static_cast<size_t>(rank)];
}

void LeagueUtils::LoadRankEndless() {
    const std::string current = GetEndlessTimeFrame().name;
    if (current.empty()) return;
    const std::string stored = GamePlayerPrefs::GetString(PREF_CURRENT_ENDLESS_FRAME);
    if (stored.empty()) {
        GamePlayerPrefs::SetString(PREF_CURRENT_ENDLESS_FRAME, current);
        return;
    }
    if (stored == current) return;
    // The callback holds its own copies of both names, so they stay valid if the reply comes after
    // this method has returned.
    APIHelper::GetEndlessRank(stored, [stored, current](bool ok, int32_t code,
                                                        std::shared_ptr<GetRankEndlessResponse> reply) {
        if (!ok || !reply || !reply->data) {
            engine::log::warn("Endless rank of {} not answered ({}); asked again next time", stored, code);
            return;
        }
        const int32_t rank = reply->data->rank;
        // A server rank of 0 is stored as 1. Excluding INT32_MAX keeps the addition from
        // overflowing; a rank outside the range is not stored, yet the frame still moves on.
        if (rank >= 0 && rank < INT32_MAX) GamePlayerPrefs::SetInt(PREF_RANK_ENDLESS_REWARD, rank + 1);
        GamePlayerPrefs::SetString(PREF_CURRENT_ENDLESS_FRAME, current);
    });
}
