// The challenge dungeon's lookups over its level, lobby-bonus and glove-bonus tables, the lobby's bonus
// ladder and the prize gloves built from a run.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/database/RecordList.h"
#include "game/database/records/PlayerTables.h"
#include "game/database/records/SideModeTables.h"

class GlovesModel;

// One step of the lobby's bonus ladder. During a run `bonus_grade` is the prize's rarity and `bonus_level`
// the levels added to the run level. All zero with an empty type: no bonus.
struct ChallengeBalrogBonusModel {
    std::string bonus_type;
    int32_t level_require = 0;  // owned heroes needed
    int32_t bonus_level = 0;    // "IncreaseLevel" rows up to and including this step
    int32_t bonus_grade = 0;    // "IncreaseGrade" rows up to and including this step

    bool operator==(const ChallengeBalrogBonusModel&) const = default;
};

namespace DBHelper {

RecordList<DBChallengeBalrog> GetListDBChallengeBalrog();
// The first row of the level; null when there is none.
std::shared_ptr<DBChallengeBalrog> GetDBChallengeBalrogByLevel(int32_t level);
RecordList<DBChallengeBalrogBonus> GetListDBChallengeBalrogBonus();
RecordList<DBChallengeBalrogBoost> GetListDBChallengeBalrogBoost();
// The first row whose name code equals `namecode` exactly (with case); null when there is none.
std::shared_ptr<DBChallengeBalrogBoost> GetDBChallengeBalrogBoostByNamecode(const std::string& namecode);

}  // namespace DBHelper

class ChallengeBalrogUtils {
public:
    // One step per bonus row, in table order, each carrying the counts of "IncreaseLevel" and
    // "IncreaseGrade" rows up to it (exact texts; any other text counts for neither).
    static std::vector<ChallengeBalrogBonusModel> GetListBonusModel(
        const std::optional<RecordList<DBChallengeBalrogBonus>>& rows = std::nullopt);
    // A new, unsaved gloves row of a random kind of the rarity; null (logged) when the rarity has no kind.
    static std::shared_ptr<DBPlayerGloves> CreatePlayerGloves(int32_t level, int32_t rarity,
                                                              const std::vector<GloveBonusModel>& bonuses);
    // A new, unsaved gloves row copying the view model's kind, level, rarity and bonus stats, with a new uid.
    static std::shared_ptr<DBPlayerGloves> CreatePlayerGlovesFromModel(const GlovesModel& model);
    // The rarity a run's grade grants: the grade held to Common..Exotic, then lowered to the highest rarity
    // at or below it that has a gloves kind (the held grade when no rarity has one).
    static int32_t PrizeRarity(int32_t grade);
};
