// Saving small configuration tables for the rules tests: gear, pet and skill rows with ids from 1 in the
// order given.
#pragma once

#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "game/database/DBHelper.h"
#include "game/database/records/GearTables.h"
#include "game/database/records/HeroTables.h"
#include "game/database/records/SkillTables.h"

namespace rulestest {

struct GearRow {
    GearRow(const char* nameCode, const char* gearType, int32_t gearRarity = 0, int32_t gearRank = 0)
        : code(nameCode), type(gearType), rarity(gearRarity), rank(gearRank) {}
    const char* code;
    const char* type;
    int32_t rarity;
    int32_t rank;
};

inline void saveGearRows(const std::vector<GearRow>& rows) {
    RecordList<DBEquipment> gear;
    for (const GearRow& wanted : rows) {
        auto row = std::make_shared<DBEquipment>();
        row->id = static_cast<int32_t>(gear.size()) + 1;
        row->name_code = wanted.code;
        row->type = wanted.type;
        row->rarity = wanted.rarity;
        row->rank = wanted.rank;
        gear.push_back(row);
    }
    DBHelper::SaveConfigs(gear);
}

// Rows of a table keyed by `namecode` (pets, skills), each with its rarity.
template <class Row>
void saveNamedRows(const std::vector<std::pair<const char*, int32_t>>& codesAndRarities) {
    RecordList<Row> rows;
    for (const auto& [code, rarity] : codesAndRarities) {
        auto row = std::make_shared<Row>();
        row->id = static_cast<int32_t>(rows.size()) + 1;
        row->namecode = code;
        row->rarity = rarity;
        rows.push_back(row);
    }
    DBHelper::SaveConfigs(rows);
}

}  // namespace rulestest
