// The hero rules the facade forwards to.
#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

#include "game/core/UpCall.h"
#include "game/database/DBHelperConfigTables.h"
#include "game/database/GameDataStore.h"
#include "game/database/records/DBUserProperty.h"
#include "game/database/records/ProgressionTables.h"
#include "game/hero/HeroModel.h"
#include "game/hero/HeroRoster.h"
#include "game/hero/HeroRuleCalls.h"
#include "game/rules/OfflineLogic.h"

using DataServices::API::Response::LevelUpHeroResponse;

// The level-up itself is LevelUp; this rule only answers.
std::shared_ptr<LevelUpHeroResponse> OfflineLogic::LevelUpHero(const HeroModel& /*heroModel*/) {
    auto reply = std::make_shared<LevelUpHeroResponse>();
    reply->success = 1;
    reply->error_code = 0;
    return reply;
}

// Answers for two different steps, told apart by `hero_status`: unlocking with shards for a hero
// not owned, levelling with material for an owned one. LevelUp and UnlockHero each refuse a status
// made for the other step.
std::shared_ptr<HeroLevelUpStatus> OfflineLogic::CheckLevelUpStatus(const HeroModel& hero) {
    auto status = std::make_shared<HeroLevelUpStatus>();
    // A level below 1 is read as 1, so the table lookups start from the first level.
    const int32_t level = std::max(hero.m_Level, 1);
    const auto promo = DBHelper::GetHeroPromoAt(hero.m_NameCode, level);
    // The medal figure is only reported; it has no part in `can_upgrade`.
    status->medal_require = promo ? promo->medal : 0;
    status->current_exp = hero.m_Exp;
    // A missing row of the next level ends the table like the level cap: it never grants free levels.
    const std::optional<int32_t> nextExp =
        level < DBHelper::GetHeroMaxLevel(hero) ? DBHelper::GetHeroUpgradeExpAt(level + 1) : std::nullopt;
    // Zero here means there is no next level, not a free one, which is why the code below tests
    // `nextExp` and not this field.
    status->require_exp = nextExp.value_or(0);
    if (!hero.m_IsUnlock) {
        // A hero not owned yet is unlocked with shards; the experience fields stay for display.
        status->hero_status = HeroStatus::Unlock;
        status->shard_require = DBHelper::GetHeroShardUnlock();
        status->current_shard = DBHelper::GetHeroShard(hero.m_NameCode);
        status->can_upgrade = status->current_shard >= status->shard_require;
        status->error_code = status->can_upgrade ? 0 : ErrorCode::HERO_NOT_ENOUGH_SHARD;
        return status;
    }
    status->hero_status = HeroStatus::LevelUp;
    // Tested before the material, so a hero at the cap reports the maximum level even when the
    // player has no material.
    if (!nextExp) {
        status->can_upgrade = false;
        status->error_code = ErrorCode::HERO_LEVEL_MAX;
        return status;
    }
    const auto gameData = DBHelper::GetGameData();
    // One unit is enough. `can_upgrade` therefore promises that material can be spent, not that a
    // level will be reached: LevelUp may only add experience.
    const bool hasMaterial = gameData && gameData->data && gameData->data->hero_material > 0;
    status->can_upgrade = hasMaterial;
    status->error_code = hasMaterial ? 0 : ErrorCode::HERO_LEVEL_UP_NOT_ENOUGH_MATERIAL;
    return status;
}

std::shared_ptr<HeroEvolveStatus> OfflineLogic::CheckEvolveStatus(const HeroModel& hero) {
    auto status = std::make_shared<HeroEvolveStatus>();
    status->current_shard = DBHelper::GetHeroShard(hero.m_NameCode);
    if (!hero.m_IsUnlock) {
        status->isLock = true;
        status->can_evolve = false;
        status->error_code = ErrorCode::HERO_EVOLVE_LOCKED;
        status->need_shard = DBHelper::GetHeroShardUnlock();
        status->current_evolve = 0;
        return status;
    }
    status->isLock = false;
    // The clamp keeps the shard lookup within 1 to 5: a promotion of 0 is priced as 1. The cap
    // test below uses the unclamped value.
    status->current_evolve = std::clamp(hero.m_Promotion, 1, 5);
    status->need_shard = DBHelper::GetEvolveHeroShardRequire(status->current_evolve);
    // Holding exactly the required shards is enough: at promotion 4 with 50 needed, 50 held passes
    // and 49 does not. At 5 no number of shards helps.
    status->can_evolve = hero.m_Promotion < 5 && status->current_shard >= status->need_shard;
    if (hero.m_Promotion >= 5)
        status->error_code = ErrorCode::HERO_EVOLVE_REACH_MAX;
    else if (status->current_shard < status->need_shard)
        status->error_code = ErrorCode::HERO_NOT_ENOUGH_SHARD;
    return status;
}

// Stops at the first hero that can evolve. Locked heroes in the list do not count, as their status
// has `can_evolve` false.
bool OfflineLogic::HasHeroEvolve() {
    for (const auto& hero : DBHelper::GetAllPlayersHeroModels())
        if (hero && CheckEvolveStatus(*hero)->can_evolve) return true;
    return false;
}

// Only computes; the caller has to store the level, the experience and the rewards. Both the
// requirement and the rewards come from the level being left. With needs of 100, 120 and 200 at
// levels 4, 5 and 6, level 4 with 250 experience ends at level 6 with 30 left and the rewards of
// rows 4 and 5.
LevelUpData OfflineLogic::CheckLevelUp(int32_t level, int64_t exp) {
    LevelUpData result;
    int32_t reached = level;
    int64_t gold = 0;
    int64_t ruby = 0;
    for (;;) {
        const int64_t need = DBHelper::GetXPLevel(reached);
        if (exp < need) break;
        const auto row = DBHelper::GetDBPlayerLevel(reached);
        // The end of the level table ends the climb before anything is deducted, so the experience
        // left over is kept.
        if (!row) break;
        if (row->rewards) {
            // The conversion is handed a copy of the list, not the one held by the table row.
            std::vector<ItemRewardDataConfig> rewards = *row->rewards;
            if (const auto offer = ItemRewardDataConfig::ConvertListRewardConfigToOfferData(rewards)) {
                // Fractions are dropped per level, not on the total: two levels paying 10.6 gold
                // each give 20, not 21.
                gold += static_cast<int64_t>(std::trunc(offer->gold));
                ruby += static_cast<int64_t>(offer->ruby);
            }
        }
        exp -= need;
        ++reached;
    }
    result.new_exp = exp;
    if (reached > level) {
        result.can_level_up = true;
        result.next_level = reached;
        // The totals are summed in 64 bits and held to the int32 range, so a long climb cannot
        // wrap to a negative reward.
        result.gold_reward = static_cast<int32_t>(std::clamp<int64_t>(gold, INT32_MIN, INT32_MAX));
        result.ruby_reward = static_cast<int32_t>(std::clamp<int64_t>(ruby, INT32_MIN, INT32_MAX));
    } else {
        result.next_level = level;
    }
    return result;
}

namespace {

// Built during static initialization, with no call needed from this code. The answer covers both
// meanings of `can_upgrade`: for a hero not owned it says whether the shards suffice to unlock.
const UpCallInstall heroLevelUps(HeroRuleCalls::CanLevelUp, [](const HeroModel& hero) {
    return OfflineLogic::CheckLevelUpStatus(hero)->can_upgrade;
});

}  // namespace
