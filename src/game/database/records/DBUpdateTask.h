// One row of the upload queue: a player change waiting to reach the game server.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "game/database/RecordFields.h"

struct DBUpdateTask {
    std::optional<int32_t> id;  // filled in by the insert
    std::optional<std::string> name_code;
    std::optional<std::string> type;  // TaskConstant::TYPE_INCREMENT or TYPE_OVERRIDE
    std::optional<std::string> data;  // the task's argument; empty when none
    int32_t status = 0;               // a TaskConstant status
    int32_t retry_count = 0;

    std::string getId() const { return id ? std::to_string(*id) : std::string(); }

    static const RecordFields<DBUpdateTask>& fields();
};
