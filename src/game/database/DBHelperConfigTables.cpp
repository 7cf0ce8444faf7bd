// Row selections over the cached configuration tables of heroes, skills, battles, progression and gacha.
#include "game/database/DBHelperConfigTables.h"

#include <algorithm>

#include "game/core/StringUtils.h"

namespace {

template <class T, class Keep>
RecordList<T> filtered(Keep keep) {
    RecordList<T> kept;
    for (const auto& row : DBHelper::GetList<T>())
        if (row && keep(*row)) kept.push_back(row);
    return kept;
}

template <class T, class Match>
std::shared_ptr<T> firstOf(Match match) {
    for (const auto& row : DBHelper::GetList<T>())
        if (row && match(*row)) return row;
    return nullptr;
}

bool exactly(const std::optional<std::string>& a, const std::optional<std::string>& b) {
    return a && b && *a == *b;
}

RecordList<DBRoom> sortedByNumber(RecordList<DBRoom> rooms) {
    std::stable_sort(rooms.begin(), rooms.end(),
                     [](const auto& a, const auto& b) { return a->room_number < b->room_number; });
    return rooms;
}

}  // namespace

namespace DBHelper {

void ForceReloadHeroConfigs() {
    memoryCache.AddItems(DBService::getInstance().GetHeros());
}

std::shared_ptr<DBHeroConfig> GetHeroConfigByNameCode(const std::optional<std::string>& hero_name_code) {
    if (!hero_name_code) return nullptr;
    return GetItemById<DBHeroConfig>(*hero_name_code);
}

std::shared_ptr<DBHeroConfig> GetHeroConfigById(int32_t heroId) {
    return firstOf<DBHeroConfig>([&](const DBHeroConfig& row) { return row.heroId == heroId; });
}

RecordList<DBHeroSkill> GetListHeroSkills(int32_t heroId) {
    return filtered<DBHeroSkill>([&](const DBHeroSkill& row) { return row.hero_ref_id == heroId; });
}

std::shared_ptr<DBHeroUpgrade> GetHeroUpgradeByLevel(int32_t level) {
    return firstOf<DBHeroUpgrade>([&](const DBHeroUpgrade& row) { return row.level == level; });
}

std::shared_ptr<DBSkin> GetSkinByNameCode(const std::optional<std::string>& name_code) {
    return firstOf<DBSkin>([&](const DBSkin& row) { return exactly(row.name_code, name_code); });
}

RecordList<DBSkin> GetListSkinsForGachaBox() {
    return filtered<DBSkin>([](const DBSkin& row) { return row.InSummonPool(); });
}

std::shared_ptr<DBPet> GetDBPetByNamecode(const std::optional<std::string>& namecode) {
    return firstOf<DBPet>([&](const DBPet& row) { return exactly(row.namecode, namecode); });
}

std::shared_ptr<DBSkill> GetDBSkillByNamecode(const std::optional<std::string>& namecode) {
    return firstOf<DBSkill>([&](const DBSkill& row) { return exactly(row.namecode, namecode); });
}

std::shared_ptr<DBPerk> GetDBPerkByNameCode(const std::optional<std::string>& name_code) {
    if (!name_code || name_code->empty()) return nullptr;
    return GetItemById<DBPerk>(*name_code);
}

RecordList<DBPerk> GetListDBPerkAds() {
    return filtered<DBPerk>([](const DBPerk& row) { return row.data && row.data->ads == 1; });
}

int32_t GetPerkWeight(const std::optional<std::string>& perk, int32_t world) {
    if (!perk) return 0;
    auto row = GetItemById<DBPerkChance>(*perk);
    return row ? row->GetWeight(world) : 0;
}

RecordList<DBRelic> GetListDBRelic() {
    return GetList<DBRelic>();
}

std::shared_ptr<DBRelic> GetDBRelicByNamecode(const std::optional<std::string>& namecode,
                                              const RecordList<DBRelic>& listRelic) {
    for (const auto& row : listRelic)
        if (row && exactly(row->namecode, namecode)) return row;
    return nullptr;
}

RecordList<DBMastery> GetListDBMastery() {
    return GetList<DBMastery>();
}

std::shared_ptr<DBEnemyWeapon> GetDBEnemyWeaponByNameCode(const std::optional<std::string>& name_code) {
    if (!name_code) return nullptr;
    return GetItemById<DBEnemyWeapon>(*name_code);
}

RecordList<DBRoom> GetListRoomForWorld(int32_t worldId) {
    return sortedByNumber(filtered<DBRoom>([&](const DBRoom& row) { return row.worldId == worldId; }));
}

RecordList<DBRoom> GetListRoomEndless() {
    return GetListRoomForWorld(DBRoom::ENDLESS_WORLD);
}

std::shared_ptr<DBRoom> GetDBRoom(int32_t worldId, int32_t room_number) {
    return firstOf<DBRoom>(
        [&](const DBRoom& row) { return row.worldId == worldId && row.room_number == room_number; });
}

RecordList<DBRoom> SetEventIncreaseForWorld(int32_t worldId, float ehpi, float edmgi) {
    RecordList<DBRoom> rooms = GetListRoomForWorld(worldId);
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
    const std::string nameCode = DBChapter::NameCodeOf(world, level, chapter);
    return firstOf<DBChapter>([&](const DBChapter& row) { return row.name_code == nameCode; });
}

std::shared_ptr<DBWorldConfig> GetWorldConfig(int32_t index) {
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

std::shared_ptr<DBUpgrade> GetDBUpgrade(const std::optional<std::string>& upgrade_name, int32_t level) {
    return GetItemById<DBUpgrade>(upgrade_name.value_or(std::string()) + "_" + std::to_string(level));
}

RecordList<DBUpgrade> GetUniqueUpgrades() {
    return filtered<DBUpgrade>([](const DBUpgrade& row) { return row.level == 1; });
}

std::shared_ptr<DBUpgradePrice> GetNextUpgradePrice(int32_t purchasesMade) {
    return GetItemById<DBUpgradePrice>(std::to_string(int64_t{purchasesMade} + 1));
}

std::shared_ptr<DBStaminaConfig> GetStaminaConfig(int32_t staminaId) {
    return GetItemById<DBStaminaConfig>(std::to_string(staminaId));
}

std::shared_ptr<DBTower> GetTower(const std::optional<std::string>& name_code) {
    if (!name_code) return nullptr;
    return GetItemById<DBTower>(*name_code);
}

RecordList<DBGachaBox> GetListGachaBox(const std::optional<std::string>& gachaBoxId) {
    if (!gachaBoxId) return {};
    return filtered<DBGachaBox>([&](const DBGachaBox& row) {
        return StringUtils::CompareStringAlphabet(row.boxId, gachaBoxId, false);
    });
}

}  // namespace DBHelper
