// Covers the story outcomes of a fight in the home scene: one outcome per fight, the "mission_end",
// "level_complete" and early-chapter reports, the last-chapter record, the fade before the next chapter,
// the boss-wave loss with its flying-box offer and boss health, and the defeat screen or defeat tutorial.
#include <gtest/gtest.h>

#include <regex>
#include <string>
#include <utility>
#include <vector>

#include "engine/loop/Time.h"
#include "engine/text/NumberFormat.h"
#include "game/battle/combatants/EnemyController.h"
#include "game/battle/session/GameDataManager.h"
#include "game/battle/session/InGameManager.h"
#include "game/battle/skills/PopupDefeated.h"
#include "game/database/records/DBDungeon.h"
#include "game/database/records/QuestTables.h"
#include "game/home/HomeSceneFixture.h"
#include "game/home/SceneHome.h"
#include "game/player/GameFeaturesUtils.h"
#include "game/services/GamePlayerPrefs.h"
#include "game/services/SentAnalytics.h"
#include "game/tutorial/PopupTutorialMask.h"

namespace {

using Texts = std::vector<std::pair<std::string, std::string>>;

// Returns copies in logged order, so they stay valid after the log is cleared. A name that was not
// logged gives an empty vector, on which front() must not be called.
std::vector<sentanalytics::Event> eventsNamed(const std::string& name) {
    std::vector<sentanalytics::Event> found;
    for (const auto& event : sentanalytics::Events())
        if (event.name == name) found.push_back(event);
    return found;
}

// The parameters of an event without the chapter the logger adds to every event.
Texts ownTexts(const sentanalytics::Event& event) {
    // The order of the remaining entries is kept. The tests rely on it, as they compare whole
    // lists and reach the two times by the indexes 3 and 4.
    Texts texts;
    for (auto& entry : sentanalytics::Texts(event))
        if (entry.first != TkGameLog::WORLD_LEVEL_CHAPTER) texts.push_back(entry);
    return texts;
}

class BattleOutcomesTest : public hometest::HomeSceneFixture {
protected:
    // The quest row is saved before a test loads the home scene. Its id 7 differs from its index
    // 1, so the "1" expected as current_quest in the reports cannot be the id.
    void SetUp() override {
        HomeSceneFixture::SetUp();
        auto first = std::make_shared<DBQuestQueue>();
        first->id = 7;
        first->index = 1;
        first->quest_type = "DefeatEnemy";
        first->goal = 10;
        DBHelper::SaveConfigs(RecordList<DBQuestQueue>{first});
    }
    // Reads through the controller's room to its wave list, so a room must be loaded before this
    // is called.
    int32_t waveCount() const { return static_cast<int32_t>(controller->roomModel->m_ListWaveData->size()); }
    int32_t heroLevel() const { return InGameBase::instance->m_Hero->m_HeroData->m_Level; }
};

TEST_F(BattleOutcomesTest, AWonFirstChapterReportsOnceAndPlaysTheNextChapterFourSecondsLater) {
    // A nonzero scale is saved before the scene loads, so that the 0 read back from the stored
    // progress at the end shows that the fight reset it.
    gameData->data->story_mode_boss_nerf_scale = 0.1f;
    DBHelper::SaveGameData(gameData, false);
    InGameBase* root = loadHome();
    ASSERT_NE(root, nullptr);
    GameDataManager::getInstance()->LoadHeroMainStat();  // as the boot does
    // Drops whatever the loading logged, so the counts below concern this fight alone.
    sentanalytics::Clear();
    ASSERT_TRUE(killUntil([&] { return controller->END_GAME; }));
    // The id is kept to tell the fights apart: it must stay the same during the wait and be one
    // higher once the next chapter runs.
    const int64_t won = controller->fightId();
    const int32_t waves = waveCount();
    ASSERT_EQ(controller->current_wave_index, waves);
    // The fight is already decided here. Neither a repeated win nor a late loss may add a second
    // "mission_end" or change the result from "win".
    controller->OnWinBattle();
    controller->DoBattleFail("die");

    const auto ends = eventsNamed("mission_end");
    ASSERT_EQ(ends.size(), 1u) << "one outcome per fight";
    Texts payload = ownTexts(ends.front());
    ASSERT_EQ(payload.size(), 11u);
    const std::string rounds = payload[3].second;
    const std::string missionTime = payload[4].second;
    // The two times depend on how the run went. They are copied out and replaced by a marker, so
    // the other nine entries can be compared exactly, and are checked on their own further down.
    payload[3].second = payload[4].second = "<time>";
    // With four waves and a level 7 hero this gives "StoryMode | 1 | 1 | 1 | 4 | 4 | Knight | 7 |
    // 1 | normal ". The wave index equals the wave count because the last wave is done, and the
    // blank at the end belongs to the text.
    const std::string runInfo =
        fmt::format("StoryMode | 1 | 1 | 1 | {} | {} | Knight | {} | 1 | normal ", waves, waves, heroLevel());
    const Texts golden = {{"run_info", runInfo},
                          {"boss_hp", "0%"},
                          {"boss_time", "0.00"},
                          {"time_round", "<time>"},
                          {"time_mission", "<time>"},
                          {"result", "win"},
                          {"skill_pet", "0_0"},
                          {"atk_hp_hpre_aspd_crc_crd", "1_1_1_1_1_1"},
                          {"numatk_hp_hpre_aspd_crc_crd", "10_110_7_1_0_0"},
                          {"total_num", "1698"},
                          {"lose_reason", ""}};
    EXPECT_EQ(payload, golden);
    // One number with a single decimal per wave, joined by bars: three waves accept "1.2|0.8|3.0".
    // The first number stands before the loop, which therefore starts at 1. regex_match must cover
    // the whole text, so a missing or additional round fails.
    std::string roundPattern = "[0-9]+\\.[0-9]";
    for (int32_t i = 1; i < waves; ++i)
        roundPattern += "\\|[0-9]+\\.[0-9]";
    EXPECT_TRUE(std::regex_match(rounds, std::regex(roundPattern))) << rounds;
    EXPECT_NEAR(std::stod(missionTime), controller->time_mission, 1e-3);
    EXPECT_GT(controller->time_mission, 0.0f);

    const auto complete = eventsNamed("level_complete");
    ASSERT_EQ(complete.size(), 1u);
    EXPECT_EQ(ownTexts(complete.front()), (Texts{{"world", "1"}, {"level", "1"}, {"chapter", "1"}}));
    const auto early = eventsNamed("tutorial_11");
    ASSERT_EQ(early.size(), 1u);
    EXPECT_EQ(ownTexts(early.front()), (Texts{{"result", "1"}, {"current_quest", "1"}}));
    // The property holds the wave count less one, where run_info holds the full count: for four
    // waves 3 here and 4 there.
    EXPECT_EQ(sentanalytics::Property("last_chapter"),
              fmt::format("1 | 1 | 1 | {} | Knight | {} | 1 | win", waves - 1, heroLevel()));
    EXPECT_EQ(sentanalytics::Property("best_time"), "1_1_1");

    // The screen turns black over 1 s from 2 s on, then the next chapter starts and the black fades out.
    engine::ui::Image* splash = root->m_BlackSplash.get();
    // The steps add up to 1.9 s with the splash still clear, 3.1 s with it fully black, 3.8 s with
    // the old fight still in place and 4.2 s with the next one running.
    run(1.9);
    EXPECT_FLOAT_EQ(splash->alpha(), 0.0f);
    run(1.2);
    EXPECT_FLOAT_EQ(splash->alpha(), 1.0f);
    run(0.7);
    EXPECT_EQ(controller->fightId(), won);
    run(0.4);
    // One higher and no more: the additional calls after the win must not have started a fight of
    // their own.
    EXPECT_EQ(controller->fightId(), won + 1);
    EXPECT_EQ(controller->m_Chapter, 2);
    EXPECT_EQ(controller->current_wave_index, 0);
    EXPECT_LT(splash->alpha(), 1.0f);

    // The progress still names chapter 1, the one that was won, while the controller already plays
    // chapter 2.
    const auto stored = storedProgress();
    EXPECT_EQ(stored->try_story_mode_chapter->chapter, 1);
    EXPECT_FLOAT_EQ(stored->story_mode_boss_nerf_scale, 0.0f);
}

TEST_F(BattleOutcomesTest, ABossWaveLossWithoutATargetReportsFullBossHealthAndOffersAFlyingBox) {
    ASSERT_NE(loadHome(), nullptr);
    ASSERT_TRUE(killUntil([&] { return onLastWave(); }));
    // The boss timer need not run as soon as the last wave is reached, so frames are stepped until
    // it does. The limit of 500 turns a timer that never starts into a failed assertion instead of
    // an endless loop.
    for (int frame = 0; frame < 500 && !controller->BOSS_TIMER; ++frame)
        engine.step(kFrame);
    ASSERT_TRUE(controller->BOSS_TIMER);
    run(1.0);
    sentanalytics::Clear();
    gameData = DBHelper::GetGameData();
    // Emptied so that has_value below tells whether the offer has run.
    gameData->data->flying_box_daily_count.reset();
    controller->DoBattleFail("time");

    const auto ends = eventsNamed("mission_end");
    ASSERT_EQ(ends.size(), 1u);
    // Without a target the boss counts as unhurt, a fraction of 1.0, reported as "100". The loss
    // writes the bare number, while the win above writes "0%" with the sign.
    EXPECT_EQ(sentanalytics::Param(ends.front(), "boss_hp"), "100");
    EXPECT_EQ(sentanalytics::Param(ends.front(), "result"), "lose");
    EXPECT_EQ(sentanalytics::Param(ends.front(), "lose_reason"), "time");
    // The current boss time counts down, so the elapsed time is the full time less what is left.
    // The second run before the loss makes it about 1.
    const float bossTime = controller->m_BossTime - controller->m_CurrentBossTime;
    EXPECT_NEAR(bossTime, 1.0f, 0.05f);
    // The text is built from the same two values and must match to the last digit. Only the
    // comparison with 1 s has a tolerance, since the run advances in whole frames.
    EXPECT_EQ(sentanalytics::Param(ends.front(), "boss_time"), engine::formatFixed(bossTime, 2));
    EXPECT_NE(sentanalytics::Param(ends.front(), "run_info").find(" | boss "), std::string::npos);
    EXPECT_EQ(ownTexts(eventsNamed("tutorial_11").front()), (Texts{{"result", "0"}, {"current_quest", "1"}}));
    EXPECT_TRUE(eventsNamed("level_complete").empty());
    // Fourteen characters cover "1 | 1 | 1 | 3 ", which holds while the wave count less one has a
    // single digit. From 11 waves on the length would have to grow.
    EXPECT_EQ(sentanalytics::Property("last_chapter").substr(0, 14),
              fmt::format("1 | 1 | 1 | {} ", waveCount() - 1));

    // The offer asks which box has priority a real second later, which gives both kinds a daily count.
    InGameManager::PauseGame();
    // With the game paused only a wait in real time can get on. At 0.9 s the counts are still
    // missing, at 1.1 s both are there.
    run(0.9);
    EXPECT_FALSE(gameData->data->flying_box_daily_count.has_value());
    run(0.2);
    ASSERT_TRUE(gameData->data->flying_box_daily_count.has_value());
    EXPECT_EQ(gameData->data->flying_box_daily_count->size(), 2u);
}

TEST_F(BattleOutcomesTest, ABossWaveLossReportsTheHerosTargetsRemainingHealth) {
    InGameBase* root = loadHome();
    ASSERT_NE(root, nullptr);
    ASSERT_TRUE(killUntil([&] { return onLastWave(); }));
    auto* boss = engine::GameObject::create("boss")->addComponent<EnemyController>();
    // Current health sits on the enemy and configured health on its data: 300 of 1000 is 0.3,
    // reported as "30".
    boss->m_HP = 300;
    boss->m_EnemyData->m_HP = 1000;
    root->m_Hero->SetCurrentTarget(boss);
    sentanalytics::Clear();
    controller->DoBattleFail("die");

    const auto ends = eventsNamed("mission_end");
    ASSERT_EQ(ends.size(), 1u);
    EXPECT_EQ(sentanalytics::Param(ends.front(), "boss_hp"), "30");
}

TEST_F(BattleOutcomesTest, OnTheTestMapAWinOrANormalWaveLossPostsNothing) {
    // The first level's movement lesson, seen: its triggers stay collapsed and post nothing either.
    GamePlayerPrefs::SetInt("show_tut_Move", 1);
    InGameBase* root = loadHome();
    ASSERT_NE(root, nullptr);
    // Set on the loaded scene before the first kill, so the whole fight, its win and its replay
    // run as a test map.
    root->IS_TEST_MAP = true;
    sentanalytics::Clear();
    ASSERT_TRUE(killUntil([&] { return controller->END_GAME; }));
    run(3.1);
    ASSERT_FALSE(controller->END_GAME) << "the room was replayed";
    // This loss falls into the replayed room. Had the room not restarted, END_GAME would still be
    // set and the call would prove nothing about a loss.
    controller->DoBattleFail("die");
    for (const auto& event : sentanalytics::Events()) {
        EXPECT_NE(event.name, "mission_end");
        EXPECT_NE(event.name, "level_complete");
        // The prefix test catches a report of any level and chapter, whatever number follows the
        // name.
        EXPECT_EQ(event.name.rfind("tutorial_", 0), std::string::npos) << event.name;
    }
    EXPECT_EQ(sentanalytics::Property("last_chapter"), "<unset>");
}

TEST_F(BattleOutcomesTest, TheBossHealthIsTheFractionOfTheTargetsConfiguredHealth) {
    struct Case {
        double current, configured, expected;
    };
    // 250 of 1000 gives 0.25. A configured health of 0 or below gives full health: 40 of 0 would
    // divide by zero and 40 of -5 would give -8, so both must come out as 1.0.
    const Case cases[] = {{250, 1000, 0.25}, {1000, 1000, 1.0}, {0, 1000, 0.0}, {40, 0, 1.0}, {40, -5, 1.0}};
    EXPECT_DOUBLE_EQ(BattleController::BossHealthFraction(nullptr), 1.0);
    for (const Case& c : cases) {
        auto* enemy = engine::GameObject::create("boss")->addComponent<EnemyController>();
        enemy->m_HP = c.current;
        enemy->m_EnemyData->m_HP = c.configured;
        EXPECT_DOUBLE_EQ(BattleController::BossHealthFraction(enemy), c.expected)
            << c.current << " of " << c.configured;
    }
}

TEST(BattleOutcomesEarlyChapter, OnlyTheFirstTwoLevelsOfTheFirstWorldReport) {
    struct Case {
        int32_t world, level, chapter;
        bool win;
        const char* expected;  // null: nothing is posted
    };
    // The number in the name is ten times the level plus the chapter: level 2 with chapter 5 gives
    // 25, and with chapter 10 it gives 30, not 210. World 0 reports like world 1, while level 3 or
    // world 2 posts nothing.
    const Case cases[] = {{1, 1, 1, true, "tutorial_11"},
                          {1, 2, 5, false, "tutorial_25"},
                          {0, 2, 10, true, "tutorial_30"},
                          {1, 3, 1, true, nullptr},
                          {2, 1, 1, true, nullptr}};
    for (const Case& c : cases) {
        sentanalytics::Clear();
        BattleController::TrackingEndStorymode(c.world, c.level, c.chapter, c.win, 4);
        const auto events = sentanalytics::Events();
        if (c.expected == nullptr) {
            EXPECT_TRUE(events.empty()) << c.world << "-" << c.level;
            // The checks below read the first event, which does not exist in this case.
            continue;
        }
        ASSERT_EQ(events.size(), 1u);
        EXPECT_EQ(events.front().name, c.expected);
        EXPECT_EQ(sentanalytics::Param(events.front(), "result"), c.win ? "1" : "0");
        EXPECT_EQ(sentanalytics::Param(events.front(), "current_quest"), "4");
    }
    sentanalytics::Clear();
}

// ---- the defeat screen ----

struct DefeatCase {
    // Used as the suffix of the test name, so it must be unique in the table and hold only
    // letters, digits and underscores.
    const char* name;
    bool defeatUnlocked;
    bool popupOpen;    // a counted popup is open when the fight is lost
    bool maskShowing;  // the tutorial mask shows when the fight is lost
    bool popupLater;   // a counted popup opens during the 2 s before the tutorial
    bool expectPopup;
    bool expectTutorial;
    // Rows that leave this out run with -1. In the table 2, the battle sub-screen, allows the
    // defeat tutorial just as -1 does, while 3 holds back both the popup and the tutorial.
    int32_t subScreen = -1;  // the home screen's sub-screen when the fight is lost
};

class DefeatScreenTest : public hometest::HomeSceneFixture, public testing::WithParamInterface<DefeatCase> {};

// Loses the fight right after loading and looks twice: at once for the popup, and 2.1 s later for
// the tutorial, which must have unlocked the feature and set its preference by then.
TEST_P(DefeatScreenTest, TheDefeatPopupOrTheDefeatTutorial) {
    const DefeatCase& c = GetParam();
    if (c.defeatUnlocked) gameData->data->SetUnlockedFeature(GameFeature::Defeat);
    ASSERT_NE(loadHome(), nullptr);
    SceneHome* home = SceneHome::Instance();
    // Calling OnShowPopup alone makes the home scene count an open popup, without building one.
    if (c.popupOpen) home->OnShowPopup();
    // The flag is static and outlives a test, so it is set in each case, also to false. Otherwise
    // a case could inherit the mask of the one before.
    PopupTutorialMask::m_IsShowing = c.maskShowing;
    home->m_CurHomeSubScreen = static_cast<HomeSubScreen>(c.subScreen);
    controller->DoBattleFail("die");
    // No popup can mean that none was ever made or that it exists but is inactive, so both are
    // checked.
    const PopupDefeated* popup = PopupDefeated::Instance();
    EXPECT_EQ(popup != nullptr && popup->gameObject().activeSelf(), c.expectPopup);
    if (c.popupLater) home->OnShowPopup();
    InGameManager::PauseGame();  // the tutorial waits in real time
    run(2.1);
    // The feature ends up unlocked either because the case began that way or because the tutorial
    // ran. The "first_defeat" preference tells the two apart, as it stays 0 where the feature was
    // unlocked from the start.
    EXPECT_EQ(GameFeaturesUtils::IsUnlockedFeature(GameFeature::Defeat),
              c.defeatUnlocked || c.expectTutorial);
    EXPECT_EQ(GamePlayerPrefs::GetInt("first_defeat", 0), c.expectTutorial ? 1 : 0);
}

// The values follow the field order of DefeatCase. In "firstDefeatThenAPopup" nothing blocks the
// tutorial at the loss, but a popup opened during the wait must still cancel it.
INSTANTIATE_TEST_SUITE_P(
    Cases, DefeatScreenTest,
    testing::Values(DefeatCase{"unlocked", true, false, false, false, true, false},
                    DefeatCase{"unlockedUnderAPopup", true, true, false, false, false, false},
                    DefeatCase{"unlockedUnderTheMask", true, false, true, false, false, false},
                    DefeatCase{"firstDefeat", false, false, false, false, false, true},
                    DefeatCase{"firstDefeatUnderAPopup", false, true, false, false, false, false},
                    DefeatCase{"firstDefeatThenAPopup", false, false, false, true, false, false},
                    DefeatCase{"unlockedOnASubScreen", true, false, false, false, false, false, 3},
                    DefeatCase{"firstDefeatOnASubScreen", false, false, false, false, false, false, 3},
                    DefeatCase{"firstDefeatOnTheBattleSubScreen", false, false, false, false, false, true,
                               2}),
    [](const testing::TestParamInfo<DefeatCase>& param) { return std::string(param.param.name); });

TEST_F(BattleOutcomesTest, ADungeonLossOpensNoDefeatScreen) {
    auto row = std::make_shared<DBDungeon>();
    row->id = 2;
    row->name_code = "GoldRush";
    row->max_level = 5;
    row->time = 60;
    DBHelper::SaveConfigs(RecordList<DBDungeon>{row});
    // With the feature unlocked, a story loss opens the popup, as the "unlocked" case shows. The
    // dungeon mode is then what must keep it closed here.
    gameData->data->SetUnlockedFeature(GameFeature::Defeat);
    InGameBase* root = loadHome();
    ASSERT_NE(root, nullptr);
    root->StartBattleDungeon(GameMode::GoldRush, 1, {});
    // The dungeon does not have to start within the call. The mode is asserted after the wait, so
    // that the loss below cannot hit the story fight by mistake.
    run(1.2);
    ASSERT_EQ(controller->m_GameMode, GameMode::GoldRush);
    controller->DoBattleFail("die");
    const PopupDefeated* popup = PopupDefeated::Instance();
    EXPECT_FALSE(popup != nullptr && popup->gameObject().activeSelf());
    EXPECT_EQ(GamePlayerPrefs::GetInt("first_defeat", 0), 0);
}

}  // namespace
