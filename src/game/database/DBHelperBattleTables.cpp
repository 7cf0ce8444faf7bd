// Row selections over the cached configuration tables of enemies, rooms, chapters, worlds, progression and
// gacha (the gacha rows through an index by box id, rebuilt when the table changes).
#include <algorithm>
#include <cstdint>
#include <string>
#include <unordered_map>

#include "game/database/DBHelperConfigTables.h"
#include "game/database/DataUtils.h"

namespace {

RecordList<DBRoom> sortedByNumber(RecordList<DBRoom> rooms) {
    // Rooms with equal numbers keep their list order. The list is taken by value, so only this
    // copy is reordered. The comparison dereferences both pointers, so no entry may be null.
    std::stable_sort(rooms.begin(), rooms.end(),
                     [](const auto& a, const auto& b) { return a->room_number < b->room_number; });
    return rooms;
}

// The cached gacha rows by exact box id, each box's rows in list order, as of one revision of the table.
struct GachaBoxIndex {
    // Tells an index that was never filled from one whose revision can be compared.
    bool built = false;
    uint64_t revision = 0;
    std::unordered_map<std::string, RecordList<DBGachaBox>> byBox;
};

// Returns a reference to one static index, which a later call may clear and refill. Copy what you
// need before calling again. There is no locking, in line with the record cache being for the main
// thread only.
const GachaBoxIndex& gachaBoxIndex() {
    static GachaBoxIndex index;
    // An empty store reads the table first, as every list read does.
    if (DBHelper::memoryCache.NeedReloadCache<DBGachaBox>()) (void)DBHelper::GetList<DBGachaBox>();
    // Read after the load above, because every row saved into the store raises the revision. Taken
    // before the load, the number would already be out of date and the next call would rebuild for
    // nothing.
    const uint64_t revision = DBHelper::memoryCache.GetCacheTable<DBGachaBox>().Revision();
    if (index.built && index.revision == revision) return index;
    // Without this, a rebuild would append the current rows to the old ones and list each
    // surviving row twice.
    index.byBox.clear();
    for (const auto& row : DBHelper::GetList<DBGachaBox>())
        if (row && row->boxId) index.byBox[*row->boxId].push_back(row);
    index.built = true;
    index.revision = revision;
    return index;
}

}  // namespace

namespace DBHelper {

std::shared_ptr<DBEnemy> GetDBEnemyByNameCode(const std::optional<std::string>& name_code) {
    if (!name_code) return nullptr;
    // Compares the `name_code` field of the rows, whereas the weapon lookup below takes its name
    // code as the cache key.
    return firstOf<DBEnemy>([&](const DBEnemy& row) { return row.name_code == name_code; });
}

std::shared_ptr<DBEnemyWeapon> GetDBEnemyWeaponByNameCode(const std::optional<std::string>& name_code) {
    if (!name_code) return nullptr;
    // GetItemById does not catch a failed table read, so the exception reaches the caller; null
    // means that no record has this key.
    return GetItemById<DBEnemyWeapon>(*name_code);
}

RecordList<DBRoom> GetListRoomForWorld(int32_t worldId) {
    return sortedByNumber(filtered<DBRoom>([&](const DBRoom& row) { return row.worldId == worldId; }));
}

RecordList<DBRoom> GetListRoomEndless() {
    // Endless rooms are ordinary rows under a reserved world id, so they come back sorted by room
    // number as well.
    return GetListRoomForWorld(DBRoom::ENDLESS_WORLD);
}

std::shared_ptr<DBRoom> GetDBRoom(int32_t worldId, int32_t room_number) {
    return firstOf<DBRoom>(
        [&](const DBRoom& row) { return row.worldId == worldId && row.room_number == room_number; });
}

RecordList<DBRoom> SetEventIncreaseForWorld(int32_t worldId, float ehpi, float edmgi) {
    RecordList<DBRoom> rooms = GetListRoomForWorld(worldId);
    // The list holds shared pointers, so the increase is set on the room objects themselves and is
    // seen by every other holder of them. This function does not save the rows;
    // ResetEventIncreaseForWorld is the counterpart.
    for (const auto& room : rooms)
        room->SetEventIncrease(ehpi, edmgi);
    return rooms;
}

RecordList<DBRoom> ResetEventIncreaseForWorld(int32_t worldId) {
    RecordList<DBRoom> rooms = GetListRoomForWorld(worldId);
    for (const auto& room : rooms)
        room->ResetEventIncrease();
    return rooms;
}

std::shared_ptr<DBChapter> GetChapterByPosition(int32_t world, int32_t level, int32_t chapter) {
    // Built once, before the scan, so each row costs only a text comparison.
    const std::string nameCode = DBChapter::NameCodeOf(world, level, chapter);
    return firstOf<DBChapter>([&](const DBChapter& row) { return row.name_code == nameCode; });
}

std::shared_ptr<DBWorldConfig> GetWorldConfig(int32_t index) {
    // Cache keys are texts, so the number is looked up in decimal form: index 3 asks for key "3".
    return GetItemById<DBWorldConfig>(std::to_string(index));
}

RecordList<DBWorldConfig> GetListWorldByType(const std::string& type) {
    return filtered<DBWorldConfig>([&](const DBWorldConfig& row) { return row.type == type; });
}

std::shared_ptr<DBLevelInGame> GetLevelInGame(int32_t level) {
    return firstOf<DBLevelInGame>([&](const DBLevelInGame& row) { return row.level == level; });
}

std::shared_ptr<DBPlayerLevel> GetDBPlayerLevel(int32_t level) {
    return GetItemById<DBPlayerLevel>(std::to_string(level));
}

RecordList<DBUpgrade> GetListUpgrades() {
    return GetList<DBUpgrade>();
}

std::shared_ptr<DBUpgrade> GetDBUpgrade(const std::optional<std::string>& upgrade_name, int32_t level) {
    if (!upgrade_name) return nullptr;
    return GetUpgradeAt(*upgrade_name, level);
}

std::shared_ptr<DBUpgrade> GetUpgradeAt(const std::string& upgrade_name, int32_t level) {
    // The key joins name and level with an underscore: "armor" at level 3 is looked up as
    // "armor_3". A record is found only if its own cache key has that same form.
    return GetItemById<DBUpgrade>(upgrade_name + "_" + std::to_string(level));
}

RecordList<DBUpgrade> GetUniqueUpgrades() {
    // The level 1 row stands for its upgrade, so an upgrade without such a row is not listed.
    // Names are not compared with each other.
    return filtered<DBUpgrade>([](const DBUpgrade& row) { return row.level == 1; });
}

std::shared_ptr<DBUpgradePrice> GetUpgradePrice(int32_t number) {
    return GetItemById<DBUpgradePrice>(std::to_string(number));
}

std::shared_ptr<DBUpgradePrice> GetNextUpgradePrice(int32_t purchasesMade) {
    // Adding 1 to the largest int32_t would overflow, which is undefined for signed numbers, so
    // that count has no next price.
    if (purchasesMade == INT32_MAX) return nullptr;
    // Prices are numbered by the purchase they apply to: after 4 purchases the row with number 5
    // is fetched.
    return GetUpgradePrice(purchasesMade + 1);
}

std::shared_ptr<DBStaminaConfig> GetStaminaConfig(int32_t staminaId) {
    return GetItemById<DBStaminaConfig>(std::to_string(staminaId));
}

std::shared_ptr<DBTower> GetTower(const std::optional<std::string>& name_code) {
    if (!name_code) return nullptr;
    return GetItemById<DBTower>(*name_code);
}

RecordList<DBGachaBox> GetListGachaBox(const std::optional<std::string>& gachaBoxId) {
    // An absent id is answered before the index is touched, so it causes no table read or rebuild.
    if (!gachaBoxId) return {};
    const GachaBoxIndex& index = gachaBoxIndex();
    const auto it = index.byBox.find(*gachaBoxId);
    // The list is returned as a copy, so callers may sort or trim it without disturbing the index.
    // The records in it are still shared.
    return it != index.byBox.end() ? it->second : RecordList<DBGachaBox>{};
}

}  // namespace DBHelper
