// The hero rules the facade forwards to.
#include <algorithm>
#include <optional>

#include "game/database/GameDataStore.h"
#include "game/database/records/DBUserProperty.h"
#include "game/hero/HeroModel.h"
#include "game/hero/HeroRoster.h"
#include "game/rules/OfflineLogic.h"

using DataServices::API::Response::LevelUpHeroResponse;

// The level-up itself is LevelUp; this rule only answers.
std::shared_ptr<LevelUpHeroResponse> OfflineLogic::LevelUpHero(const HeroModel& /*heroModel*/) {
    auto reply = std::make_shared<LevelUpHeroResponse>();
    reply->success = 1;
    reply->error_code = 0;
    return reply;
}

std::shared_ptr<HeroLevelUpStatus> OfflineLogic::CheckLevelUpStatus(const HeroModel& hero) {
    auto status = std::make_shared<HeroLevelUpStatus>();
    status->hero_status = HeroStatus::LevelUp;
    const auto promo = DBHelper::GetHeroPromoAt(hero.m_NameCode, std::max(hero.m_Level, 1));
    status->medal_require = promo ? promo->medal : 0;
    status->current_exp = hero.m_Exp;
    // A missing row of the next level ends the table like the level cap: it never grants free levels.
    const std::optional<int32_t> nextExp = hero.m_Level < DBHelper::GetHeroMaxLevel(hero)
                                               ? DBHelper::GetHeroUpgradeExpAt(hero.m_Level + 1)
                                               : std::nullopt;
    if (!nextExp) {
        status->require_exp = 0;
        status->can_upgrade = false;
        status->error_code = ErrorCode::HERO_LEVEL_MAX;
        return status;
    }
    const auto gameData = DBHelper::GetGameData();
    const bool hasMaterial = gameData && gameData->data && gameData->data->hero_material > 0;
    status->require_exp = *nextExp;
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
    status->current_evolve = std::clamp(hero.m_Promotion, 1, 5);
    status->need_shard = DBHelper::GetEvolveHeroShardRequire(status->current_evolve);
    status->can_evolve = hero.m_Promotion < 5 && status->current_shard >= status->need_shard;
    if (hero.m_Promotion >= 5)
        status->error_code = ErrorCode::HERO_EVOLVE_REACH_MAX;
    else if (status->current_shard < status->need_shard)
        status->error_code = ErrorCode::HERO_NOT_ENOUGH_SHARD;
    return status;
}
