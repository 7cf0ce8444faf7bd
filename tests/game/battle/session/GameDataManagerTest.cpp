// Covers the run state: creation from its template with the construction values, the single instance and
// its stat model, the selected hero and a pending skin change, the player level, the enemy definition
// cache, the in-run level bounds, revives, the refund, the ad-boost draw and the delayed call.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <string>

#include "engine/loop/Time.h"
#include "engine/random/Random.h"
#include "game/battle/combatants/EnemyModel.h"
#include "game/battle/session/GameDataManager.h"
#include "game/battle/session/InGameManager.h"
#include "game/database/JsonForm.h"
#include "game/database/records/AdTables.h"
#include "game/database/records/DBGameData.h"
#include "game/database/records/GiftTables.h"
#include "game/database/records/SideModeTables.h"
#include "game/hero/HeroTestSupport.h"
#include "game/modes/RoomModel.h"
#include "game/player/UserData.h"
#include "game/services/GamePlayerPrefs.h"
#include "game/services/SentAnalytics.h"
#include "game/templates/BuiltInResources.h"

namespace {

using herotest::heroConfig;
using herotest::playerHero;

// The record is default-made first and the JSON is read into it, so a test names just the columns
// it cares about, as in a row with only an id and a name_code.
template <class T>
std::shared_ptr<T> row(const char* json) {
    auto record = std::make_shared<T>();
    JsonForm::ReadTextInto(json, *record);
    return record;
}

// GoogleTest makes a new fixture object for each test, so every test starts with its own engine
// and no manager. The manager first appears when a test calls getInstance.
class GameDataManagerTest : public gamerules::GameRulesTest {
protected:
    // The base set-up runs first because the rest writes into the storage it prepares. No manager
    // is created here: a test can still register its own template, and the manager picks up the
    // hero id saved on the last line when it is built.
    void SetUp() override {
        GameRulesTest::SetUp();
        DBHelper::ClearHeroCaches();
        makeGuest();
        DBHelper::SaveHeroConfigs({heroConfig(1, "Knight"), heroConfig(2, "Archer")});
        setPlayerHeroes({playerHero("uid-knight", "Knight", 3), playerHero("uid-archer", "Archer", 4)});
        GamePlayerPrefs::SaveCurHeroID("uid-archer");
    }
    // The hero caches are reached through static calls and outlive the fixture object, so they are
    // emptied here to keep one test's heroes out of the next.
    void TearDown() override {
        DBHelper::ClearHeroCaches();
        GameRulesTest::TearDown();
    }

    // Writes the same rows to the service and to the memory cache, then drops the hero caches.
    // Leaving out one of the steps could let a reader see the heroes of an earlier call.
    static void setPlayerHeroes(const RecordList<DBPlayerHero>& rows) {
        DBService::getInstance().ReplaceItems(rows);
        DBHelper::memoryCache.ReplaceItems(rows);
        DBHelper::ClearHeroCaches();
    }

    // As a member, the engine is destroyed only after TearDown has run, so the objects of its
    // world are still there during clean-up.
    engine::Engine engine;
};

TEST_F(GameDataManagerTest, AFreshInstanceComesFromItsTemplateWithItsConstructionValues) {
    BuiltInResources::Register(engine.resources());
    ASSERT_TRUE(engine.resources().hasTemplate(GameDataManager::kTemplatePath));
    GameDataManager* manager = GameDataManager::getInstance();
    ASSERT_NE(manager, nullptr);
    EXPECT_EQ(manager->gameObject().name(), "GameDataManager");
    EXPECT_EQ(manager->gameObject().sceneId(), engine::World::kPersistentScene);

    ASSERT_TRUE(manager->m_CurMission);
    EXPECT_EQ(manager->m_CurMission->m_GameMode, GameMode::StoryMode);
    EXPECT_EQ(manager->m_CurMission->m_RoomId, "1_1_1");
    ASSERT_TRUE(manager->m_CurHero);
    // The archer is the second row, so this shows that the saved hero id was followed and not
    // simply the first hero taken.
    EXPECT_EQ(manager->m_CurHero->m_PlayerHeroUId, "uid-archer");
    EXPECT_EQ(manager->m_CurHero->m_HP, manager->m_CurHero->m_MaxHP);

    EXPECT_EQ(manager->m_GameMode, GameMode::StoryMode);
    EXPECT_EQ(manager->m_CurWorld, 0);
    EXPECT_EQ(manager->m_WorldScale, 1);
    EXPECT_FALSE(manager->m_RunID);
    EXPECT_EQ(manager->m_EventDifficult, EventDifficult::Easy);
    EXPECT_EQ(manager->m_BossRaidMap, MapPartType::Downtown);
    EXPECT_FLOAT_EQ(manager->m_EnemyDMGScaleStats, 1);
    EXPECT_FLOAT_EQ(manager->m_EnemyHPScaleStats, 1);
    EXPECT_TRUE(manager->m_HP50P);
    EXPECT_FALSE(manager->m_ChangeSkinRequest);
    EXPECT_EQ(manager->m_SelectedHeroSkin, "");
    EXPECT_EQ(manager->m_PerkLimit, 6);
    EXPECT_FLOAT_EQ(manager->m_EXPToLevelUp, 100);
    EXPECT_EQ(manager->m_Level, 1);
    // The boost collection must exist and be empty, unlike the event below, which starts as null.
    // Code that reads the two therefore needs different checks.
    EXPECT_TRUE(manager->trait_synergy_boost && manager->trait_synergy_boost->empty());
    EXPECT_FALSE(manager->m_DBEvent);

    // Later calls hand out the same instance.
    EXPECT_EQ(GameDataManager::getInstance(), manager);
}

TEST_F(GameDataManagerTest, TheTemplateBuildsTheManager) {
    // A template of our own proves getInstance goes through the registered path.
    engine.resources().registerTemplate(GameDataManager::kTemplatePath, [] {
        engine::GameObject* root = engine::GameObject::create("GameDataManager");
        // The value 7 differs from the construction value 1, so a manager built in some way other
        // than through this template would fail the check below.
        root->addComponent<GameDataManager>()->m_WorldScale = 7;
        return root;
    });
    EXPECT_EQ(GameDataManager::getInstance()->m_WorldScale, 7);
}

TEST_F(GameDataManagerTest, ASecondManagerDestroysItselfAndTheFirstKeepsItsStatModel) {
    GameDataManager* first = GameDataManager::getInstance();
    // The address is kept as well as the values: a replaced stat model holding equal numbers would
    // pass a comparison of baseATK but not one of addresses.
    HeroMainStatModel* model = &first->m_HeroMainStat;
    first->m_HeroMainStat.baseATK = 123;
    first->m_CurWorld = 4;

    engine::GameObject* other = engine::GameObject::create("another manager");
    other->addComponent<GameDataManager>();
    // The handle is taken before the step because a raw pointer would dangle once the object is
    // gone, while the handle then tests false.
    const engine::Handle<engine::GameObject> second(other);
    // One step gives the engine the chance to carry out the destruction, so the handle is read
    // only after it.
    engine.step(0.02);
    EXPECT_FALSE(second);

    EXPECT_EQ(GameDataManager::getInstance(), first);
    EXPECT_EQ(&GameDataManager::getInstance()->m_HeroMainStat, model);
    EXPECT_EQ(first->m_HeroMainStat.baseATK, 123);
    EXPECT_EQ(first->m_CurWorld, 4);
}

TEST_F(GameDataManagerTest, LoadingTheStatModelGivesTheSelectedHeroItsStatsAtFullHealth) {
    GameDataManager* manager = GameDataManager::getInstance();
    ASSERT_TRUE(manager->m_CurHero);
    manager->LoadHeroMainStat();
    const HeroModel& hero = *manager->m_CurHero;
    const double hp = manager->m_HeroMainStat.GetHeroMainStat(HeroMainStat::HP);
    // Without this check the two comparisons below would also pass if the model and the hero both
    // held 0.
    EXPECT_GT(hp, 0);
    EXPECT_DOUBLE_EQ(hero.m_MaxHP, hp);
    EXPECT_DOUBLE_EQ(hero.m_HP, hp);
    EXPECT_DOUBLE_EQ(hero.m_Dmg, manager->m_HeroMainStat.GetHeroMainStat(HeroMainStat::ATK));
}

TEST_F(GameDataManagerTest, EquipedSkinAppliesThePendingChangeToTheSelectedHero) {
    GameDataManager* manager = GameDataManager::getInstance();
    // Three different strings make a mix-up visible: the first lands in the skin name, the second
    // in the weapon skin and the third in the name code.
    manager->EquipedSkin("h", "w", "n");
    ASSERT_TRUE(manager->m_CurHero);
    EXPECT_EQ(manager->m_CurHero->m_PlayerHeroUId, "uid-archer");
    EXPECT_EQ(manager->m_CurHero->m_SkinNameCode, "n");
    EXPECT_EQ(manager->m_CurHero->m_SkinName, "h");
    EXPECT_EQ(manager->m_CurHero->m_SkinWeaponName, "w");
    // The request flag is down again after the call, so the same change is not left pending for a
    // later hero load.
    EXPECT_FALSE(manager->m_ChangeSkinRequest);
}

TEST_F(GameDataManagerTest, PlayerLevelAndGoldUpgradeLevels) {
    GameDataManager* manager = GameDataManager::getInstance();
    manager->LoadPlayerLevel();
    // The player level is the sum of the hero levels from the set-up: 3 for the knight plus 4 for
    // the archer gives 7.
    EXPECT_EQ(DBHelper::GetGameData()->level, 7);

    // The upgrade list is null until LoadMainUpgrade has run, so code that reads it earlier has to
    // check it.
    EXPECT_FALSE(manager->m_listMainUpgrade);
    (*DBHelper::GetGameData()->data->main_upgrade)[HeroMainStat::ATK] = 4;
    manager->LoadMainUpgrade();
    ASSERT_TRUE(manager->m_listMainUpgrade);
    EXPECT_EQ(*manager->m_listMainUpgrade->get(HeroMainStat::ATK), 4);

    // The level is set to 5 by hand and the only hero left has level 0. The sum of 0 does not
    // overwrite the stored level, so 5 stays.
    DBHelper::GetGameData()->level = 5;
    setPlayerHeroes({playerHero("uid-knight", "Knight", 0)});
    manager->LoadPlayerLevel();
    EXPECT_EQ(DBHelper::GetGameData()->level, 5);
}

TEST_F(GameDataManagerTest, EnemyDataComesFromTheCacheAsFreshCopies) {
    DBService::getInstance().SaveEnemyConfigs(
        {row<DBEnemy>(R"({"id":1,"name_code":"orc1","hp":250,"atk":12,"move_speed":1.5,"atk_cd":2})")});
    // Puts the rows just saved into the memory cache as well, so both sources agree before the
    // first lookup.
    DBHelper::memoryCache.ReplaceItems(DBService::getInstance().GetEnemyConfigs());

    const auto a = GameDataManager::GetEnemyData("orc1");
    const auto b = GameDataManager::GetEnemyData("orc1");
    ASSERT_TRUE(a && b);
    // Two lookups of one code give separate objects with equal content.
    EXPECT_NE(a.get(), b.get());
    EXPECT_EQ(*a, *b);
    EXPECT_EQ(a->m_HP, 250);
    EXPECT_EQ(a->m_ATK, 12);
    EXPECT_FLOAT_EQ(a->m_CoolDownATK, 2);
    a->m_HP = 1;  // a caller's copy is its own
    EXPECT_EQ(GameDataManager::GetEnemyData("orc1")->m_HP, 250);

    // Letter case counts; an unknown code is cached as none and asked again later.
    EXPECT_FALSE(GameDataManager::GetEnemyData("ORC1"));
    // The failed lookup still leaves one entry under its code, so the presence of a key does not
    // mean that the enemy exists.
    EXPECT_EQ(GameDataManager::getInstance()->m_CacheEnemyStats.count("ORC1"), 1u);
}

TEST_F(GameDataManagerTest, InGameLevelBoundsRevivesAndRefund) {
    GameDataManager* manager = GameDataManager::getInstance();
    // The bounds are inclusive and set by hand here: 0 and -5 rise to 2, 99 drops to 60, and 30
    // passes unchanged.
    manager->m_MinIngameLevel = 2;
    manager->m_MaxIngameLevel = 60;
    struct Case {
        int32_t level, expected;
    } cases[] = {{0, 2}, {30, 30}, {99, 60}, {-5, 2}};
    for (const Case& c : cases)
        EXPECT_EQ(manager->GetNormalizedIngameLevel(c.level), c.expected) << c.level;

    // The config value is text and comes back as the number 3. The manager is still in story mode
    // from its construction, so the story key applies.
    gamerules::writeConfig({{"cf_save_me_story_max", "3"}});
    EXPECT_EQ(manager->GetMaxReviveCount(), 3);
    // The config still says 3, yet these modes allow a single revive, so the mode decides before
    // the configured value.
    for (GameMode mode : {GameMode::BossRaid, GameMode::GoldRush, GameMode::TyrantDragon}) {
        manager->m_GameMode = mode;
        EXPECT_EQ(manager->GetMaxReviveCount(), 1);
    }

    manager->m_ReviveRuby = 40;
    manager->m_ReviveCount = 2;
    // The tuple holds the ruby spent, the revive count and the event stamina, in that order.
    EXPECT_EQ(manager->GetRefundData(), std::make_tuple(40, 2, 0));  // no event set: stamina 0

    DBHelper::SaveConfigs(
        RecordList<DBEvent>{row<DBEvent>(R"({"id":1,"name_code":"halloween","stamina":9})")});
    // This row carries no stamina of its own. The 9 comes from the saved event table, so the
    // manager's event serves only to find the saved row.
    manager->m_DBEvent = row<DBEvent>(R"({"id":1,"name_code":"halloween"})");
    EXPECT_EQ(manager->GetRefundData(), std::make_tuple(40, 2, 9));
    // Neither the id nor the name matches a saved event, and the stamina falls back to 0 while the
    // other two values stay.
    manager->m_DBEvent = row<DBEvent>(R"({"id":2,"name_code":"gone"})");
    EXPECT_EQ(manager->GetRefundData(), std::make_tuple(40, 2, 0));
}

TEST_F(GameDataManagerTest, SeededAdBoostDrawsReachEveryRow) {
    const char* codes[] = {"atk", "hp", "gold"};
    RecordList<DBAdBoost> rows;
    for (int i = 0; i < 3; ++i) {
        auto boost = std::make_shared<DBAdBoost>();
        boost->id = i + 1;
        boost->name_code = codes[i];
        rows.push_back(boost);
        const auto file =
            engine::folders().packageDir / "Images/Pyrewisp/AdBoost" / (std::string(codes[i]) + ".png");
        std::filesystem::create_directories(file.parent_path());
        // The file holds the three letters png and no image data, so the draw cannot depend on
        // decoding a picture. The expected sprite paths carry no extension.
        std::ofstream(file) << "png";
    }
    EXPECT_FALSE(GameDataManager::GetRandomAdBoostImg());  // no rows yet
    DBHelper::SaveConfigs(rows);

    // A fixed seed makes the draws repeatable. With three equally likely rows, 60 draws would miss
    // one with a chance of about 3 x (2/3)^60, far below one in a billion.
    engine::random().reseed(42);
    std::set<std::string> seen;
    for (int i = 0; i < 60; ++i) {
        const auto sprite = GameDataManager::GetRandomAdBoostImg();
        ASSERT_TRUE(sprite);
        seen.insert(*sprite);
    }
    EXPECT_EQ(seen, (std::set<std::string>{"Images/Pyrewisp/AdBoost/atk", "Images/Pyrewisp/AdBoost/hp",
                                           "Images/Pyrewisp/AdBoost/gold"}));
}

TEST_F(GameDataManagerTest, HiddenTreasureNeedsItsAdOfferAndDrawsByWeight) {
    GameDataManager* manager = GameDataManager::getInstance();
    DBHelper::SaveConfigs(RecordList<DBTreasure>{row<DBTreasure>(R"({"id":1,"item":"Perk","weight":0})"),
                                                 row<DBTreasure>(R"({"id":2,"item":"gold","weight":3})")});
    EXPECT_FALSE(manager->CanShowTreasure());  // no pacing row for the offer: never shown

    DBHelper::SaveConfigs(RecordList<DBMediation>{
        row<DBMediation>(R"({"id":1,"placement":"RewardHiddenTreasure","cap":2,"pace":60,"chance":10000})")});
    engine::random().reseed(7);
    std::set<int32_t> drawn;
    for (int i = 0; i < 40; ++i) {
        // Asking does not count as showing: 40 calls in a row succeed although the cap is 2. The
        // chance of 10000 lets each of them through.
        const auto treasure = manager->CanShowTreasure();
        ASSERT_TRUE(treasure);
        drawn.insert(treasure->id);
    }
    EXPECT_EQ(drawn, (std::set<int32_t>{1, 2}));  // weight 0 wins on a roll of 0

    // At the frame's cap the offer is not shown.
    GamePlayerPrefs::SetInt("MEDIATION_RewardHiddenTreasure_COUNT", 2);
    // The count of 2 equals the cap of 2, so the offer needs a count strictly below the cap.
    EXPECT_FALSE(manager->CanShowTreasure());
}

TEST_F(GameDataManagerTest, CallFuncWaitsInGameOrRealTime) {
    GameDataManager* manager = GameDataManager::getInstance();
    int game = 0;
    int real = 0;
    manager->CallFunc(1.0f, false, [&] { ++game; });
    manager->CallFunc(1.0f, true, [&] { ++real; });
    // An empty callback must be harmless when its half second runs out during the first loop.
    manager->CallFunc(0.5f, true, nullptr);
    engine::Time::setTimeScale(0);
    // Fifteen steps of 0.1 make 1.5 seconds, enough for the one-second delay with room for
    // rounding.
    for (int i = 0; i < 15; ++i)
        engine.step(0.1);
    EXPECT_EQ(game, 0);  // game time stands still at scale 0
    EXPECT_EQ(real, 1);
    engine::Time::setTimeScale(1);
    for (int i = 0; i < 15; ++i)
        engine.step(0.1);
    EXPECT_EQ(game, 1);
    // The real-time call stays at 1 through another 1.5 seconds, so a delayed call fires once and
    // does not repeat.
    EXPECT_EQ(real, 1);
}

TEST_F(GameDataManagerTest, InitRoomResetsTheRunAndReportsItsStart) {
    GameDataManager* manager = GameDataManager::getInstance();
    // Each field gets a value unlike its starting one, so that a reset can be told from a field
    // that was never touched.
    manager->m_Level = 9;
    manager->m_KilledEnemiesTotal = 5;
    manager->m_HP50P = false;
    manager->m_ReviveCount = 2;
    manager->m_CurRound = 3;
    manager->m_TotalTimeMission = 80;
    // This flag is static and would outlive the manager, so InitRoom has to clear it for the new
    // run.
    InGameManager::IS_SHOWING_POPUP_PERK = true;
    manager->InitRoom(false);
    EXPECT_EQ(manager->m_Level, 1);
    EXPECT_EQ(manager->m_KilledEnemiesTotal, 0);
    EXPECT_TRUE(manager->m_HP50P);
    EXPECT_EQ(manager->m_MinIngameLevel, 2);
    EXPECT_EQ(manager->m_MaxIngameLevel, 60);
    EXPECT_FALSE(InGameManager::IS_SHOWING_POPUP_PERK);
    EXPECT_EQ(manager->m_ReviveCount, 2);  // revive counts and rounds carry over
    EXPECT_EQ(manager->m_CurRound, 3);
    EXPECT_EQ(manager->m_TotalTimeMission, 0);
    EXPECT_EQ(manager->m_CurWorld, UserData::GetCurWorldID());
    // The start report is looked up as the last event sent, so an event that InitRoom sent after
    // it would break this check.
    const auto sent = sentanalytics::Events();
    ASSERT_FALSE(sent.empty());
    EXPECT_EQ(sent.back().name, "run_start");
    EXPECT_EQ(sentanalytics::Param(sent.back(), "world"), std::to_string(manager->m_CurWorld));
    // The reset level is also written to the saved record, which keeps the run's level in step
    // with the manager.
    EXPECT_EQ(DBHelper::GetGameData()->data->current_run_core_level, 1);
}

}  // namespace
