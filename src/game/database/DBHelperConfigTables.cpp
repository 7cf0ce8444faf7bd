// Row selections over the cached configuration tables of heroes, skins, pets, skills, perks, relics, traits
// and mastery.
#include "game/database/DBHelperConfigTables.h"

#include "game/core/EnumNames.h"
#include "game/database/DataUtils.h"

namespace {

// Finds configuration rows in the cached tables by name, number, class, type or tier. The lookups
// scan a table in list order through firstOf, filtered or GetList, except the hero lookup by name
// code, which goes by cache key. This comparison matches only two present, identical texts, so an
// absent name never finds a row that has no name either. GetPerkWeights is the one function here
// that keeps results between calls, and it drops them when the chance table's revision moves.
bool exactly(const std::optional<std::string>& a, const std::optional<std::string>& b) {
    return a && b && *a == *b;
}

}  // namespace

namespace DBHelper {

void ForceReloadHeroConfigs() {
    memoryCache.AddItems(DBService::getInstance().GetHeros());
}

std::shared_ptr<DBHeroConfig> GetHeroConfigByNameCode(const std::optional<std::string>& hero_name_code) {
    // The name is dereferenced for the keyed lookup, so an absent one has to leave first.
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
    // exactly() already turns down an absent name; the empty test is what keeps "" from finding a
    // row whose name code is empty.
    if (!name_code || name_code->empty()) return nullptr;
    return firstOf<DBSkin>([&](const DBSkin& row) { return exactly(row.name_code, name_code); });
}

RecordList<DBSkin> GetListSkinsForGachaBox() {
    return filtered<DBSkin>([](const DBSkin& row) { return row.InSummonPool(); });
}

std::shared_ptr<DBPet> GetDBPetByNamecode(const std::optional<std::string>& namecode) {
    // Without an empty test, "" finds a pet row whose namecode is the empty text, while an absent
    // namecode finds nothing.
    return firstOf<DBPet>([&](const DBPet& row) { return exactly(row.namecode, namecode); });
}

std::shared_ptr<DBSkill> GetDBSkillByNamecode(const std::optional<std::string>& namecode) {
    return firstOf<DBSkill>([&](const DBSkill& row) { return exactly(row.namecode, namecode); });
}

std::shared_ptr<DBPerk> GetDBPerkByNameCode(const std::optional<std::string>& name_code) {
    // The comparison below dereferences name_code for each row, so this check must stay ahead of
    // the scan.
    if (!name_code || name_code->empty()) return nullptr;
    return firstOf<DBPerk>([&](const DBPerk& row) {
        return row.name_code && enumnames::equalsIgnoringAsciiCase(*row.name_code, *name_code);
    });
}

RecordList<DBPerk> GetListDBPerkAds() {
    return filtered<DBPerk>([](const DBPerk& row) { return row.data && row.data->ads == 1; });
}

namespace {

// The weights of the worlds asked for, as of one revision of the chance rows.
struct PerkWeightCache {
    uint64_t revision = 0;
    std::unordered_map<int32_t, PerkWeights> byWorld;
};

}  // namespace

const PerkWeights& GetPerkWeights(int32_t world) {
    static PerkWeightCache cache;
    // Loading comes before the revision is read, so the weights are built from the loaded rows and
    // stored under their revision.
    if (memoryCache.NeedReloadCache<DBPerkChance>()) detail::loadTable<DBPerkChance>();
    const auto& table = memoryCache.GetCacheTable<DBPerkChance>();
    // A changed revision drops the weights of all worlds at once, which ends references handed out
    // earlier, whichever world they were for.
    if (cache.revision != table.Revision()) {
        cache.byWorld.clear();
        cache.revision = table.Revision();
    }
    // The entry is added even when no row gives it a weight, so an empty result is also
    // remembered. Adding a world leaves references to the other worlds valid, because
    // unordered_map does not move its elements.
    auto [it, added] = cache.byWorld.try_emplace(world);
    // emplace keeps the first weight of a repeated id: rows giving 5 and then 9 for the same perk
    // leave 5.
    if (added)
        for (const auto& row : table.GetListItems().value_or(RecordList<DBPerkChance>{}))
            it->second.emplace(row->getId(), row->GetWeight(world));
    return it->second;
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

std::shared_ptr<DBRelic> GetDBRelicByNamecode(const std::optional<std::string>& namecode) {
    return GetDBRelicByNamecode(namecode, GetListDBRelic());
}

RecordList<DBRelic> getListDBRelicByClass(int32_t relic_class) {
    return getListDBRelicByClass(relic_class, GetListDBRelic());
}

RecordList<DBRelic> getListDBRelicByClass(int32_t relic_class, const RecordList<DBRelic>& listRelic) {
    // Only the list is new: it shares the row objects with its source, so a change made through it
    // shows there too.
    RecordList<DBRelic> rows;
    for (const auto& row : listRelic)
        if (row && row->relic_class == relic_class) rows.push_back(row);
    return rows;
}

RecordList<DBTrait> GetListDBTrait() {
    return GetList<DBTrait>();
}

RecordList<DBTrait> GetListDBTraitByType(const std::string& type) {
    return filtered<DBTrait>([&](const DBTrait& row) { return row.trait_type == type; });
}

std::shared_ptr<DBTrait> GetDBTraitByNamecode(const std::optional<std::string>& namecode) {
    return firstOf<DBTrait>([&](const DBTrait& row) { return exactly(row.namecode, namecode); });
}

RecordList<DBMastery> GetListDBMastery() {
    return GetList<DBMastery>();
}

std::shared_ptr<DBMastery> GetDBMasteryByNamecode(const std::optional<std::string>& namecode) {
    // Two absent optionals are equal under ==, so an absent namecode is turned away here instead
    // of by the comparison, as exactly() would do.
    if (!namecode) return nullptr;
    for (const auto& row : GetList<DBMastery>())
        if (row && row->mastery_id == namecode) return row;
    return nullptr;
}

std::shared_ptr<DBMastery> GetDBMasteryById(int32_t id, const std::string& mastery_type) {
    return GetDBMasteryByNamecode(mastery_type + "_" + std::to_string(id));
}

RecordList<DBMastery> GetListDBMasteryByType(const std::string& mastery_type) {
    RecordList<DBMastery> rows;
    for (const auto& row : GetList<DBMastery>())
        if (row && row->type == mastery_type) rows.push_back(row);
    return rows;
}

RecordList<DBMastery> GetListDBMasteryByGroup(const std::string& mastery_type, int32_t group) {
    RecordList<DBMastery> rows;
    for (const auto& row : GetList<DBMastery>())
        if (row && row->type == mastery_type && (row->condition ? row->condition->group : 0) == group)
            rows.push_back(row);
    return rows;
}

}  // namespace DBHelper
