// DBHelper lookups over the cached shop, purchase, dungeon, event, mini-event, graveyard and gear tables:
// the rows each feature keeps or picks, in the orders their readers rely on. Main thread only.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/database/TableMapper.h"
#include "game/database/records/AdTables.h"
#include "game/database/records/CastleTables.h"
#include "game/database/records/DBDungeon.h"
#include "game/database/records/GameMode.h"
#include "game/database/records/GearTables.h"
#include "game/database/records/MiniEventTables.h"
#include "game/database/records/ShopTables.h"
#include "game/database/records/SideModeTables.h"

namespace DBHelper {

// ---- shop -------------------------------------------------------------------------------------------------

RecordList<DBShopItem> GetListShopItems();
// The items whose category is exactly `category`, in list order.
RecordList<DBShopItem> GetListShopItemsByCategory(const std::string& category);
// The items whose cond_type is exactly `cond`, in list order.
RecordList<DBShopItem> GetListShopItemByCond(const std::string& cond);
// The first item with that name code (exact), or null.
std::shared_ptr<DBShopItem> GetShopByNameCode(const std::optional<std::string>& name_code);
RecordList<DBShopCategory> GetListShopCategory();
// The store product ids of the items that have one (not empty), in list order.
std::vector<std::string> GetListShopItemsIAP();
// The first item named "BattlePassNormalPack" / "BattlePassPlusPack", or null.
std::shared_ptr<DBShopItem> GetBattlePassNormalOffer();
std::shared_ptr<DBShopItem> GetBattlePassPlusOffer();

// The ad-watch ("ads_" + name code) and free-use ("free_" + name code) counters of the player's shop
// purchases; 0 when absent. The setters cache the game data (no forced save); without game data they do
// nothing.
int32_t GetShopItemWatch(const std::string& name_code);
void SetShopItemWatch(const std::string& name_code, int32_t value);
int32_t GetShopItemFree(const std::string& name_code);
void SetShopItemFree(const std::string& name_code, int32_t value);
// How many claims a "daily_free" pack gives a day, the free one and the ad ones together: the configuration
// "daily_shop_item_free", 3 when unset.
int32_t GetMaxShopItemFree();
// For the items of category "Gold", then "Ruby": the ad counter of those whose alt_price_unit is "ad" or
// "daily_free", and the free counter of those whose alt_price_unit is "free" or "daily_free", set to 0.
void ResetShopItemWatch();
void ResetShopItemFree();

// The purchase bonus of a product: the first row of that iap_id (exact), else the first row of "default";
// null when neither exists.
std::shared_ptr<DbPurchaseReward> GetPurchaseReward(const std::optional<std::string>& iap_id);

// ---- side modes and events --------------------------------------------------------------------------------

// The fight time of the first dungeon row of the mode; 0 when the mode has no row.
float GetBossRaidTime();
float GetGoldRushTime();
float GetFallenWarriorTime();
RecordList<DBEvent> GetListEvents();
// The first event whose name_code equals `namecode` exactly (letter case counts); an absent code matches
// nothing.
std::shared_ptr<DBEvent> GetEventByNameCode(const std::optional<std::string>& namecode);
// The ad-boost rows, in list order.
RecordList<DBAdBoost> GetListAdBoost();

// ---- mini-events and the graveyard ------------------------------------------------------------------------

// The event's reward rows of one category (Progress ignoring letter case, WhackAMoleSmashPoint exactly), in
// list order. Every row stays reachable: their cache key is their id.
RecordList<DBMiniEventReward> GetListMiniEventRewards(MiniEventType type, MiniEventRewardCategory category);
// The whack-a-mole event's smash-point tiers, in list order (rising goal).
RecordList<DBMiniEventReward> GetListWhackAMoleSmashRewards();
// Every reward row of the event whose name code equals `eventName` exactly, in list order.
RecordList<DBMiniEventReward> GetListMiniEventRewards(std::string_view eventName);
// The dice-board squares and the mole kinds, in list order.
RecordList<DBMiniEventMonopolySpin> GetListMonopolySpins();
RecordList<DBMiniEventWhackAMoleHole> GetListMoleHoles();
// The reward rows of a graveyard event (category exact), in list order.
RecordList<DBGraveyardReward> GetListGraveyardEventReward(const std::string& eventName);
// The first of those whose index equals `index`, or null.
std::shared_ptr<DBGraveyardReward> GetGraveyardEventRewardByIndex(const std::string& eventName,
                                                                  int32_t index);

// ---- gear -------------------------------------------------------------------------------------------------

// The gear piece of that name code (the cache key), or null.
std::shared_ptr<DBEquipment> GetDBEquipment(const std::optional<std::string>& name_code);
// The pieces of a type (exact), in list order: a type's fusion line.
RecordList<DBEquipment> GetListDBEquipmentByType(const std::string& type);
// The stat row of a lower-case type at a level (the cache key "type_level"), or null.
std::shared_ptr<DBEquipmentStat> GetEquipmentStat(const std::string& type, int32_t level);
// The price row of a gear level; the default price when the table has no row for it.
std::shared_ptr<DBEquipmentUpgrade> GetEquipmentUpgrade(int32_t level);
// The first gloves cost row of that enhance level, or null.
std::shared_ptr<DBGlovesUpgrade> GetGlovesUpgrade(int32_t level);
// The gloves kinds of a rarity, in list order.
RecordList<DBGloves> GetListGlovesByRarity(int32_t rarity);

// The dungeon row of the mode (whose name code is the mode's member name); null when the mode has none.
std::shared_ptr<DBDungeon> GetDungeonRow(GameMode mode);
// The daily keys of the mode's dungeon row; 2 when the mode has no row.
int32_t GetDungeonDailyKey(GameMode gamemode);

}  // namespace DBHelper
