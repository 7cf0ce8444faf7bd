// A small skin catalogue for the skin tests: rows built from (name code, type, item code, rarity, place).
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/database/DBHelper.h"
#include "game/database/records/HeroTables.h"

namespace skintest {

struct Row {
    const char* code;
    int32_t type;
    const char* item;
    int32_t rarity;
    std::optional<std::string> place;
};

inline RecordList<DBSkin> saveSkins(const std::vector<Row>& rows) {
    RecordList<DBSkin> skins;
    for (const Row& r : rows) {
        auto skin = std::make_shared<DBSkin>();
        skin->id = static_cast<int32_t>(skins.size()) + 1;
        skin->type = r.type;
        skin->name_code = r.code;
        skin->name = std::string("skin_") + r.code;
        skin->item_code = r.item;
        skin->skin_name = "gold";
        skin->rarity = r.rarity;
        skin->place = r.place;
        skins.push_back(skin);
    }
    DBHelper::SaveConfigs(skins);
    return skins;
}

}  // namespace skintest
