// Covers the shipped data of the strike skills: each has a row in the shipped skill table and a registered
// skill template whose object is its own skill class, and the configuration keys they read ship with their
// defaults.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <set>
#include <string>

#include "game/battle/skills/StrikeSkillFixture.h"
#include "support/TestFolders.h"

namespace {

class StrikeSkillDataTest : public skilltest::StrikeSkillTest {};

nlohmann::json shippedTable(const char* table) {
    std::ifstream in(std::filesystem::path(VEXBOLT_SOURCE_DIR) / "assets" / "db" /
                     (std::string(table) + ".json"));
    return nlohmann::json::parse(in, nullptr, false);
}

TEST_F(StrikeSkillDataTest, EveryStrikeSkillShipsARowAndATemplateWithItsOwnObject) {
    std::set<std::string> shipped;
    for (const nlohmann::json& row : shippedTable("DBSkill"))
        shipped.insert(row.value("namecode", ""));
    for (const char* code :
         {"burn", "comet_shower", "meteorite", "ultimate_rainbow", "checkmate", "explosion_trap",
          "the_light_of_justice", "fury", "light_comes_from_dust", "death_calls", "devil_diablo"}) {
        EXPECT_TRUE(shipped.count(code)) << code;
        const auto prefab = SkillUtils::GetSkillByNamecode(code, record(code, 1));
        ASSERT_NE(prefab, nullptr) << code;
        SkillActiveController* skill = prefab->Spawn(nullptr, fighter, 0);
        ASSERT_NE(skill, nullptr) << code;
        EXPECT_EQ(skill->namecode, code);
        EXPECT_EQ(dynamic_cast<skilltest::ProbeSkill*>(skill), nullptr) << code;
        engine::ObjectPools::current()->despawn(&skill->gameObject());
    }
}

TEST_F(StrikeSkillDataTest, TheConfigurationKeysShipWithTheirDefaults) {
    std::set<std::pair<std::string, std::string>> rows;
    for (const nlohmann::json& row : shippedTable("DBGameConfig"))
        rows.insert({row.value("name", ""), row.value("value", "")});
    EXPECT_TRUE(rows.count({"skill_the_light_of_justice_sword_count", "6"}));
    EXPECT_TRUE(rows.count({"skill_devil_diablo_hp_regen_percent", "0.5"}));
}

}  // namespace
