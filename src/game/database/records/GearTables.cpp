// Rules of the gear tables: formulas by rarity, default level prices and gloves costs.
#include "game/database/records/GearTables.h"

#include <algorithm>
#include <limits>

#include "game/database/records/ItemRewardData.h"

// Picks formulas and costs for gear and builds the field lists that tie record members to their
// data names. The lookups answer unexpected input with a fallback instead of an error: a rarity
// without its own case gets the common formula, a cost beyond its list gets the last entry, and a
// level can get a computed price row. Each fields() method builds its list on the first call and
// then hands out the same one. Lists made with table() name a table, a key and columns; those made
// with plain() describe values without a table of their own.
const std::optional<std::string>& EquipmentStatData::GetDataByRarity(int32_t rarity) const {
    // The result refers to a member of this object and must not outlive it. The chosen formula can
    // itself be absent; common is not put in its place, so callers have to check the optional.
    switch (static_cast<ItemRarity>(rarity)) {
        case ItemRarity::UnCommon:
            return uncommon;
        case ItemRarity::Rare:
            return rare;
        case ItemRarity::Epic:
            return epic;
        case ItemRarity::Legendary:
            return legendary;
        // The enum member and the field differ in spelling: Mythic reads the field whose data name
        // is "mythical".
        case ItemRarity::Mythic:
            return mythical;
        default:
            return common;
    }
}

namespace {

// Narrows a 64-bit result by stopping at the ends of the 32-bit range instead of wrapping:
// 3,000,000,000 becomes 2,147,483,647.
int32_t clampToInt(int64_t value) {
    return static_cast<int32_t>(
        std::clamp<int64_t>(value, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
}

}  // namespace

// Level 10 gives a price of 12,000 and a material of 500. The id and version keep their 0
// defaults, so only the level identifies such a row.
DBEquipmentUpgrade DBEquipmentUpgrade::GetDefault(int32_t level) {
    DBEquipmentUpgrade row;
    row.level = level;
    // The level is widened before the multiplication, because a 32-bit product could overflow
    // first, which is undefined behaviour. Level 2,000,000 gives 2,400,000,000, which is then
    // clamped.
    row.price = clampToInt(static_cast<int64_t>(level) * 1200);
    row.material = clampToInt(static_cast<int64_t>(level) * 50);
    return row;
}

// With costs {5, 10, 20}, rarity 1 reads 10, rarity 7 reads 20 and rarity -1 gives 1.
int32_t DBGlovesUpgrade::CostOf(const std::optional<std::vector<int32_t>>& costs, int32_t rarity) {
    // These checks must come before the cast and the reads: a negative rarity cast to size_t would
    // become a huge position and read the last entry, and back() on an empty list is undefined.
    if (!costs || costs->empty() || rarity < 0) return 1;
    const size_t position = static_cast<size_t>(rarity);
    return position < costs->size() ? (*costs)[position] : costs->back();
}

const RecordFields<DBEquipment>& DBEquipment::fields() {
    // A function-local static is initialized once, even when several threads make the first call,
    // and lives until the program ends, so the returned reference can be kept.
    static const auto list = RecordFields<DBEquipment>::table("DBEquipment")
                                 .key("id", &DBEquipment::id)
                                 .column("version", &DBEquipment::version)
                                 .column("name_code", &DBEquipment::name_code)
                                 .column("type", &DBEquipment::type)
                                 .column("rarity", &DBEquipment::rarity)
                                 .column("rank", &DBEquipment::rank);
    return list;
}

const RecordFields<EquipmentStatData>& EquipmentStatData::fields() {
    // The order of the calls mirrors the struct, but each pair binds a name to its own member;
    // swapping two pointers would silently exchange formulas, since all six have the same type.
    static const auto list = RecordFields<EquipmentStatData>::plain()
                                 .field("common", &EquipmentStatData::common)
                                 .field("uncommon", &EquipmentStatData::uncommon)
                                 .field("rare", &EquipmentStatData::rare)
                                 .field("epic", &EquipmentStatData::epic)
                                 .field("legendary", &EquipmentStatData::legendary)
                                 .field("mythical", &EquipmentStatData::mythical);
    return list;
}

const RecordFields<DBData>& DBData::fields() {
    // The list has no entries, yet it lets DBData serve as the type of DBEquipmentStat's data
    // column.
    static const auto list = RecordFields<DBData>::plain();
    return list;
}

const RecordFields<DBEquipmentStat>& DBEquipmentStat::fields() {
    // Nested records go through jsonColumn, which takes two names, one with the db_ prefix; simple
    // values need only one.
    static const auto list = RecordFields<DBEquipmentStat>::table("DBEquipmentStat")
                                 .key("id", &DBEquipmentStat::id)
                                 .column("version", &DBEquipmentStat::version)
                                 .column("type", &DBEquipmentStat::type)
                                 .column("level", &DBEquipmentStat::level)
                                 .jsonColumn("db_values", "values", &DBEquipmentStat::values)
                                 .jsonColumn("db_data", "data", &DBEquipmentStat::data);
    return list;
}

const RecordFields<DBEquipmentUpgrade>& DBEquipmentUpgrade::fields() {
    static const auto list = RecordFields<DBEquipmentUpgrade>::table("DBEquipmentUpgrade")
                                 .key("id", &DBEquipmentUpgrade::id)
                                 .column("version", &DBEquipmentUpgrade::version)
                                 .column("level", &DBEquipmentUpgrade::level)
                                 .column("price", &DBEquipmentUpgrade::price)
                                 .column("material", &DBEquipmentUpgrade::material);
    return list;
}

const RecordFields<DBGloves>& DBGloves::fields() {
    static const auto list = RecordFields<DBGloves>::table("DBGloves")
                                 .key("id", &DBGloves::id)
                                 .column("version", &DBGloves::version)
                                 .column("namecode", &DBGloves::namecode)
                                 .column("rarity", &DBGloves::rarity)
                                 .column("skill_name", &DBGloves::skill_name)
                                 .column("fn_skill_boost", &DBGloves::fn_skill_boost);
    return list;
}

const RecordFields<DBGlovesUpgrade>& DBGlovesUpgrade::fields() {
    // The cost lists are vectors and therefore use jsonColumn. The order of their numbers matters,
    // because CostOf uses the rarity as the position.
    static const auto list =
        RecordFields<DBGlovesUpgrade>::table("DBGlovesUpgrade")
            .key("id", &DBGlovesUpgrade::id)
            .column("version", &DBGlovesUpgrade::version)
            .column("level", &DBGlovesUpgrade::level)
            .jsonColumn("db_enhance_cost", "enhance_cost", &DBGlovesUpgrade::enhance_cost)
            .jsonColumn("db_dismantle_cost", "dismantle_cost", &DBGlovesUpgrade::dismantle_cost);
    return list;
}

const RecordFields<EquipmentStatEffect>& EquipmentStatEffect::fields() {
    static const auto list = RecordFields<EquipmentStatEffect>::plain()
                                 .field("ATK", &EquipmentStatEffect::ATK)
                                 .field("HP", &EquipmentStatEffect::HP);
    return list;
}
