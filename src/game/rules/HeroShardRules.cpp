// The hero steps paid in hero shards: unlock and evolve.
#include <algorithm>
#include <cstdint>
#include <exception>
#include <memory>

#include "engine/log/Log.h"
#include "game/database/DBHelper.h"
#include "game/database/DBService.h"
#include "game/database/GameDataStore.h"
#include "game/database/Guid.h"
#include "game/database/records/DBUserProperty.h"
#include "game/hero/HeroModel.h"
#include "game/hero/HeroRoster.h"
#include "game/hero/PlayerHeroHelper.h"
#include "game/rules/OfflineLogic.h"
#include "game/rules/RuleReplies.h"
#include "game/server/GearResponses.h"
#include "game/server/TaskCreator.h"
#include "game/services/GameTracking.h"
#include "game/services/TkGameLog.h"

using namespace DataServices::API::Response;
using namespace rulereplies;

namespace {

// The hero row, the game data and both uploads in one commit, then the row in the record caches. False
// (logged) when the commit failed: nothing of it was stored.
bool storeHeroStep(const char* rule, const std::shared_ptr<DBGameData>& gameData,
                   const std::shared_ptr<DBPlayerHero>& row) {
    DBService& db = DBService::getInstance();
    try {
        db.RunInTransaction([&] {
            db.AddNewItem(row);
            db.AddNewItem(gameData);
            TaskCreator::AddTaskUpdateGameData();
            TaskCreator::AddTaskUpdateHeroId(row->getId());
        });
    } catch (const std::exception& e) {
        engine::log::error("{}: the hero row could not be stored, nothing was applied: {}", rule, e.what());
        return false;
    }
    if (DBHelper::memoryCache.NeedReloadCache<DBPlayerHero>())
        DBHelper::GetList<DBPlayerHero>();
    else
        DBHelper::memoryCache.SaveItem(row);
    DBWriteHooks<DBPlayerHero>::AfterAdd({row});
    DBHelper::SaveGameData(gameData, false);
    return true;
}

}  // namespace

std::shared_ptr<UnlockHeroResponse> OfflineLogic::UnlockHero(const HeroLevelUpStatus& status,
                                                             const HeroModel& hero) {
    if (status.hero_status != HeroStatus::Unlock || !status.can_upgrade)
        return refused<UnlockHeroResponse>(status.error_code);
    auto gameData = currentGameData("UnlockHero");
    if (!gameData || !gameData->data) return refused<UnlockHeroResponse>(ErrorCode::NO_PLAYER);
    // A second unlock would write a level-1 row over the one the player has.
    if (DBHelper::GetDBPlayerHeroByNameCode(hero.m_NameCode))
        return refused<UnlockHeroResponse>(ErrorCode::HERO_ALREADY_UNLOCK);
    const int32_t held = DBHelper::GetHeroShard(hero.m_NameCode);
    const int32_t require = DBHelper::GetHeroShardUnlock();
    // A status taken before the shards were spent elsewhere must not drive the count below zero.
    if (held < require) return refused<UnlockHeroResponse>(ErrorCode::HERO_NOT_ENOUGH_SHARD);

    auto row = std::make_shared<DBPlayerHero>();
    row->uid = Guid::NewGuidText();
    row->level = 1;
    row->promotion = 1;
    row->playerUid = DBHelper::GetPlayerId();
    row->hero_name_code = hero.m_NameCode;
    DBHelper::SetHeroShard(hero.m_NameCode, held - require);
    if (!storeHeroStep("UnlockHero", gameData, row)) {
        DBHelper::SetHeroShard(hero.m_NameCode, held);
        return refused<UnlockHeroResponse>(ErrorCode::SERVER_ERROR);
    }
    GameTracking::TrackAssetChangeElementDecrease("hero_shard", "unlock_hero", held, require);
    TkGameLog::LogUnlockhero(hero.m_NameCode);

    auto reply = succeeded<UnlockHeroResponse>();
    reply->data = std::make_shared<UnlockHeroData>();
    reply->data->player_hero = row;
    return reply;
}

std::shared_ptr<OfflineLogic::BaseResponse> OfflineLogic::Evolve(const HeroEvolveStatus& status,
                                                                 const HeroModel& hero) {
    if (!status.can_evolve) return refused<BaseResponse>(status.error_code);
    auto gameData = currentGameData("Evolve");
    if (!gameData || !gameData->data) return refused<BaseResponse>(ErrorCode::NO_PLAYER);
    const std::shared_ptr<DBPlayerHero> owned =
        hero.m_PlayerHeroUId.empty() ? nullptr : DBHelper::GetDBPlayerHeroById(hero.m_PlayerHeroUId);
    const std::shared_ptr<DBPlayerHero> found =
        owned ? owned : DBHelper::GetDBPlayerHeroByNameCode(hero.m_NameCode);
    if (!found) {
        engine::log::error("Evolve: the player owns no hero {}; nothing was applied", hero.m_NameCode);
        return refused<BaseResponse>(ErrorCode::NO_PLAYER);
    }
    // The shards held, not the status's count: a stale status must neither create shards nor spend
    // shards that are gone.
    const int32_t held = DBHelper::GetHeroShard(hero.m_NameCode);
    if (held < status.need_shard) return refused<BaseResponse>(ErrorCode::HERO_NOT_ENOUGH_SHARD);

    // A copy: the cached row changes only once the new one is stored.
    auto row = std::make_shared<DBPlayerHero>(*found);
    row->Normalize();
    row->promotion += 1;
    DBHelper::SetHeroShard(hero.m_NameCode, std::max(0, held - status.need_shard));
    if (!storeHeroStep("Evolve", gameData, row)) {
        DBHelper::SetHeroShard(hero.m_NameCode, held);
        return refused<BaseResponse>(ErrorCode::SERVER_ERROR);
    }
    GameTracking::TrackAssetChangeElementDecrease("hero_shard", "evolve_hero", held, status.need_shard);
    TkGameLog::LogEvolveHero(hero.m_NameCode, hero.m_Promotion, status.need_shard);
    return succeeded<BaseResponse>();
}
