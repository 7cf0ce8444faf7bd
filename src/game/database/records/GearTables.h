// Configuration tables of the player's gear: gear pieces, their stat formulas and level prices, the gloves
// kinds and the gloves enhance and dismantle costs; and the effect pair of one gear piece.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "game/database/RecordFields.h"

// A name-code gear piece. The pieces of one type, in the order the record access yields them, form its
// fusion line: surplus shards fuse into the next piece; the last fuses into nothing.
struct DBEquipment {
    int32_t id = 0;
    int32_t version = 0;
    std::optional<std::string> name_code;
    std::optional<std::string> type;  // an EquipmentType member name, exact
    int32_t rarity = 0;               // an ItemRarity value
    int32_t rank = 0;                 // selects the equipped-effect formula "gear_equipped_effect_{rank}"

    std::string getId() const { return name_code.value_or(""); }

    static const RecordFields<DBEquipment>& fields();
};

// Main-stat formulas by rarity, in the variables base, level and rarity.
struct EquipmentStatData {
    std::optional<std::string> common;
    std::optional<std::string> uncommon;
    std::optional<std::string> rare;
    std::optional<std::string> epic;
    std::optional<std::string> legendary;
    std::optional<std::string> mythical;

    // UnCommon to Mythic give their own formula; Common, Exotic and any other number give `common`.
    const std::optional<std::string>& GetDataByRarity(int32_t rarity) const;

    static const RecordFields<EquipmentStatData>& fields();
};

// A record without fields.
struct DBData {
    static const RecordFields<DBData>& fields();
};

struct DBEquipmentStat {
    int32_t id = 0;
    int32_t version = 0;
    std::optional<std::string> type;  // lower-case EquipmentType name, exact
    int32_t level = 0;
    std::optional<EquipmentStatData> values;
    std::optional<DBData> data;

    std::string getId() const { return type.value_or("") + "_" + std::to_string(level); }

    static const RecordFields<DBEquipmentStat>& fields();
};

// The price of the upgrade from `level` to the next.
struct DBEquipmentUpgrade {
    int32_t id = 0;
    int32_t version = 0;
    int32_t level = 0;
    int32_t price = 0;     // gold
    int32_t material = 0;  // the gear type's own material

    // The price of a level without a row: level x 1200 gold and level x 50 material; not stored.
    static DBEquipmentUpgrade GetDefault(int32_t level);

    std::string getId() const { return "equipment_" + std::to_string(level); }

    static const RecordFields<DBEquipmentUpgrade>& fields();
};

// A gloves kind; new gloves of a rarity take the namecode of a random row of that rarity.
struct DBGloves {
    int32_t id = 0;
    std::optional<std::string> version;
    std::optional<std::string> namecode;
    int32_t rarity = 0;
    std::optional<std::string> skill_name;      // the skill whose damage the gloves boost
    std::optional<std::string> fn_skill_boost;  // formula in `level`: the boost as a fraction

    std::string getId() const { return std::to_string(id); }

    static const RecordFields<DBGloves>& fields();
};

// Gloves material to enhance from `level`, and returned when gloves of that enhance level are dismantled;
// both lists are indexed by rarity number.
struct DBGlovesUpgrade {
    int32_t id = 0;
    std::optional<std::string> version;
    int32_t level = 0;
    std::optional<std::vector<int32_t>> enhance_cost;
    std::optional<std::vector<int32_t>> dismantle_cost;

    // A rarity past the end reads the last entry; an absent or empty list (or a negative rarity, which no
    // gloves have) reads a cost of 1.
    int32_t GetEnhanceCost(int32_t rarity) const { return CostOf(enhance_cost, rarity); }
    int32_t GetDismantleCost(int32_t rarity) const { return CostOf(dismantle_cost, rarity); }
    static int32_t CostOf(const std::optional<std::vector<int32_t>>& costs, int32_t rarity);

    std::string getId() const { return std::to_string(id); }

    static const RecordFields<DBGlovesUpgrade>& fields();
};

// The attack and HP effect of one gear piece: a weapon fills ATK, an armor HP, other kinds neither.
struct EquipmentStatEffect {
    double ATK = 0;
    double HP = 0;

    static const RecordFields<EquipmentStatEffect>& fields();
};
