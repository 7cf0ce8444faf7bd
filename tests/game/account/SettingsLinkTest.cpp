// Covers the home settings' account link against the loopback game server with the provider stand-ins:
// closing the provider choice, a sign-in without a record, the local link when the server has no player for
// the account, a plain link, the link that takes the account's save through the splash scene, the Apple
// sign-in, and a popup removed while the sign-in is still pending.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

#include "engine/loop/Time.h"
#include "game/account/AccountLinkHelper.h"
#include "game/account/LoginFlowFixture.h"
#include "game/account/MyAppleUtil.h"
#include "game/account/MyFacebookUtil.h"
#include "game/account/PlayGameServices.h"
#include "game/core/RandomName.h"
#include "game/database/JsonForm.h"
#include "game/database/records/DBPlayer.h"
#include "game/database/records/DBUserProperty.h"
#include "game/database/records/TaskConstant.h"
#include "game/home/PopupSettings.h"
#include "game/scene/ScreenLoading.h"
#include "game/screens/account/PopupLinkFB.h"
#include "game/screens/account/PopupLoginSelect.h"
#include "game/server/ErrorMgr.h"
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

class SettingsLinkTest : public loginflow::LoginFlowTest {
protected:
    static bool overlayUp() {
        PopupLoading* loading = findLive<PopupLoading>();
        return loading != nullptr && loading->IsShowing();
    }
    static bool settingsShown() {
        PopupSettings* popup = PopupSettings::Instance();
        return popup != nullptr && popup->gameObject().activeInHierarchy();
    }
    static std::vector<std::string> queuedData(const std::string& nameCode) {
        std::vector<std::string> data;
        for (const auto& task : DBService::getInstance().GetList<DBUpdateTask>())
            if (task->name_code == nameCode) data.push_back(task->data.value_or(""));
        return data;
    }
    bool selectShown() {
        return runUntil(
            [] {
                PopupLoginSelect* popup = PopupLoginSelect::Instance();
                return popup != nullptr && popup->gameObject().activeInHierarchy();
            },
            2);
    }
    // The settings popup on its settings tab, its link button pressed: the provider choice is up.
    void startLink() {
        PopupSettings* popup = PopupSettings::getInstance();
        ASSERT_NE(popup, nullptr);
        popup->ShowSettings(false);
        run(0.5);
        ASSERT_TRUE(driver->click("BtnTabSetting"));
        run(0.2);
        ASSERT_TRUE(driver->click("m_BtnLogin"));
        ASSERT_TRUE(selectShown());
        EXPECT_EQ(GamePlayerPrefs::GetInt(AccountLinkHelper::kLoggingFb, 0), 1);
    }
    int serverLoginCount() const {
        return server->receivedCount("/auth/login_firebase") +
               server->receivedCount("/auth/login_firebase_first");
    }
    static void scriptFacebook(double delaySeconds = 0) {
        platform::facebookStandIn().loginCall.answer({"42", "fb-access", {}}, delaySeconds);
        platform::authStandIn().script(AuthScript::signedIn(
            {"uid-fb", "Fay Book", "fay@example.invalid", std::string("http://photo/fay")}));
    }
};

TEST_F(SettingsLinkTest, ClosingTheProviderChoiceOnlyHidesTheOverlay) {
    localGuest();
    startServer();
    startLink();
    PopupLoginSelect* select = PopupLoginSelect::Instance();
    ASSERT_NE(select, nullptr);
    select->ClickClose();
    run(0.5);
    EXPECT_FALSE(overlayUp());
    EXPECT_EQ(openBox(), nullptr);
    EXPECT_TRUE(settingsShown());
    EXPECT_EQ(GamePlayerPrefs::GetInt(AccountLinkHelper::kLoggingFb, 9), 0);
    EXPECT_EQ(serverLoginCount(), 0);
}

TEST_F(SettingsLinkTest, ASignInWithoutARecordShowsTheInvalidTokenError) {
    localGuest();
    startServer();
    PlayGameServices::getInstance();
    startLink();
    platform::playGamesStandIn().authenticateCall.fail("refused");
    ASSERT_TRUE(driver->click("btnGoogle"));
    ASSERT_TRUE(runUntil([] { return openBox() != nullptr; }, 5));
    EXPECT_EQ(openBox()->msg, ErrorMgr::getErrorCodeString(AccountLinkHelper::kFbTokenInvalid));
    run(0.5);
    EXPECT_FALSE(overlayUp());
    EXPECT_TRUE(settingsShown());
    EXPECT_EQ(GamePlayerPrefs::GetInt(AccountLinkHelper::kLoggingFb, 9), 0);
    EXPECT_EQ(serverLoginCount(), 0);
}

TEST_F(SettingsLinkTest, WithoutAServerPlayerTheAccountIsLinkedLocallyAndThePopupHidesSilently) {
    localGuest();
    TaskCreator::AddTaskCreatePlayer();  // the guest's first upload, not sent yet
    startServer();                       // no server player for the account: the link answers 8
    UpdateTaskMgr::getInstance()->pauseTask = true;
    MyFacebookUtil::getInstance();
    startLink();
    scriptFacebook();
    ASSERT_TRUE(driver->click("btnFacebook"));
    ASSERT_TRUE(runUntil([&] { return queuedData(TaskLinkAccount::NAME).size() == 1; }, 10));
    run(0.5);
    const std::shared_ptr<DBPlayer> player = DBHelper::GetPlayer();
    EXPECT_EQ(player->username, "Fay Book");
    EXPECT_EQ(player->email, "fay@example.invalid");
    EXPECT_EQ(player->avatar, "http://photo/fay");
    EXPECT_EQ(player->auth_id.value_or(""), "") << "the identity shows once the server recorded it";
    const std::vector<std::string> uploads = queuedData(TaskConstant::TASK_UPDATE_PLAYER_DATA);
    ASSERT_EQ(uploads.size(), 1u);
    const OrderedJson sent = OrderedJson::parse(uploads.front());
    ASSERT_TRUE(sent.is_object()) << uploads.front();
    std::vector<std::string> sentKeys;
    for (auto it = sent.begin(); it != sent.end(); ++it)
        sentKeys.push_back(it.key());
    EXPECT_EQ(sentKeys, (std::vector<std::string>{"username", "email", "avatar"}));
    EXPECT_EQ(sent.value("username", ""), "Fay Book");
    EXPECT_FALSE(settingsShown()) << "hidden";
    EXPECT_NE(PopupSettings::Instance(), nullptr) << "hidden, not removed";
    EXPECT_EQ(openBox(), nullptr);
    EXPECT_FALSE(overlayUp());
    EXPECT_EQ(GamePlayerPrefs::GetInt(AccountLinkHelper::kLoggingFb, 9), 0);

    // The queue drains: the player is created on the server, then carries the linked identity.
    UpdateTaskMgr::getInstance()->pauseTask = false;
    ASSERT_TRUE(runUntil([&] { return DBHelper::GetPlayer()->auth_id == "uid-fb"; }, 30));
}

TEST_F(SettingsLinkTest, ALinkThatTakesTheAccountsSaveRestartsThroughTheSplash) {
    localGuest();
    startServer();
    ASSERT_FALSE(createServerPlayer(DBHelper::GetPlayerId()).empty());
    auto save = DBGameData::NewGameData();
    save->playerUid = "p-owner";
    save->gold = 4321;
    ownerOnServer("uid-x", save);
    PlayGameServices::getInstance();
    startLink();
    platform::playGamesStandIn().authenticateCall.answer({"g-1", "Owner", "", "google-id", ""});
    platform::authStandIn().script(
        AuthScript::signedIn({"uid-x", "Owner", "g@example.invalid", std::nullopt}));
    ASSERT_TRUE(driver->click("btnGoogle"));
    ASSERT_TRUE(runUntil(
        [] {
            PopupLinkFB* popup = PopupLinkFB::Instance();
            return popup != nullptr && popup->gameObject().activeInHierarchy();
        },
        10));
    run(0.5);
    ASSERT_TRUE(driver->click("BtnSyncServer"));
    ASSERT_TRUE(runUntil(
        [] {
            ScreenLoading* loading = findLive<ScreenLoading>();
            return loading != nullptr && loading->IsShowing();
        },
        10))
        << "the restart goes through the loading screen";
    EXPECT_EQ(PopupSettings::Instance(), nullptr);
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);
    EXPECT_EQ(GamePlayerPrefs::GetInt(GamePlayerPrefs::PREF_SHOULD_RELOAD_PLAYER_DATA, 9), 1);
    EXPECT_EQ(GamePlayerPrefs::GetInt(GamePlayerPrefs::PREF_IS_SAVE_ONE_SIGNAL_ID, 9), 0);
    EXPECT_EQ(GamePlayerPrefs::GetString(GamePlayerPrefs::PREF_CUR_HERO, "unset"), "");
    EXPECT_EQ(GamePlayerPrefs::GetInt(AccountLinkHelper::kLoggingFb, 9), 0);
    ASSERT_TRUE(runUntil([&] { return atHome(); }, 30));
    EXPECT_EQ(DBHelper::GetPlayerId(), "p-owner");
    EXPECT_EQ(DBHelper::GetGameData()->gold, 4321) << "the account's server save";
    EXPECT_FALSE(overlayUp());
}

TEST_F(SettingsLinkTest, APopupRemovedWhileTheSignInIsPendingStillGetsTheLinkStored) {
    localGuest();
    startServer();
    UpdateTaskMgr::getInstance()->pauseTask = true;
    MyFacebookUtil::getInstance();
    startLink();
    scriptFacebook(1.0);  // the provider answers a second later
    ASSERT_TRUE(driver->click("btnFacebook"));
    run(0.1);
    ASSERT_NE(PopupSettings::Instance(), nullptr);
    PopupSettings::Instance()->RemovePopup();
    run(0.1);
    ASSERT_EQ(PopupSettings::Instance(), nullptr);
    ASSERT_TRUE(runUntil([&] { return queuedData(TaskLinkAccount::NAME).size() == 1; }, 10));
    run(0.5);
    EXPECT_EQ(DBHelper::GetPlayer()->username, "Fay Book");
    EXPECT_EQ(queuedData(TaskConstant::TASK_UPDATE_PLAYER_DATA).size(), 1u);
    EXPECT_EQ(PopupSettings::Instance(), nullptr) << "nothing made the popup again";
    EXPECT_EQ(openBox(), nullptr);
    EXPECT_FALSE(overlayUp());
    EXPECT_EQ(GamePlayerPrefs::GetInt(AccountLinkHelper::kLoggingFb, 9), 0);
}

TEST_F(SettingsLinkTest, APlainLinkRemovesThePopupAndThePlayerCarriesTheIdentity) {
    localGuest();
    startServer();
    ASSERT_FALSE(createServerPlayer(DBHelper::GetPlayerId()).empty());
    const int32_t before = server->receivedCount("/auth/login_firebase");
    PlayGameServices::getInstance();
    startLink();
    platform::playGamesStandIn().authenticateCall.answer({"g-2", "Plain", "", "google-id", ""});
    platform::authStandIn().script(
        AuthScript::signedIn({"uid-plain", "Plain", "p@example.invalid", std::nullopt}));
    ASSERT_TRUE(driver->click("btnGoogle"));
    ASSERT_TRUE(runUntil([] { return PopupSettings::Instance() == nullptr; }, 10)) << "removed";
    run(0.5);
    EXPECT_EQ(DBHelper::GetPlayer()->auth_id, "uid-plain");
    EXPECT_EQ(server->receivedCount("/auth/login_firebase"), before + 1);
    EXPECT_EQ(openBox(), nullptr);
    EXPECT_FALSE(overlayUp());
    EXPECT_EQ(GamePlayerPrefs::GetInt(AccountLinkHelper::kLoggingFb, 9), 0);
}

TEST_F(SettingsLinkTest, TheAppleProviderSignsInAndANamelessAccountGetsARandomName) {
    localGuest();
    startServer();  // no server player: the local link
    platform::appleSignInStandIn().setSupported(true);
    MyAppleUtil::getInstance();
    startLink();
    platform::AppleCredential credential;
    credential.user = "apple-1";
    credential.identityToken = {'i', 'd'};
    credential.authorizationCode = {'c'};
    platform::appleSignInStandIn().answer(credential);
    platform::authStandIn().script(AuthScript::signedIn({"uid-apple", "", "", std::nullopt}));
    PopupLoginSelect::Instance()->ClickIOSLogin();
    ASSERT_TRUE(runUntil([&] { return queuedData(TaskLinkAccount::NAME).size() == 1; }, 10));
    run(0.5);
    const std::string name = DBHelper::GetPlayer()->username.value_or("");
    EXPECT_NE(std::find(RandomName::ListName.begin(), RandomName::ListName.end(), name),
              RandomName::ListName.end())
        << name;
    EXPECT_FALSE(settingsShown());
    EXPECT_EQ(openBox(), nullptr);
    EXPECT_FALSE(overlayUp());
    EXPECT_EQ(GamePlayerPrefs::GetInt(AccountLinkHelper::kLoggingFb, 9), 0);
}

}  // namespace
