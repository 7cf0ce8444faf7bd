// The shipped rows of the hero, skill, battle, progression and gacha tables, built by the real builder from
// assets/db: the file holds them, and the game's lookups find the first world's content.
#include <fmt/format.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <set>

#include "RecordsTestSupport.h"
#include "engine/random/Random.h"
#include "game/battle/skills/DBHelperPerks.h"
#include "game/database/DBHelperConfigTables.h"
#include "game/database/ShippedDatabase.h"
#include "game/loadout/TraitUtils.h"
#include "game/shop/GachaManager.h"
#include "support/TestFolders.h"

namespace {

namespace fs = std::filesystem;

// Checks the shipped game content as a whole: the real builder turns the assets into one database
// file, and the tests query it through the lookups the game uses. The file is built once for the
// suite and reopened before each test, so cached records do not carry over but the rows do. Tests
// should therefore only read. Several checks also cross over to the language file and the image
// folders, because a row is of use only when its texts and icons exist.
class ShippedBattleTablesTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        built = new TempDatabase();
        // TempDatabase has already opened a database at this path. It is closed and its file
        // deleted so that the builder starts from nothing, and SetUp() later opens the finished
        // file.
        built->service->Close();
        fs::remove(built->file);
        BuildShippedDatabase(fs::path(VEXBOLT_SOURCE_DIR) / "assets", built->file);
    }
    // The destructor of TempDatabase closes the service and removes the folder, so this must wait
    // until the last test of the suite is done.
    static void TearDownTestSuite() {
        delete built;
        built = nullptr;
    }
    void SetUp() override { built->reopen(); }

    static TempDatabase* built;
};

TempDatabase* ShippedBattleTablesTest::built = nullptr;

TEST_F(ShippedBattleTablesTest, HoldsTheRowsOfAFirstPlayableWorld) {
    // These tables have fixed sizes that other checks build on, such as 120 hero levels and 50
    // player levels. The longer list further down only needs two rows per table, so content can be
    // added there without touching the test.
    struct Count {
        const char* table;
        size_t rows;
    } counts[] = {
        {"DBHeroUpgrade", 120}, {"DBLevelInGame", 60},   {"DBPlayerLevel", 50},
        {"DBChapter", 100},     {"DBMissionConfig", 10}, {"DBUpgradePrice", 120},
    };
    // A table name cannot be bound as a parameter in SQL, so it is formatted into the query as a
    // quoted identifier.
    auto rows = [](const char* table) {
        SqlStatement count = DBService::getInstance().GetConnection().prepare(
            fmt::format(R"(select count(*) from "{}")", table));
        // The result row exists only after step(); a count query yields exactly one.
        count.step();
        return static_cast<size_t>(count.columnInt64(0));
    };
    for (const auto& c : counts)
        EXPECT_EQ(rows(c.table), c.rows) << c.table;
    for (const char* table :
         {"DBHeroConfig", "DBHeroSkill", "DBSkin", "DBPet", "DBSkill", "DBPerk", "DBPerkChance", "DBRelic",
          "DBTrait", "DBMastery", "DBEnemy", "DBEnemyWeapon", "DBRoom", "DBWorldConfig", "DBUpgrade",
          "DBStaminaConfig", "DBWeaponConfig", "DBGachaBox", "DBTower"})
        EXPECT_GE(rows(table), 2u) << table;

    // Every hero level from 1 to 120 has its row, in order.
    const auto levels = DBHelper::GetList<DBHeroUpgrade>();
    for (int32_t level = 1; level <= 120; ++level)
        EXPECT_EQ(DBHelper::GetHeroUpgradeByLevel(level)->level, level);
    // The first level costs nothing to reach, so its exp is 0.
    EXPECT_EQ(levels.front()->exp, 0);
}

TEST_F(ShippedBattleTablesTest, LookupsFindTheKnightTheFirstChapterAndTheFallbackEnemy) {
    auto knight = DBHelper::GetHeroConfigByNameCode("Knight");
    ASSERT_TRUE(knight);
    // A missing class becomes an empty text, which fails the comparison instead of reading an
    // unset optional.
    EXPECT_EQ(EnumFromName<HeroClass>(knight->hero_class.value_or("")), HeroClass::Warrior);
    EXPECT_FALSE(DBHelper::GetListHeroSkills(knight->heroId).empty());
    ASSERT_TRUE(knight->owned_effect);
    EXPECT_FALSE(knight->owned_effect->ActiveEffects(1).empty());

    auto chapter = DBHelper::GetChapterByPosition(1, 1, 1);
    ASSERT_TRUE(chapter);
    EXPECT_EQ(chapter->GetChapterIndex(), (std::array<int32_t, 3>{1, 1, 1}));
    // The first chapter must leave enemy health unscaled, at a factor of exactly 1.
    EXPECT_EQ(DBChapter::PositiveScale(chapter->hp_scale), 1.0);
    const auto rooms = DBHelper::GetListRoomForWorld(chapter->GetChapterIndex()[0]);
    ASSERT_GE(rooms.size(), 10u);
    // Rooms must come back sorted and numbered 1, 2, 3 and so on without a gap: index 0 holds room
    // 1, index 9 holds room 10.
    for (size_t i = 0; i < rooms.size(); ++i)
        EXPECT_EQ(rooms[i]->room_number, static_cast<int32_t>(i + 1));
    EXPECT_EQ(DBService::getInstance().GetMissionConfigByActAndNum(1, 1)->missionId, 101);

    auto orc = DBService::getInstance().GetEnemyConfigByNameCode("orc1");
    ASSERT_TRUE(orc);
    EXPECT_GT(orc->hp, 0);
    EXPECT_EQ(orc->atk_type, "Melee");

    auto world = DBHelper::GetWorldConfig(1);
    ASSERT_TRUE(world);
    // The world needs a reward of each of these three kinds, as the result is dereferenced without
    // a check of its own.
    EXPECT_GT(world->GetFirstReward(RewardType::gold)->amount, 0);
    EXPECT_GT(world->GetFirstReward(RewardType::material)->amount, 0);
    EXPECT_GT(world->GetFirstReward(RewardType::hero_material)->amount, 0);
}

TEST_F(ShippedBattleTablesTest, ProgressionRowsAreUsable) {
    // Stops at 49 because each level is compared with the one after it, and the table ends at 50.
    // The xp must rise strictly, so two equal neighbours fail.
    for (int32_t level = 1; level < 50; ++level) {
        auto row = DBHelper::GetDBPlayerLevel(level);
        ASSERT_TRUE(row) << level;
        EXPECT_LT(row->xp, DBHelper::GetDBPlayerLevel(level + 1)->xp) << level;
        // Takes a copy, so the conversion works on a local list and not on the one inside the row.
        auto rewards = *row->rewards;
        EXPECT_GT(ItemRewardDataConfig::ConvertListRewardConfigToOfferData(rewards)->gold, 0) << level;
    }
    // Ten talents, each with its texts and icon; draws are numbered from 0 and the first one raises ATK.
    std::ifstream languageFile(fs::path(VEXBOLT_SOURCE_DIR) / "assets/Data/quillmere_language.json");
    const nlohmann::json language = nlohmann::json::parse(languageFile);
    const auto talents = DBHelper::GetUniqueUpgrades();
    EXPECT_EQ(talents.size(), 10u);
    for (const char* name : {"StartPerk", "RerollPerk"})
        EXPECT_TRUE(DBHelper::GetUpgradeAt(name, 1)) << name;
    for (const auto& talent : talents) {
        const std::string name = talent->upgrade_name.value_or("");
        // Keys are built from the talent's name: "StartPerk" would need "Talent/StartPerk",
        // "Talent/StartPerk_desc" and the image StartPerk.png.
        EXPECT_TRUE(language.contains("Talent/" + name)) << name;
        EXPECT_TRUE(language.contains("Talent/" + name + "_desc")) << name;
        EXPECT_TRUE(fs::exists(fs::path(VEXBOLT_SOURCE_DIR) / "assets" / ("Images/Upgrade/" + name + ".png")))
            << name;
    }
    // Every perk card finds its texts: the name, and the text of each level a pick brings or, for an
    // evolved weapon and a supply, its one text.
    const auto perks = DBHelper::GetListPerkModels();
    EXPECT_EQ(perks.size(), 15u);
    for (const auto& perk : perks) {
        const std::string key = "Perk/" + perk->m_NameCode;
        // A missing key falls back to an empty object and then to an empty text, so an absent
        // translation shows up as a mismatch with the perk's name rather than as an exception.
        EXPECT_EQ(language.value(key + "_name", nlohmann::json::object()).value("en", ""), perk->m_Name)
            << key;
        // Perks that gain levels need one text per level, with the number appended directly to the
        // key: a perk with three levels needs the key followed by 1, 2 and 3. Others need only the
        // bare key.
        if ((perk->IsActive() && !perk->IsEvolved()) || perk->m_Category == PerkCategory::PassiveSkill) {
            // With a maximum level of 0 the loop would run no checks and the perk would pass
            // unnoticed.
            ASSERT_GT(perk->MaxLevel(), 0) << key;
            for (int32_t level = 1; level <= perk->MaxLevel(); ++level) {
                std::string text = key;
                text += std::to_string(level);
                EXPECT_TRUE(language.contains(text)) << text;
            }
        } else {
            EXPECT_TRUE(language.contains(key)) << key;
        }
        // The info box and the applied-perk banner read the general text, in the shared category.
        EXPECT_TRUE(language.contains("Default/" + perk->m_NameCode)) << perk->m_NameCode;
    }
    // Every stat of a shipped hero's level and evolve bonuses has its bonus text, as has "allHero".
    EXPECT_TRUE(language.contains("BonusLevelEvolve/allHero"));
    for (const auto& config : DBHelper::GetList<DBHeroConfig>()) {
        ASSERT_TRUE(config->data) << config->hero_name_code.value_or("");
        for (const auto& bonus : config->data->level_stat_bonus)
            EXPECT_TRUE(language.contains("BonusLevelEvolve/" + bonus.stat_Type.value_or("")))
                << bonus.stat_Type.value_or("");
        for (const auto& step : config->data->evolve_stat_bonus) {
            for (const auto& stat : step.stats) {
                // Evolve steps may also carry "skill_lv", which is exempt from the bonus text
                // check.
                if (stat.stat_Type == "skill_lv") continue;
                EXPECT_TRUE(language.contains("BonusLevelEvolve/" + stat.stat_Type.value_or("")))
                    << stat.stat_Type.value_or("");
            }
        }
    }
    // Upgrade prices are looked up by a count starting at 0, so the 120 rows answer for 0 to 119
    // and the lookup for 120 finds nothing.
    EXPECT_EQ(DBHelper::GetUpgradePrice(0)->force, "ATK");
    EXPECT_EQ(DBHelper::GetNextUpgradePrice(0)->force, "HP");
    EXPECT_FALSE(DBHelper::GetUpgradePrice(120));
    EXPECT_TRUE(DBHelper::GetDBUpgrade("ATK", 30));
    EXPECT_GT(DBHelper::GetLevelInGame(60)->exp, DBHelper::GetLevelInGame(1)->exp);
    EXPECT_EQ(DBHelper::GetStaminaConfig(1)->GetPurchaseLimit(), 1000);
    EXPECT_EQ(DBRelic::GetSummonPrice(DBHelper::GetListDBRelic(), 0), 500);
    EXPECT_GT(DBHelper::GetPerkWeight("OldSword", 1), 0);
    EXPECT_TRUE(DBHelper::GetDBEnemyWeaponByNameCode("eyebat1_beam")->be_lazer > 0);
    // Opens a real box, which shows that its configured contents can be turned into at least one
    // item.
    EXPECT_TRUE(GachaManager::OpenGachaBox("Orange_Shining_Box", 1, 0)->CountItems() > 0);
    // Every required mastery node exists, so no node waits forever.
    const auto nodes = DBHelper::GetListDBMastery();
    for (const auto& node : nodes)
        for (int32_t number : node->condition->require) {
            // Requirements are stored as bare numbers within the same tree, so the number 3 on a
            // node of type T refers to the mastery_id "T_3".
            const std::string required = *node->type + "_" + std::to_string(number);
            EXPECT_TRUE(std::any_of(nodes.begin(), nodes.end(), [&](const auto& other) {
                return other->mastery_id == required;
            })) << required;
        }
    // Stands in for a player who has every node at its highest level. An unknown id gives 0, as
    // for a node never raised.
    auto maxed = [&](const std::string& id) {
        for (const auto& n : nodes)
            if (n->mastery_id == id) return n->max_level;
        return 0;
    };
    // With everything maxed, each node must report itself unlocked; one that does not asks for
    // more than its required nodes can reach.
    for (const auto& node : nodes)
        EXPECT_TRUE(node->IsUnlocked(nodes, maxed)) << *node->mastery_id;
    // A node's number is its position in its tree, which the mastery tab's lines follow.
    std::map<std::string, int32_t> positions;
    // The map starts each type at 0 and the post-increment hands out 0, 1, 2 in list order. A gap,
    // a repeat or a changed order within one type breaks the match.
    for (const auto& node : nodes)
        EXPECT_EQ(*node->mastery_id, *node->type + "_" + std::to_string(positions[*node->type]++));
}

TEST_F(ShippedBattleTablesTest, EveryTraitRankCanBeRolledAndEveryTraitHasItsTextsAndBadge) {
    const auto rows = DBHelper::GetListDBTrait();
    std::set<int32_t> ranks;
    std::ifstream languageFile(fs::path(VEXBOLT_SOURCE_DIR) / "assets/Data/quillmere_language.json");
    const nlohmann::json language = nlohmann::json::parse(languageFile);
    for (const auto& row : rows) {
        ranks.insert(row->rank);
        const std::string stat = row->trait_type.value_or("");
        // The stat name must belong to the HeroMainStat enum, and it also forms two language keys,
        // one for the description and one for the plain name.
        EXPECT_TRUE(EnumFromName<HeroMainStat>(stat).has_value()) << stat;
        EXPECT_TRUE(language.contains("Default/trait_desc_" + stat)) << stat;
        EXPECT_TRUE(language.contains("Default/" + stat)) << stat;
    }
    // Ranks run from 0 to 8 and each must occur at least once. They line up with the nine badge
    // names below, from F to SSS.
    EXPECT_EQ(ranks, (std::set<int32_t>{0, 1, 2, 3, 4, 5, 6, 7, 8}));
    for (const char* rank : {"F", "E", "D", "C", "B", "A", "S", "SS", "SSS"})
        EXPECT_TRUE(fs::exists(fs::path(VEXBOLT_SOURCE_DIR) / "assets" /
                               fmt::format("Images/UI/Trait/rank_{}.png", rank)))
            << rank;
    // SSS traits raise stats the hero model takes, and the shipped synergy list reads.
    for (const auto& row : rows) {
        // Rank 8 is the SSS rank, and "ASPD" may not appear as its stat.
        if (row->rank == 8) {
            EXPECT_NE(row->trait_type, "ASPD") << row->namecode.value_or("");
        }
    }
    EXPECT_GE(TraitUtils::GetTraitSynergyData().size(), 3u);

    // With the default weights no draw lands on a rank without rows.
    engine::random().reseed(125);
    const std::vector<float> rates = TraitUtils::GetTraitSummonRate();
    // One rate per rank, nine in total; ASSERT is used because back() on an empty list is
    // undefined.
    ASSERT_EQ(rates.size(), 9u);
    EXPECT_FLOAT_EQ(rates.back(), 1000001.0f);
    size_t drawn = 0;
    // Each call asks for one trait and adds the number it received. A draw landing on a rank
    // without rows would return none, so the total would fall short of 10000.
    for (int roll = 0; roll < 10000; ++roll)
        drawn += TraitUtils::GetSummonTrait(1, rows, rates).size();
    EXPECT_EQ(drawn, 10000u);
}

}  // namespace
