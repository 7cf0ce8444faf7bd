// Challenge dungeon rows through the record cache, the bonus ladder and the prize gloves.
#include "game/modes/dungeons/ChallengeBalrogUtils.h"

#include <algorithm>

#include "game/core/EnumNames.h"
#include "game/database/DBHelper.h"
#include "game/database/GameDataStore.h"
#include "game/database/Guid.h"
#include "game/database/records/HeroMainStat.h"
#include "game/database/records/ItemRewardData.h"
#include "game/gear/GlovesHelper.h"
#include "game/gear/GlovesModel.h"
#include "game/gear/GlovesUtils.h"

namespace DBHelper {

// Reads the challenge tables through the record cache and turns them into the lobby's ladder and a
// run's prize. The lookups scan in table order, skip null rows and stop at the first match, so an
// earlier row hides a later duplicate. The ladder pairs each bonus row with running totals, while
// gloves come either from GlovesUtils or field by field from a view model.
RecordList<DBChallengeBalrog> GetListDBChallengeBalrog() {
    return GetList<DBChallengeBalrog>();
}

std::shared_ptr<DBChallengeBalrog> GetDBChallengeBalrogByLevel(int32_t level) {
    for (const auto& row : GetList<DBChallengeBalrog>())
        if (row && row->level == level) return row;
    return nullptr;
}

RecordList<DBChallengeBalrogBonus> GetListDBChallengeBalrogBonus() {
    return GetList<DBChallengeBalrogBonus>();
}

RecordList<DBChallengeBalrogBoost> GetListDBChallengeBalrogBoost() {
    return GetList<DBChallengeBalrogBoost>();
}

std::shared_ptr<DBChallengeBalrogBoost> GetDBChallengeBalrogBoostByNamecode(const std::string& namecode) {
    for (const auto& row : GetList<DBChallengeBalrogBoost>())
        if (row && row->namecode == namecode) return row;
    return nullptr;
}

}  // namespace DBHelper

std::vector<ChallengeBalrogBonusModel> ChallengeBalrogUtils::GetListBonusModel(
    const std::optional<RecordList<DBChallengeBalrogBonus>>& rows) {
    // A list that is passed in replaces the table even when it is empty; only nullopt falls back
    // to the cached rows.
    const RecordList<DBChallengeBalrogBonus> list = rows ? *rows : DBHelper::GetListDBChallengeBalrogBonus();
    // The loop below indexes the totals by row position, so they must hold one pair (levels,
    // grades) for each entry of this same list.
    const auto totals = DBChallengeBalrogBonus::StepTotals(list);
    std::vector<ChallengeBalrogBonusModel> ladder;
    ladder.reserve(list.size());
    for (size_t i = 0; i < list.size(); ++i) {
        ChallengeBalrogBonusModel step;
        // A null row still gives a step, with an empty type and a requirement of 0, so ladder
        // positions keep matching table positions.
        if (list[i]) {
            step.bonus_type = list[i]->bonus.value_or(std::string());
            step.level_require = list[i]->level;
        }
        step.bonus_level = totals[i].first;
        step.bonus_grade = totals[i].second;
        ladder.push_back(std::move(step));
    }
    return ladder;
}

std::shared_ptr<DBPlayerGloves> ChallengeBalrogUtils::CreatePlayerGloves(
    int32_t level, int32_t rarity, const std::vector<GloveBonusModel>& bonuses) {
    return GlovesUtils::CreatePlayerGloves(level, rarity, bonuses);
}

std::shared_ptr<DBPlayerGloves> ChallengeBalrogUtils::CreatePlayerGlovesFromModel(const GlovesModel& model) {
    auto gloves = std::make_shared<DBPlayerGloves>();
    gloves->uid = Guid::NewGuidText();
    gloves->playerUid = DBHelper::GetPlayerId();
    gloves->name_code = model.m_Namecode;
    gloves->level = model.m_Level;
    gloves->rarity = static_cast<int32_t>(model.m_Rarity);
    // Makes the list present even for a model without bonuses; the loop below dereferences it.
    gloves->bonus_stat.emplace();
    for (const auto& [stat, value] : model.m_ListBonus)
        gloves->bonus_stat->emplace_back(EnumToString(stat), value);
    return gloves;
}

int32_t ChallengeBalrogUtils::PrizeRarity(int32_t grade) {
    const int32_t held =
        std::clamp(grade, static_cast<int32_t>(ItemRarity::Common), static_cast<int32_t>(ItemRarity::Exotic));
    // Searches downwards only: a held grade of 4 with no kinds at 4 or 3 but one at 2 returns 2.
    // Rarities above the held one are not tried.
    for (int32_t rarity = held; rarity >= 0; --rarity)
        if (!DBHelper::GetListDBGlovesByRarity(rarity).empty()) return rarity;
    return held;
}
