// Covers the start button taking the fight behind home to the chosen world's mission: the stamina is spent
// once and the running fight is replaced at once by the world's current chapter (without an outcome for the
// replaced fight); the mission's win or loss is booked for its chapter; a second tap while the mission runs
// and every refused start spend nothing; and a screenshot right after the start shows the new fight.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/notify/NotificationCenter.h"
#include "engine/render/DrawList.h"
#include "engine/render/DrawPass.h"
#include "engine/render/ImageFile.h"
#include "engine/render/Screenshot.h"
#include "game/battle/session/GameDataManager.h"
#include "game/database/records/BattleTables.h"
#include "game/database/records/ItemRewardData.h"
#include "game/home/HomeSceneFixture.h"
#include "game/player/GameUtils.h"
#include "game/player/UserData.h"
#include "game/services/GamePlayerPrefs.h"
#include "game/services/SentAnalytics.h"
#include "game/ui/PopupMessage.h"

namespace {

class StoryMissionStartTest : public hometest::HomeSceneFixture {
protected:
    void SetUp() override {
        HomeSceneFixture::SetUp();
        DBHelper::SaveConfigs<DBWorldConfig>(RecordList<DBWorldConfig>{
            world(1, 1, "story", 300), world(2, 2, "story", 600), world(3, 1000, "endless", 100)});
    }
    void TearDown() override {
        PopupMessage::ClearPending();
        HomeSceneFixture::TearDown();
    }

    static std::shared_ptr<DBWorldConfig> world(int32_t id, int32_t index, const char* type, int32_t gold) {
        auto row = std::make_shared<DBWorldConfig>();
        row->id = id;
        row->index = index;
        row->type = type;
        ItemRewardDataConfig reward;
        reward.item_type = "gold";
        reward.amount = gold;
        row->rewards = std::vector<ItemRewardDataConfig>{reward};
        return row;
    }

    // Home over a fight of chapter 1-2-3, past its opening and into its first wave, with `stamina` held.
    void loadHomeAt123(int32_t stamina) {
        saveCurrentChapter(1, 2, 3);
        setStamina(stamina);
        UserData::SaveCurWorldID(1);
        ASSERT_NE(loadHome(), nullptr);
        root = InGameBase::instance.get();
        home = SceneHome::Instance();
        ASSERT_NE(home, nullptr);
        run(2.0);
        ASSERT_FALSE(controller->listAliveEnemy.empty()) << "the replaced fight has enemies on the field";
    }

    static void setStamina(int32_t value) {
        auto game = DBHelper::GetGameData();
        if (game->stamina == nullptr) game->stamina = std::make_shared<DBStamina>();
        game->stamina->type = 1;
        game->stamina->value = value;
        DBHelper::SaveGameData(game, false);
    }
    static int32_t stamina() { return DBHelper::GetGameData()->stamina->value; }
    static double gold() { return DBHelper::GetGameData()->gold; }
    static int32_t clicks() { return GamePlayerPrefs::GetInt("pref_click_play_count", 0); }
    static int32_t storyPlays() {
        return DBHelper::GetGameData()->data->GetGamePlayCount(GameMode::StoryMode, 1)->m_PlayCount;
    }
    static std::vector<sentanalytics::Event> sent(const std::string& name) {
        std::vector<sentanalytics::Event> found;
        for (const auto& event : sentanalytics::Events())
            if (event.name == name) found.push_back(event);
        return found;
    }
    static std::string runInfoOf(const sentanalytics::Event& event) {
        return sentanalytics::Param(event, "run_info");
    }
    // The hero falls as its death does: its death handler first, then its notification.
    void killHero() {
        HeroController* hero = root->m_Hero.get();
        ASSERT_TRUE(hero != nullptr && hero->m_OnDie);
        hero->m_OnDie();
        engine::notifications().PostNotification("OnHeroDie", hero);
    }
    void expectFightAt(int32_t world, int32_t level, int32_t chapter) {
        EXPECT_EQ(controller->m_GameMode, GameMode::StoryMode);
        EXPECT_EQ(controller->m_WorldID, world);
        EXPECT_EQ(controller->m_Level, level);
        EXPECT_EQ(controller->m_Chapter, chapter);
    }

    InGameBase* root = nullptr;
    SceneHome* home = nullptr;
};

TEST_F(StoryMissionStartTest, StartSpendsOnceAndReplacesTheRunningFightWithTheWorldsCurrentChapter) {
    loadHomeAt123(12);
    const int64_t replaced = controller->fightId();
    const int64_t rootFight = root->m_FightId;
    auto storedTry = DBHelper::GetGameData()->data->try_story_mode_chapter;
    const int32_t triedBefore = storedTry ? storedTry->chapter : 0;
    const double goldBefore = gold();
    int fails = 0;
    auto failed = engine::notifications().AddObserver("OnMissionFail", [&](const auto&) { ++fails; });
    sentanalytics::Clear();

    home->ClickStart();

    EXPECT_EQ(stamina(), 7);
    EXPECT_EQ(clicks(), 1);
    EXPECT_EQ(storyPlays(), 1);
    EXPECT_EQ(DBHelper::GetGameData()->data->play_story_mode_count, 1);
    const GameDataManager* runState = GameDataManager::getInstance();
    EXPECT_EQ(runState->m_GameMode, GameMode::StoryMode);
    EXPECT_EQ(runState->m_CurWorld, 1);
    EXPECT_EQ(runState->m_WorldScale, 1);
    // A new fight of the same chapter from its first wave, the old field cleared.
    EXPECT_EQ(controller->fightId(), replaced + 1);
    EXPECT_EQ(root->m_FightId, rootFight + 1);
    expectFightAt(1, 2, 3);
    EXPECT_EQ(controller->current_wave_index, 0);
    EXPECT_TRUE(controller->listAliveEnemy.empty());
    EXPECT_FALSE(controller->END_GAME);
    EXPECT_TRUE(root->IsStoryMissionRunning());
    const auto starts = sent("mission_start");
    ASSERT_EQ(starts.size(), 1u);
    EXPECT_EQ(runInfoOf(starts.front()).rfind("StoryMode | 1 | 2 | 3 | 0 | ", 0), 0u)
        << runInfoOf(starts.front());
    // The replaced fight gets no outcome: no report, no loss reward, no tried chapter.
    EXPECT_TRUE(sent("mission_end").empty());
    EXPECT_EQ(fails, 0);
    EXPECT_DOUBLE_EQ(gold(), goldBefore);
    storedTry = DBHelper::GetGameData()->data->try_story_mode_chapter;
    EXPECT_EQ(storedTry ? storedTry->chapter : 0, triedBefore);

    // More taps while the mission runs, at once and a second later, spend nothing and keep the fight.
    home->ClickStart();
    run(1.0);
    home->ClickStart();
    EXPECT_EQ(stamina(), 7);
    EXPECT_EQ(clicks(), 1);
    EXPECT_EQ(storyPlays(), 1);
    EXPECT_EQ(controller->fightId(), replaced + 1);
    EXPECT_EQ(sent("mission_start").size(), 1u);
    EXPECT_TRUE(PopupMessage::Pending().empty());
}

TEST_F(StoryMissionStartTest, AStartedMissionsWinIsBookedForItsChapterAndTheNextStartPlaysTheNextChapter) {
    loadHomeAt123(12);
    home->ClickStart();
    const int64_t mission = controller->fightId();
    sentanalytics::Clear();
    ASSERT_TRUE(killUntil([&] { return controller->END_GAME; }));
    EXPECT_EQ(controller->fightId(), mission);
    EXPECT_FALSE(root->IsStoryMissionRunning());

    const auto ends = sent("mission_end");
    ASSERT_EQ(ends.size(), 1u);
    EXPECT_EQ(sentanalytics::Param(ends.front(), "result"), "win");
    EXPECT_EQ(runInfoOf(ends.front()).rfind("StoryMode | 1 | 2 | 3 | ", 0), 0u) << runInfoOf(ends.front());
    const auto complete = sent("level_complete");
    ASSERT_EQ(complete.size(), 1u);
    EXPECT_EQ(sentanalytics::Param(complete.front(), "chapter"), "3");
    const auto tried = DBHelper::GetGameData()->data->try_story_mode_chapter;
    ASSERT_NE(tried, nullptr);
    EXPECT_EQ(tried->level, 2);
    EXPECT_EQ(tried->chapter, 3);

    // The story moves on to the next chapter by itself; a Start there is a new mission of that chapter.
    run(4.5);
    expectFightAt(1, 2, 4);
    EXPECT_FALSE(root->IsStoryMissionRunning());
    home->ClickStart();
    EXPECT_EQ(stamina(), 2);
    EXPECT_EQ(storyPlays(), 2);
    expectFightAt(1, 2, 4);
    EXPECT_TRUE(root->IsStoryMissionRunning());
}

TEST_F(StoryMissionStartTest, AStartedMissionsLossPaysTheWorldsNoClearShareAndFallsBackAChapter) {
    loadHomeAt123(12);
    home->ClickStart();
    run(1.0);
    const double goldBefore = gold();
    sentanalytics::Clear();
    killHero();
    EXPECT_TRUE(controller->END_GAME);
    EXPECT_FALSE(root->IsStoryMissionRunning());
    const auto ends = sent("mission_end");
    ASSERT_EQ(ends.size(), 1u);
    EXPECT_EQ(sentanalytics::Param(ends.front(), "result"), "lose");
    EXPECT_EQ(runInfoOf(ends.front()).rfind("StoryMode | 1 | 2 | 3 | 0 | ", 0), 0u)
        << runInfoOf(ends.front());
    const auto tried = DBHelper::GetGameData()->data->try_story_mode_chapter;
    ASSERT_NE(tried, nullptr);
    EXPECT_EQ(tried->chapter, 3);

    run(2.1);
    EXPECT_DOUBLE_EQ(gold() - goldBefore, 150.0) << "half of world 1's 300 gold";
    run(1.0);
    expectFightAt(1, 2, 2);
}

TEST_F(StoryMissionStartTest, RefusedStartsSpendNothingAndLeaveTheFightAsItIs) {
    // What the fight behind home does: the story, a boss raid about to start (its one-second wait), the
    // boss raid that started so running.
    enum class Behind { Story, RaidStarting, RaidRunning };
    struct Case {
        const char* name;
        int32_t stamina;
        int32_t chosenWorld;  // the stored chosen world
        bool direct;          // DoStartMission itself, past the start button's connection gate
        const char* message;  // the text the message box shows; empty: none; "*": any
        Behind behind = Behind::Story;
    };
    const std::string noInternet = "Please connect your device to internet and try again.";
    const Case cases[] = {
        {"too little stamina", 4, 1, false, "*"},
        {"a story world without rooms", 12, 2, false, ""},
        {"the endless world offline", 12, 1000, true, noInternet.c_str()},
        {"a boss raid about to start", 12, 1, false, "", Behind::RaidStarting},
        {"a boss raid running", 12, 1, false, "", Behind::RaidRunning},
    };
    loadHomeAt123(12);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PopupMessage::ClearPending();
        if (PopupMessage* box = PopupMessage::getInstance()) box->gameObject().setActive(false);
        if (c.chosenWorld == 1000) {
            // The endless world is the chosen one once every available story world is behind the player.
            setConfig({{"max_world", "1"}});
            UserData::SetDataInt("best_world", 2);
        }
        if (c.behind == Behind::RaidStarting) root->StartBattleDungeon(GameMode::BossRaid, 1, {});
        if (c.behind == Behind::RaidRunning) {
            run(1.2);
            ASSERT_EQ(controller->m_GameMode, GameMode::BossRaid) << "the raid the start left alone began";
        }
        setStamina(c.stamina);
        UserData::SetDataInt("world_type", c.chosenWorld);
        ASSERT_EQ(UserData::GetCurWorldID(), c.chosenWorld);
        const int64_t fight = controller->fightId();
        const GameMode mode = controller->m_GameMode;
        if (c.direct)
            home->DoStartMission();
        else
            home->ClickStart();
        run(0.1);
        EXPECT_EQ(stamina(), c.stamina);
        EXPECT_EQ(clicks(), 0);
        EXPECT_EQ(DBHelper::GetGameData()->data->play_story_mode_count, 0);
        EXPECT_EQ(controller->fightId(), fight);
        EXPECT_EQ(controller->m_GameMode, mode);
        EXPECT_FALSE(root->IsStoryMissionRunning());
        PopupMessage* box = PopupMessage::getInstance();
        const std::string shown =
            box != nullptr && box->gameObject().activeSelf() && box->m_LbMsg ? box->m_LbMsg->text() : "";
        if (std::string(c.message) == "*")
            EXPECT_FALSE(shown.empty());
        else
            EXPECT_EQ(shown, c.message);
    }
}

TEST_F(StoryMissionStartTest, AScreenshotRightAfterTheStartShowsTheNewFightWithItsStageTitle) {
    saveCurrentChapter(1, 1, 1);
    setStamina(12);
    UserData::SaveCurWorldID(1);
    ASSERT_NE(loadHome(), nullptr);
    root = InGameBase::instance.get();
    home = SceneHome::Instance();
    run(3.0);
    // The start plays the world's saved chapter, here set on to 1-1-4 so that the title changes.
    saveCurrentChapter(1, 1, 4);
    ASSERT_TRUE(home->panelBattle->btnStart->press());
    ASSERT_TRUE(root->IsStoryMissionRunning());
    expectFightAt(1, 1, 4);
    run(1.2);  // the start's black flash has faded

    const std::filesystem::path shot =
        std::filesystem::path(::testing::TempDir()) / "story-mission-start.png";
    std::string error;
    ASSERT_TRUE(engine::writeScreenshot(engine, shot, 360, 640, error)) << error;
    ASSERT_TRUE(engine::readImage(shot, error)) << error;
    engine::DrawList frame;
    engine::FrameRenderer::main().buildFrame(engine.world(), {360, 640}, frame);
    const std::string title = GameUtils::GetStoryModeChapterName(1, 1, 4);
    bool drawn = false;
    for (const engine::DrawCommand& command : frame.commands())
        drawn = drawn || (command.op == engine::DrawOp::Text && command.color.a > 0.5f &&
                          frame.string(command) == title);
    EXPECT_TRUE(drawn) << "the stage title \"" << title << "\" is drawn";
    EXPECT_EQ(controller->m_UIBattleStatus->txt_RoomName->text(), title);
}

}  // namespace
