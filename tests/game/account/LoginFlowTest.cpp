// Covers the login flows end to end against the loopback game server: the login scene's sign-in (closed,
// first login restarting into the account's save, a provider account without a player), the account wipe
// refused and accepted, and the in-battle link (the local link after a missing server player, the Apple
// sign-in that never answers in a paused battle, and the save conflict shown, offline and closed).
#include <fmt/format.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/log/Log.h"
#include "engine/loop/Time.h"
#include "engine/render/ImageFile.h"
#include "engine/render/Screenshot.h"
#include "engine/storage/FileFaults.h"
#include "engine/ui/Button.h"
#include "game/account/AccountSignOut.h"
#include "game/account/LoginFlowFixture.h"
#include "game/account/MyAppleUtil.h"
#include "game/account/MyFacebookUtil.h"
#include "game/account/PlayGameServices.h"
#include "game/battle/session/InGameManager.h"
#include "game/battle/skills/PopupSettingInGame.h"
#include "game/core/AbbrevationUtils.h"
#include "game/core/RandomName.h"
#include "game/database/JsonForm.h"
#include "game/database/records/DBPlayer.h"
#include "game/database/records/DBUserProperty.h"
#include "game/database/records/PlayerTables.h"
#include "game/database/records/TaskConstant.h"
#include "game/player/GameUtils.h"
#include "game/scene/ScreenLoading.h"
#include "game/screens/account/PopupClearData.h"
#include "game/screens/account/PopupLinkFB.h"
#include "game/screens/account/PopupLoginSelect.h"
#include "game/server/ErrorMgr.h"
#include "game/server/MyTimeManager.h"
#include "game/server/TaskCreator.h"
#include "game/server/UpdateTaskMgr.h"
#include "game/server/tasks/TaskLinkAccount.h"
#include "game/services/GamePlayerPrefs.h"
#include "game/ui/PopupLoading.h"
#include "platform/apple/AppleSignIn.h"
#include "platform/facebook/Facebook.h"
#include "platform/playgames/PlayGames.h"

namespace {

using loginflow::findLive;
using platform::AuthScript;

// Holds 1 from the moment a battle link opens the login select until the link ends, then 0. Checks
// for 0 read it with a default of 9, so that a missing preference cannot pass for a reset one.
constexpr const char* kLoggingFb = "pref_logging_fb";

// Bears the name of its base, so the TEST_F lines below pick up these helpers along with the
// fixture's server, driver and signing keys.
class LoginFlowTest : public loginflow::LoginFlowTest {
protected:
    // The popup object can exist while it is hidden, so having an instance is not enough: it must
    // also be active in the hierarchy.
    bool selectShown() {
        return runUntil(
            [] {
                PopupLoginSelect* popup = PopupLoginSelect::Instance();
                return popup != nullptr && popup->gameObject().activeInHierarchy();
            },
            2);
    }
    // Google answers with the identity `userId`, signed in at the authentication service.
    static void scriptGoogle(const std::string& userId, const std::string& name) {
        // A Google sign-in takes two answers, first from Play Games and then from the
        // authentication service. The identity that ends up on the server and in the player row is
        // the second one's `userId`, not "g-1". Both must be in place before the button is
        // clicked.
        platform::playGamesStandIn().authenticateCall.answer({"g-1", name, "", "google-id", ""});
        platform::authStandIn().script(
            AuthScript::signedIn({userId, name, "g@example.invalid", std::nullopt}));
    }
    // An overlay that was never created counts as down.
    static bool overlayUp() {
        PopupLoading* loading = findLive<PopupLoading>();
        return loading != nullptr && loading->IsShowing();
    }
    // Counts the rows of the saved upload queue, whatever their retry count, so a task is found
    // here until its row is removed.
    static size_t queued(const std::string& nameCode) {
        size_t count = 0;
        for (const auto& task : DBService::getInstance().GetList<DBUpdateTask>())
            if (task->name_code == nameCode) ++count;
        return count;
    }
    // Adds up both login endpoints, so 0 means that no sign-in reached the server by either way.
    // The login made by ownerOnServer does not count, as that helper clears the received requests
    // when it is done.
    size_t serverLogins() const {
        return static_cast<size_t>(server->receivedCount("/auth/login_firebase") +
                                   server->receivedCount("/auth/login_firebase_first"));
    }
    // The save of "p-owner", the player ownerOnServer creates. Its gold of 999 is the mark by
    // which the tests tell the account's save from the device's own. Without a date the save has
    // no last_save_time, which the conflict popup has to cope with.
    static std::shared_ptr<DBGameData> serverSave(double power, bool withDate) {
        auto save = DBGameData::NewGameData();
        save->playerUid = "p-owner";
        save->gold = 999;
        save->data->current_story_mode_chapter = StoryModeChapterData::Make(2, 3, 4);
        save->data->hero_power = power;
        if (withDate) {
            save->data->user_property.emplace();
            (*save->data->user_property)["last_save_time"] = std::string("2026-12-01");
        }
        return save;
    }
    // The login select's clear-data button, confirmed.
    void confirmWipe() {
        // The provider callback is empty because the wipe does not go through a provider choice. A
        // failed assertion in here leaves just this helper, so callers check HasFatalFailure
        // before they go on.
        PopupLoginSelect::getInstance()->Show([](PopupLoginSelect::LoginProvider) {});
        run(0.1);
        PopupLoginSelect::Instance()->ClickClearData();
        run(0.4);
        ASSERT_NE(PopupClearData::Instance(), nullptr);
        PopupClearData::Instance()->OnClickDelete();
    }
    // Frames until `done`, or until `seconds` of wall-clock time have passed: a reply the server holds back
    // arrives in real time, while a frame of the loop takes far less time than the game time it simulates.
    template <typename F>
    bool runUntilWallClock(F done, double seconds) {
        const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
        while (std::chrono::steady_clock::now() < end) {
            if (done()) return true;
            run(kFrame);
        }
        // Asked once more after the deadline, for a condition that came true in the last frame.
        return done();
    }
    // Allows 10 seconds where the login select gets 2, because the conflict appears only after the
    // sign-in and the server's answer.
    bool conflictShown() {
        return runUntil(
            [] {
                PopupLinkFB* popup = PopupLinkFB::Instance();
                return popup != nullptr && popup->gameObject().activeInHierarchy();
            },
            10);
    }
    // A battle link of the identity "uid-x", whose server player holds `save`: the conflict popup is up and
    // takes input.
    void openBattleConflict(const std::shared_ptr<DBGameData>& save) {
        // The order matters. The guest needs a server player of its own first, then "uid-x" is
        // given to another player, "p-owner"; linking the guest to that identity is what makes the
        // conflict. ownerOnServer puts the guest's token back, so the link starts as the guest.
        // Callers check HasFatalFailure afterwards, as an assertion here does not stop them.
        localGuest();
        startServer();
        ASSERT_FALSE(createServerPlayer(DBHelper::GetPlayerId()).empty());
        ownerOnServer("uid-x", save);
        PlayGameServices::getInstance();
        startBattleLink();
        scriptGoogle("uid-x", "Owner");
        ASSERT_TRUE(driver->click("btnGoogle"));
        ASSERT_TRUE(conflictShown());
        run(0.5);  // the busy overlay lets input through again
    }
    // Taps the close button of this popup: the in-battle settings beneath it has one of that name too.
    bool tapCloseOf(engine::GameObject* popup) {
        engine::GameObject* close = popup ? popup->findDescendant("BtnClose") : nullptr;
        // A missing popup, a missing button or a button without a centre on the screen all end in
        // false, with no tap made.
        const std::optional<engine::Vec2> centre = close ? driver->centerOf(*close) : std::nullopt;
        if (!centre) return false;
        bool onIt = false;
        // The hit may be a child of the button, such as its caption, so the search climbs through
        // the parents. If something else covers the button, the climb never meets it, and the
        // function returns false instead of tapping the wrong object.
        for (engine::GameObject* hit = driver->hitAt(*centre); hit != nullptr && !onIt;
             hit = hit->transform().parent() ? &hit->transform().parent()->gameObject() : nullptr)
            onIt = hit == close;
        if (onIt) driver->clickAt(*centre);
        return onIt;
    }
    bool closeSelect() {
        PopupLoginSelect* popup = PopupLoginSelect::Instance();
        return tapCloseOf(popup ? &popup->gameObject() : nullptr);
    }
    // Opens the link the way a player does, through the in-battle settings, and leaves the login
    // select open for the test to choose a provider or close it. Providers' answers can still be
    // scripted after this call, as long as it is done before the choice.
    void startBattleLink() {
        PopupSettingInGame* settings = PopupSettingInGame::getInstance();
        ASSERT_NE(settings, nullptr);
        settings->Show();
        run(0.1);
        ASSERT_TRUE(driver->click("btnLinkAccount"));
        ASSERT_TRUE(selectShown());
        // The flag is up as soon as the select is shown, before a provider is chosen, so closing
        // the select has to reset it too.
        EXPECT_EQ(GamePlayerPrefs::GetInt(kLoggingFb, 0), 1);
    }
};

// ---- the login scene ----

TEST_F(LoginFlowTest, ScreenshotShowsTheLoginScenesTwoButtons) {
    localGuest();
    loadScene(SceneConfig::SCENE_LOGIN);
    // Drawn at 640 by 1280, the size of the fixture's screen, so the sample points below can be
    // given in screen coordinates.
    const std::filesystem::path path = std::filesystem::path(::testing::TempDir()) / "scene-login.png";
    std::string error;
    ASSERT_TRUE(engine::writeScreenshot(*engineLoop, path, 640, 1280, error)) << error;
    std::optional<engine::Image> image = engine::readImage(path, error);
    ASSERT_TRUE(image) << error;
    // The shift drops the lowest 8 bits and leaves the 24-bit colour to compare. Both samples are
    // taken 180 to the left of the screen's centre (320, 640): at (140, 620) for the upper button
    // and (140, 750) for the lower one.
    auto rgb = [&](int x, int y) { return image->at(x, y) >> 8; };
    // Left of the captions: play-now green above login blue.
    EXPECT_EQ(rgb(320 - 180, 640 - 20), 0x4AA854u);
    EXPECT_EQ(rgb(320 - 180, 640 + 110), 0x4678BEu);
    EXPECT_EQ(driver->text("btnPlayNow"), "PLAY NOW");
    EXPECT_EQ(driver->text("btnLogin"), "LOGIN");
}

TEST_F(LoginFlowTest, ClosingTheLoginSelectOnTheLoginSceneEndsQuietly) {
    localGuest();
    startServer();
    loadScene(SceneConfig::SCENE_LOGIN);
    ASSERT_TRUE(driver->click("btnLogin"));
    // The status is written when the button is pressed, before a provider is chosen. Play-now
    // writes 1 instead, as the test of an account without a server player shows.
    EXPECT_EQ(GamePlayerPrefs::GetInt("pref_choose_login_status", 0), 2);
    ASSERT_TRUE(selectShown());
    ASSERT_TRUE(driver->click("BtnClose"));
    // Leaves a late error box or server request time to appear before the checks that there is
    // none.
    run(1.0);
    EXPECT_EQ(openBox(), nullptr);
    EXPECT_EQ(serverLogins(), 0u);
    EXPECT_FALSE(overlayUp());
    EXPECT_EQ(engineLoop->scenes().activeSceneName(), SceneConfig::SCENE_LOGIN);
}

TEST_F(LoginFlowTest, AFirstLoginRestartsThroughTheSplashIntoTheAccountsServerSave) {
    localGuest();
    startServer();
    // The device's guest gets a server player of its own, so the login below really changes
    // players, from the guest to "p-owner".
    ASSERT_FALSE(createServerPlayer(DBHelper::GetPlayerId()).empty());
    ownerOnServer("uid-x", serverSave(1234, true));
    PlayGameServices::getInstance();
    loadScene(SceneConfig::SCENE_LOGIN);
    ASSERT_TRUE(driver->click("btnLogin"));
    ASSERT_TRUE(selectShown());
    // Scripted after the select is shown but before the click, which is what uses the answers.
    scriptGoogle("uid-x", "Owner");
    ASSERT_TRUE(driver->click("btnGoogle"));
    // The test stops at the loading screen because the state in between can be seen just there:
    // the account's token is already stored and the player tables are empty, while the splash has
    // not yet loaded the account's save.
    ASSERT_TRUE(runUntil(
        [] {
            ScreenLoading* loading = findLive<ScreenLoading>();
            return loading != nullptr && loading->IsShowing();
        },
        10))
        << "the restart goes through the loading screen";
    // rfind with position 0 tests for a prefix. A token is the player id, a bar and a part the
    // test cannot know, so the id is all that is compared.
    EXPECT_EQ(APIHelper::GetPlayerToken().rfind("p-owner|", 0), 0u);
    EXPECT_TRUE(DBService::getInstance().GetList<DBPlayerHero>().empty()) << "the player tables were cleared";
    EXPECT_EQ(GamePlayerPrefs::GetInt(GamePlayerPrefs::PREF_SHOULD_RELOAD_PLAYER_DATA, 9), 1);
    EXPECT_EQ(GamePlayerPrefs::GetInt(GamePlayerPrefs::PREF_IS_SAVE_ONE_SIGNAL_ID, 9), 0);
    // The default "unset" tells the two cases apart: the preference is there and holds an empty
    // string, it has not been deleted.
    EXPECT_EQ(GamePlayerPrefs::GetString(GamePlayerPrefs::PREF_CUR_HERO, "unset"), "");
    ASSERT_TRUE(
        runUntil([&] { return engineLoop->scenes().activeSceneName() == SceneConfig::SCENE_SPLASH; }, 5));
    ASSERT_TRUE(runUntil([&] { return atHome(); }, 30));
    ASSERT_TRUE(DBHelper::GetGameData());
    EXPECT_EQ(DBHelper::GetPlayerId(), "p-owner");
    // 999 is the gold serverSave gave the account, so the save came from the server and is not the
    // guest's.
    EXPECT_EQ(DBHelper::GetGameData()->gold, 999) << "the account's server save";
    EXPECT_EQ(openBox(), nullptr);
}

TEST_F(LoginFlowTest, AProviderAccountWithoutAServerPlayerKeepsTheLocalPlayerWithItsId) {
    localGuest();
    startServer();
    ASSERT_FALSE(createServerPlayer(DBHelper::GetPlayerId()).empty());
    PlayGameServices::getInstance();
    loadScene(SceneConfig::SCENE_LOGIN);
    // Noted before the login, to show afterwards that the guest was kept and not replaced.
    const std::string id = DBHelper::GetPlayerId();
    ASSERT_TRUE(driver->click("btnLogin"));
    ASSERT_TRUE(selectShown());
    scriptGoogle("uid-new", "Newcomer");
    ASSERT_TRUE(driver->click("btnGoogle"));
    // No server player belongs to "uid-new", so the flow falls back to play-now and goes straight
    // home, with no restart through the splash and no player tables cleared.
    ASSERT_TRUE(runUntil([&] { return atHome(); }, 10)) << "play-now opens home";
    run(0.5);
    EXPECT_EQ(DBHelper::GetPlayerId(), id);
    // The provider id reaches the row separately from the change of scene, so it gets a wait of
    // its own after home has opened.
    ASSERT_TRUE(runUntil([&] { return DBHelper::GetPlayer()->auth_id == "uid-new"; }, 30));
    // Asks the server as a new device would. That the identity answers with the guest's id proves
    // that the link was recorded there and not just in the local row.
    EXPECT_EQ(firstLoginPlayer("uid-new", "google"), id);
    // 0 means that the next start keeps the local save; a login that takes over a server account
    // leaves 1 here.
    EXPECT_EQ(GamePlayerPrefs::GetInt(GamePlayerPrefs::PREF_SHOULD_RELOAD_PLAYER_DATA, 9), 0);
    EXPECT_EQ(GamePlayerPrefs::GetInt("pref_choose_login_status", 0), 1);
    EXPECT_FALSE(overlayUp());
    EXPECT_EQ(openBox(), nullptr);
}

TEST_F(LoginFlowTest, AProviderAccountWithoutAServerPlayerAndNoLocalPlayerJustPlaysNow) {
    localGuest();
    startServer();
    ASSERT_FALSE(createServerPlayer(DBHelper::GetPlayerId()).empty());
    DBService::getInstance().ReplaceItems(RecordList<DBPlayer>{});
    // Emptying the table is not enough, since DBHelper caches player rows. The cache is dropped as
    // well, and the assertion makes sure that GetPlayer now answers null.
    DBHelper::ForgetCachedPlayerRows();
    ASSERT_FALSE(DBHelper::GetPlayer());
    PlayGameServices::getInstance();
    loadScene(SceneConfig::SCENE_LOGIN);
    ASSERT_TRUE(driver->click("btnLogin"));
    ASSERT_TRUE(selectShown());
    scriptGoogle("uid-new", "Newcomer");
    // Opened just before the click, so that the count of 1 covers this login's lines and none of
    // the set-up's.
    engine::log::Capture log;
    ASSERT_TRUE(driver->click("btnGoogle"));
    ASSERT_TRUE(runUntil([&] { return atHome(); }, 10)) << "play-now opens home";
    run(0.5);
    EXPECT_EQ(log.count("No local player to keep the provider account on"), 1u);
    for (const auto& player : DBService::getInstance().GetList<DBPlayer>())
        EXPECT_NE(player->auth_id.value_or(""), "uid-new") << "the provider id is stored nowhere";
    EXPECT_EQ(GamePlayerPrefs::GetInt(GamePlayerPrefs::PREF_SHOULD_RELOAD_PLAYER_DATA, 9), 0);
    EXPECT_FALSE(overlayUp());
    EXPECT_EQ(openBox(), nullptr);
}

TEST_F(LoginFlowTest, OnTheApplePathAPlayerWithoutANameGetsARandomOne) {
    localGuest();
    startServer();
    ASSERT_FALSE(createServerPlayer(DBHelper::GetPlayerId()).empty());
    // The row is copied, changed and then saved, so the shared object that GetPlayer returned is
    // not altered behind the store's back.
    auto unnamed = std::make_shared<DBPlayer>(*DBHelper::GetPlayer());
    unnamed->username = "";
    DBHelper::SavePlayer(unnamed);
    platform::appleSignInStandIn().setSupported(true);
    MyAppleUtil::getInstance();
    loadScene(SceneConfig::SCENE_LOGIN);
    ASSERT_TRUE(driver->click("btnLogin"));
    ASSERT_TRUE(selectShown());
    platform::AppleCredential credential;
    credential.user = "apple-1";
    credential.identityToken = {'i', 'd'};
    credential.authorizationCode = {'c'};
    platform::appleSignInStandIn().answer(credential);
    // The authentication service gives neither a name nor an email, so there is no provider name
    // to use and the empty username has to be filled in another way.
    platform::authStandIn().script(AuthScript::signedIn({"uid-apple", "", "", std::nullopt}));
    PopupLoginSelect::Instance()->ClickIOSLogin();
    ASSERT_TRUE(runUntil([&] { return atHome(); }, 10));
    ASSERT_TRUE(runUntil([&] { return DBHelper::GetPlayer()->auth_id == "uid-apple"; }, 30));
    const std::shared_ptr<DBPlayer> player = DBHelper::GetPlayer();
    const std::string name = player->username.value_or("");
    ASSERT_FALSE(name.empty());
    // The draw is random, so the test can ask no more than that the name comes from the list.
    EXPECT_NE(std::find(RandomName::ListName.begin(), RandomName::ListName.end(), name),
              RandomName::ListName.end())
        << name;
    run(0.5);  // the overlay goes a moment after its last hide
    EXPECT_FALSE(overlayUp());
}

// ---- the account wipe ----

TEST_F(LoginFlowTest, AWipeRefusedByTheServerKeepsEveryLocalRowAndPreference) {
    localGuest();
    startServer();
    const std::string token = createServerPlayer(DBHelper::GetPlayerId());
    // A preference of the test's own: it is lost if the preferences are deleted, and nothing else
    // here writes it.
    GamePlayerPrefs::SetInt("pref_marker", 7);
    const std::string id = DBHelper::GetPlayerId();
    // The number of hero rows stands for the player's tables, which must come through the refusal
    // unchanged.
    const size_t heroes = DBService::getInstance().GetList<DBPlayerHero>().size();
    // The server answers the wipe with error code 5, and the box below must show the text of that
    // same code.
    server->injectFault("/v2/player/clear_player_data", gameserver::Fault::errorCode(5));
    PopupLoginSelect::getInstance()->Show([](PopupLoginSelect::LoginProvider) {});
    run(0.1);
    ASSERT_TRUE(driver->click("BtnClearData"));
    run(0.4);
    ASSERT_NE(PopupClearData::Instance(), nullptr);
    PopupClearData::Instance()->OnClickDelete();
    // The overlay is up as soon as the player confirms and blocks the screen while the request is
    // on its way.
    EXPECT_TRUE(overlayUp());
    ASSERT_TRUE(runUntil([] { return openBox() != nullptr; }, 5));
    EXPECT_EQ(openBox()->title, "ERROR");
    EXPECT_EQ(openBox()->msg, ErrorMgr::getErrorCodeString(5));
    EXPECT_EQ(openBox()->lbMiddle, "OK");
    run(0.5);
    EXPECT_FALSE(overlayUp());
    // Everything local waits for the server's consent. After a refusal the token, the preferences,
    // the player id, the rows and the provider's session must all be as they were, or the player
    // would lose a save the server still holds.
    EXPECT_EQ(APIHelper::GetPlayerToken(), token);
    EXPECT_EQ(GamePlayerPrefs::GetInt("pref_marker", 0), 7);
    EXPECT_EQ(DBHelper::GetPlayerId(), id);
    EXPECT_EQ(DBService::getInstance().GetList<DBPlayerHero>().size(), heroes);
    EXPECT_EQ(platform::authStandIn().signOuts(), 0u);
}

TEST_F(LoginFlowTest, AnAcceptedWipeDeletesEveryPreferenceThenRestartsAsAGuest) {
    localGuest();
    startServer();
    createServerPlayer(DBHelper::GetPlayerId());
    const std::string id = DBHelper::GetPlayerId();
    GamePlayerPrefs::SetInt("pref_marker", 7);
    GamePlayerPrefs::SaveCurHeroID("hero-1");
    confirmWipe();
    // An assertion that failed inside confirmWipe ended just that helper, so the test has to leave
    // by itself.
    if (HasFatalFailure()) return;
    // Checked at the loading screen, after the wipe and before the next start writes a new guest
    // into the same tables and preferences.
    ASSERT_TRUE(runUntil(
        [] {
            ScreenLoading* loading = findLive<ScreenLoading>();
            return loading != nullptr && loading->IsShowing();
        },
        5));
    EXPECT_EQ(server->receivedCount("/v2/player/clear_player_data"), 1);
    EXPECT_EQ(platform::authStandIn().signOuts(), 1u);
    EXPECT_EQ(PopupLoginSelect::Instance(), nullptr);
    EXPECT_TRUE(APIHelper::GetPlayerToken().empty());
    // Here the default coming back proves that the key is gone, where an empty string would mean
    // that it had merely been cleared.
    EXPECT_EQ(GamePlayerPrefs::GetString(GamePlayerPrefs::PREF_GAME_PLAYER_TOKEN, "gone"), "gone");
    EXPECT_EQ(GamePlayerPrefs::GetInt("pref_marker", -1), -1);
    // These three hold set values and not the defaults passed in, so they are written after all
    // preferences were deleted. In the opposite order the deletion would take them along, and the
    // restart would not see them.
    EXPECT_EQ(GamePlayerPrefs::GetInt(GamePlayerPrefs::PREF_SHOULD_RELOAD_PLAYER_DATA, 9), 1);
    EXPECT_EQ(GamePlayerPrefs::GetInt(GamePlayerPrefs::PREF_IS_SAVE_ONE_SIGNAL_ID, 9), 0);
    EXPECT_EQ(GamePlayerPrefs::GetString(GamePlayerPrefs::PREF_CUR_HERO, "unset"), "");
    EXPECT_TRUE(DBService::getInstance().GetList<DBPlayer>().empty());
    // The next start has no token: a new local guest.
    platform::reachabilityStandIn().set(platform::NetworkReachability::NotReachable);
    // The device is offline from here on, so the new guest cannot get a token from the server and
    // the check for an empty token does not depend on timing.
    ASSERT_TRUE(runUntil([&] { return atHome(); }, 30));
    ASSERT_TRUE(DBHelper::GetPlayer());
    EXPECT_NE(DBHelper::GetPlayerId(), id);
    EXPECT_TRUE(APIHelper::GetPlayerToken().empty());
}

TEST_F(LoginFlowTest, AWipeDuringAnUploadLeavesNothingOnTheServer) {
    localGuest();
    startServer();
    const std::string id = DBHelper::GetPlayerId();
    ASSERT_FALSE(createServerPlayer(id).empty());
    // A game-data upload is on its way, and lands only after the player asked for the wipe.
    server->injectFault(APIService::getInstance()->API_V2_UPDATE_GAME_DATA,
                        gameserver::Fault::stallFor(std::chrono::milliseconds(1500)));
    TaskCreator::AddTaskUpdateGameData();
    UpdateTaskMgr::getInstance()->ImmediatelyRunTask(nullptr);
    // Makes sure that the upload is under way before the wipe is asked for. Otherwise the two
    // might not overlap, and the test would pass without trying anything.
    ASSERT_TRUE(runUntil([] { return UpdateTaskMgr::getInstance()->HasTaskRunning(); }, 5));
    confirmWipe();
    if (HasFatalFailure()) return;
    // Waits in real time, since the server holds the upload back for 1.5 real seconds. The token
    // going empty marks the local end of the wipe.
    ASSERT_TRUE(runUntilWallClock([] { return APIHelper::GetPlayerToken().empty(); }, 10));
    EXPECT_EQ(server->receivedCount("/v2/player/clear_player_data"), 1);
    // An upload that landed after the clear request would leave a save here for a player who was
    // just deleted, so the wipe must let the running upload finish or drop it first.
    EXPECT_TRUE(server->storedUploads(id, "game_data").empty());
    // A pause that outlived the wipe would keep the next guest's uploads in the queue.
    EXPECT_FALSE(UpdateTaskMgr::getInstance()->pauseTask) << "the next guest's uploads go out";
}

TEST_F(LoginFlowTest, ASignOutThatWouldLoseTheSaveAsksThenRefusesAndKeepsEveryRow) {
    localGuest();
    startServer();
    const std::string id = DBHelper::GetPlayerId();
    const std::string token = createServerPlayer(id);
    ASSERT_FALSE(token.empty());
    UpdateTaskMgr::getInstance()->pauseTask = true;  // what is queued stays unsent
    const size_t heroes = DBService::getInstance().GetList<DBPlayerHero>().size();
    // Each row gives one reason to refuse and sets the other conditions so that they do not
    // interfere. The last two differ just in the retry count: 0 is reported as still pending, 2 as
    // given up.
    const struct {
        const char* what;
        bool withToken;
        bool linked;
        bool pendingUpload;
        int32_t retries;  // of the pending upload
        const char* refusal;
    } cases[] = {
        {"no token", false, true, false, 0, AccountSignOut::kRefusedNoToken},
        {"unlinked with a token", true, false, false, 0, AccountSignOut::kRefusedUnlinked},
        {"pending uploads", true, true, true, 0, AccountSignOut::kRefusedPendingUploads},
        {"an upload the server refused twice", true, true, true, 2, AccountSignOut::kRefusedGivenUpUploads},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The token, the link and the queue are set anew for each case, because the case before
        // has changed them.
        if (c.withToken) {
            APIHelper::SetPlayerToken(token);
        } else {
            APIHelper::ClearPlayerToken();
        }
        auto player = std::make_shared<DBPlayer>(*DBHelper::GetPlayer());
        player->auth_id = c.linked ? "uid-linked" : "";
        DBHelper::SavePlayer(player);
        // Emptied before the case adds its own upload, so that no row of an earlier case decides
        // which refusal is shown.
        DBService::getInstance().ReplaceItems(RecordList<DBUpdateTask>{});
        if (c.pendingUpload) TaskCreator::AddTaskUpdateGameData();
        for (const auto& task : DBService::getInstance().GetList<DBUpdateTask>()) {
            task->retry_count = c.retries;
            DBService::getInstance().UpdateItem(task);
        }
        const size_t rows = DBService::getInstance().GetList<DBUpdateTask>().size();
        // Cancelled first, then confirmed. Both passes must leave the same rows, token and
        // provider session, so the second can run on the state the first one left.
        for (bool confirm : {false, true}) {
            SCOPED_TRACE(confirm ? "confirmed" : "cancelled");
            PopupLoginSelect::getInstance()->Show([](PopupLoginSelect::LoginProvider) {});
            run(0.1);
            ASSERT_TRUE(driver->click("BtnSignOut"));
            run(0.1);
            ASSERT_NE(openBox(), nullptr);
            EXPECT_EQ(openBox()->title, AccountSignOut::kConfirmTitle);
            EXPECT_EQ(openBox()->msg, AccountSignOut::kConfirmMessage);
            if (confirm) {
                // The right button confirms and the left one cancels. The reason for a refusal
                // comes in a second box, after the player has confirmed, so the question itself
                // reads the same in each case.
                PopupMessage::getInstance()->OnClickRight();
                run(0.1);
                ASSERT_NE(openBox(), nullptr);
                EXPECT_EQ(openBox()->msg, c.refusal);
                EXPECT_TRUE(PopupMessage::ClickMiddle());
            } else {
                PopupMessage::getInstance()->OnClickLeft();
            }
            run(0.5);
            EXPECT_EQ(openBox(), nullptr);
            EXPECT_EQ(DBHelper::GetPlayerId(), id);
            EXPECT_EQ(DBService::getInstance().GetList<DBPlayerHero>().size(), heroes);
            EXPECT_EQ(DBService::getInstance().GetList<DBUpdateTask>().size(), rows);
            EXPECT_EQ(APIHelper::GetPlayerToken(), c.withToken ? token : "");
            EXPECT_EQ(platform::authStandIn().signOuts(), 0u);
            // A refused or cancelled sign-out leaves the login select open, so it is closed here
            // before the next pass shows it again.
            PopupLoginSelect::Instance()->ClickClose();
            run(0.5);
        }
    }

    // Linked, with a token and everything uploaded: the confirmed sign-out leaves the provider too.
    APIHelper::SetPlayerToken(token);
    // The player row is still linked as "uid-linked" from the last case, so a token and an empty
    // queue are all that is needed for the sign-out to be accepted.
    DBService::getInstance().ReplaceItems(RecordList<DBUpdateTask>{});
    // Gives the Facebook SDK a session, so that the test can see the sign-out end that one as well
    // as the authentication service's.
    platform::facebookStandIn().setLoggedIn(platform::FacebookAccessToken{"41", "fb-access", {}});
    PopupLoginSelect::getInstance()->Show([](PopupLoginSelect::LoginProvider) {});
    run(0.1);
    ASSERT_TRUE(driver->click("BtnSignOut"));
    run(0.1);
    PopupMessage::getInstance()->OnClickRight();
    // The player table running empty marks the end of the sign-out; the token and both sessions
    // are checked after that.
    ASSERT_TRUE(runUntil([] { return DBService::getInstance().GetList<DBPlayer>().empty(); }, 5));
    EXPECT_TRUE(APIHelper::GetPlayerToken().empty());
    EXPECT_EQ(platform::authStandIn().signOuts(), 1u);
    EXPECT_FALSE(platform::facebookStandIn().isLoggedIn());
}

// ---- the in-battle link ----

TEST_F(LoginFlowTest, ABattleLinkBeforeTheGuestsFirstUploadReachesTheServerOnceTheQueueDrains) {
    localGuest();
    TaskCreator::AddTaskCreatePlayer();  // the guest's first upload, not sent yet
    startServer();                       // no token, no server player: the link answers 8
    // Holds the queue back, so that the local state can be examined while the server still knows
    // neither the guest nor the link.
    UpdateTaskMgr::getInstance()->pauseTask = true;
    MyFacebookUtil::getInstance();
    startBattleLink();
    platform::facebookStandIn().loginCall.answer({"42", "fb-access", {}});
    platform::authStandIn().script(
        AuthScript::signedIn({"uid-fb", "Fay Book", "fay@example.invalid", std::string("http://photo/fay")}));
    ASSERT_TRUE(driver->click("btnFacebook"));
    // With no server player to link to, the link is kept as one row in the upload queue and does
    // not fail.
    ASSERT_TRUE(runUntil([&] { return queued(TaskLinkAccount::NAME) == 1; }, 10));
    run(0.5);
    const std::string guest = DBHelper::GetPlayerId();
    const std::shared_ptr<DBPlayer> player = DBHelper::GetPlayer();
    EXPECT_EQ(player->username, "Fay Book");
    EXPECT_EQ(player->email, "fay@example.invalid");
    EXPECT_EQ(player->avatar, "http://photo/fay");
    EXPECT_EQ(player->auth_id.value_or(""), "") << "not shown as linked before the server recorded it";
    // The name, email and photo taken from the provider have to reach the server too, in exactly
    // one upload.
    EXPECT_EQ(queued(TaskConstant::TASK_UPDATE_PLAYER_DATA), 1u);
    for (const auto& task : DBService::getInstance().GetList<DBUpdateTask>()) {
        if (task->name_code != TaskLinkAccount::NAME) continue;
        // A missing field and a null one both read as null here, and a row without data is parsed
        // as an empty object. Each of them means that no token was stored.
        EXPECT_TRUE(OrderedJson::parse(task->data.value_or("{}")).value("ftoken", OrderedJson()).is_null())
            << "no ID token is kept in the row";
    }
    EXPECT_EQ(GamePlayerPrefs::GetInt(kLoggingFb, 9), 0);
    EXPECT_FALSE(overlayUp());
    EXPECT_EQ(openBox(), nullptr);
    // The link ended without an error, so the in-battle settings are closed along with it.
    EXPECT_FALSE(PopupSettingInGame::Instance()->gameObject().activeInHierarchy());

    // The queue drains: the guest is created, then the link reaches the server.
    UpdateTaskMgr::getInstance()->pauseTask = false;
    // The provider id appears on the row once the server has recorded the link, so it serves as
    // the sign that the queue got that far.
    ASSERT_TRUE(runUntil([&] { return DBHelper::GetPlayer()->auth_id == "uid-fb"; }, 30));
    EXPECT_EQ(DBHelper::GetPlayerId(), guest);
    EXPECT_TRUE(UpdateTaskMgr::GetPendingTask(UpdateTaskMgr::MAX_QUEUE_RETRY).empty());
    EXPECT_EQ(server->receivedCount("/v2/player/update_player_data"), 1);
    // A fresh installation signing in with the same identity gets this player.
    EXPECT_EQ(firstLoginPlayer("uid-fb", "facebook"), guest);
}

TEST_F(LoginFlowTest, ACancelledFacebookLoginWhileTheSdkHoldsAnotherUserSignsInNoOne) {
    localGuest();
    startServer();
    const std::string token = createServerPlayer(DBHelper::GetPlayerId());
    // The whole row is kept as text, so a change to any of its fields shows up in the comparison
    // below.
    const std::string before = JsonForm::ToText(*DBHelper::GetPlayer());
    MyFacebookUtil::getInstance();
    // The SDK still holds user 41 from earlier, and the authentication service is ready to accept
    // a sign-in. A flow that fell back to the held token after the cancel would therefore succeed
    // and be caught by the checks below.
    platform::facebookStandIn().setLoggedIn(platform::FacebookAccessToken{"41", "fb-user-a", {}});
    platform::authStandIn().script(
        AuthScript::signedIn({"uid-a", "User A", "a@example.invalid", std::nullopt}));
    startBattleLink();
    platform::facebookStandIn().loginCall.fail("User cancelled login");
    ASSERT_TRUE(driver->click("btnFacebook"));
    ASSERT_TRUE(runUntil([] { return openBox() != nullptr; }, 5));
    // A cancelled login shows the same message, code 123, as a provider that refuses.
    EXPECT_EQ(openBox()->msg, ErrorMgr::getErrorCodeString(123));
    run(0.5);
    EXPECT_EQ(serverLogins(), 0u);
    // No sign-in was even tried at the authentication service, so the scripted answer was never
    // used.
    EXPECT_TRUE(platform::authStandIn().signIns().empty());
    EXPECT_EQ(JsonForm::ToText(*DBHelper::GetPlayer()), before);
    EXPECT_EQ(APIHelper::GetPlayerToken(), token);
    EXPECT_EQ(queued(TaskLinkAccount::NAME), 0u);
    EXPECT_EQ(GamePlayerPrefs::GetInt(kLoggingFb, 9), 0);
    EXPECT_FALSE(overlayUp());
}

TEST_F(LoginFlowTest, ARefusedTokenAtStartGetsANewTokenAndUploadsTheGameData) {
    localGuest();
    TaskCreator::AddTaskCreatePlayer();
    startServer();
    // Starts the queue at once, so that the guest is created on the server and has a real token
    // and player id before that token is replaced.
    UpdateTaskMgr::getInstance()->ImmediatelyRunTask(nullptr);
    ASSERT_TRUE(runUntil([] { return !APIHelper::GetPlayerToken().empty(); }, 15));
    const std::string id = DBHelper::GetPlayerId();
    auto data = std::make_shared<DBGameData>(*DBHelper::GetGameData());
    data->gold = 4321;
    DBHelper::SaveGameData(data, true);
    // It has the form of a real token with this player's own id in front, so nothing but the
    // server's answer can show that it is refused.
    const std::string dead = id + "|" + std::string(32, '0');  // a token the server does not know
    APIHelper::SetPlayerToken(dead);
    // With 0 the start is to keep the local save. The gold of 4321 must therefore survive the
    // refused token and then go up to the server.
    GamePlayerPrefs::SetReloadPlayerData(0);
    loadScene(SceneConfig::SCENE_SPLASH);
    ASSERT_TRUE(runUntil([&] { return atHome(); }, 30));
    EXPECT_EQ(DBHelper::GetPlayerId(), id) << "the save stays";
    EXPECT_EQ(DBHelper::GetGameData()->gold, 4321);
    ASSERT_TRUE(runUntil(
        [&] {
            const std::string now = APIHelper::GetPlayerToken();
            // An empty token does not count as an answer, because the refused one may be dropped
            // before the new one arrives.
            return !now.empty() && now != dead;
        },
        30));
    // The new token belongs to the same player id, so the refusal led to a new token and not to a
    // new player.
    EXPECT_EQ(APIHelper::GetPlayerToken().rfind(id + "|", 0), 0u);
    ASSERT_TRUE(runUntil([&] { return !server->storedUploads(id, "game_data").empty(); }, 30));
    // The home fight runs meanwhile and may pay a kill's gold before the upload: the upload holds the save's
    // gold of its moment, never less than the stored 4321 and never more than the save holds now.
    const int uploaded =
        OrderedJson::parse(server->storedUploads(id, "game_data").front().second).value("gold", 0);
    EXPECT_GE(uploaded, 4321);
    EXPECT_LE(uploaded, DBHelper::GetGameData()->gold);
}

TEST_F(LoginFlowTest, AnAppleBattleLinkWithoutANameQueuesTheRandomNameItGaveThePlayer) {
    localGuest();
    // The server starts without a player for this guest, so the link ends up in the queue, where
    // the test can read what would be sent.
    startServer();  // no server player: the local link
    platform::appleSignInStandIn().setSupported(true);
    MyAppleUtil::getInstance();
    startBattleLink();
    platform::AppleCredential credential;
    credential.user = "apple-1";
    credential.identityToken = {'i', 'd'};
    credential.authorizationCode = {'c'};
    platform::appleSignInStandIn().answer(credential);
    platform::authStandIn().script(AuthScript::signedIn({"uid-apple", "", "", std::nullopt}));
    PopupLoginSelect::Instance()->ClickIOSLogin();
    ASSERT_TRUE(runUntil([&] { return queued(TaskLinkAccount::NAME) == 1; }, 10));
    run(0.5);
    const std::string name = DBHelper::GetPlayer()->username.value_or("");
    ASSERT_FALSE(name.empty());
    EXPECT_NE(std::find(RandomName::ListName.begin(), RandomName::ListName.end(), name),
              RandomName::ListName.end())
        << name;
    // Collects what is queued for the player's data. The name is drawn at random, so a second draw
    // for the upload would send another name than the one in the row.
    std::vector<std::string> sent;
    for (const auto& task : DBService::getInstance().GetList<DBUpdateTask>())
        if (task->name_code == TaskConstant::TASK_UPDATE_PLAYER_DATA) sent.push_back(task->data.value_or(""));
    ASSERT_EQ(sent.size(), 1u);
    // The field is looked for in the raw JSON text, which works as long as the name has no
    // characters that JSON escapes.
    std::string field = "\"username\":\"";
    field += name;
    field += '"';
    EXPECT_NE(sent.front().find(field), std::string::npos) << sent.front();
    EXPECT_EQ(GamePlayerPrefs::GetInt(kLoggingFb, 9), 0);
    EXPECT_FALSE(overlayUp());
    EXPECT_EQ(openBox(), nullptr);
}

TEST_F(LoginFlowTest, EveryEndOfABattleLinkResetsTheFlagAndHidesTheOverlay) {
    localGuest();
    startServer();
    PlayGameServices::getInstance();
    // Closed: nothing else happens.
    startBattleLink();
    // No answer is scripted for this first link, because closing the select must end it before a
    // provider is asked.
    ASSERT_TRUE(closeSelect());
    run(0.5);
    EXPECT_EQ(GamePlayerPrefs::GetInt(kLoggingFb, 9), 0);
    EXPECT_FALSE(overlayUp());
    EXPECT_EQ(openBox(), nullptr);
    // The provider refuses: the invalid-token message.
    startBattleLink();
    // The same fixture state goes through a second link, so this also shows that a closed link
    // does not stand in the way of the next one.
    platform::playGamesStandIn().authenticateCall.fail("refused");
    ASSERT_TRUE(driver->click("btnGoogle"));
    ASSERT_TRUE(runUntil([] { return openBox() != nullptr; }, 5));
    EXPECT_EQ(openBox()->msg, ErrorMgr::getErrorCodeString(123));
    run(0.5);
    EXPECT_EQ(GamePlayerPrefs::GetInt(kLoggingFb, 9), 0);
    EXPECT_FALSE(overlayUp());
}

TEST_F(LoginFlowTest, AnAppleSignInThatNeverAnswersInAPausedBattleEndsAfterTenMinutesOfRealTime) {
    localGuest();
    startServer();
    platform::appleSignInStandIn().setSupported(true);
    MyAppleUtil::getInstance();
    startBattleLink();
    // Paused after the select is open. The time scale is 0 from here on, so a time limit counted
    // in scaled game time would never run out.
    InGameManager::PauseGame();
    ASSERT_EQ(engine::Time::timeScale(), 0.0f);
    platform::appleSignInStandIn().never();
    PopupLoginSelect::Instance()->ClickIOSLogin();
    run(1.0);
    // Nine minutes and more: still waiting, the flag up.
    EXPECT_FALSE(runUntil([] { return openBox() != nullptr; }, 590, 1.0));
    // About 591 seconds have gone by, 1 and then 590, which is just short of the 600 of the limit.
    EXPECT_EQ(GamePlayerPrefs::GetInt(kLoggingFb, 9), 1);
    EXPECT_TRUE(overlayUp());
    // Up to 15 seconds more, in smaller steps, so the end has to fall between about 591 and 606
    // seconds.
    ASSERT_TRUE(runUntil([] { return openBox() != nullptr; }, 15, 0.5));
    EXPECT_EQ(openBox()->msg, ErrorMgr::getErrorCodeString(123));
    run(0.5);
    EXPECT_EQ(GamePlayerPrefs::GetInt(kLoggingFb, 9), 0);
    EXPECT_FALSE(overlayUp());
    EXPECT_EQ(serverLogins(), 0u);
    // The pause flag and the time scale are static, so they are put back before another test runs
    // in the same process.
    InGameManager::ResumeGame(0);
}

TEST_F(LoginFlowTest, ABattleLinkTakingTheServerSaveRestartsThroughTheSplashAtSpeedOne) {
    localGuest();
    startServer();
    ASSERT_FALSE(createServerPlayer(DBHelper::GetPlayerId()).empty());
    ownerOnServer("uid-x", serverSave(1234, true));
    // Set to 1 so that the 0 checked after the restart must have been written by it.
    GamePlayerPrefs::SetInt("pref_should_show_tut", 1);
    PlayGameServices::getInstance();
    // The double speed here and the pause below are the battle state that the restart has to undo.
    // If either one stayed, the game would come back too fast or standing still.
    InGameManager::getInstance()->GAME_SPEED = 2.0f;
    startBattleLink();
    // The pause comes after the link was opened, so the sign-in, the conflict popup and the choice
    // all have to work at a time scale of 0.
    InGameManager::PauseGame();
    scriptGoogle("uid-x", "Owner");
    ASSERT_TRUE(driver->click("btnGoogle"));
    ASSERT_TRUE(conflictShown());
    run(0.5);
    EXPECT_EQ(PopupLinkFB::Instance()->s_Power->text(), AbbrevationUtils::AbbreviateNumber(1234, 2, 0, 3));
    // The date is the one serverSave put into last_save_time, shown as it was stored.
    EXPECT_EQ(PopupLinkFB::Instance()->s_LastSavedTime->text(), "Last save \n2026-12-01");
    ASSERT_TRUE(driver->click("BtnSyncServer"));
    // Stops at the loading screen, where the battle must already be reset and the account's token
    // stored, while the account's save is still to be loaded.
    ASSERT_TRUE(runUntil(
        [] {
            ScreenLoading* loading = findLive<ScreenLoading>();
            return loading != nullptr && loading->IsShowing();
        },
        10))
        << "the restart goes through the loading screen";
    // The settings popup is destroyed and not just hidden, so nothing of the battle's interface is
    // carried over the restart.
    EXPECT_EQ(PopupSettingInGame::Instance(), nullptr);
    EXPECT_FALSE(InGameManager::IS_PAUSE);
    EXPECT_EQ(InGameManager::getInstance()->GAME_SPEED, 1.0f);
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);
    EXPECT_EQ(GamePlayerPrefs::GetInt(GamePlayerPrefs::PREF_SHOULD_RELOAD_PLAYER_DATA, 9), 1);
    EXPECT_EQ(GamePlayerPrefs::GetInt("pref_should_show_tut", 9), 0);
    EXPECT_EQ(GamePlayerPrefs::GetInt(GamePlayerPrefs::PREF_IS_SAVE_ONE_SIGNAL_ID, 9), 0);
    EXPECT_EQ(GamePlayerPrefs::GetString(GamePlayerPrefs::PREF_CUR_HERO, "unset"), "");
    EXPECT_EQ(GamePlayerPrefs::GetInt(kLoggingFb, 9), 0);
    EXPECT_EQ(APIHelper::GetPlayerToken().rfind("p-owner|", 0), 0u);
    ASSERT_TRUE(runUntil([&] { return atHome(); }, 30));
    EXPECT_EQ(DBHelper::GetPlayerId(), "p-owner");
    EXPECT_EQ(DBHelper::GetGameData()->gold, 999) << "the account's server save";
    EXPECT_FALSE(overlayUp());
    EXPECT_EQ(openBox(), nullptr);
}

TEST_F(LoginFlowTest, AKeepOfTheDeviceSaveStoppedBeforeItsRowsMovedEndsCleanlyAndTheNextStartFinishesIt) {
    openBattleConflict(serverSave(1234, true));
    if (HasFatalFailure()) return;
    // The guest's id, to show after the failure that its rows did not move to the account's
    // player.
    const std::string id = DBHelper::GetPlayerId();
    {
        // Keeping the device's save re-owns its rows: every write of the saved state fails now. A periodic
        // save failing meanwhile may put the storage-full notice up first; the keep's own box is awaited.
        engine::ScopedFileFault full({engine::FileOp::Write, DBService::DB_FILE_NAME, ENOSPC});
        // The fault lasts until the end of this block, so the writes work again once the error box
        // has been seen.
        ASSERT_TRUE(driver->click("BtnOverrideServer"));
        ASSERT_TRUE(runUntil([] { return boxTitled("ERROR"); }, 10));
    }
    run(0.5);
    // Boxes may have queued up in either order, so each pending one is checked: an error and the
    // storage notice are expected, a third kind is not.
    for (const auto& box : PopupMessage::Pending())
        EXPECT_TRUE(box.title == "ERROR" || box.title == "STORAGE FULL") << box.title;
    EXPECT_FALSE(overlayUp());
    EXPECT_EQ(GamePlayerPrefs::GetInt(kLoggingFb, 9), 0);
    EXPECT_EQ(DBHelper::GetPlayerId(), id) << "the rows stay with the device's player";
    // Drops the boxes that were examined, so that none of them is still pending when the splash
    // starts.
    PopupMessage::ClearPending();

    // The next start finishes the keep: the rows move to the account's player, whose token the device takes.
    GamePlayerPrefs::SetReloadPlayerData(0);
    // The reload preference is 0, so this start is not told to fetch the account's server save;
    // the keep of the device's save has to be finished from what was stored before the failure.
    loadScene(SceneConfig::SCENE_SPLASH);
    ASSERT_TRUE(runUntil([&] { return atHome(); }, 30));
    const auto players = DBService::getInstance().GetList<DBPlayer>();
    // Exactly one row: the player was moved to the account's id, not copied beside the old one.
    ASSERT_EQ(players.size(), 1u);
    EXPECT_EQ(players.front()->getId(), "p-owner");
    EXPECT_EQ(DBHelper::GetPlayerId(), "p-owner");
    EXPECT_EQ(APIHelper::GetPlayerToken().rfind("p-owner|", 0), 0u);
    // The hero rows name their owner, so they have to move together with the player row, or they
    // would belong to an id that no longer exists.
    for (const auto& hero : DBService::getInstance().GetList<DBPlayerHero>())
        EXPECT_EQ(hero->playerUid, "p-owner");
    // The next upload goes up under the account.
    ASSERT_TRUE(runUntil(
        [&] {
            // The server already holds the account's old save with gold 999 from the set-up. An
            // upload with another amount must be the device's, and one without a gold field reads
            // as 0 and counts as such too.
            for (const auto& [key, body] : server->storedUploads("p-owner", "game_data"))
                if (OrderedJson::parse(body).value("gold", 0) != 999) return true;
            return false;
        },
        30));
}

TEST_F(LoginFlowTest, ABattleLinkConflictShowsBothSavesNeedsTheNetworkToChooseAndClosesQuietly) {
    // A power of 1.0 and no date are the values the popup cannot show as they are; it writes
    // "Unknown" and "None" for them.
    openBattleConflict(serverSave(1.0, false));
    if (HasFatalFailure()) return;
    const std::string token = APIHelper::GetPlayerToken();
    PopupLinkFB* popup = PopupLinkFB::Instance();
    EXPECT_EQ(popup->s_Power->text(), "Unknown");
    EXPECT_EQ(popup->s_LastSavedTime->text(), "Last save \nNone");
    EXPECT_EQ(popup->s_Chapter->text(), GameUtils::GetStoryModeChapterName(2, 3, 4));
    // The device's side shows the game's current date, padded to four, two and two digits, so it
    // is built from the same clock the game reads.
    const engine::DateTime today = MyTimeManager::GetTimeNow().second;
    EXPECT_EQ(popup->l_LastSavedTime->text(),
              fmt::format("Last save \n{:04}-{:02}-{:02}", today.Year(), today.Month(), today.Day()));
    EXPECT_FALSE(popup->l_Power->text().empty());
    EXPECT_EQ(GamePlayerPrefs::GetInt(kLoggingFb, 9), 1);

    // Offline both save choices keep the popup with the no-internet message.
    platform::reachabilityStandIn().set(platform::NetworkReachability::NotReachable);
    for (const char* button : {"BtnSyncServer", "BtnOverrideServer"}) {
        ASSERT_TRUE(driver->click(button)) << button;
        run(0.2);
        ASSERT_NE(openBox(), nullptr) << button;
        EXPECT_EQ(openBox()->msg, "Please connect your device to internet and try again.");
        // The popup must outlast the refused choice, since the next round and the close below
        // still use it.
        ASSERT_NE(PopupLinkFB::Instance(), nullptr) << button;
        // The message box is removed so that it does not cover the second button.
        PopupMessage::ClearPending();
        run(0.2);
    }
    // The close button is found through the popup itself; a click by name could reach the one in
    // the settings beneath.
    ASSERT_TRUE(tapCloseOf(PopupLinkFB::Instance() ? &PopupLinkFB::Instance()->gameObject() : nullptr));
    run(1.0);
    EXPECT_EQ(openBox(), nullptr) << "a closed conflict shows no error";
    EXPECT_EQ(PopupLinkFB::Instance(), nullptr);
    EXPECT_EQ(GamePlayerPrefs::GetInt(kLoggingFb, 9), 0);
    EXPECT_FALSE(overlayUp());
    // Closing chooses neither save, so the device keeps the guest's token it had before the link.
    EXPECT_EQ(APIHelper::GetPlayerToken(), token);
    // The single login is the battle link's own: neither the offline choices nor the close sent
    // another one.
    EXPECT_EQ(server->receivedCount("/auth/login_firebase"), 1);
}

}  // namespace
