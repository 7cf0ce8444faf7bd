// The facade's row filters over the shop, purchase, mode, event, mini-event, graveyard and gear tables.
#include "game/database/DBHelperEconomyTables.h"

#include "game/core/SimpleLog.h"
#include "game/database/DBHelper.h"
#include "game/database/DBHelperConfig.h"
#include "game/database/DataUtils.h"
#include "game/database/GameDataStore.h"
#include "game/database/records/DBDungeon.h"

namespace DBHelper {

namespace {

// Reads the economy tables for the facade, mostly by scanning the cached list, with filtered for
// all matches and firstOf for the first, or by cache key through GetItemById. The only player
// state touched here is the shop_buy map in the game data: shopCounter reads it and setShopCounter
// writes it. Ad-watch and free-use counters share that map and are told apart by key prefix. The
// reset functions first collect item names from the shop table, then write zeros through the same
// setters.
int32_t shopCounter(const std::string& key) {
    auto gameData = GetGameData();
    if (!gameData || !gameData->data || !gameData->data->shop_buy) return 0;
    const auto& counters = *gameData->data->shop_buy;
    auto it = counters.find(key);
    return it == counters.end() ? 0 : it->second;
}

// Overwrites the counter and does not add to it, so a caller that counts up must read first.
// Without game data the value is dropped with a warning, not kept for later.
void setShopCounter(const std::string& key, int32_t value) {
    auto gameData = GetGameData();
    if (!gameData || !gameData->data) {
        SimpleLog::LogWarning("No game data to keep the shop counter " + key);
        return;
    }
    auto& counters = gameData->data->shop_buy;
    // The map may not exist yet, which shopCounter reads as 0; the first write creates it, as the
    // dereference below needs it.
    if (!counters) counters.emplace();
    (*counters)[key] = value;
    // Runs once per written counter, so a reset over six items passes here six times.
    SaveGameData(gameData, false);
}

// The Gold items, then the Ruby items, whose alternative price unit is one of the two.
std::vector<std::string> goldAndRubyItemsPricedIn(const char* unit, const char* orUnit) {
    // An item without a name code or data is skipped, since the code becomes part of the counter
    // key. A "daily_free" item is matched by both resets, so its ad and free counters both return
    // to 0, while an "ad" item loses only the ad counter and a "free" item only the free one.
    std::vector<std::string> names;
    for (const char* category : {"Gold", "Ruby"})
        for (const auto& item : GetListShopItemsByCategory(category))
            if (item->name_code && item->data &&
                (item->data->alt_price_unit == unit || item->data->alt_price_unit == orUnit))
                names.push_back(*item->name_code);
    return names;
}

// A missing row and a row whose time is 0 look the same to the caller.
float dungeonTime(const char* mode) {
    auto row = firstOf<DBDungeon>([&](const DBDungeon& d) { return d.name_code == mode; });
    return row ? row->time : 0.0f;
}

}  // namespace

RecordList<DBShopItem> GetListShopItems() {
    return GetList<DBShopItem>();
}

RecordList<DBShopItem> GetListShopItemsByCategory(const std::string& category) {
    return filtered<DBShopItem>([&](const DBShopItem& item) { return item.category == category; });
}

std::shared_ptr<DBShopItem> GetShopByNameCode(const std::optional<std::string>& name_code) {
    // Needed because two absent optionals compare equal: without it an absent code would pick the
    // first item that has no name code.
    if (!name_code) return nullptr;
    return firstOf<DBShopItem>([&](const DBShopItem& item) { return item.name_code == name_code; });
}

RecordList<DBShopItem> GetListShopItemByCond(const std::string& cond) {
    return filtered<DBShopItem>([&](const DBShopItem& item) { return item.cond_type == cond; });
}

RecordList<DBShopCategory> GetListShopCategory() {
    return GetList<DBShopCategory>();
}

// Ids are not deduplicated: two items sharing one product id list it twice.
std::vector<std::string> GetListShopItemsIAP() {
    std::vector<std::string> ids;
    for (const auto& item : GetListShopItems())
        if (item->data && item->data->iap_id && !item->data->iap_id->empty())
            ids.push_back(*item->data->iap_id);
    return ids;
}

std::shared_ptr<DBShopItem> GetBattlePassNormalOffer() {
    return GetShopByNameCode("BattlePassNormalPack");
}

std::shared_ptr<DBShopItem> GetBattlePassPlusOffer() {
    return GetShopByNameCode("BattlePassPlusPack");
}

// The prefix keeps this apart from the free-use count of the same item: "ads_pack" and "free_pack"
// are two entries of one map.
int32_t GetShopItemWatch(const std::string& name_code) {
    return shopCounter("ads_" + name_code);
}

void SetShopItemWatch(const std::string& name_code, int32_t value) {
    setShopCounter("ads_" + name_code, value);
}

int32_t GetShopItemFree(const std::string& name_code) {
    return shopCounter("free_" + name_code);
}

void SetShopItemFree(const std::string& name_code, int32_t value) {
    setShopCounter("free_" + name_code, value);
}

int32_t GetMaxShopItemFree() {
    return GetConfigInt("daily_shop_item_free", 3);
}

void ResetShopItemWatch() {
    for (const auto& name : goldAndRubyItemsPricedIn("ad", "daily_free"))
        SetShopItemWatch(name, 0);
}

void ResetShopItemFree() {
    for (const auto& name : goldAndRubyItemsPricedIn("free", "daily_free"))
        SetShopItemFree(name, 0);
}

std::shared_ptr<DbPurchaseReward> GetPurchaseReward(const std::optional<std::string>& iap_id) {
    if (iap_id) {
        if (auto row =
                firstOf<DbPurchaseReward>([&](const DbPurchaseReward& r) { return r.iap_id == iap_id; }))
            return row;
    }
    return firstOf<DbPurchaseReward>([](const DbPurchaseReward& r) { return r.iap_id == "default"; });
}

float GetBossRaidTime() {
    return dungeonTime("BossRaid");
}

float GetGoldRushTime() {
    return dungeonTime("GoldRush");
}

float GetFallenWarriorTime() {
    return dungeonTime("FallenWarrior");
}

RecordList<DBEvent> GetListEvents() {
    return GetList<DBEvent>();
}

std::shared_ptr<DBEvent> GetEventByNameCode(const std::optional<std::string>& namecode) {
    if (!namecode) return nullptr;
    return firstOf<DBEvent>([&](const DBEvent& row) { return row.name_code == namecode; });
}

RecordList<DBAdBoost> GetListAdBoost() {
    return GetList<DBAdBoost>();
}

RecordList<DBMiniEventReward> GetListMiniEventRewards(MiniEventType type, MiniEventRewardCategory category) {
    return DBMiniEventReward::GetByCategory(GetList<DBMiniEventReward>(), MiniEventNameCode(type), category);
}

RecordList<DBMiniEventReward> GetListWhackAMoleSmashRewards() {
    return GetListMiniEventRewards(MiniEventType::WhackAMole, MiniEventRewardCategory::WhackAMoleSmashPoint);
}

// Unlike the overload that takes a type and a category, this one does not filter by category, so
// rows of different categories come back mixed.
RecordList<DBMiniEventReward> GetListMiniEventRewards(std::string_view eventName) {
    RecordList<DBMiniEventReward> matching;
    for (const auto& row : GetList<DBMiniEventReward>())
        if (row && row->mini_event_name_code == eventName) matching.push_back(row);
    return matching;
}

RecordList<DBMiniEventMonopolySpin> GetListMonopolySpins() {
    return GetList<DBMiniEventMonopolySpin>();
}

RecordList<DBMiniEventWhackAMoleHole> GetListMoleHoles() {
    return GetList<DBMiniEventWhackAMoleHole>();
}

RecordList<DBGraveyardReward> GetListGraveyardEventReward(const std::string& eventName) {
    return filtered<DBGraveyardReward>(
        [&](const DBGraveyardReward& row) { return row.category == eventName; });
}

std::shared_ptr<DBGraveyardReward> GetGraveyardEventRewardByIndex(const std::string& eventName,
                                                                  int32_t index) {
    // The index is matched against the row's own field, not its position: if an event's rows carry
    // 1, 2 and 3, asking for 0 gives null.
    for (const auto& row : GetListGraveyardEventReward(eventName))
        if (row->index == index) return row;
    return nullptr;
}

std::shared_ptr<DBEquipment> GetDBEquipment(const std::optional<std::string>& name_code) {
    if (!name_code) return nullptr;
    return GetItemById<DBEquipment>(*name_code);
}

RecordList<DBEquipment> GetListDBEquipmentByType(const std::string& type) {
    return filtered<DBEquipment>([&](const DBEquipment& row) { return row.type == type; });
}

// The type goes into the key unchanged, so it must already be lower case: "weapon" at level 3
// looks up "weapon_3".
std::shared_ptr<DBEquipmentStat> GetEquipmentStat(const std::string& type, int32_t level) {
    return GetItemById<DBEquipmentStat>(type + "_" + std::to_string(level));
}

// Never returns null. The default row is built anew on each call and not put in the cache here, so
// a change made to it does not reach a later call.
std::shared_ptr<DBEquipmentUpgrade> GetEquipmentUpgrade(int32_t level) {
    if (auto row = GetItemById<DBEquipmentUpgrade>("equipment_" + std::to_string(level))) return row;
    return std::make_shared<DBEquipmentUpgrade>(DBEquipmentUpgrade::GetDefault(level));
}

// Unlike GetEquipmentUpgrade this has no default row, so callers must handle null for a level the
// table lacks.
std::shared_ptr<DBGlovesUpgrade> GetGlovesUpgrade(int32_t level) {
    return firstOf<DBGlovesUpgrade>([&](const DBGlovesUpgrade& row) { return row.level == level; });
}

RecordList<DBGloves> GetListGlovesByRarity(int32_t rarity) {
    return filtered<DBGloves>([&](const DBGloves& row) { return row.rarity == rarity; });
}

std::shared_ptr<DBDungeon> GetDungeonRow(GameMode mode) {
    const std::string name = EnumToString(mode);
    for (const auto& dungeon : GetList<DBDungeon>())
        if (dungeon->name_code == name) return dungeon;
    return nullptr;
}

// Only a missing row gives the default: a row whose daily_key is 0 gives 0, not 2.
int32_t GetDungeonDailyKey(GameMode gamemode) {
    const auto row = GetDungeonRow(gamemode);
    return row ? row->daily_key : 2;
}

}  // namespace DBHelper
