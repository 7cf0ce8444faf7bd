// Covers the hero families of the facade: the starter hero, the current hero and its fallbacks, the
// one-record-per-hero list, rows without configuration, the row writes and the hero-record cache, the
// level-up and evolve checks over the tables, shards and caps.
#include <gtest/gtest.h>

#include "game/database/GameDataStore.h"
#include "game/database/records/DBUpdateTask.h"
#include "game/database/records/DBUserProperty.h"
#include "game/hero/HeroRuleCalls.h"
#include "game/hero/HeroTestSupport.h"
#include "game/hero/PlayerHeroHelper.h"
#include "game/rules/OfflineLogic.h"
#include "game/server/ErrorCode.h"
#include "game/services/GamePlayerPrefs.h"

namespace {

using herotest::heroConfig;
using herotest::playerHero;

// Starts with a guest and three configured heroes in the order Knight, Archer, Mage. That order
// matters, because heroes that are not owned are listed by it.
class HeroRosterTest : public herotest::HeroTest {
protected:
    void SetUp() override {
        HeroTest::SetUp();
        gameData = makeGuest();
        DBHelper::SaveConfigs(RecordList<DBHeroConfig>{heroConfig(1, "Knight"), heroConfig(2, "Archer"),
                                                       heroConfig(3, "Mage")});
    }
    // Reads the queued update tasks and keeps those that report the current hero id, so a test can
    // see how often that id was announced.
    static std::vector<std::shared_ptr<DBUpdateTask>> heroIdTasks() {
        std::vector<std::shared_ptr<DBUpdateTask>> found;
        for (const auto& task : DBService::getInstance().GetList<DBUpdateTask>())
            if (task->name_code == "task_update_hero_id") found.push_back(task);
        return found;
    }
    // Reduces a list to its name codes, so one comparison covers order, missing heroes and
    // duplicates.
    static std::vector<std::string> codes(const std::vector<std::shared_ptr<HeroModel>>& heroes) {
        std::vector<std::string> list;
        for (const auto& hero : heroes)
            list.push_back(hero->m_NameCode);
        return list;
    }
    // A row's exp is the price of reaching that row's level. A hero at level 1 therefore looks at
    // the row for level 2.
    static void setHeroUpgrades(std::initializer_list<std::pair<int32_t, int32_t>> levels) {
        RecordList<DBHeroUpgrade> rows;
        for (auto [level, exp] : levels) {
            auto row = std::make_shared<DBHeroUpgrade>();
            row->id = level;
            row->level = level;
            row->exp = exp;
            rows.push_back(row);
        }
        DBHelper::SaveConfigs(rows);
    }

    std::shared_ptr<DBGameData> gameData;
};

TEST_F(HeroRosterTest, ANewPlayerGetsTheStarterHeroOnce) {
    // Rows, tasks and the saved hero id are all emptied first, so everything found afterwards was
    // made by the first GetCurrentHero call.
    setPlayerHeroes({});
    DBService::getInstance().ReplaceItems(RecordList<DBUpdateTask>{});
    GamePlayerPrefs::SaveCurHeroID("");

    auto hero = DBHelper::GetCurrentHero();
    ASSERT_TRUE(hero);
    EXPECT_EQ(hero->m_NameCode, "Knight");
    EXPECT_EQ(hero->m_Level, 1);
    EXPECT_EQ(hero->m_Promotion, 0);
    EXPECT_TRUE(hero->m_IsUnlock);
    EXPECT_EQ(hero->m_PlayerHeroUId.size(), 36u);
    // Creating the starter hero also saves its uid as the current one. This is what lets the
    // second call find it instead of creating another.
    EXPECT_EQ(GamePlayerPrefs::GetCurHeroID(), hero->m_PlayerHeroUId);
    auto tasks = heroIdTasks();
    ASSERT_EQ(tasks.size(), 1u);
    EXPECT_EQ(tasks[0]->type, "override");
    // The task carries the uid of the hero row, not the name code.
    EXPECT_EQ(tasks[0]->data, hero->m_PlayerHeroUId);
    auto stored = DBService::getInstance().GetList<DBPlayerHero>();
    ASSERT_EQ(stored.size(), 1u);
    EXPECT_EQ(stored[0]->playerUid, "player-1");

    auto again = DBHelper::GetCurrentHero();
    ASSERT_TRUE(again);
    EXPECT_EQ(again->m_PlayerHeroUId, hero->m_PlayerHeroUId);
    EXPECT_EQ(again->m_Promotion, 1);  // found by uid: the cached row is normalised
    // Asking again must neither queue a second task nor add a second row.
    EXPECT_EQ(heroIdTasks().size(), 1u);
    EXPECT_EQ(DBService::getInstance().GetList<DBPlayerHero>().size(), 1u);
}

TEST_F(HeroRosterTest, AStaleCurrentHeroFallsBackByNameCodeThenToTheFirst) {
    setPlayerHeroes({playerHero("k-1", "Knight", 3), playerHero("a-1", "Archer", 2)});
    // An id that matches no row forces the fallback. The name code in the game data is tried next,
    // and Archer is found although Knight comes first in the rows.
    GamePlayerPrefs::SaveCurHeroID("gone");
    gameData->data->current_hero_name_code = "Archer";
    auto hero = DBHelper::GetCurrentHero();
    ASSERT_TRUE(hero);
    EXPECT_EQ(hero->m_NameCode, "Archer");
    EXPECT_EQ(GamePlayerPrefs::GetCurHeroID(), "a-1");

    // Made stale again, because the fallback above has just repaired the saved id.
    GamePlayerPrefs::SaveCurHeroID("gone");
    gameData->data->current_hero_name_code = "Mage";  // configured but not owned
    hero = DBHelper::GetCurrentHero();
    ASSERT_TRUE(hero);
    // Mage has no player row, so the name code leads nowhere and the first owned hero is taken.
    // The saved id is repaired in this case too.
    EXPECT_EQ(hero->m_NameCode, "Knight");
    EXPECT_EQ(GamePlayerPrefs::GetCurHeroID(), "k-1");
}

TEST_F(HeroRosterTest, OneRecordPerHeroWithOwnedHeroesFirst) {
    setPlayerHeroes({playerHero("a-1", "Archer", 7)});
    const auto heroes = DBHelper::GetAllPlayersHeroModels();
    // Archer moves to the front because it is owned. The other two follow in configuration order,
    // at level 0 and locked.
    ASSERT_EQ(codes(heroes), (std::vector<std::string>{"Archer", "Knight", "Mage"}));
    EXPECT_EQ(heroes[0]->m_Level, 7);
    EXPECT_TRUE(heroes[0]->m_IsUnlock);
    for (size_t i = 1; i < 3; ++i) {
        EXPECT_EQ(heroes[i]->m_Level, 0);
        EXPECT_FALSE(heroes[i]->m_IsUnlock);
    }
    EXPECT_EQ(codes(DBHelper::GetListHero()), (std::vector<std::string>{"Archer", "Knight", "Mage"}));
}

TEST_F(HeroRosterTest, TwoRowsOfOneHeroKeepTheHigherLevelAndItsUid) {
    setPlayerHeroes({playerHero("a-1", "Archer", 2), playerHero("a-2", "Archer", 5)});
    auto rows = DBHelper::GetListPlayerHeroes();
    // Two stored rows give one list entry, the one with level 5.
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0]->uid, "a-2");
    auto update = playerHero("new-uid", "Archer", 9);
    // The row is matched by hero and not by its own uid. The object passed in gets the uid of the
    // kept row, so the caller holds the valid uid after saving.
    DBHelper::SavePlayerHero(update);
    EXPECT_EQ(update->uid, "a-2");
    // The cache is keyed by the row's uid and already shows level 9 right after the save.
    ASSERT_TRUE(DBHelper::cache_ListHeroes.get("a-2"));
    EXPECT_EQ((*DBHelper::cache_ListHeroes.get("a-2"))->m_Level, 9);
    EXPECT_EQ(DBService::getInstance().GetList<DBPlayerHero>().size(), 2u);  // updated in place

    DBHelper::ClearCache();
    EXPECT_TRUE(DBHelper::cache_ListHeroes.empty());
    EXPECT_TRUE(DBHelper::m_listConfigHeros.empty());
    // The generic writes keep the hero-record cache too.
    DBHelper::AddNewItem(playerHero("m-1", "Mage", 4));
    ASSERT_TRUE(DBHelper::cache_ListHeroes.get("m-1"));
    // Replacing the rows also removes cached records whose rows are gone: "m-1" leaves the cache
    // and "k-9" enters it.
    DBHelper::ReplaceItems(RecordList<DBPlayerHero>{playerHero("k-9", "Knight", 1)});
    EXPECT_FALSE(DBHelper::cache_ListHeroes.get("m-1"));
    EXPECT_TRUE(DBHelper::cache_ListHeroes.get("k-9"));
    DBHelper::ReplacePlayerHeros({});  // an empty list from the server changes nothing
    EXPECT_EQ(DBService::getInstance().GetList<DBPlayerHero>().size(), 1u);
    EXPECT_EQ(DBHelper::GetListPlayerHeroes().size(), 1u);
}

TEST_F(HeroRosterTest, AHeroRowWithoutConfigurationIsLeftOutOfEveryList) {
    // The row without configuration comes first and has the higher level, so neither its position
    // nor its level may bring it into a list.
    setPlayerHeroes({playerHero("x-1", "Removed", 10), playerHero("k-1", "Knight", 2)});
    EXPECT_EQ(codes(DBHelper::GetListUnlockedHero()), std::vector<std::string>{"Knight"});
    EXPECT_EQ(codes(DBHelper::GetListHero()), (std::vector<std::string>{"Knight", "Archer", "Mage"}));
    EXPECT_EQ(codes(DBHelper::GetAllPlayersHeroModels()),
              (std::vector<std::string>{"Knight", "Archer", "Mage"}));
    EXPECT_FALSE(DBHelper::GetHeroFromPlayerHeroId("x-1"));
    // The failed lookup must not leave an empty entry behind in the cache.
    EXPECT_FALSE(DBHelper::cache_ListHeroes.get("x-1"));
}

TEST_F(HeroRosterTest, LevelUpCheckEndsWhereTheTableEnds) {
    // Rows for levels 2 and 3, so a hero can be raised twice at most and level 3 is the last one.
    setHeroUpgrades({{2, 50}, {3, 80}});
    auto promo = std::make_shared<DBHeroPromo>();
    promo->id = 1;
    promo->name_code = "Knight";
    promo->level = 1;
    // The medal requirement is tied to the promotion row at the hero's present level, here level
    // 1. The other cases therefore expect 0 medals.
    promo->medal = 4;
    DBHelper::SaveConfigs(RecordList<DBHeroPromo>{promo});
    struct Case {
        int32_t level;
        int32_t promotion;
        int32_t material;
        int32_t error;
        bool can;
        int32_t requireExp;
    } cases[] = {
        {1, 1, 0, ErrorCode::HERO_LEVEL_UP_NOT_ENOUGH_MATERIAL, false, 50},
        {2, 1, 3, 0, true, 80},
        {3, 1, 3, ErrorCode::HERO_LEVEL_MAX, false, 0},    // no row for level 4: the end of the table
        {100, 0, 3, ErrorCode::HERO_LEVEL_MAX, false, 0},  // at the cap
    };
    for (const Case& c : cases) {
        gameData->data->hero_material = c.material;
        // A fresh record for each case, so level, promotion and ownership do not carry over.
        auto hero = DBHelper::GetHeroByNameCode(std::string("Knight"));
        hero->m_IsUnlock = true;  // a hero not owned has the unlock status
        hero->m_Level = c.level;
        hero->m_Promotion = c.promotion;
        hero->m_Exp = 7;
        auto status = OfflineLogic::CheckLevelUpStatus(*hero);
        EXPECT_EQ(status->hero_status, HeroStatus::LevelUp);
        EXPECT_EQ(status->error_code, c.error) << c.level;
        EXPECT_EQ(status->can_upgrade, c.can) << c.level;
        EXPECT_EQ(status->require_exp, c.requireExp) << c.level;
        EXPECT_EQ(status->current_exp, 7);
        EXPECT_EQ(status->medal_require, c.level == 1 ? 4 : 0);
        // The hero model asks the same rule through its slot (an empty slot would answer the opposite).
        EXPECT_EQ(HeroRuleCalls::CanLevelUp.callOr(!c.can, *hero), c.can) << c.level;
    }
    // A missing row gives an empty result and not 0, so the end of the table can be told apart
    // from a free level.
    EXPECT_FALSE(DBHelper::GetHeroUpgradeExpAt(4));
    EXPECT_EQ(DBHelper::GetHeroUpgradeExpAt(3), 80);
}

TEST_F(HeroRosterTest, EvolveRequirementsFromTheConfiguredText) {
    struct Case {
        const char* text;  // null: the built-in text
        int32_t evolve;
        int32_t shards;
    } cases[] = {
        {nullptr, 0, 100},    {nullptr, 1, 10},  {nullptr, 2, 20},
        {nullptr, 4, 40},     {nullptr, 5, 100}, {"5|x|15", 2, 0},  // a piece that is not a number
        {"5|1,000", 2, 1000}, {"10|20", 3, 100},                    // fewer pieces than the evolve count
    };
    // Evolve count n reads piece n of the text, counted from 1. In "5|x|15" count 2 meets "x" and
    // gives 0. "1,000" is read with its separator as 1000. Count 3 in "10|20" finds no piece and
    // gives 100.
    for (const Case& c : cases) {
        if (c.text)
            setConfig({{"evolve_hero_shard_require", c.text}});
        else
            setConfig({});
        EXPECT_EQ(DBHelper::GetEvolveHeroShardRequire(c.evolve), c.shards)
            << (c.text ? c.text : "default") << " " << c.evolve;
    }
}

TEST_F(HeroRosterTest, EvolveCheckOfOwnedAndLockedHeroes) {
    DBHelper::SetHeroShard("Knight", 15);
    auto knight = DBHelper::GetHeroByNameCode(std::string("Knight"));
    // Ownership is checked before shards. A locked hero reports the lock as its error, along with
    // how many shards it has and needs.
    auto locked = OfflineLogic::CheckEvolveStatus(*knight);
    EXPECT_TRUE(locked->isLock);
    EXPECT_EQ(locked->error_code, ErrorCode::HERO_EVOLVE_LOCKED);
    EXPECT_EQ(locked->need_shard, 80);
    EXPECT_EQ(locked->current_shard, 15);
    knight->m_IsUnlock = true;
    struct Case {
        int32_t promotion;
        int32_t evolve, need, error;
        bool can;
    } cases[] = {{0, 1, 10, 0, true},
                 {2, 2, 20, ErrorCode::HERO_NOT_ENOUGH_SHARD, false},
                 {5, 5, 100, ErrorCode::HERO_EVOLVE_REACH_MAX, false}};
    // With 15 shards, promotion 0 counts as evolve 1, needs 10 and passes. Evolve 2 needs 20 and
    // fails for lack of shards. At 5 the shards are short as well, but reaching the maximum is the
    // error reported.
    for (const Case& c : cases) {
        knight->m_Promotion = c.promotion;
        auto status = OfflineLogic::CheckEvolveStatus(*knight);
        EXPECT_FALSE(status->isLock);
        EXPECT_EQ(status->current_evolve, c.evolve);
        EXPECT_EQ(status->need_shard, c.need);
        EXPECT_EQ(status->error_code, c.error);
        EXPECT_EQ(status->can_evolve, c.can);
    }
}

TEST_F(HeroRosterTest, ShardsCapsAndLevelTables) {
    // A hero without a shard entry has 0 shards.
    EXPECT_EQ(DBHelper::GetHeroShard("Mage"), 0);
    DBHelper::SetHeroShard("Mage", 3);
    EXPECT_EQ(DBHelper::GetHeroShard("Mage"), 3);
    HeroModel hero;
    EXPECT_EQ(DBHelper::GetHeroMaxLevel(hero), 100);
    hero.m_Promotion = 5;
    EXPECT_EQ(DBHelper::GetHeroMaxLevel(hero), 200);
    // No level rows are stored at this point, so both answers are the defaults for a missing row.
    EXPECT_EQ(DBHelper::GetEXPIngameOfLevel(42), 100.0f);
    EXPECT_EQ(DBHelper::GetXPLevel(42), 0);
    RecordList<DBHeroPromo> promos;
    for (int32_t level : {5, 10, 15}) {
        auto row = std::make_shared<DBHeroPromo>();
        row->id = level;
        row->name_code = "Knight";
        row->level = level;
        // Just the level-5 row is marked as valid for all heroes, so the query for all heroes
        // finds one row even with a limit of 20 that covers the three.
        row->all_hero = level == 5 ? 1 : 0;
        promos.push_back(row);
    }
    DBHelper::SaveConfigs(promos);
    EXPECT_EQ(DBHelper::GetHeroPromoWithinLevel("Knight", 10).size(), 1u);  // level 10 itself is excluded
    EXPECT_EQ(DBHelper::GetHeroPromoForAllWithinLevel("Knight", 20).size(), 1u);
    EXPECT_EQ(DBHelper::GetHeroPromoAt("Knight", 15)->level, 15);
    EXPECT_FALSE(DBHelper::GetHeroPromoAt("knight", 15));  // exact name codes
    setHeroUpgrades({{2, 50}, {3, 80}});
    const auto table = DBHelper::GetHeroLevelUpConfig();
    EXPECT_EQ(table.size(), 2u);
    EXPECT_EQ(*table.get(3), 80);
}

TEST_F(HeroRosterTest, SavingTheCurrentHeroWithoutANameTakesTheFirstOwned) {
    setPlayerHeroes({playerHero("a-1", "Archer", 2), playerHero("k-1", "Knight", 1)});
    // An empty name means the first owned hero in row order, which is Archer here, although Knight
    // is first in the configuration.
    DBHelper::SaveCurrentEquipHero("");
    EXPECT_EQ(gameData->data->current_hero_name_code, "Archer");
    // A given name is stored as it is, without looking at ownership: Mage has no row and is
    // accepted.
    DBHelper::SaveCurrentEquipHero("Mage");
    EXPECT_EQ(gameData->data->current_hero_name_code, "Mage");
}

TEST_F(HeroRosterTest, RecordsFromConfigurationAndRows) {
    auto hero = DBHelper::GetHeroByNameCode(std::string("Archer"));
    ASSERT_TRUE(hero);
    EXPECT_EQ(hero->m_HeroConfigId, 2);
    EXPECT_EQ(hero->m_Name, "Archer name");
    EXPECT_EQ(hero->m_Class, HeroClass::Warrior);
    EXPECT_EQ(hero->m_CritDmg, 2.0);
    // A record made from configuration alone keeps level 0 and stays locked, which is how the
    // lists show heroes that are not owned.
    EXPECT_EQ(hero->m_Level, 0);
    EXPECT_FALSE(hero->m_IsUnlock);
    // The configuration has no skins here, yet the record has the default one, and it is unlocked
    // even though the hero is not.
    ASSERT_EQ(hero->m_ListSkins->size(), 1u);
    EXPECT_EQ((*hero->m_ListSkins)[0]->m_NameCode, "default");
    EXPECT_TRUE((*hero->m_ListSkins)[0]->m_IsUnlock);
    ASSERT_TRUE(hero->m_Data);
    EXPECT_EQ(hero->m_Data->unlock_shard, 2);
    // An unknown name code gives no record instead of an empty one.
    EXPECT_FALSE(DBHelper::GetHeroByNameCode(std::string("Nobody")));

    auto skillRow = std::make_shared<DBHeroSkill>();
    skillRow->name = "Dash";
    // A name code that matches no known skill does not fail: the result is Blink.
    skillRow->name_code = "NoSuchSkill";
    skillRow->cool_down = 2.5f;
    // The charge becomes a whole number by cutting off the fraction, so 2.9 gives 2 and not 3,
    // while the cool-down keeps its fraction.
    skillRow->charge = 2.9f;
    const HeroSkill skill = DBHelper::GetHeroSkillFromDB(*skillRow);
    EXPECT_EQ(skill.m_NameCode, HeroSkill::NameCode::Blink);
    EXPECT_EQ(skill.m_Charge, 2);
    EXPECT_EQ(skill.m_CoolDown, 2.5f);
}

}  // namespace
