// The key/value game configuration: one row per key, the value kept as text and parsed by each reader.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "game/database/RecordFields.h"

struct DBGameConfig {
    int32_t id = 0;
    int32_t version = 0;  // kept as the server sends it; nothing reads it
    std::optional<std::string> name;
    std::optional<std::string> value;

    std::string getId() const { return name.value_or(std::string()); }

    static const RecordFields<DBGameConfig>& fields();
};
