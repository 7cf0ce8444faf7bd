// The battle-pass rows of the configuration (seasons, levels, tasks), the bypass prices and the token
// count of the player's progress record.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "game/database/OrderedMap.h"
#include "game/database/TableMapper.h"

struct DBGameData;
struct DBBattlePassSeason;
struct DBBattlePassReward;
struct DBBattlePassTask;

namespace DBHelper {

// Every season row, in table order.
RecordList<DBBattlePassSeason> GetListBPSeasons();
// The first row of that season number, or null.
std::shared_ptr<DBBattlePassSeason> GetBPSeason(int32_t season);
// The season's level rows / task rows, in table order.
RecordList<DBBattlePassReward> GetListBPReward(int32_t seasonId);
RecordList<DBBattlePassTask> GetListDBBattlePassTask(int32_t seasonId);
// The season's task rows whose type equals `type`, letter case ignored.
RecordList<DBBattlePassTask> GetListDBBattlePassTaskForType(int32_t seasonId, const std::string& type);

// The ruby prices of the bypass by index, read once from "bp_pass_price" (default "100,200,400"); a part
// that is no whole number counts 0.
const std::vector<int32_t>& GetBPPassPrice();
// The price at `index`: the last one past the end, the first one below 0.
int32_t GetPriceBPByPass(int32_t index);

// With the battle pass unlocked and a season running, adds `amount` (also a negative one) to the record's
// `bp_token` and logs "battle_pass_add_score" with the level before the change, the season, the change, the
// new count and the season's name code, filled into `customData` when given. Otherwise, and for an amount
// of 0 or an absent record, nothing: tokens granted while no season runs are lost. Does not save.
void IncreaseBPToken(const std::shared_ptr<DBGameData>& gameData, int32_t amount, const std::string& location,
                     OrderedMap<std::string, std::string>* customData);

}  // namespace DBHelper
