// Configuration of the favour levels earned by watching ads, and of the VIP levels.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "game/database/RecordFields.h"

struct FavourStatEffect {
    double GoldObtain = 0;
    double ATK = 0;
    double HP = 0;
    double FavourSkillCooldown = 0;

    static const RecordFields<FavourStatEffect>& fields();
};

struct DBFavour {
    int32_t id = 0;
    int32_t version = 0;
    std::optional<std::string> favour_type;  // "FavourOf" + a FavourType member name, or "VipFavour"
    int32_t level = 0;
    int32_t goal = 0;  // ads watched at which this level is complete
    std::optional<FavourStatEffect> value;

    std::string getId() const { return favour_type.value_or("") + "_" + std::to_string(level); }

    static const RecordFields<DBFavour>& fields();
};
