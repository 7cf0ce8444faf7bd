// The playable loop, headless, against the loopback game server: a fresh guest passes the splash to home,
// the start button spends the mission's stamina and counts the run, the home fight is played until its
// chapter is won (attacking the boss whenever the button offers it), the header shows the gold paid, the
// next chapter starts, home reopened from the story mode fights that chapter, everything reads back from
// the reopened file, and the same seed plays to the same stored state.
#include <fmt/format.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <system_error>

#include "game/battle/combatants/UIBattleStatus.h"
#include "game/battle/session/BattleController.h"
#include "game/battle/session/GameDataManager.h"
#include "game/battle/session/InGameBase.h"
#include "game/core/MyUtilsText.h"
#include "game/database/DBHelper.h"
#include "game/database/DBService.h"
#include "game/database/GameDataStore.h"
#include "game/database/JsonForm.h"
#include "game/database/records/DBGameData.h"
#include "game/database/records/DBUserProperty.h"
#include "game/database/records/ProgressRecords.h"
#include "game/home/SceneHome.h"
#include "game/home/UIHeader.h"
#include "game/scene/SceneConfig.h"
#include "game/services/GamePlayerPrefs.h"
#include "game/startup/SceneFlowFixture.h"

namespace {

class HomeLoopTest : public sceneflow::SceneFlowTest {
protected:
    static constexpr uint64_t kSeed = 20261229;
    static constexpr double kStep = 1.0 / 30.0;

    HomeLoopTest()
        : SceneFlowTest({.screenWidth = 360, .screenHeight = 640, .seed = kSeed, .uiDriver = true}) {}

    // What one play of the loop leaves behind.
    struct Played {
        std::string digest;  // of the stored game data after the file was reopened, but for the ids
        int32_t chapter = 0;
    };

    static BattleController* fight() {
        InGameBase* root = InGameBase::instance.get();
        return root != nullptr ? root->GetBattleController() : nullptr;
    }
    static std::string shownGold() {
        const UIHeader* header = UIHeader::Instance();
        const engine::ui::Text* label = header != nullptr ? header->m_LbGold.get() : nullptr;
        return label != nullptr ? label->text() : std::string("<none>");
    }
    static std::string goldText(double gold) { return fmt::format("{:.0f}", gold); }

    // Forgets every cached row and opens the working file again, as the next start would.
    void reopenFile() {
        run(DBHelper::GetGameDataWriteDelay() + 0.5);
        DBService::Shutdown();
        DBHelper::ForgetCachedPlayerRows();
        DBHelper::memoryCache = MemoryCache();
        DBService::OpenAt(folder / "data" / DBService::DB_FILE_NAME);
    }

    // Plays the loop once from a fresh data folder; fails the test (and answers what it has) on the way.
    Played playLoop() {
        Played played;
        startServer();
        engineLoop->scenes().loadSceneAsync(SceneConfig::SCENE_SPLASH);
        EXPECT_TRUE(runUntil([&] { return atHome() && fight() != nullptr; }, 30))
            << "the splash reaches home";
        run(0.5);
        SceneHome* home = SceneHome::Instance();
        if (home == nullptr || fight() == nullptr) {
            ADD_FAILURE() << "no home fight";
            return played;
        }

        // The start button spends the mission's stamina and counts the prepared story run.
        auto game = DBHelper::GetGameData();
        const int32_t stamina = game->stamina->value;
        const int32_t storyRuns = game->data->play_story_mode_count;
        const int32_t worldRuns = game->data->GetGamePlayCount(GameMode::StoryMode, 1)->m_PlayCount;
        EXPECT_GE(stamina, 5);
        EXPECT_EQ(GamePlayerPrefs::GetInt("pref_click_play_count", 0), 0);
        EXPECT_TRUE(driver->click("BtnStart"));
        game = DBHelper::GetGameData();
        EXPECT_EQ(game->stamina->value, stamina - 5);
        EXPECT_EQ(GamePlayerPrefs::GetInt("pref_click_play_count", 0), 1);
        EXPECT_EQ(game->data->play_story_mode_count, storyRuns + 1);
        EXPECT_EQ(game->data->GetGamePlayCount(GameMode::StoryMode, 1)->m_PlayCount, worldRuns + 1);
        EXPECT_EQ(GameDataManager::getInstance()->m_GameMode, GameMode::StoryMode);

        // The fight plays on until its chapter is won; a lost boss wave loops the normal waves until the
        // attack-boss button is pressed.
        const int32_t chapter = fight()->m_Chapter;
        const double goldBefore = game->gold;
        int32_t bossAttacks = 0;
        bool won = false;
        for (double t = 0; t < 600 && !won; t += kStep) {
            BattleController* controller = fight();
            if (controller == nullptr) break;
            won = controller->m_Chapter == chapter + 1;
            const UIBattleStatus* status = controller->m_UIBattleStatus.get();
            if (status != nullptr && status->m_ShowAttackBoss && status->btnAttackBoss &&
                status->btnAttackBoss->activeInHierarchy()) {
                run(1.2);  // the button's arrival
                if (driver->click("BtnAttackBoss")) ++bossAttacks;
            }
            engineLoop->step(kStep);
        }
        EXPECT_TRUE(won) << "chapter " << chapter << " after " << bossAttacks << " boss attacks";
        game = DBHelper::GetGameData();
        EXPECT_GT(game->gold, goldBefore);
        EXPECT_EQ(shownGold(), goldText(game->gold));
        played.chapter = chapter + 1;

        // Home reopened from the story mode fights the same chapter.
        SceneHome::Open(SceneConfig::SCENE_STORY_MODE, "");
        EXPECT_TRUE(runUntil(
            [&] {
                return SceneHome::Instance() != nullptr && SceneHome::Instance() != home &&
                       fight() != nullptr;
            },
            20))
            << "home loads again";
        run(0.5);
        EXPECT_EQ(SceneHome::FROM_SCENE, SceneConfig::SCENE_STORY_MODE);
        if (BattleController* controller = fight()) {
            EXPECT_EQ(controller->m_Chapter, played.chapter);
        }
        EXPECT_EQ(shownGold(), goldText(DBHelper::GetGameData()->gold));

        // All of it reads back from the reopened file.
        const double gold = DBHelper::GetGameData()->gold;
        reopenFile();
        game = DBHelper::GetGameData();
        EXPECT_EQ(game->gold, gold);
        EXPECT_EQ(game->stamina->value, stamina - 5);
        EXPECT_EQ(game->data->play_story_mode_count, storyRuns + 1);
        EXPECT_EQ(game->data->GetGamePlayCount(GameMode::StoryMode, 1)->m_PlayCount, worldRuns + 1);
        EXPECT_EQ(game->data->current_story_mode_chapter->chapter, played.chapter);
        EXPECT_EQ(GamePlayerPrefs::GetInt("pref_click_play_count", 0), 1);
        // Every new guest gets new ids, and the home's first patrol-day check stamps the clock's time; the
        // rest is played from the seed.
        DBGameData state = *game;
        state.uid.reset();
        state.playerUid.reset();
        if (state.data && state.data->patrol_data) {
            auto data = std::make_shared<DBUserProperty>(*state.data);
            auto patrol = std::make_shared<PatrolData>(*data->patrol_data);
            patrol->last_receive_bonus_patrol = engine::DateTime{};
            data->patrol_data = patrol;
            state.data = data;
        }
        played.digest = MyUtils::SHA256Sum(JsonForm::ToText(state));
        return played;
    }
};

TEST_F(HomeLoopTest, AFreshGuestStartsAndWinsAChapterFromHomeAndTheSameSeedEndsInTheSameState) {
    const Played first = playLoop();
    if (HasFailure()) return;

    // Again from a fresh folder with the same seed.
    const std::filesystem::path used = folder;
    TearDown();
    std::error_code ignored;
    std::filesystem::remove_all(used, ignored);
    SetUp();
    const Played second = playLoop();
    EXPECT_EQ(second.chapter, first.chapter);
    EXPECT_EQ(second.digest, first.digest);
}

}  // namespace
