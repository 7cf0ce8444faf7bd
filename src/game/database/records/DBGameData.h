// The player's game-data row: ids, currencies, level and the progress record and stamina as JSON columns.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "engine/time/DateTime.h"
#include "game/database/RecordFields.h"
#include "game/database/records/DBUserProperty.h"

struct DBStamina {
    int32_t type = 0;  // 1: stamina is counted and spent; otherwise stamina costs are not charged
    int32_t value = 0;
    engine::DateTime start_time;  // the last refill (UTC)

    static const RecordFields<DBStamina>& fields();
};

struct DBGameData {
    std::optional<std::string> uid;
    std::optional<std::string> playerUid;
    double gold = 0;
    double ruby = 0;
    int64_t exp = 0;
    int32_t level = 0;
    int32_t name_change_count = 0;
    engine::DateTime daily_reset_time;
    double total_gold = 0;
    int32_t revive = 0;
    std::shared_ptr<DBUserProperty> data;
    std::shared_ptr<DBStamina> stamina;
    engine::DateTime createdAt;
    engine::DateTime updatedAt;

    std::string getId() const { return playerUid.value_or(""); }

    // A progress row with the start values of a new player; not saved, `playerUid` unset.
    static std::shared_ptr<DBGameData> NewGameData();

    static const RecordFields<DBGameData>& fields();
};
