// The configuration rows the package ships (assets/db/<table>.json), read with each record's own JSON form:
// whole tables, the configuration texts of a name prefix, and the configured rewards of every table.
#pragma once

#include <filesystem>
#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "game/database/GameRulesFixture.h"
#include "game/database/JsonForm.h"
#include "game/database/RecordList.h"
#include "game/database/records/ItemRewardData.h"
#include "support/TestFolders.h"

namespace shippedrows {

inline std::filesystem::path Folder() {
    return std::filesystem::path(VEXBOLT_SOURCE_DIR) / "assets" / "db";
}

inline std::string ReadTable(const std::string& table) {
    std::ifstream in(Folder() / (table + ".json"), std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

template <class T>
RecordList<T> Read(const std::string& table) {
    RecordList<T> rows;
    JsonForm::ReadTextInto(ReadTable(table), rows);
    return rows;
}

// The shipped game-configuration texts whose names start with `prefix`, in table order.
inline gamerules::ConfigRows ConfigStartingWith(std::string_view prefix) {
    gamerules::ConfigRows rows;
    for (const nlohmann::json& row : nlohmann::json::parse(ReadTable("DBGameConfig"))) {
        const std::string name = row.value("name", "");
        if (name.starts_with(prefix)) rows.emplace_back(name, row.value("value", ""));
    }
    return rows;
}

// Every configured reward (an object with an "item_type") of every shipped table, normalised.
inline std::vector<ItemRewardDataConfig> ConfiguredRewards() {
    std::vector<ItemRewardDataConfig> found;
    const auto walk = [&found](const auto& self, const nlohmann::json& value) -> void {
        if (value.is_object() && value.contains("item_type")) {
            ItemRewardDataConfig config;
            JsonForm::ReadTextInto(value.dump(), config);
            config.Normalize();
            found.push_back(std::move(config));
        }
        if (value.is_structured())
            for (const nlohmann::json& inner : value)
                self(self, inner);
    };
    for (const auto& entry : std::filesystem::directory_iterator(Folder()))
        if (entry.path().extension() == ".json")
            walk(walk, nlohmann::json::parse(ReadTable(entry.path().stem().string()), nullptr, false));
    return found;
}

}  // namespace shippedrows
