// Battle-pass rows by season, the bypass prices, and the tokens: counted only while a season runs, each
// change reported to analytics.
#include "game/liveops/DBHelperBattlePass.h"

#include <algorithm>
#include <charconv>
#include <limits>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/ResetRegistry.h"
#include "engine/time/Clock.h"
#include "game/core/SimpleLog.h"
#include "game/core/StringUtils.h"
#include "game/database/DBHelper.h"
#include "game/database/DBHelperConfig.h"
#include "game/database/GameDataStore.h"
#include "game/database/records/DBGameData.h"
#include "game/database/records/LiveEventTables.h"
#include "game/liveops/BattlePassUtils.h"
#include "game/player/GameFeaturesUtils.h"
#include "game/services/TkGameLog.h"

namespace {

// Empty until GetBPPassPrice first runs; later calls share the parsed list without reading the
// configuration again.
std::optional<std::vector<int32_t>> passPrices;
// The reset makes the next GetBPPassPrice read the configuration afresh. It also destroys the
// vector behind the returned reference, so that reference must not be kept across a reset.
const engine::ResetEntry passPricesReset("DBHelper::GetBPPassPrice", engine::ResetStage::Caches,
                                         [] { passPrices.reset(); });

// Trims spaces only, then the whole rest has to be a number: " 200 " gives 200 and "-5" gives -5,
// while "", "20x", "+5" and a number too large for 32 bits give 0.
int32_t wholeNumberOr0(std::string_view part) {
    while (!part.empty() && part.front() == ' ')
        part.remove_prefix(1);
    while (!part.empty() && part.back() == ' ')
        part.remove_suffix(1);
    int32_t value = 0;
    const auto [end, error] = std::from_chars(part.data(), part.data() + part.size(), value);
    // from_chars also succeeds when it stops early, so without the check of `end` the part "20x"
    // would count as 20.
    return error == std::errc() && end == part.data() + part.size() ? value : 0;
}

}  // namespace

namespace DBHelper {

RecordList<DBBattlePassSeason> GetListBPSeasons() {
    return GetList<DBBattlePassSeason>();
}

std::shared_ptr<DBBattlePassSeason> GetBPSeason(int32_t season) {
    for (const auto& row : GetList<DBBattlePassSeason>())
        if (row && row->season == season) return row;
    return nullptr;
}

RecordList<DBBattlePassReward> GetListBPReward(int32_t seasonId) {
    RecordList<DBBattlePassReward> rows;
    for (const auto& row : GetList<DBBattlePassReward>())
        if (row && row->season == seasonId) rows.push_back(row);
    return rows;
}

RecordList<DBBattlePassTask> GetListDBBattlePassTask(int32_t seasonId) {
    RecordList<DBBattlePassTask> rows;
    for (const auto& row : GetList<DBBattlePassTask>())
        if (row && row->season == seasonId) rows.push_back(row);
    return rows;
}

RecordList<DBBattlePassTask> GetListDBBattlePassTaskForType(int32_t seasonId, const std::string& type) {
    RecordList<DBBattlePassTask> rows;
    for (const auto& row : GetListDBBattlePassTask(seasonId))
        if (StringUtils::CompareStringAlphabet(row->type, type, true)) rows.push_back(row);
    return rows;
}

const std::vector<int32_t>& GetBPPassPrice() {
    if (!passPrices) {
        const std::string text = GetConfigString("bp_pass_price", "100,200,400").value_or("100,200,400");
        std::vector<int32_t> prices;
        size_t start = 0;
        while (true) {
            const size_t comma = text.find(',', start);
            // After the last comma `comma` is npos and the length runs past the text; substr cuts
            // it at the end, so the last part is still taken before the loop breaks. Even an empty
            // text adds one price, 0, so the list is never empty.
            prices.push_back(wholeNumberOr0(std::string_view(text).substr(start, comma - start)));
            if (comma == std::string::npos) break;
            start = comma + 1;
        }
        passPrices = std::move(prices);
    }
    return *passPrices;
}

int32_t GetPriceBPByPass(int32_t index) {
    const auto& prices = GetBPPassPrice();
    // Must come before the cast, which would turn -1 into a huge index and pick the last price.
    // With "100,200,400", index 1 gives 200, 7 gives 400 and -1 gives 100.
    if (index < 0) return prices.front();
    return static_cast<size_t>(index) < prices.size() ? prices[static_cast<size_t>(index)] : prices.back();
}

void IncreaseBPToken(const std::shared_ptr<DBGameData>& gameData, int32_t amount,
                     const std::string& /*location*/, OrderedMap<std::string, std::string>* customData) {
    if (amount == 0 || !gameData || !gameData->data) return;
    if (!GameFeaturesUtils::IsUnlockedFeature(GameFeature::BattlePass)) return;
    const auto season =
        DBBattlePassSeason::GetRunningSeason(GetList<DBBattlePassSeason>(), engine::Clock::UtcNow());
    if (!season) return;
    DBUserProperty& data = *gameData->data;

    // The level before the change; on the cached record this also marks the levels reached complete.
    int32_t level = 1;
    // Compares the objects, not their contents: GetCurrentBPLevel works on the stored player, so
    // any other record gets its level from its own tokens, with no level record touched. Without a
    // level row it stays 1.
    if (gameData == GetGameData()) {
        level = BattlePassUtils::GetCurrentBPLevel();
    } else if (const auto row =
                   DBBattlePassReward::GetLevelRow(GetListBPReward(season->season), data.bp_token)) {
        level = row->rewardId;
    }

    // Summed in 64 bits so that a count near the limit stops at the int32 maximum instead of
    // overflowing. There is no floor at 0: 30 tokens and an amount of -50 leave -20.
    const int64_t sum = int64_t{data.bp_token} + amount;
    data.bp_token = static_cast<int32_t>(
        std::clamp<int64_t>(sum, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));

    // `own` lives until the end of the function because `report` may refer to it. With
    // `customData`, the caller's other entries go into the log line and the event too.
    OrderedMap<std::string, std::string> own;
    OrderedMap<std::string, std::string>& report = customData != nullptr ? *customData : own;
    report.set("level", std::to_string(level));
    report.set("season_id", std::to_string(season->season));
    report.set("score", std::to_string(amount));
    report.set("current_score", std::to_string(data.bp_token));
    report.set("name_code", season->name_code.value_or(""));
    std::string line = "battle_pass_add_score";
    for (const auto& [key, value] : report)
        line += " " + key + "=" + value;
    SimpleLog::Log(line);
    TkGameLog::FirebaseLogEvent("battle_pass_add_score", report);
}

}  // namespace DBHelper
