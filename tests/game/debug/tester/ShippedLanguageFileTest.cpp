// The shipped language data file: its shape (key -> two-letter lower-case code -> text, an English text
// for every key), a clean read by the game, and the English texts the side-mode, mini-event and castle
// screens look up, both the fixed keys and those the shipped configuration rows make.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/log/Log.h"
#include "game/database/records/HeroMainStat.h"
#include "game/resources/LocalizationTable.h"
#include "support/TestFolders.h"

namespace {

// Parses the shipped file without exceptions. A missing or malformed file gives a discarded value,
// which is not an object, so the is_object assertion at the start of each test catches it.
nlohmann::json shipped() {
    std::ifstream in(std::filesystem::path(VEXBOLT_SOURCE_DIR) / "assets" / LocalizationTable::kDataPath);
    return nlohmann::json::parse(in, nullptr, false);
}

// Reads one configuration table by its bare name, "DBTower" giving db/DBTower.json. Failure gives
// a discarded value here too, which the caller has to test for.
nlohmann::json shippedLanguageTable(const char* name) {
    std::ifstream in(std::filesystem::path(VEXBOLT_SOURCE_DIR) / "assets" / "db" /
                     (std::string(name) + ".json"));
    return nlohmann::json::parse(in, nullptr, false);
}

// The key's English text, or "" when the file has none (an assertion names the key).
std::string shippedLanguageEnglish(const nlohmann::json& document, const std::string& key) {
    // The lookup has to come first: operator[] on a const json object is undefined for a missing
    // key. The failure is non-fatal, so a caller's loop goes on and reports every missing key in
    // one run.
    if (!document.contains(key)) {
        ADD_FAILURE() << "no entry " << key;
        return "";
    }
    const nlohmann::json& texts = document[key];
    // The order of the tests matters, as each makes the next one valid: an object, then a member
    // "en", then a string that get can convert.
    if (!texts.is_object() || !texts.contains("en") || !texts["en"].is_string()) {
        ADD_FAILURE() << "no English text " << key;
        return "";
    }
    const std::string english = texts["en"].get<std::string>();
    // An empty text counts as a failure as well, since the screen would show nothing.
    EXPECT_FALSE(english.empty()) << key;
    return english;
}

// Accepts exactly two lower-case letters: "en" passes, "EN" and "eng" do not. The casts are needed
// because islower is undefined for negative char values, which bytes above 127 can be.
bool isLanguageCode(const std::string& code) {
    return code.size() == 2 && std::islower(static_cast<unsigned char>(code[0])) != 0 &&
           std::islower(static_cast<unsigned char>(code[1])) != 0;
}

TEST(ShippedLanguageFileTest, EveryEntryIsAnObjectOfTextsWithAnEnglishOne) {
    const nlohmann::json document = shipped();
    ASSERT_TRUE(document.is_object());
    ASSERT_FALSE(document.empty());
    for (const auto& [key, texts] : document.items()) {
        // Fatal, so the first entry that is not an object ends the test. The checks below it are
        // non-fatal and list every bad code or text.
        ASSERT_TRUE(texts.is_object()) << key;
        EXPECT_TRUE(texts.contains("en")) << key;
        for (const auto& [code, text] : texts.items()) {
            EXPECT_TRUE(isLanguageCode(code)) << key << " " << code;
            EXPECT_TRUE(text.is_string()) << key << " " << code;
        }
    }
    // The game reads it without skipping anything.
    engine::log::Capture capture;
    // The log capture is already in place here, so messages logged during the load are counted.
    LocalizationTable table;
    // The table gets the parsed document written out again, not the file's own bytes. A key
    // repeated in the file has therefore already been reduced to one entry by the parser.
    EXPECT_TRUE(table.LoadFromText(document.dump()));
    // The load result alone would not show a skipped entry, so the log is checked for both kinds
    // of message.
    EXPECT_EQ(capture.count("Language entry"), 0u);
    EXPECT_EQ(capture.count("language data"), 0u);
}

TEST(ShippedLanguageFileTest, TheSideModeAndCastleScreensFindTheirEnglishTexts) {
    const nlohmann::json document = shipped();
    ASSERT_TRUE(document.is_object());
    struct Case {
        const char* key;
        // Null means that any non-empty text will do; otherwise the text must match exactly,
        // including spaces and punctuation such as the one in "Challenge left :".
        const char* english;  // the screen's own fallback where it has one, else any text
    } cases[] = {
        {"Default/watch_ad", "Watch Ads"},
        {"Default/floor", "Floor"},
        {"DailyEvent/gold_mine", "Gold Mine"},
        {"DailyEvent/gold_mine_desc", "Stay mine monsters to earn plenty of Gold"},
        {"DailyEvent/gold_mine_count_left", "Challenge left :"},
        {"DailyEvent/gold_mine_no_chance", "Chances used up"},
        {"DailyEvent/boss_raid", "Boss Raid"},
        {"DailyEvent/boss_raid_desc", nullptr},
        {"Dungeon/BossRaid", nullptr},
        {"Dungeon/GoldRush", nullptr},
        {"Dungeon/FallenWarrior", nullptr},
        {"Dungeon/TyrantDragon", nullptr},
        {"Dungeon/DungeonChallengeBalrog", nullptr},
        {"Dungeon/info_dungeon_BossRaid", nullptr},
        {"Dungeon/info_dungeon_GoldRush", nullptr},
        {"Dungeon/info_dungeon_FallenWarrior", nullptr},
        {"Dungeon/info_dungeon_TyrantDragon", nullptr},
        {"Dungeon/info_dungeon_DungeonChallengeBalrog", nullptr},
        {"MiniEvent/Start", nullptr},
        {"MiniEvent/Special", nullptr},
        {"MiniEvent/Lucky", nullptr},
        {"MiniEvent/Jackpot", nullptr},
        {"MiniEvent/desc_monopoly_slot_Start", nullptr},
        {"MiniEvent/desc_monopoly_slot_Special", nullptr},
        {"MiniEvent/desc_monopoly_slot_Lucky", nullptr},
        {"MiniEvent/lucky_slot_forward", "You got lucky, take one step forward!"},
        {"MiniEvent/lucky_slot_backward", "You've had bad luck, take one step backward!"},
        {"MiniEvent/score", nullptr},
        {"MiniEvent/time", nullptr},
        {"MiniEvent/whack_a_mole_player_point", nullptr},
        {"Castle/graveyard_shovel_full", nullptr},
        {"Castle/graveyard_get_shovel_in_time", nullptr},
        {"Castle/research_complete", nullptr},
        {"Castle/research_time_remain", nullptr},
        {"Research/noti_research_locked", "Need prerequisite research"},
        {"MiniEvent/mini_event_daily_token_depleted", nullptr},
        {"MiniEvent/mini_event_daily_token_regenerate", nullptr},
        {"MiniEvent/mini_event_monopoly_play", nullptr},
        {"MiniEvent/mini_event_whackamole_play", nullptr},
        {"MiniEvent/mini_event_punball_play", nullptr},
        {"MiniEvent/special_event_title", "Special Events"},
        {"MiniEvent/special_event_play", "Play"},
        {"MiniEvent/mini_event_monopoly", "Dice Board"},
        {"MiniEvent/mini_event_whackamole", "Whack-a-Mole"},
        {"MiniEvent/mini_event_punball", "Punball"},
        {"Castle/research_idle", nullptr},
        {"Research/Researching", nullptr},
        {"Research/research_ATK_desc", "Value +{0}"},
        {"Research/research_HP_desc", "Value +{0}"},
        {"Research/research_ShovelChargeSpeed_desc", "Value +{0}"},
        {"Research/research_ShovelLimit_desc", "Value +{0}"},
        {"Research/research_SoulObtain_desc", "Value +{0}"},
        {"Research/research_ResearchSpeed_desc", "Value +{0}"},
        {"Alchemy/Item", nullptr},
        {"Alchemy/Hero", nullptr},
        {"Alchemy/Fragment", nullptr},
        {"Alchemy/Exchange", nullptr},
        {"Alchemy/desc_Item", nullptr},
        {"Alchemy/desc_Hero", nullptr},
        {"Alchemy/desc_Fragment", nullptr},
        {"Alchemy/desc_Exchange", nullptr},
        {"Stats/Grade", nullptr},
    };
    for (const Case& c : cases) {
        // Fatal, because the const lookup on the next line is undefined for a missing key.
        ASSERT_TRUE(document.contains(c.key)) << c.key;
        const nlohmann::json& texts = document[c.key];
        ASSERT_TRUE(texts.is_object() && texts.contains("en") && texts["en"].is_string()) << c.key;
        const std::string english = texts["en"].get<std::string>();
        EXPECT_FALSE(english.empty()) << c.key;
        // The null test is required: comparing a std::string with a null char pointer is
        // undefined.
        if (c.english != nullptr) {
            EXPECT_EQ(english, c.english) << c.key;
        }
    }
    // The formats carry their placeholders.
    EXPECT_NE(document["MiniEvent/whack_a_mole_player_point"]["en"].get<std::string>().find("{x}"),
              std::string::npos);
    // The direct lookups in this block rely on the loop above, which has already asserted that
    // these keys exist with a string "en". A key used here must therefore stay in the case list.
    const std::string shovel = document["Castle/graveyard_get_shovel_in_time"]["en"].get<std::string>();
    // Both placeholders must be present, but their order is left free so that the wording can
    // change.
    EXPECT_NE(shovel.find("{0}"), std::string::npos);
    EXPECT_NE(shovel.find("{1}"), std::string::npos);
    EXPECT_NE(document["Castle/research_time_remain"]["en"].get<std::string>().find("{0}"),
              std::string::npos);
    // This text uses the named placeholder {x}, not a numbered one; the search is literal, so
    // "{0}" would not satisfy it.
    EXPECT_NE(document["MiniEvent/mini_event_daily_token_regenerate"]["en"].get<std::string>().find("{x}"),
              std::string::npos);
}

TEST(ShippedLanguageFileTest, EveryResearchNodeAndHeroStatHasAName) {
    const nlohmann::json document = shipped();
    ASSERT_TRUE(document.is_object());
    // The research popup names a node by its key; a glove bonus may raise any hero stat.
    for (const char* node :
         {"ImprovedCooking",      "Acceleration",    "MonsterCommunity", "ShovelBox",     "SpiritAwake",
          "BasicArmor",           "WeaponsCombined", "HumanKnowledge",   "ShovelStorage", "MonsterExperiment",
          "HoldfastSkills",       "StrengthSurged",  "SpeedUp",          "Damnation",     "TrulyAMaster",
          "ShovelDepot",          "LostChapter",     "SoulHarvester",    "HeartSteel",    "ExplosivePower",
          "RadioactiveSubtances", "OdinsEye",        "DuoBlade",         "ImmortalsHuman"}) {
        // For example "ShovelBox" is looked up as "Research/ShovelBox". The spelling must match
        // the key exactly, odd spellings included.
        shippedLanguageEnglish(document, std::string("Research/") + node);
    }
    // The names come from the enum's own table, so a stat added to HeroMainStat needs a "Stats/"
    // text before this passes again.
    for (const auto& entry : EnumNames<HeroMainStat>::entries) {
        shippedLanguageEnglish(document, std::string("Stats/") + std::string(entry.name));
    }
}

// Builds the keys the way the screens do, table by table, and looks them all up at the end. A key
// may appear more than once when rows share a name; that just repeats the check.
TEST(ShippedLanguageFileTest, TheShippedRowsFindTheTextsTheirScreensLookUp) {
    const nlohmann::json document = shipped();
    ASSERT_TRUE(document.is_object());
    std::vector<std::string> keys;
    // Returns the table by value, and the range-for keeps that temporary alive for the whole loop.
    // A table that is not an array records a failure and gives an empty array, so the other tables
    // are still checked.
    const auto rows = [](const char* table) {
        nlohmann::json list = shippedLanguageTable(table);
        EXPECT_TRUE(list.is_array()) << table;
        return list.is_array() ? list : nlohmann::json::array();
    };
    for (const auto& row : rows("DBTower")) {
        // A row without the field makes the bare key "Default/", which the final loop looks up
        // like the rest instead of passing over the row.
        keys.push_back("Default/" + row.value("name_code", std::string()));  // the tower card
    }
    for (const auto& row : rows("DBGloves")) {
        keys.push_back("Gloves/" + row.value("namecode", std::string()));  // the Balrog result's glove
    }
    for (const auto& row : rows("DBChallengeBalrogBoost")) {  // the glove bonus lines
        const std::string stat = row.value("stat", std::string());
        // GradeIncrease is the one stat whose text has a different name, "Stats/Grade"; the others
        // use the stat's own name.
        keys.push_back("Stats/" + (stat == "GradeIncrease" ? std::string("Grade") : stat));
    }
    for (const auto& row : rows("DBResearch")) {
        keys.push_back("Research/" + row.value("type", std::string()));
        // A node without a boost needs just its name. A boost of "ATK" adds
        // "Research/research_ATK_desc".
        if (!row.value("boost", std::string()).empty()) {
            keys.push_back("Research/research_" + row.value("boost", std::string()) + "_desc");
        }
    }
    for (const auto& row : rows("DBPerk")) {  // the lucky wheel's slot and card
        const std::string code = row.value("name_code", std::string());
        keys.push_back("Default/" + code);
        keys.push_back("Perk/" + code + "_name");
        // The card's info: a level's text for a plain weapon, active skill or passive, else one text.
        const std::string category = row.value("category", std::string());
        // Zero stands for a perk with one unnumbered text, and it stays zero for categories not
        // handled below and for weapons and active skills that have a perk_cond.
        int levels = 0;
        if ((category == "Weapon" || category == "ActiveSkill") &&
            row.value("perk_cond", std::string()).empty()) {
            // Counts levels without a gap from active_lv1, up to five: with levels 1, 2 and 4
            // present the count is 2. The contains test must come before the lookup, as row is
            // const.
            while (levels < 5 && row.contains("active_lv" + std::to_string(levels + 1)) &&
                   row["active_lv" + std::to_string(levels + 1)].is_object())
                ++levels;
        } else if (category == "PassiveSkill") {
            // The pointer walks into the nested object and falls back to an empty array when a
            // step is missing, which leaves the count at zero.
            const nlohmann::json values = row.value(
                "/passive_level_values/stats/0/passive_values"_json_pointer, nlohmann::json::array());
            // Capped at five like the active levels, so seven values give 5. The cap is applied
            // before the narrowing cast.
            levels = static_cast<int>(std::min<size_t>(values.size(), 5));
        }
        // Either the plain key or the numbered ones, not both: three levels ask for the code
        // followed by 1, 2 and 3, and no text for the code alone.
        if (levels == 0) keys.push_back("Perk/" + code);
        for (int level = 1; level <= levels; ++level)
            keys.push_back("Perk/" + code + std::to_string(level));
    }
    for (const auto& row : rows("DBHeroConfig")) {  // the alchemy hero tab's skill
        const std::string skill = row.value("/unique_skill/skill_name"_json_pointer, std::string());
        // A hero without a unique skill adds no keys; one with a skill needs both its name and its
        // description.
        if (!skill.empty()) {
            keys.push_back("Hero/" + skill);
            keys.push_back("Hero/" + skill + "_desc");
        }
    }
    // Guards against a hollow pass: tables that are valid but empty arrays would make no keys, and
    // the loop below would then check nothing.
    EXPECT_GE(keys.size(), 40u);
    for (const std::string& key : keys) {
        shippedLanguageEnglish(document, key);
    }
}

}  // namespace
