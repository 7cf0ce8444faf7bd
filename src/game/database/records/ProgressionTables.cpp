// The field lists of the records declared in ProgressionTables.h.
#include "game/database/records/ProgressionTables.h"

// Maps six configuration record types to their stored names, one fields() function per type. Each
// function builds its list once, in a function-local static on the first call, and afterwards
// returns a reference to that same list, which lives until the program ends. Five lists belong to
// a named table; the one for TowerData is plain and describes the value held in a DBTower's data.
// The quoted names are separate from the member names, so renaming a member leaves the stored name
// unchanged.
const RecordFields<DBPlayerLevel>& DBPlayerLevel::fields() {
    // The id is an ordinary column here, not a key as in the other tables of this file, because
    // rows are identified by level, which is also what getId() returns.
    static const auto list = RecordFields<DBPlayerLevel>::table("DBPlayerLevel")
                                 .column("id", &DBPlayerLevel::id)
                                 .column("version", &DBPlayerLevel::version)
                                 .column("level", &DBPlayerLevel::level)
                                 .column("xp", &DBPlayerLevel::xp)
                                 .jsonColumn("db_rewards", "rewards", &DBPlayerLevel::rewards)
                                 .column("reward_amount", &DBPlayerLevel::reward_amount);
    return list;
}

// The key is the numeric id, while getId() joins name and level: upgrade_name "atk" at level 2
// gives "atk_2".
const RecordFields<DBUpgrade>& DBUpgrade::fields() {
    static const auto list = RecordFields<DBUpgrade>::table("DBUpgrade")
                                 .key("id", &DBUpgrade::id)
                                 .column("version", &DBUpgrade::version)
                                 .column("upgrade_name", &DBUpgrade::upgrade_name)
                                 .column("level", &DBUpgrade::level);
    return list;
}

// The ordinal that getId() returns is the number column, not the key, so the two may differ for
// one row.
const RecordFields<DBUpgradePrice>& DBUpgradePrice::fields() {
    static const auto list = RecordFields<DBUpgradePrice>::table("DBUpgradePrice")
                                 .key("id", &DBUpgradePrice::id)
                                 .column("version", &DBUpgradePrice::version)
                                 .column("number", &DBUpgradePrice::number)
                                 .column("price", &DBUpgradePrice::price)
                                 .column("unlock_level", &DBUpgradePrice::unlock_level)
                                 .column("force", &DBUpgradePrice::force)
                                 .column("exclude", &DBUpgradePrice::exclude);
    return list;
}

// The count column matters only for offers priced in neither "ruby" nor "ad"; GetPurchaseLimit()
// answers 1000 or 3 for those two without reading it.
const RecordFields<DBStaminaConfig>& DBStaminaConfig::fields() {
    static const auto list = RecordFields<DBStaminaConfig>::table("DBStaminaConfig")
                                 .key("id", &DBStaminaConfig::id)
                                 .column("version", &DBStaminaConfig::version)
                                 .column("staminaId", &DBStaminaConfig::staminaId)
                                 .column("type", &DBStaminaConfig::type)
                                 .column("value", &DBStaminaConfig::value)
                                 .column("price_unit", &DBStaminaConfig::price_unit)
                                 .column("price", &DBStaminaConfig::price)
                                 .column("count", &DBStaminaConfig::count)
                                 .column("iap_id", &DBStaminaConfig::iap_id);
    return list;
}

// A plain list carries no table name, key or columns, since these four values have no rows of
// their own.
const RecordFields<TowerData>& TowerData::fields() {
    static const auto list = RecordFields<TowerData>::plain()
                                 .field("enemy_v", &TowerData::enemy_v)
                                 .field("v_effect", &TowerData::v_effect)
                                 .field("ehpi", &TowerData::ehpi)
                                 .field("edmgi", &TowerData::edmgi);
    return list;
}

// The nested TowerData is declared as a JSON column with two names, db_data and data. It is
// optional, so check it before reading the enemy values.
const RecordFields<DBTower>& DBTower::fields() {
    static const auto list = RecordFields<DBTower>::table("DBTower")
                                 .key("id", &DBTower::id)
                                 .column("version", &DBTower::version)
                                 .column("name_code", &DBTower::name_code)
                                 .column("is_lock", &DBTower::is_lock)
                                 .column("price_unit", &DBTower::price_unit)
                                 .column("price", &DBTower::price)
                                 .column("floor", &DBTower::floor)
                                 .jsonColumn("db_data", "data", &DBTower::data);
    return list;
}
