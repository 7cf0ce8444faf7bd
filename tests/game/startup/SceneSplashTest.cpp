// The splash scene's road in a headless engine over a fresh data folder holding the shipped database: the
// offline guest through the intro to home, the signed-in road against the loopback game server (login,
// refused login, lost server and its retry), the online requirements, the language choice, the bar and a
// save that cannot be read.
#include <fmt/format.h>
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/input/InputSystem.h"
#include "engine/input/Screen.h"
#include "engine/log/Log.h"
#include "engine/loop/Engine.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/random/Random.h"
#include "engine/scene/SceneManager.h"
#include "engine/storage/Folders.h"
#include "engine/ui/UiBuilder.h"
#include "engine/ui/UiSystem.h"
#include "game-server/GameServer.h"
#include "game/battle/session/BattlePhysicsLayers.h"
#include "game/battle/session/GameDataManager.h"
#include "game/database/DBTables.h"
#include "game/database/SavedStateFixture.h"
#include "game/database/records/DBUpdateTask.h"
#include "game/database/records/DBUserProperty.h"
#include "game/home/HomeScene.h"
#include "game/home/UIBattle.h"
#include "game/home/UIBottomHome.h"
#include "game/home/UIHeader.h"
#include "game/player/UserData.h"
#include "game/scene/SceneConfig.h"
#include "game/server/APIHelper.h"
#include "game/server/APIService.h"
#include "game/services/GamePlayerPrefs.h"
#include "game/services/ServerSettings.h"
#include "game/startup/AppVersionLabel.h"
#include "game/startup/BuildInfo.h"
#include "game/startup/GameBoot.h"
#include "game/startup/SceneFlowFixture.h"
#include "game/startup/SceneSplash.h"
#include "game/startup/StartupMessages.h"
#include "game/templates/BuiltInResources.h"
#include "game/tutorial/PopupStoryIntro.h"
#include "game/ui/PopupMessage.h"
#include "platform/device/DeviceInfo.h"
#include "platform/reachability/Reachability.h"
#include "platform/remoteconfig/RemoteConfig.h"

namespace {

using platform::NetworkReachability;

using sceneflow::findLive;

// Loads the splash scene over a private database and steps frames until home, a message box or a
// stop reason appears. A test sets the conditions first (server, reachability, remote values,
// stored preferences), then loads the splash and answers boxes by calling their button handlers.
// Several tests load the splash a second time in the same process, which stands for a restart: the
// database and preferences carry over while the scene begins anew. The outcome is read from the
// live scene, from the database helpers, from the file itself or from the server's request
// counters.
class SceneSplashTest : public sceneflow::SceneFlowTest {
protected:
    // A fixed seed makes the engine's random draws repeat from run to run.
    SceneSplashTest() : SceneFlowTest({.screenWidth = 360, .screenHeight = 640, .seed = 20261227}) {}

    void SetUp() override {
        SceneFlowTest::SetUp();
        // The database file the game works on. Tests open it with their own connection to see or
        // change what is stored, apart from the objects in memory.
        working = folder / "data" / DBService::DB_FILE_NAME;
    }

    void activate(platform::RemoteValues values) {
        platform::remoteConfigStandIn().activate(std::move(values));
    }

    // The load is asynchronous, so the former scene stays active for a while. After a second load
    // a test must first wait for a live SceneSplash; if it went straight to reachHome, the home
    // scene still open from before would satisfy it at once.
    void loadSplash() { engineLoop->scenes().loadSceneAsync(SceneConfig::SCENE_SPLASH); }

    bool reachHome(double seconds = 30) {
        return runUntil([&] { return atHome(); }, seconds);
    }
    static std::string labelText(const engine::Handle<engine::ui::Text>& label) {
        const engine::ui::Text* live = label.get();
        return live != nullptr ? live->text() : std::string("<none>");
    }

    std::filesystem::path working;
};

TEST_F(SceneSplashTest, FirstStartOfflinePassesTheIntroToHomeAsANewGuestAndARestartGoesStraightHome) {
    loadSplash();
    ASSERT_TRUE(runUntil([] { return findLive<PopupStoryIntro>() != nullptr; }, 5));
    SceneSplash* splash = findLive<SceneSplash>();
    ASSERT_NE(splash, nullptr);
    EXPECT_EQ(splash->loading_phrase, 0) << "the guest road never advances the phase";
    EXPECT_TRUE(findLive<PopupStoryIntro>()->IsPlaying());
    EXPECT_EQ(GamePlayerPrefs::GetInt("pref_first_open", 0), 1);
    EXPECT_EQ(GamePlayerPrefs::GetInt("pref_should_show_tut", 0), 1);
    EXPECT_EQ(GamePlayerPrefs::GetInt("pref_last_config", 0), 10);
    EXPECT_EQ(openBox(), nullptr) << "no online requirement: no dialog";

    // No one taps through the intro, so the limit has to cover it playing to its end.
    ASSERT_TRUE(reachHome(40));
    auto game = DBHelper::GetGameData();
    auto player = DBHelper::GetPlayer();
    ASSERT_TRUE(game && player && game->data);
    // Passing the intro already counts as one story mode play and finishes the tutorial, before
    // the player has started a run from home.
    EXPECT_EQ(game->data->play_story_mode_count, 1);
    EXPECT_EQ(game->data->GetGamePlayCount(GameMode::StoryMode, 1)->m_PlayCount, 1);
    EXPECT_TRUE(UserData::GetIsFinishTut());
    // Home's parts are looked up a few frames after the scene has become active, to give them time
    // to start.
    run(0.2);
    EXPECT_NE(findLive<UIBattle>(), nullptr);
    EXPECT_NE(findLive<UIBottomHome>(), nullptr);
    UIHeader* header = UIHeader::Instance();
    ASSERT_NE(header, nullptr);
    EXPECT_TRUE(header->isShow);
    EXPECT_EQ(labelText(header->m_LbLevel), std::to_string(game->level));
    EXPECT_EQ(labelText(header->m_LbGold), fmt::format("{:.0f}", game->gold));
    EXPECT_EQ(labelText(header->m_LbRuby), fmt::format("{:.0f}", game->ruby));
    // Offline nothing leaves the device: the player's first uploads wait in the queue.
    EXPECT_FALSE(DBService::getInstance().GetPendingUpdateTask(1000).empty());
    EXPECT_TRUE(APIHelper::GetPlayerToken().empty());

    // A restart through the splash scene (as after an account change) keeps the player and skips the intro.
    const std::string id = DBHelper::GetPlayerId();
    // An amount unlike the starting gold marks this player's progress; finding it again after the
    // reload shows that the saved row was kept and not replaced by a new guest.
    game->gold = 4321;
    DBHelper::SaveGameData(game, false);
    loadSplash();
    ASSERT_TRUE(runUntil([&] { return findLive<SceneSplash>() != nullptr; }, 1));
    ASSERT_TRUE(reachHome(5));
    EXPECT_EQ(findLive<PopupStoryIntro>(), nullptr);
    EXPECT_EQ(DBHelper::GetPlayerId(), id);
    EXPECT_EQ(DBHelper::GetGameData()->gold, 4321);
    // The counter rises with each pass through the splash, although the process has not ended in
    // between.
    EXPECT_EQ(GamePlayerPrefs::GetOpenGameCount(), 2);
}

TEST_F(SceneSplashTest, OnlineFirstStartPlaysAsGuestTheQueueCreatesThePlayerAndTheNextStartLogsIn) {
    startServer();
    loadSplash();
    ASSERT_TRUE(reachHome(40));
    // Taken while the player is still a guest. The later comparison shows that logging in kept the
    // local identity.
    const std::string id = DBHelper::GetPlayerId();
    ASSERT_TRUE(
        runUntil([&] { return server->playerCount() == 1 && !APIHelper::GetPlayerToken().empty(); }, 40))
        << "the queue creates the player on the server";
    EXPECT_EQ(server->receivedCount("/auth/login_device"), 0) << "the first start plays as a guest";

    loadSplash();
    ASSERT_TRUE(runUntil([&] { return findLive<SceneSplash>() != nullptr; }, 1));
    SceneSplash* splash = findLive<SceneSplash>();
    // Waits for home or for the splash to vanish, so a change to some other scene ends the wait
    // early and fails on the next line instead of using up the 20 s.
    ASSERT_TRUE(runUntil([&] { return atHome() || findLive<SceneSplash>() == nullptr; }, 20));
    ASSERT_TRUE(atHome());
    EXPECT_EQ(server->receivedCount("/auth/login_device"), 1);
    EXPECT_EQ(DBHelper::GetPlayerId(), id);
    // The fallback of 9 tells a stored 0 from a key that was never written.
    EXPECT_EQ(GamePlayerPrefs::GetInt(GamePlayerPrefs::PREF_SHOULD_RELOAD_PLAYER_DATA, 9), 0);
    (void)splash;
    run(0.5);
    auto* label = findLive<AppVersionLabel>();
    ASSERT_NE(label, nullptr);
    auto player = DBHelper::GetPlayer();
    ASSERT_TRUE(player);
    // The label prefers the game id and falls back to the user name when the id is null or empty,
    // so the expected text is built in the same order.
    std::string name = player->game_id.value_or("");
    if (name.empty()) name = player->username.value_or("");
    EXPECT_EQ(labelText(label->text),
              name + "-" + BuildInfo::APP_VERSION + "-" + APIHelper::CONFIG_SET_NAME + "-Test");
}

TEST_F(SceneSplashTest, RefusedLoginKeepsThePlayerAndALostServerAsksForRetryUntilItIsBack) {
    startServer();
    loadSplash();
    ASSERT_TRUE(reachHome(40));
    ASSERT_TRUE(runUntil([&] { return !APIHelper::GetPlayerToken().empty(); }, 40));
    // The player row whole, and the progress row's owner, currencies and level.
    auto rows = [&] {
        // A fresh connection for each reading compares what is in the file, whatever the game
        // holds in memory.
        SqlConnection raw(working);
        std::string all;
        auto player = raw.prepare(R"(select * from "DBPlayer" order by rowid)");
        while (player.step())
            for (int i = 0; i < player.columnCount(); ++i)
                all += std::string(player.columnText(i)) + "|";
        // Columns are named here, unlike for the player, because other progress columns may change
        // while home is open.
        auto game = raw.prepare(R"(select "uid", "playerUid", "gold", "ruby", "level" from "DBGameData")");
        while (game.step())
            for (int i = 0; i < game.columnCount(); ++i)
                all += std::string(game.columnText(i)) + "|";
        return all;
    };
    // Refused with code 1: the local player, progress and token stay; home opens.
    DBHelper::ForceSaveGameData();
    const std::string token = APIHelper::GetPlayerToken();
    // Read after the forced save above, so the snapshot holds the state in memory at that moment
    // and not an older row.
    const std::string before = rows();
    server->injectFault("/auth/login_device", gameserver::Fault::errorCode(1));
    // Capturing starts before the load, since the refusal is logged while the splash is running.
    engine::log::Capture log;
    loadSplash();
    ASSERT_TRUE(runUntil([&] { return findLive<SceneSplash>() != nullptr; }, 1));
    ASSERT_TRUE(reachHome(10));
    // The first start went in as a guest without a login, so this count of 1 belongs to the
    // refused attempt alone.
    EXPECT_EQ(server->receivedCount("/auth/login_device"), 1);
    EXPECT_EQ(GamePlayerPrefs::GetString(GamePlayerPrefs::PREF_GAME_PLAYER_TOKEN, ""), token);
    EXPECT_TRUE(log.contains("refused the stored token"));
    // Saved once more before comparing; otherwise a change made by the refused login could sit in
    // memory and the file would still look the same.
    DBHelper::ForceSaveGameData();
    EXPECT_EQ(rows(), before);

    // The server stopped (-1) with the reload flag set: only Retry; Retry once it is back reaches home.
    GamePlayerPrefs::SetReloadPlayerData(1);
    server->stop();
    loadSplash();
    ASSERT_TRUE(runUntil([&] { return openBox() != nullptr; }, 10));
    EXPECT_FALSE(atHome());
    EXPECT_EQ(openBox()->title, "CONNECT TO SERVER FAIL!");
    EXPECT_EQ(openBox()->lbMiddle, "RETRY");
    ASSERT_TRUE(PopupMessage::ClickMiddle());
    ASSERT_TRUE(runUntil([&] { return openBox() != nullptr; }, 10)) << "still down: asked again";
    server->start();
    ASSERT_TRUE(PopupMessage::ClickMiddle());
    ASSERT_TRUE(reachHome(45));
    // The flag was set to 1 before the failed attempts, so 0 shows that the login after the server
    // came back cleared it.
    EXPECT_EQ(GamePlayerPrefs::GetInt(GamePlayerPrefs::PREF_SHOULD_RELOAD_PLAYER_DATA, 9), 0);
}

TEST_F(SceneSplashTest, ARetryPressedWhileALoginIsInFlightStartsNoSecondOneAndHomeLoadsOnce) {
    startServer();
    loadSplash();
    ASSERT_TRUE(reachHome(40));
    ASSERT_TRUE(runUntil([&] { return !APIHelper::GetPlayerToken().empty(); }, 40));
    GamePlayerPrefs::SetReloadPlayerData(0);
    // With this requirement a failed login opens a box with two side buttons, Retry on the left
    // and Play Anyway on the right, which the clicks below depend on.
    activate({{"require_online", "config0"}});
    // The first login fails (the retry dialog), the retry's stays unanswered for a while.
    server->injectFault("/auth/login_device", gameserver::Fault::errorCode(2));
    // The faults are used up in order: the first login gets error 2, the second is held for 1.5 s.
    server->injectFault("/auth/login_device", gameserver::Fault::stallFor(std::chrono::milliseconds(1500)));
    // The counters start from zero here, so the 2 expected below are the failed login and its one
    // retry.
    server->clearReceived();
    loadSplash();
    ASSERT_TRUE(runUntil([&] { return openBox() != nullptr; }, 10));
    PopupMessage* box = PopupMessage::getInstance();
    // The box stays open after a click, which is what makes repeated presses possible.
    ASSERT_TRUE(box->disableHide);
    box->OnClickLeft();
    run(0.2);
    // The first press has already sent the retry. These two arrive while it is unanswered and must
    // add no request, so the server still counts 2 and not 4.
    PopupMessage::getInstance()->OnClickLeft();
    PopupMessage::getInstance()->OnClickLeft();
    run(0.2);
    EXPECT_EQ(server->receivedCount("/auth/login_device"), 2) << "one login, then one retry";
    // Play Anyway while the retry is still on its way: home opens, and the late reply opens nothing more.
    int homeLoads = 0;
    // Added after home was first reached, so that load is not counted. The listener holds a
    // reference to the local counter and has to be removed before the test returns.
    const int listener = engineLoop->scenes().addLoadListener([&](const std::string& name) {
        if (name == SceneConfig::SCENE_HOME) ++homeLoads;
    });
    PopupMessage::getInstance()->OnClickRight();
    ASSERT_TRUE(reachHome(5));
    run(3.0);
    engineLoop->scenes().removeLoadListener(listener);
    EXPECT_EQ(homeLoads, 1);
    EXPECT_EQ(server->receivedCount("/auth/login_device"), 2);
}

// The device is offline and no server is started. An empty value lets the start go on, "open0"
// asks but offers Play Anyway, and "open1" leaves Retry as the one way forward.
TEST_F(SceneSplashTest, OnlineRequirementOfTheFirstOpenDecidesTheDialog) {
    struct Case {
        const char* require;
        bool dialog;
        bool playAnyway;
    } cases[] = {{"", false, false}, {"open0", true, true}, {"open1", true, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.require);
        activate({{"require_online", c.require}});
        loadSplash();
        ASSERT_TRUE(runUntil([&] { return findLive<SceneSplash>() != nullptr; }, 1));
        if (!c.dialog) {
            // The first case is the first run: the intro plays on the way home.
            ASSERT_TRUE(runUntil([&] { return atHome() || openBox() != nullptr; }, 40));
            EXPECT_EQ(openBox(), nullptr);
            EXPECT_TRUE(atHome());
            continue;
        }
        ASSERT_TRUE(runUntil([&] { return openBox() != nullptr; }, 5));
        const std::string message =
            "Please turn on your internet connection for the game to load more resources!";
        EXPECT_EQ(openBox()->msg, message);
        if (c.playAnyway) {
            // Two side buttons: Retry keeps the box and checks again; Play Anyway goes on offline.
            PopupMessage* box = PopupMessage::getInstance();
            EXPECT_TRUE(box->disableHide);
            box->OnClickLeft();
            // Long enough for the check to run again. The device is still offline, so the box must
            // be there and home must not have opened.
            run(1.2);
            ASSERT_NE(openBox(), nullptr);
            EXPECT_FALSE(atHome());
            PopupMessage::getInstance()->OnClickRight();
            ASSERT_TRUE(reachHome(5));
        } else {
            // Retry alone, until the device is online.
            EXPECT_EQ(openBox()->lbMiddle, "RETRY");
            ASSERT_TRUE(PopupMessage::ClickMiddle());
            run(1.2);
            ASSERT_NE(openBox(), nullptr);
            EXPECT_FALSE(atHome());
            // The device comes online while the box is open. No server is running, so it is
            // reachability and not a login that lets the next Retry through.
            platform::reachabilityStandIn().set(NetworkReachability::ReachableViaLocalAreaNetwork);
            ASSERT_TRUE(PopupMessage::ClickMiddle());
            ASSERT_TRUE(reachHome(5));
            // Back to offline, so the cases do not depend on their order in the table.
            platform::reachabilityStandIn().set(NetworkReachability::NotReachable);
        }
        // A box that stays open after a click would still be pending in the next round, where
        // openBox would take it for a new one.
        PopupMessage::ClearPending();
    }
}

TEST_F(SceneSplashTest, LanguageIsChosenOnceFromTheDeviceAndTheEnabledList) {
    struct Case {
        // Vietnamese is stored as "vn" although the enabled list names just "en" and "pt";
        // Russian, also absent from the list, stores nothing.
        platform::SystemLanguage language;
        std::string stored;
    } cases[] = {{platform::SystemLanguage::Vietnamese, "vn"}, {platform::SystemLanguage::Russian, ""}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        // A language already stored is kept, so the key is removed before each case; otherwise
        // "vn" from the first would remain for the second.
        GamePlayerPrefs::DeleteKey(GamePlayerPrefs::PREF_MY_LOCALIZE);
        activate({{"auto_check_language", "1"}, {MyFirebase::LANGUAGE_ENABLE(), "en,pt"}});
        platform::deviceInfo().language = c.language;
        SceneSplash::CheckLanguage();
        EXPECT_EQ(GamePlayerPrefs::GetString(GamePlayerPrefs::PREF_MY_LOCALIZE, ""), c.stored);
    }
    // Off remotely, or a choice already made: nothing changes.
    activate({{"auto_check_language", "0"}, {MyFirebase::LANGUAGE_ENABLE(), "en,pt"}});
    // Vietnamese was stored in the table above, so an empty result here comes from the remote
    // switch being 0 and not from the language.
    platform::deviceInfo().language = platform::SystemLanguage::Vietnamese;
    GamePlayerPrefs::DeleteKey(GamePlayerPrefs::PREF_MY_LOCALIZE);
    SceneSplash::CheckLanguage();
    EXPECT_EQ(GamePlayerPrefs::GetString(GamePlayerPrefs::PREF_MY_LOCALIZE, ""), "");
}

TEST_F(SceneSplashTest, UnreadableProgressStopsTheStartUntouchedAndMakesNoGuest) {
    // A player saved by an earlier run of the app.
    ASSERT_TRUE(GameBoot::Start().ok());
    ASSERT_TRUE(GameBoot::EnsureLocalPlayer().createdGuest);
    const std::string id = DBHelper::GetPlayerId();
    // The game lets go of the database before the row is edited from outside, so nothing it holds
    // in memory is written over the damaged text.
    GameBoot::Stop();
    {
        // The inner block closes this connection before the splash opens the same file.
        SqlConnection raw(working);
        // The text lacks its closing brace, so it cannot be parsed as JSON at all; this is not
        // merely a value of the wrong type.
        raw.exec(R"(update "DBGameData" set "db_data" = '{"rune": "many"')");
    }
    auto stored = [&] {
        SqlConnection raw(working);
        auto statement = raw.prepare(R"(select "uid", "playerUid", "db_data" from "DBGameData")");
        std::string all;
        while (statement.step())
            all += std::string(statement.columnText(0)) + "|" + std::string(statement.columnText(1)) + "|" +
                   std::string(statement.columnText(2)) + "\n";
        return all;
    };
    const std::string before = stored();

    loadSplash();
    ASSERT_TRUE(runUntil([&] { return SceneSplash::StopReason().has_value(); }, 3));
    EXPECT_EQ(SceneSplash::StopReason()->status, GameBootResult::Status::SaveUnreadable);
    EXPECT_NE(SceneSplash::StopReason()->message.find("could not be read"), std::string::npos);
    // The start ends in a request to quit. The two further seconds below show that it does not go
    // on to home afterwards.
    EXPECT_TRUE(engineLoop->quitRequested());
    run(2);
    EXPECT_FALSE(atHome());
    // Stopped before the file is read again, so that a write made on shutdown would also show up
    // in the comparison.
    GameBoot::Stop();
    EXPECT_EQ(stored(), before);
    EXPECT_EQ(DBHelper::GetPlayerId(), id);
}

TEST_F(SceneSplashTest, AStoredRunIsOfferedForResumingAndCancelDropsItWhileConfirmKeepsIt) {
    loadSplash();
    ASSERT_TRUE(reachHome(40));  // the first run, through the intro: no offer on that start
    run(0.5);                    // the fight of home is under way before a run is stored
    const std::string savedRun = R"({"game_mode":0,"cur_act":1})";
    struct Case {
        // Used for the trace text; the button to press is chosen by the kept flag.
        const char* choice;
        bool kept;
    } cases[] = {{"cancel", false}, {"confirm", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.choice);
        // Stored anew in each round, because the cancelled one removes it.
        GamePlayerPrefs::SaveCurMissionStats(savedRun);
        activate({{"saved_game_start_15", "0"}});
        loadSplash();
        ASSERT_TRUE(runUntil([&] { return findLive<SceneSplash>() != nullptr; }, 1));
        ASSERT_TRUE(runUntil([&] { return openBox() != nullptr; }, 5));
        // The offer holds the start back: home must not open until one of the buttons has been
        // pressed.
        EXPECT_FALSE(atHome());
        PopupMessage* box = PopupMessage::getInstance();
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(labelText(box->m_LbMsg), "Resume previous progress?");
        EXPECT_EQ(labelText(box->m_LbLeft), "Cancel");
        EXPECT_EQ(labelText(box->m_LbRight), "Confirm");
        // Unlike the Retry box of the online requirement, this one may close on either answer.
        EXPECT_FALSE(box->disableHide);
        if (c.kept) {
            box->OnClickRight();
        } else {
            box->OnClickLeft();
        }
        ASSERT_TRUE(reachHome(5));
        // Kept and empty must be opposites: after Cancel the stored text is empty, after Confirm
        // it is still there.
        EXPECT_EQ(GamePlayerPrefs::GetCurMissionStats().empty(), !c.kept);
        run(0.5);
    }
    // With "saved_game_start_15" 1 no dialog: the run stays and home opens.
    GamePlayerPrefs::SaveCurMissionStats(savedRun);
    activate({{"saved_game_start_15", "1"}});
    loadSplash();
    ASSERT_TRUE(runUntil([&] { return findLive<SceneSplash>() != nullptr; }, 1));
    ASSERT_TRUE(reachHome(5));
    EXPECT_EQ(openBox(), nullptr);
    EXPECT_FALSE(GamePlayerPrefs::GetCurMissionStats().empty());
}

TEST_F(SceneSplashTest, BarCreepsWithinAPhaseAndEachPhaseStartsAtTheSumOfTheSharesBelow) {
    SceneSplash* splash = nullptr;
    engine::ui::Image* fill = engine::ui::createImage("Bar", nullptr);
    // The component is added to a bare object without loading the scene, so the bar can be checked
    // without a database or a boot.
    splash = engine::GameObject::create("Splash")->addComponent<SceneSplash>();
    splash->m_PrgBar = fill;
    splash->setEnabled(false);  // no start step: the bar alone
    splash->loading_phrase = 0;
    // Progress of 5 within phase 0 is discarded by the step below, which jumps to the start of
    // phase 1 at 20 and not to 25.
    splash->loadingProgress = 5;
    splash->NextPhrase();
    EXPECT_EQ(splash->loading_phrase, 1);
    EXPECT_FLOAT_EQ(splash->loadingProgress, 20.0f);
    // Progress runs from 0 to 100 and the bar from 0 to 1. The shares of the four phases are 20,
    // 50, 20 and 10, so the sums reached after each step are 20, 70, 90 and 100.
    EXPECT_FLOAT_EQ(splash->BarValue(), 0.20f);
    splash->NextPhrase();
    EXPECT_FLOAT_EQ(splash->BarValue(), 0.70f);
    splash->NextPhrase();
    EXPECT_FLOAT_EQ(splash->BarValue(), 0.90f);
    splash->NextPhrase();
    EXPECT_FLOAT_EQ(splash->BarValue(), 1.0f);
    // A fifth step has no share left to add, so the value must stay at 1 and not run past it.
    splash->NextPhrase();
    EXPECT_FLOAT_EQ(splash->BarValue(), 1.0f) << "past the four phases the bar stays full";
}

}  // namespace
