// The talent draw: its status and the draw rule.
#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>

#include "engine/log/Log.h"
#include "game/core/EconomyRandom.h"
#include "game/core/UpCall.h"
#include "game/database/DBHelper.h"
#include "game/database/DBHelperConfigTables.h"
#include "game/database/DBHelperCurrency.h"
#include "game/database/DBService.h"
#include "game/database/GameDataStore.h"
#include "game/database/Guid.h"
#include "game/database/records/DBUserProperty.h"
#include "game/hero/HeroRuleCalls.h"
#include "game/player/UserData.h"
#include "game/rules/OfflineLogic.h"
#include "game/rules/RuleReplies.h"
#include "game/server/TaskCreator.h"
#include "game/server/tasks/PlayerGearLookups.h"
#include "game/services/GameTracking.h"

using namespace DataServices::API::Response;
using namespace rulereplies;

namespace {

// Prices a talent draw, picks the talent it gives and stores the outcome. CheckUpgradeStatus works
// out the number, price, talent and refusal code of the next draw, and DoUpgrade takes that status
// back and carries it out. The talent is thus settled when the status is made, not when it is paid
// for. Since the player's data can change between the two calls, DoUpgrade compares the status
// with the stored state before it charges anything.
constexpr const char* kTalentSource = "talent_upgrade";

// The level the talent would reach next: its first level when not owned, else the owned level + 1; null at
// its last level.
std::shared_ptr<DBUpgrade> nextLevelOf(const std::optional<std::string>& name) {
    if (!name) return nullptr;
    const auto owned = DBHelper::GetPlayerUpgrade(*name);
    return DBHelper::GetUpgradeAt(*name, owned ? owned->level + 1 : 1);
}

}  // namespace

// The random fallback serves only a talent that is not owned and has no first level row. An owned
// talent at its last level gives null, and CheckUpgradeStatus then offers no draw.
std::shared_ptr<DBUpgrade> OfflineLogic::GetForceUpgrade(const std::string& name) {
    if (!DBHelper::GetPlayerUpgrade(name)) {
        if (auto first = DBHelper::GetUpgradeAt(name, 1)) return first;
        return ForceRandomUpgrade();
    }
    return nextLevelOf(name);
}

std::shared_ptr<DBUpgrade> OfflineLogic::GetNextRandomUpgrade() {
    RecordList<DBUpgrade> pool;
    // A talent adds at most one entry, its next level, so its owned level does not change its
    // chance. Talents at their last level drop out here.
    for (const auto& talent : DBHelper::GetUniqueUpgrades())
        if (auto next = talent ? nextLevelOf(talent->upgrade_name) : nullptr) pool.push_back(std::move(next));
    if (pool.empty()) return nullptr;
    // The index runs from 0 to size - 1, which is why the empty pool has to return first.
    return pool[static_cast<size_t>(EconomyRandom::Stream().Below(pool.size()))];
}

std::shared_ptr<DBUpgrade> OfflineLogic::ForceRandomUpgrade() {
    return GetNextRandomUpgrade();
}

// Changes no player data, but a random pick advances the economy random stream, so two calls in a
// row can offer different talents. Both early returns leave nextUpgrade null, which DoUpgrade
// refuses.
UpgradeStatus OfflineLogic::CheckUpgradeStatus() {
    UpgradeStatus status;
    // The number of the draw to come: with 6 draws stored it is 7. A stored count below -1 is held
    // at 0.
    status.number = std::max(0, UserData::GetUpgradeNumber() + 1);
    // Draw 5 is a multiple of five but not above 5, so the first draw to need a rune is 10, then
    // 15, 20 and so on.
    status.require_rune = status.number % 5 == 0 && status.number > 5;
    status.price_rune = 1;
    const auto price = DBHelper::GetUpgradePrice(status.number);
    // Without a price row for the number, or without a talent left to give, there is nothing to draw.
    if (!price) return status;
    status.price_gold = price->price;
    status.nextUpgrade =
        price->force && !price->force->empty() ? GetForceUpgrade(*price->force) : GetNextRandomUpgrade();
    if (!status.nextUpgrade) return status;
    const auto gameData = DBHelper::GetGameData();
    // The order decides which single code is reported: a player short of both runes and gold is
    // told about the runes. Missing game data answers like a level that is too low.
    if (!gameData || gameData->level < price->unlock_level) {
        status.error_code = ErrorCode::HERO_LEVEL_MAX;
    } else if (status.require_rune && (!gameData->data || gameData->data->rune < status.price_rune)) {
        status.error_code = ErrorCode::HERO_LEVEL_UP_NOT_ENOUGH_MATERIAL;
    } else if (gameData->gold < price->price) {
        status.error_code = ErrorCode::HERO_LEVEL_UP_NOT_ENOUGH_GOLD;
    }
    status.can_upgrade = status.error_code == 0;
    return status;
}

namespace {

// Whether the status still describes the next draw: its number follows the stored draw count and its
// talent's next level is the one it offers. A status used twice, or one whose talent reached its last
// level meanwhile, no longer does.
bool isCurrent(const UpgradeStatus& status) {
    // After draw 7 is stored the expected number is 8, so the status that made draw 7 fails here
    // when it is used again.
    if (status.number != std::max(0, UserData::GetUpgradeNumber() + 1)) return false;
    // Dereferences nextUpgrade, so the caller must have ruled out null first, as DoUpgrade does.
    const auto next = nextLevelOf(status.nextUpgrade->upgrade_name);
    return next && next->level == status.nextUpgrade->level;
}

}  // namespace

// The status may be old by the time it arrives, so runes and gold are checked again against the
// present game data. These refusals all come before the first change to the player's data.
std::shared_ptr<UpgradeResponse> OfflineLogic::DoUpgrade(const UpgradeStatus& status) {
    auto gameData = currentGameData("DoUpgrade");
    if (!gameData || !gameData->data) return refused<UpgradeResponse>(ErrorCode::NO_PLAYER);
    if (!status.can_upgrade || !status.nextUpgrade || !status.nextUpgrade->upgrade_name) {
        // Passes on the code CheckUpgradeStatus found. The missing gold is worked out whatever
        // that reason was, so gold_need does not by itself mean gold was the obstacle.
        auto reply = refused<UpgradeResponse>(status.error_code);
        reply->gold_need = shortfall(status.price_gold, gameData->gold);
        return reply;
    }
    if (!isCurrent(status)) {
        engine::log::error("DoUpgrade: the draw {} was made already or its talent changed; nothing was drawn",
                           status.number);
        return refused<UpgradeResponse>(0);
    }
    if (!isChargeable(status.price_gold))
        return refusedForBadPrice<UpgradeResponse>("DoUpgrade", "talent price", status.price_gold,
                                                   ErrorCode::HERO_LEVEL_UP_NOT_ENOUGH_GOLD);
    if (status.require_rune && gameData->data->rune < status.price_rune)
        return refused<UpgradeResponse>(ErrorCode::HERO_LEVEL_UP_NOT_ENOUGH_MATERIAL);
    if (auto refusal = refusedUnlessHeld<UpgradeResponse>(*gameData, Currency::Gold, status.price_gold,
                                                          ErrorCode::HERO_LEVEL_UP_NOT_ENOUGH_GOLD))
        return refusal;
    // A copy: the cached row changes only once the new one is stored.
    const std::string& name = *status.nextUpgrade->upgrade_name;
    std::shared_ptr<DBPlayerUpgrade> row;
    if (const auto owned = DBHelper::GetPlayerUpgrade(name)) {
        row = std::make_shared<DBPlayerUpgrade>(*owned);
        // Lands on the level the status offered, because isCurrent has just compared the owned
        // level + 1 with it.
        row->level += 1;
    } else {
        row = std::make_shared<DBPlayerUpgrade>();
        row->uid = Guid::NewGuidText();
        row->playerUid = DBHelper::GetPlayerId();
        row->upgrade_name = name;
        row->level = 1;
    }
    // Kept for the tracking after the save, when the field already holds the reduced amount: with
    // 3 runes and a price of 1, 2 is stored while 3 and 1 are reported.
    const int32_t runesBefore = gameData->data->rune;
    if (status.require_rune) gameData->data->rune = runesBefore - status.price_rune;
    DBHelper::DecreaseGold(gameData, status.price_gold, kTalentSource);
    // Storing this number is what makes the used status stale and moves the price lookup on to the
    // next draw.
    DBHelper::SetUserProperty(UserData::UPGRADE_NUMBER, std::to_string(status.number));
    DBService& db = DBService::getInstance();
    const bool saved = saveStep("DoUpgrade", gameData, [&] {
        db.AddNewItem(row);
        TaskCreator::AddTaskPlayerUpgrade(*row);
        TaskCreator::AddTaskUpdateGameData();
    });
    if (!saved) return refused<UpgradeResponse>(ErrorCode::SERVER_ERROR);
    // A list due for reloading is read again from the database, which already has the row;
    // otherwise the new row is put into the loaded list directly.
    if (DBHelper::memoryCache.NeedReloadCache<DBPlayerUpgrade>())
        DBHelper::GetList<DBPlayerUpgrade>();
    else
        DBHelper::memoryCache.SaveItem(row);
    if (status.require_rune)
        GameTracking::TrackAssetChangeElementDecrease("rune", kTalentSource, runesBefore, status.price_rune);
    auto reply = succeeded<UpgradeResponse>();
    reply->data = std::make_shared<UpgradeData>();
    reply->data->player_upgrade = row;
    return reply;
}

namespace {

// Registered when the program's static objects are set up. A call runs the whole status check,
// random pick included, but hands back only the flag and the code; the talent picked is dropped.
const UpCallInstall talentDraws(HeroRuleCalls::NextTalentDraw, [] {
    const UpgradeStatus status = OfflineLogic::CheckUpgradeStatus();
    return HeroRuleCalls::TalentDraw{status.can_upgrade, status.error_code};
});

}  // namespace
