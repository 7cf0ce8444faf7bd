// The gacha box table: every row with the same box id is one entry of that box's random table.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "game/database/JsonCodecs.h"
#include "game/database/OrderedMap.h"
#include "game/database/RecordFields.h"

struct DBGachaBox {
    int32_t id = 0;
    int32_t version = 0;
    std::optional<std::string> boxId;
    std::optional<std::string> item;  // a reward item name of the gacha rules, or the id of a nested box
    std::optional<std::string> icon;
    std::optional<std::string> tag;  // qualifier of the item: a name code, a kind, a key name
    int32_t rarity = 0;
    int32_t min = 0;
    int32_t max = 0;  // the count is drawn from min up to but not including max
    int32_t random_each = 0;
    int32_t chance = 0;  // out of 10000
    int32_t weight = 0;
    std::optional<OrderedMap<std::string, std::string>> data;

    std::string getId() const { return std::to_string(id); }

    static const RecordFields<DBGachaBox>& fields();
};
