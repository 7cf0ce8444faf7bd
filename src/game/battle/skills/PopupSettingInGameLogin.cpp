// The in-battle link of a provider account: pending uploads pushed, the provider chosen and signed in, the
// account linked (a save conflict settled in its popup), and the outcome handled. "pref_logging_fb" is 1
// from the press to each of the flow's ends, and every end hides the busy overlay.
#include <fmt/format.h>

#include <exception>
#include <memory>
#include <string>
#include <utility>

#include "engine/log/Log.h"
#include "engine/tasks/Scheduler.h"
#include "game/account/AppleLoginTimeout.h"
#include "game/account/LoginManager.h"
#include "game/account/ProviderSignIn.h"
#include "game/battle/session/FightCalls.h"
#include "game/battle/session/GameDataManager.h"
#include "game/battle/session/InGameManager.h"
#include "game/battle/skills/PopupSettingInGame.h"
#include "game/core/RandomName.h"
#include "game/core/SimpleLog.h"
#include "game/database/GameDataStore.h"
#include "game/database/OrderedMap.h"
#include "game/database/records/DBPlayer.h"
#include "game/player/GamePlayerPrefs.h"
#include "game/server/ErrorMgr.h"
#include "game/server/TaskCreator.h"
#include "game/server/UpdateTaskMgr.h"
#include "game/server/tasks/TaskLinkAccount.h"
#include "game/ui/PopupLoading.h"
#include "game/ui/PopupMessage.h"

namespace {

using ExternalModules::LoginManager::LoginData;
using ExternalModules::LoginManager::LoginFirebaseResult;
using ExternalModules::LoginManager::LoginManager;
using ExternalModules::LoginManager::LoginProvider;
using ExternalModules::LoginManager::SignInWithProvider;

constexpr const char* kLoggingFb = "pref_logging_fb";
constexpr const char* kShouldShowTut = "pref_should_show_tut";
constexpr int32_t kFbTokenInvalid = 123;
constexpr int32_t kNoPlayer = 8;
constexpr int32_t kNoOutcome = -1;  // the flow ended without a usable outcome

void setLogging(bool running) {
    GamePlayerPrefs::SetInt(kLoggingFb, running ? 1 : 0);
}

void endFlow() {
    PopupLoading::Hide();
    setLogging(false);
}

void removeSettings() {
    if (PopupSettingInGame* popup = PopupSettingInGame::Instance()) popup->RemovePopup();
}

void hideSettings() {
    PopupSettingInGame* popup = PopupSettingInGame::Instance();
    if (popup != nullptr && popup->gameObject().activeInHierarchy()) popup->Hide();
}

void clearSavedRun() {
    if (GameDataManager* run = GameDataManager::getInstance()) run->ClearMissionData();
}

void logResult(const LoginFirebaseResult& result) {
    SimpleLog::Log(fmt::format("Login result: success {} error_code {} need_reload {}", result.success,
                               result.error_code, result.need_reload));
}

// The server has no player for this device: the account's profile goes onto the local player, and the
// upload queue links the identity once the player exists on the server; only then does the player carry
// it.
void linkLocally(LoginData& record, bool nameWhenMissing) {
    std::shared_ptr<DBPlayer> player = DBHelper::GetPlayer();
    if (!player) {
        engine::log::warn("No local player to link the provider account to");
        return;
    }
    if (nameWhenMissing && record.username.value_or("").empty()) record.username = RandomName::GetName();
    auto linked = std::make_shared<DBPlayer>(*player);
    linked->username = record.username;
    linked->email = record.email;
    linked->avatar = record.avatar_url;
    DBHelper::SavePlayer(linked);
    OrderedMap<std::string, std::string> data;
    data.set("username", record.username.value_or(""));
    data.set("email", record.email.value_or(""));
    data.set("avatar", record.avatar_url.value_or(""));
    TaskCreator::AddTaskUpdatePlayerData(data);
    TaskLinkAccount::Queue(record);
}

void showLinkError(int32_t code) {
    const std::string text = ErrorMgr::getErrorCodeString(code);
    if (PopupMessage* box = PopupMessage::getInstance())
        box->ShowWithMsg(text, "ERROR", "OK", nullptr, false);
    SimpleLog::Log(fmt::format("Login error:{} - {}", code, text));
    engine::log::error("Login failed.");
}

// What a link's outcome does, shared by both sign-in roads; `fromApple` marks the Apple completion's
// variant, which keeps the saved battle run.
void handleLinkResult(const LoginFirebaseResult& result, LoginData& record, bool fromApple) {
    if (result.success) {
        removeSettings();
        if (!fromApple) clearSavedRun();
        if (result.need_reload) PopupSettingInGame::GoToFlashScreen();
    } else if (result.error_code == kNoPlayer) {
        linkLocally(record, fromApple);
        if (!fromApple) clearSavedRun();
        hideSettings();
    } else if (result.error_code != 0) {
        PopupLoading::Hide();
        showLinkError(result.error_code);
    }
    // Code 0 without success: the conflict popup was closed, nothing happened.
}

// A flow that failed on its way (rows that could not be re-owned or cleared) still ends: the overlay goes,
// the flag is reset and the player sees that the link did not happen.
void failFlow(const std::exception& failure) {
    engine::log::error("The account link failed: {}", failure.what());
    endFlow();
    showLinkError(kNoOutcome);
}

engine::Task<void> signInAndLink() {
    engine::Task<LoginProvider> asking = LoginManager::ShowLoginSelect();
    const LoginProvider provider = co_await std::move(asking);
    PopupLoading::Show("Loading");
    if (provider == LoginProvider::None) {
        endFlow();
        co_return;
    }
    if (provider == LoginProvider::IOS) {
        SimpleLog::Log("Show login Apple");
        // The overlay and the flag stay until the completion step ends.
        ExternalModules::LoginManager::StartAppleLoginWithTimeout([](std::optional<LoginData> data) {
            engine::spawn(PopupSettingInGame::SynchronizeWithFireBase(std::move(data)));
        });
        co_return;
    }
    engine::Task<std::optional<LoginData>> login = SignInWithProvider(provider);
    std::optional<LoginData> record = co_await std::move(login);
    // The login manager resumes its callers on the main thread.
    if (!record) {
        PopupLoading::Hide();
        ErrorMgr::ShowErrorCode(kFbTokenInvalid);
        setLogging(false);
        co_return;
    }
    PopupLoading::Show("");
    engine::Task<LoginFirebaseResult> link = LoginManager::LoginToServer(*record);
    const LoginFirebaseResult result = co_await std::move(link);
    logResult(result);
    handleLinkResult(result, *record, false);
    endFlow();
}

engine::Task<void> linkWithRecord(LoginData record) {
    PopupLoading::Show("");
    engine::Task<LoginFirebaseResult> link = LoginManager::LoginToServer(record);
    const LoginFirebaseResult result = co_await std::move(link);
    logResult(result);
    handleLinkResult(result, record, true);
}

}  // namespace

void PopupSettingInGame::ClickLoginCall() {
    engine::spawn(ClickLogin());
}

engine::Task<void> PopupSettingInGame::ClickLogin() {
    // The device's unsent changes go first, so the server compares the saves as they stand.
    if (UpdateTaskMgr* queue = UpdateTaskMgr::getInstance()) {
        queue->ImmediatelyRunTask([](bool) {
            if (UpdateTaskMgr* again = UpdateTaskMgr::getInstance()) again->ImmediatelyRunTask(nullptr);
        });
    }
    setLogging(true);
    try {
        engine::Task<void> flow = signInAndLink();
        co_await std::move(flow);
    } catch (const std::exception& failure) {
        failFlow(failure);
    }
}

engine::Task<void> PopupSettingInGame::SynchronizeWithFireBase(std::optional<LoginData> record) {
    if (!record) {
        PopupLoading::Hide();
        ErrorMgr::ShowErrorCode(kFbTokenInvalid);
        endFlow();
        co_return;
    }
    try {
        engine::Task<void> link = linkWithRecord(std::move(*record));
        co_await std::move(link);
    } catch (const std::exception& failure) {
        failFlow(failure);
        co_return;
    }
    endFlow();
}

void PopupSettingInGame::GoToFlashScreen() {
    setLogging(false);
    removeSettings();
    if (InGameManager* manager = InGameManager::Instance()) manager->GAME_SPEED = 1.0f;
    GamePlayerPrefs::SetInt(kShouldShowTut, 0);
    FightCalls::RestartsThroughSplash.callIfAny();
}
