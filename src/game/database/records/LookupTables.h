// The two shipped lookup tables of texts: server error codes with their messages, and localised texts.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "game/database/JsonCodecs.h"
#include "game/database/OrderedMap.h"
#include "game/database/RecordFields.h"

struct DBErrorCode {
    int32_t id = 0;
    int32_t error_code = 0;
    std::optional<std::string> msg;
    int32_t version = 0;
    std::optional<std::string> msg_vn;  // the message in a second language
    std::optional<OrderedMap<std::string, std::string>> languages;

    std::string getId() const { return std::to_string(id); }

    static const RecordFields<DBErrorCode>& fields();
};

struct DBGameLanguage {
    int32_t id = 0;
    int32_t version = 0;
    std::optional<std::string> name_code;
    std::optional<OrderedMap<std::string, std::string>> languages;

    std::string getId() const { return name_code.value_or(""); }

    static const RecordFields<DBGameLanguage>& fields();
};
