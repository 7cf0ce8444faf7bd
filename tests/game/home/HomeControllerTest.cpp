// Covers the home screen controller over the fight: the popup counter's refreshes and deferred checks, the
// bottom bar's tabs, close mark and locks, and the run starts with their refusals.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/random/Random.h"
#include "game/battle/session/GameDataManager.h"
#include "game/database/DBHelper.h"
#include "game/database/records/BattleTables.h"
#include "game/database/records/DBGachaBox.h"
#include "game/database/records/DBPlayer.h"
#include "game/database/records/QuestTables.h"
#include "game/home/HomeSceneFixture.h"
#include "game/home/SceneHome.h"
#include "game/home/UIBottomHome.h"
#include "game/player/UserData.h"
#include "game/screens/shop/PopupChestOpen2.h"
#include "game/server/MyTimeManager.h"
#include "game/services/GamePlayerPrefs.h"
#include "game/ui/PopupMessage.h"
#include "game/ui/Toast.h"
#include "platform/reachability/Reachability.h"
#include "platform/remoteconfig/RemoteConfig.h"

namespace {

// Loads the home screen over a small set of tables: one story world, one endless world and one
// challenge. Tests call the controller's own methods and read the outcome from its log of checks,
// the saved game data, the play-click counter and the GameDataManager, which holds the mode and
// world of the run that was started. These values build up within a test, so several tests take a
// reading first and compare against it.
class HomeControllerTest : public hometest::HomeSceneFixture {
protected:
    // The base fixture is set up first, then the tables are saved, and only then is the scene
    // loaded, so that home finds its worlds from the start. A failed ASSERT leaves this method
    // early.
    void SetUp() override {
        HomeSceneFixture::SetUp();
        auto story = std::make_shared<DBWorldConfig>();
        story->id = 1;
        story->index = 1;
        story->type = "story";
        auto endless = std::make_shared<DBWorldConfig>();
        endless->id = 2;
        endless->index = 1000;
        endless->type = "endless";
        DBHelper::SaveConfigs<DBWorldConfig>(RecordList<DBWorldConfig>{story, endless});
        // DoStartChallenge takes the index, 7, not the id. World 1 and number 2 are what the
        // started run must report as its chapter and mission.
        auto challenge = std::make_shared<DBChallengeMode>();
        challenge->id = 1;
        challenge->world = 1;
        challenge->number = 2;
        challenge->index = 7;
        DBHelper::SaveConfigs<DBChallengeMode>(RecordList<DBChallengeMode>{challenge});
        ASSERT_NE(loadHome(), nullptr);
        home = SceneHome::Instance();
        ASSERT_NE(home, nullptr);
        MyTimeManager::getInstance()->m_IsSyncTimeWithServer = true;
    }
    void TearDown() override {
        // Waiting messages are held statically and would otherwise still be there for the next
        // test, where some checks expect an empty queue.
        PopupMessage::ClearPending();
        HomeSceneFixture::TearDown();
    }

    // Creates the stamina record if the player has none yet, so tests can set a value without
    // caring about what the guest starts with.
    void setStamina(int32_t value) {
        auto game = DBHelper::GetGameData();
        if (game->stamina == nullptr) game->stamina = std::make_shared<DBStamina>();
        game->stamina->type = 1;
        game->stamina->value = value;
        DBHelper::SaveGameData(game, false);
    }
    // -1 stands for a missing record, so it cannot be mistaken for stamina that has been used up.
    static int32_t stamina() {
        const auto game = DBHelper::GetGameData();
        return game->stamina != nullptr ? game->stamina->value : -1;
    }
    static int32_t clicks() { return GamePlayerPrefs::GetInt("pref_click_play_count", 0); }
    static int32_t plays(GameMode mode, int32_t world) {
        return DBHelper::GetGameData()->data->GetGamePlayCount(mode, world)->m_PlayCount;
    }
    // Gives the empty string both when there is no message box and when the box has no label.
    static std::string shownMessage() {
        PopupMessage* box = PopupMessage::getInstance();
        return box != nullptr && box->m_LbMsg ? box->m_LbMsg->text() : std::string();
    }

    // The unlock and forced-popup checks among those run, in order.
    static std::vector<HomeCheck> deferredChecks(const std::vector<HomeCheck>& ran) {
        std::vector<HomeCheck> kept;
        // Order and repeats are kept, so the result can be compared as a sequence. Other checks,
        // such as the notices refresh, are left out because they may run in between.
        for (const HomeCheck check : ran)
            if (check == HomeCheck::NewFeatures || check == HomeCheck::ForcePopups) kept.push_back(check);
        return kept;
    }

    // Not owned, and set once in SetUp. A test that loads the scene again must not go on using it,
    // since it still points at the first scene's controller.
    SceneHome* home = nullptr;
};

// Works with differences from a first reading: three closes add three notice refreshes but only
// one deferred pass, which comes between 0.4 s and 0.6 s after the last close.
TEST_F(HomeControllerTest, ClosesRefreshTheNoticesAndTheLastCloseRunsTheDeferredChecksOnce) {
    run(1.5);  // past the story start's own check for new features
    // Loading the scene has already run checks, so the absolute numbers say nothing; only the
    // growth from here on counts.
    const int32_t notices = home->ChecksRunOf(HomeCheck::Notices);
    const int32_t unlocks = home->ChecksRunOf(HomeCheck::NewFeatures);
    const int32_t forced = home->ChecksRunOf(HomeCheck::ForcePopups);
    for (int i = 0; i < 3; ++i)
        home->OnShowPopup();
    for (int i = 0; i < 3; ++i)
        home->OnHidePopup();
    EXPECT_EQ(home->ChecksRunOf(HomeCheck::Notices), notices + 3);
    run(0.4);
    EXPECT_EQ(home->ChecksRunOf(HomeCheck::NewFeatures), unlocks);
    run(0.2);
    EXPECT_EQ(home->ChecksRunOf(HomeCheck::NewFeatures), unlocks + 1);
    EXPECT_EQ(home->ChecksRunOf(HomeCheck::ForcePopups), forced + 1);
    // In this order; the unlocks the pass records refresh the buttons and notices in between.
    const std::vector<HomeCheck> ran = deferredChecks(home->ChecksRun());
    // Guards the next line: size() is unsigned, so with fewer than two entries size() - 2 would
    // wrap around to a huge index.
    ASSERT_GE(ran.size(), 2u);
    EXPECT_EQ(ran[ran.size() - 2], HomeCheck::NewFeatures);
    EXPECT_EQ(ran.back(), HomeCheck::ForcePopups);

    // A popup reopened before the checks were due holds them.
    home->OnShowPopup();
    home->OnHidePopup();
    run(0.3);
    // At 0.3 s the checks are still waiting. This popup is then left open well beyond the delay,
    // and the count must stay where it was.
    home->OnShowPopup();
    run(1.0);
    EXPECT_EQ(home->ChecksRunOf(HomeCheck::NewFeatures), unlocks + 1);
    home->OnHidePopup();

    // A hide at 0 stays at 0 and still refreshes.
    run(1.0);
    // Read only after the pass caused by the close above has had time to run, because that pass
    // can refresh the notices too and would spoil the +1 below.
    const int32_t before = home->ChecksRunOf(HomeCheck::Notices);
    // The return value is the new popup count. It must not go below 0, or the next popup to open
    // would bring it back to 0 and home would look idle behind it.
    EXPECT_EQ(home->OnHidePopup(), 0);
    EXPECT_EQ(home->GetPopupCount(), 0);
    EXPECT_EQ(home->ChecksRunOf(HomeCheck::Notices), before + 1);
}

TEST_F(HomeControllerTest, TheBottomBarSelectsOneTabClosesAllAndReportsALockedFeature) {
    UIBottomHome* bar = home->panelBottom.get();
    ASSERT_NE(bar, nullptr);
    ASSERT_EQ(bar->listBtn.size(), 5u);
    // A button counts as selected only if its close mark is on and its normal background is off.
    // Comparing the whole list also catches a second button that stayed marked.
    auto selected = [&] {
        std::vector<bool> marks;
        for (const auto& button : bar->listBtn)
            marks.push_back(button->btnX->gameObject().activeSelf() &&
                            !button->btnBG->gameObject().activeSelf());
        return marks;
    };
    bar->listBtn[2]->OnClick();
    EXPECT_EQ(selected(), (std::vector<bool>{false, false, true, false, false}));
    EXPECT_EQ(home->m_CurHomeSubScreen, HomeSubScreen::Dungeon);
    EXPECT_TRUE(home->panelDungeon->activeSelf());
    EXPECT_FALSE(home->panelLoadout->activeSelf());
    // A second click on the open tab must leave it open; closing is the job of the close mark.
    bar->listBtn[2]->OnClick();
    EXPECT_EQ(selected(), (std::vector<bool>{false, false, true, false, false}));
    EXPECT_TRUE(home->panelDungeon->activeSelf());

    // The log keeps the whole history since the scene was loaded, so its length is noted here and
    // only the entries added by the close are looked at.
    const size_t ranBefore = home->ChecksRun().size();
    bar->listBtn[2]->OnClickClose();
    EXPECT_EQ(selected(), (std::vector<bool>(5, false)));
    EXPECT_EQ(home->m_CurHomeSubScreen, HomeSubScreen::None);
    EXPECT_FALSE(home->panelDungeon->activeSelf());
    const std::vector<HomeCheck> ran = deferredChecks(std::vector<HomeCheck>(
        home->ChecksRun().begin() + static_cast<std::ptrdiff_t>(ranBefore), home->ChecksRun().end()));
    // No time has been run since the click, so closing a tab runs both checks at once, without the
    // delay that follows a popup's close.
    EXPECT_EQ(ran, (std::vector<HomeCheck>{HomeCheck::NewFeatures, HomeCheck::ForcePopups}));

    // The second button of the bar belongs to Pet, which is why the lock toast further down names
    // Quest 36.
    ButtonBottomHome* pet = bar->listBtn[1].get();
    pet->SetUnlock(true);
    pet->OnClickLock();  // unlocked: nothing to tell
    run(0.1);
    Toast* toast = Toast::getInstance();
    ASSERT_NE(toast, nullptr);
    EXPECT_FALSE(toast->IsShowing());
    pet->SetUnlock(false);
    EXPECT_TRUE(pet->m_ImgLock->gameObject().activeSelf());
    pet->OnClickLock();
    run(0.1);
    EXPECT_TRUE(toast->IsShowing());
    EXPECT_EQ(toast->txt->text(), "Unlock at Quest 36");
    pet->SetUnlock(true);
    EXPECT_FALSE(pet->m_ImgLock->gameObject().activeSelf());
}

// The cost shows in the numbers: 12 stamina before the click, 7 after it. The run is counted in
// three places: the click counter, the story total and the count for this mode and world.
TEST_F(HomeControllerTest, TheStartButtonSpendsFiveStaminaAndCountsTheStoryRun) {
    setStamina(12);
    UserData::SaveCurWorldID(1);
    // Only checks that the button exists; the start itself goes through ClickStart, the handler,
    // without a press.
    ASSERT_TRUE(home->panelBattle->btnStart);
    home->ClickStart();
    EXPECT_EQ(stamina(), 7);
    EXPECT_EQ(clicks(), 1);
    EXPECT_EQ(DBHelper::GetGameData()->data->play_story_mode_count, 1);
    EXPECT_EQ(plays(GameMode::StoryMode, 1), 1);
    EXPECT_EQ(GameDataManager::getInstance()->m_GameMode, GameMode::StoryMode);
    EXPECT_EQ(GameDataManager::getInstance()->m_CurWorld, 1);
}

TEST_F(HomeControllerTest, RefusedStartsChangeAndCountNothing) {
    struct Case {
        const char* name;
        int32_t stamina;
        int32_t worldId;  // the chosen world; 0: one with no row
        bool expectMessage;
    };
    // Each row breaks one condition and keeps the other: 4 stamina is one short of the cost of 5
    // in a valid world, while 12 would be enough but the world has no row. The second refusal is
    // silent.
    const Case cases[] = {
        {"four stamina", 4, 1, true},
        {"a world without a row", 12, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PopupMessage::ClearPending();
        setStamina(c.stamina);
        // Writes the stored choice directly, which allows an id that no world has.
        UserData::SetDataInt("world_type", c.worldId);
        home->DoStartMission();
        run(0.1);
        EXPECT_EQ(stamina(), c.stamina);
        // 0 holds in the second row as well only because the first row counted nothing either.
        EXPECT_EQ(clicks(), 0);
        EXPECT_EQ(DBHelper::GetGameData()->data->play_story_mode_count, 0);
        EXPECT_EQ(!shownMessage().empty(), c.expectMessage);
        if (PopupMessage* box = PopupMessage::getInstance()) box->gameObject().setActive(false);
    }
}

TEST_F(HomeControllerTest, OfflineTheDungeonStartsShowTheNoInternetMessageAndCountNothing) {
    // The device is offline and "endless_require_internet" keeps its default 1.
    const std::string noInternet = "Please connect your device to internet and try again.";
    home->DoStartGoldRush();
    run(0.1);
    EXPECT_EQ(shownMessage(), noInternet);
    home->DoStartBossRaid();
    run(0.1);
    EXPECT_EQ(shownMessage(), noInternet);
    home->DoStartChallenge(7);
    run(0.1);
    EXPECT_EQ(shownMessage(), noInternet);
    EXPECT_EQ(clicks(), 0);
    // Which of the three worlds a gold rush would take is random, so all three are added up.
    EXPECT_EQ(plays(GameMode::GoldRush, 1) + plays(GameMode::GoldRush, 2) + plays(GameMode::GoldRush, 3), 0);
    EXPECT_EQ(plays(GameMode::BossRaid, 1), 0);
}

// Each row sets connection, configuration, stamina and the previous run's state anew, makes one
// start and checks what it left behind. The last two rows use the same offline setting and differ
// only in the start: the story goes ahead, the gold rush is refused.
TEST_F(HomeControllerTest, OnlineOrWithoutTheRequirementEveryStartWorksAndOfflineAStoryWorldStillDoes) {
    enum class Start { Story, Challenge, GoldRush, BossRaid };
    struct Case {
        const char* name;
        bool online;
        const char* requireInternet;  // "endless_require_internet"
        Start start;
        bool starts;
    };
    const Case cases[] = {
        {"online: story", true, "1", Start::Story, true},
        {"online: challenge", true, "1", Start::Challenge, true},
        {"online: gold rush", true, "1", Start::GoldRush, true},
        {"online: boss raid", true, "1", Start::BossRaid, true},
        {"offline, not required: story", false, "0", Start::Story, true},
        {"offline, not required: challenge", false, "0", Start::Challenge, true},
        {"offline, not required: gold rush", false, "0", Start::GoldRush, true},
        {"offline, not required: boss raid", false, "0", Start::BossRaid, true},
        {"offline, required: story", false, "1", Start::Story, true},
        {"offline, required: gold rush", false, "1", Start::GoldRush, false},
    };
    // Chosen once for all rows; the story rows need a world that has a row in the table.
    UserData::SaveCurWorldID(1);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PopupMessage::ClearPending();
        if (PopupMessage* box = PopupMessage::getInstance()) box->gameObject().setActive(false);
        platform::reachabilityStandIn().set(c.online
                                                ? platform::NetworkReachability::ReachableViaLocalAreaNetwork
                                                : platform::NetworkReachability::NotReachable);
        platform::remoteConfigStandIn().activate({{"endless_require_internet", c.requireInternet}});
        setStamina(12);
        // This local name hides the fixture's run() method, which is why the clock is moved with
        // this->run() further down.
        GameDataManager* run = GameDataManager::getInstance();
        // A mode that none of the four starts sets, so it shows whether a start changed the mode.
        // A refused start must leave it, and so does a challenge.
        run->m_GameMode = GameMode::FallenWarrior;
        // Cleared so that a model found after a challenge start must come from this row and not
        // from an earlier one.
        run->m_CurrentChallengeModel = nullptr;
        const int32_t before = clicks();
        switch (c.start) {
            case Start::Story:
                home->ClickStart();
                break;
            case Start::Challenge:
                home->DoStartChallenge(7);
                break;
            case Start::GoldRush:
                home->DoStartGoldRush();
                break;
            case Start::BossRaid:
                home->DoStartBossRaid();
                break;
        }
        this->run(0.1);
        // The counter grows over the rows, so each row is compared with its own reading: one more
        // for a start, none for a refusal.
        EXPECT_EQ(clicks(), before + (c.starts ? 1 : 0));
        // The queue was cleared at the top of the row, so an empty queue means a start without
        // complaint and a filled one means a refusal that was explained.
        EXPECT_EQ(PopupMessage::Pending().empty(), c.starts);
        // A refused start has nothing more to check, and the checks below would fail for it, as
        // they expect the mode of a started run.
        if (!c.starts) {
            EXPECT_EQ(run->m_GameMode, GameMode::FallenWarrior);
            continue;
        }
        switch (c.start) {
            case Start::Story:
                EXPECT_EQ(stamina(), 7);
                EXPECT_EQ(run->m_GameMode, GameMode::StoryMode);
                // The mission started; it is won here so that the next case's start is one of its own.
                ASSERT_TRUE(InGameBase::instance->IsStoryMissionRunning());
                controller->OnWinBattle();
                break;
            case Start::Challenge:
                // A challenge keeps the game mode of the run before it.
                EXPECT_EQ(run->m_GameMode, GameMode::FallenWarrior);
                ASSERT_NE(run->m_CurrentChallengeModel, nullptr);
                // 1 and 2 are the world and number of the challenge row saved in SetUp, found
                // through its index 7.
                EXPECT_EQ(run->m_CurrentChallengeModel->m_ChapNumber, 1);
                EXPECT_EQ(run->m_CurrentChallengeModel->m_MissionNumber, 2);
                EXPECT_EQ(run->m_CurWorld, 1);
                break;
            case Start::GoldRush:
                EXPECT_EQ(run->m_GameMode, GameMode::GoldRush);
                break;
            case Start::BossRaid:
                EXPECT_EQ(run->m_GameMode, GameMode::BossRaid);
                EXPECT_EQ(run->m_CurWorld, 1);
                EXPECT_EQ(run->m_WorldScale, 1);
                break;
        }
        // The story case has checked its own 12 to 7 above; the other starts must leave the full
        // 12.
        if (c.start != Start::Story) {
            EXPECT_EQ(stamina(), 12) << "only a story mission costs stamina";
        }
    }
}

// Starts the gold rush 200 times, each with its own fixed seed, so the series of worlds is random
// in kind but the same in every test run.
TEST_F(HomeControllerTest, TheGoldRushWorldStaysWithinOneToThreeAndItsScaleIsTheBestWorld) {
    // Without a connection each start would be refused, as the internet requirement is on by
    // default.
    platform::reachabilityStandIn().set(platform::NetworkReachability::ReachableViaLocalAreaNetwork);
    // 4 lies outside the worlds 1 to 3 that a gold rush can take, so a scale taken from the chosen
    // world instead of the best one cannot pass.
    UserData::SetDataInt("best_world", 4);
    std::set<int32_t> worlds;
    int32_t counted = 0;
    for (uint64_t seed = 1; seed <= 200; ++seed) {
        // Reseeded before each start, so the result of one round does not depend on how many
        // random numbers the round before it used.
        engine::random().reseed(seed);
        home->DoStartGoldRush();
        const GameDataManager* run = GameDataManager::getInstance();
        worlds.insert(run->m_CurWorld);
        EXPECT_EQ(run->m_WorldScale, 4);
    }
    for (int32_t world = 1; world <= 3; ++world)
        counted += plays(GameMode::GoldRush, world);
    EXPECT_EQ(worlds, (std::set<int32_t>{1, 2, 3}));
    // Only worlds 1 to 3 are added up, so reaching the full 200 also shows that no run was counted
    // under another world.
    EXPECT_EQ(counted, 200);
    EXPECT_EQ(clicks(), 200);
}

// Looks for the tester buttons in two loads of the scene. The one made by SetUp has no tester list
// set by this test and must not have them; the second, with this player on the list, must.
TEST_F(HomeControllerTest, TheTesterControlsAreLaidOutOnlyForTestersAndTheTestBoxIsGrantedAndShown) {
    EXPECT_EQ(engine.world().findObject("BtnTest1"), nullptr);
    EXPECT_EQ(engine.world().findObject("BtnTest"), nullptr);

    auto box = std::make_shared<DBGachaBox>();
    box->id = 1;
    box->boxId = "CmpBoxW5";
    box->item = "Gold";
    // With equal limits the random amount can only be 75, so the gold can be checked exactly.
    box->min = box->max = 75;
    DBHelper::SaveConfigs(RecordList<DBGachaBox>{box});
    const std::string uid = DBHelper::GetPlayer()->uid.value_or("");
    ASSERT_FALSE(uid.empty());
    // The list is separated by commas and the player comes second, so matching only the whole text
    // or the first entry would not be enough.
    platform::remoteConfigStandIn().activate({{"list_tester", "someone-else," + uid}});
    // The buttons are laid out while the scene loads, so changing the list has no effect on the
    // scene already open. From here on the objects are looked up in the new scene.
    ASSERT_NE(loadHome(), nullptr);
    engine::GameObject* test1 = engine.world().findObject("BtnTest1");
    ASSERT_NE(test1, nullptr);
    EXPECT_NE(engine.world().findObject("BtnTest"), nullptr);

    // Read after the reload and directly before the press, so the difference of 75 belongs to the
    // box alone.
    const double gold = DBHelper::GetGameData()->gold;
    ASSERT_TRUE(test1->getComponent<engine::ui::Button>()->press());
    run(0.2);
    EXPECT_DOUBLE_EQ(DBHelper::GetGameData()->gold, gold + 75);
    const PopupChestOpen2* reveal = PopupChestOpen2::Instance();
    ASSERT_NE(reveal, nullptr);
    EXPECT_TRUE(reveal->gameObject().activeInHierarchy());
    ASSERT_NE(reveal->_data, nullptr);
    // The data handed to the reveal must carry this flag, since the box was opened from the home
    // screen by a test button and not from the chest page.
    EXPECT_TRUE(reveal->_data->disableGoToChest);
}

}  // namespace
