// New gloves rows of a grant.
#include "engine/log/Log.h"
#include "game/core/EconomyRandom.h"
#include "game/database/GameDataStore.h"
#include "game/database/Guid.h"
#include "game/gear/GlovesHelper.h"
#include "game/gear/GlovesUtils.h"

// Builds one new gloves row: a kind is drawn among those of the rarity, and the row gets that
// kind's name code, a fresh uid, the current player id and the bonus lines.
std::shared_ptr<DBPlayerGloves> GlovesUtils::CreatePlayerGloves(
    int32_t level, int32_t rarity, const std::vector<GlovesBonusStat>& list_bonus) {
    const auto kinds = DBHelper::GetListDBGlovesByRarity(rarity);
    if (kinds.empty()) {
        engine::log::error("No gloves kind of rarity {}; no gloves were made", rarity);
        return nullptr;
    }
    // The empty check above has to come first, since with no kinds there would be no index to
    // draw.
    const auto index = EconomyRandom::Stream().Range(0, static_cast<int32_t>(kinds.size()));
    auto gloves = std::make_shared<DBPlayerGloves>();
    gloves->uid = Guid::NewGuidText();
    gloves->playerUid = DBHelper::GetPlayerId();
    gloves->name_code = kinds[static_cast<size_t>(index)]->namecode;
    gloves->level = level;
    gloves->rarity = rarity;
    // The list is created before the loop, so a pair without bonuses holds an empty list rather
    // than no list.
    gloves->bonus_stat.emplace();
    for (const auto& bonus : list_bonus)
        gloves->bonus_stat->emplace_back(bonus.Item1, bonus.Item2);
    return gloves;
}

std::vector<GlovesBonusStat> GlovesUtils::BonusStatsOf(const std::vector<GloveBonusModel>& list_bonus) {
    std::vector<GlovesBonusStat> bonus;
    bonus.reserve(list_bonus.size());
    for (const GloveBonusModel& model : list_bonus)
        bonus.push_back({model.stat, model.value});
    return bonus;
}
