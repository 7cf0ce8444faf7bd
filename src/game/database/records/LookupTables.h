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

    static const RecordFields<DBErrorCode>& fields() {
        static const auto list = RecordFields<DBErrorCode>::table("DBErrorCode")
                                     .key("id", &DBErrorCode::id)
                                     .column("error_code", &DBErrorCode::error_code)
                                     .column("msg", &DBErrorCode::msg)
                                     .column("version", &DBErrorCode::version)
                                     .column("msg_vn", &DBErrorCode::msg_vn)
                                     .jsonColumn("db_data", "languages", &DBErrorCode::languages);
        return list;
    }
};

struct DBGameLanguage {
    int32_t id = 0;
    int32_t version = 0;
    std::optional<std::string> name_code;
    std::optional<OrderedMap<std::string, std::string>> languages;

    std::string getId() const { return name_code.value_or(""); }

    static const RecordFields<DBGameLanguage>& fields() {
        static const auto list = RecordFields<DBGameLanguage>::table("DBGameLanguage")
                                     .key("id", &DBGameLanguage::id)
                                     .column("version", &DBGameLanguage::version)
                                     .column("name_code", &DBGameLanguage::name_code)
                                     .jsonColumn("db_data", "languages", &DBGameLanguage::languages);
        return list;
    }
};
