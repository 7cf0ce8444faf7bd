// The hero level-up with hero material.
#include <algorithm>
#include <cstdint>
#include <exception>
#include <memory>
#include <optional>

#include "engine/log/Log.h"
#include "game/core/SimpleLog.h"
#include "game/database/DBHelper.h"
#include "game/database/DBService.h"
#include "game/database/GameDataStore.h"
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

using DataServices::API::Response::LevelUpHeroResponse;
using namespace rulereplies;

namespace {

constexpr const char* kSource = "level_up_hero";

// The row id is tried first. An empty id, or one that finds no row, falls through to the name
// code, so null comes back only when both lookups fail.
std::shared_ptr<DBPlayerHero> ownedRow(const HeroModel& hero) {
    if (!hero.m_PlayerHeroUId.empty())
        if (auto row = DBHelper::GetDBPlayerHeroById(hero.m_PlayerHeroUId)) return row;
    return DBHelper::GetDBPlayerHeroByNameCode(hero.m_NameCode);
}

// What a climb ends with. The experience is 64-bit because the stored amount plus the material's
// can exceed an int32 before levels are paid from it.
struct Climb {
    int32_t level = 0;
    int64_t exp = 0;
    int32_t need = 0;  // the requirement in force when the climb stopped
};

// Levels up while the experience reaches the next requirement, never past `maxLevel`; the rest stays as
// experience.
Climb climb(int32_t level, int64_t exp, int32_t maxLevel) {
    // Stays 0 when no requirement is ever read, that is when the hero already stands at `maxLevel`
    // or the first row is missing.
    int32_t need = 0;
    // With requirements of 100, 150 and 200 for levels 4, 5 and 6, level 3 with 260 experience
    // pays 100 and 150, then stops at level 5 with 10 left and `need` 200. With `maxLevel` 5 the
    // loop ends there too, but `need` keeps the 150 last paid.
    while (level < maxLevel) {
        const std::optional<int32_t> next = DBHelper::GetHeroUpgradeExpAt(level + 1);
        if (!next) break;  // logged by the lookup; no level is given for nothing
        need = *next;
        if (exp < need) break;
        exp -= need;
        ++level;
    }
    return {level, exp, need};
}

}  // namespace

// Applies a level-up the caller has already priced: the material count and the experience it gives
// come in as arguments and are not checked against each other. The refusals come first, then the
// edits in memory, then one commit. Caches, tracking and the log follow only once the commit has
// succeeded.
std::shared_ptr<LevelUpHeroResponse> OfflineLogic::LevelUp(const HeroLevelUpStatus& status,
                                                           const HeroModel& hero,
                                                           int32_t hero_material_consume,
                                                           int32_t material_exp) {
    if (status.hero_status != HeroStatus::LevelUp || !status.can_upgrade)
        return refused<LevelUpHeroResponse>(status.error_code);
    auto gameData = currentGameData("LevelUp");
    if (!gameData || !gameData->data) return refused<LevelUpHeroResponse>(ErrorCode::NO_PLAYER);
    // A reference into the live game data, so edits below show at once to other readers and must
    // be undone by hand if the commit fails.
    DBUserProperty& progress = *gameData->data;
    // A status taken before material was spent elsewhere must not drive the count below zero.
    if (hero_material_consume > progress.hero_material)
        return refused<LevelUpHeroResponse>(ErrorCode::HERO_LEVEL_UP_NOT_ENOUGH_MATERIAL);
    const std::shared_ptr<DBPlayerHero> owned = ownedRow(hero);
    if (!owned) {
        engine::log::error("LevelUp: the player owns no hero {}; nothing was applied", hero.m_NameCode);
        return refused<LevelUpHeroResponse>(ErrorCode::NO_PLAYER);
    }
    // A copy: the cached row changes only once the new one is stored.
    auto row = std::make_shared<DBPlayerHero>(*owned);
    // Runs before the "before" values are read, so the climb, the log and the reply all start from
    // the normalized row.
    row->Normalize();
    const int32_t levelBefore = row->level;
    const int32_t expBefore = row->exp;
    const int32_t materialBefore = progress.hero_material;
    const int32_t masteryBefore = progress.mastery_point_common;
    const int32_t playerLevelBefore = gameData->level;
    // A negative amount passes the check above, and subtracting it would add material, so it
    // counts as zero.
    const int32_t consumed = std::max(0, hero_material_consume);
    // Without experience nothing is climbed or spent; the row, the game data and the uploads still go.
    Climb after{levelBefore, expBefore, status.require_exp};
    if (material_exp >= 1) {
        // The sum is widened to 64 bits before the addition; adding two int32 values could
        // overflow.
        after = climb(levelBefore, int64_t{expBefore} + material_exp, DBHelper::GetHeroMaxLevel(hero));
        row->level = after.level;
        // At the level cap the unspent experience keeps growing, so it is held to what the int32
        // column can take.
        row->exp = static_cast<int32_t>(std::min<int64_t>(after.exp, INT32_MAX));
        const int32_t gained = after.level - levelBefore;
        progress.hero_material = materialBefore - consumed;
        // Each level gained gives one common mastery point and one player level: a hero going from
        // 3 to 5 adds 2 to both.
        progress.mastery_point_common = masteryBefore + gained;
        gameData->level = playerLevelBefore + gained;
    }
    DBService& db = DBService::getInstance();
    try {
        // The hero row, the game data and both upload tasks belong to one commit, so a hero level
        // cannot be stored without the material spent for it.
        db.RunInTransaction([&] {
            db.UpdateItem(row);
            db.AddNewItem(gameData);
            TaskCreator::AddTaskUpdateGameData();
            TaskCreator::AddTaskUpdateHeroId(row->getId());
        });
    } catch (const std::exception& e) {
        // Only these three fields were changed in place. The hero row needs no undo, since the
        // edits went to a copy that is now dropped.
        progress.hero_material = materialBefore;
        progress.mastery_point_common = masteryBefore;
        gameData->level = playerLevelBefore;
        engine::log::error("LevelUp: the hero row could not be stored, nothing was applied: {}", e.what());
        return refused<LevelUpHeroResponse>(ErrorCode::SERVER_ERROR);
    }
    // Reached only after the commit, so the cache does not show a level that was not stored.
    DBHelper::memoryCache.SaveItem(row);
    DBWriteHooks<DBPlayerHero>::AfterAdd({row});
    DBHelper::SaveGameData(gameData, false);
    if (material_exp >= 1) {
        GameTracking::TrackAssetChangeElementDecrease("hero_material", kSource, materialBefore, consumed);
        GameTracking::TrackAssetChangeElementIncrease("mastery_common_point", kSource, masteryBefore,
                                                      after.level - levelBefore);
    }
    TkGameLog::LogLevelUpHero(hero.m_NameCode, consumed, levelBefore, expBefore, after.need, material_exp,
                              row->level, row->exp);
    SimpleLog::Log("LevelUp", hero.m_NameCode, levelBefore, "->", row->level, "exp", row->exp);

    auto reply = succeeded<LevelUpHeroResponse>();
    reply->level_before = levelBefore;
    reply->level_after = row->level;
    // Without experience the material count was left alone, so the reply reports nothing spent
    // whatever the caller asked for.
    reply->hero_material_spent = material_exp >= 1 ? consumed : 0;
    reply->exp_hero = material_exp;
    return reply;
}
