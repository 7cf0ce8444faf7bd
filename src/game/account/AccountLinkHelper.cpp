// The account link from a settings popup, shared by the home and the in-battle settings.
#include "game/account/AccountLinkHelper.h"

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
#include "game/core/RandomName.h"
#include "game/core/SimpleLog.h"
#include "game/database/GameDataStore.h"
#include "game/database/OrderedMap.h"
#include "game/database/records/DBPlayer.h"
#include "game/server/ErrorMgr.h"
#include "game/server/TaskCreator.h"
#include "game/server/UpdateTaskMgr.h"
#include "game/server/tasks/TaskLinkAccount.h"
#include "game/services/GamePlayerPrefs.h"
#include "game/ui/PopupLoading.h"
#include "game/ui/PopupMessage.h"

namespace {

using ExternalModules::LoginManager::LoginData;
using ExternalModules::LoginManager::LoginFirebaseResult;
using ExternalModules::LoginManager::LoginManager;
using ExternalModules::LoginManager::LoginProvider;
using ExternalModules::LoginManager::SignInWithProvider;
using Ends = AccountLinkHelper::Ends;

constexpr int32_t kNoOutcome = -1;  // the flow ended without a usable outcome

void setLogging(bool running) {
    GamePlayerPrefs::SetInt(AccountLinkHelper::kLoggingFb, running ? 1 : 0);
}

void endFlow() {
    PopupLoading::Hide();
    setLogging(false);
}

void logResult(const LoginFirebaseResult& result) {
    SimpleLog::Log(fmt::format("Login result: success {} error_code {} need_reload {}", result.success,
                               result.error_code, result.need_reload));
}

// The server has no player for this account: the account's profile goes onto the local player, and the
// upload queue links the identity once the player exists on the server; only then does the player carry
// it (its auth_id), so no profile upload claims an identity the server has not checked.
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

void showLinkError(const Ends& ends, int32_t code) {
    engine::log::error("Login failed.");
    if (ends.showError) {
        ends.showError(code);
        return;
    }
    const std::string text = ErrorMgr::getErrorCodeString(code);
    if (PopupMessage* box = PopupMessage::getInstance())
        box->ShowWithMsg(text, "ERROR", "OK", nullptr, false);
    SimpleLog::Log(fmt::format("Login error:{} - {}", code, text));
}

void handleLinkResult(const LoginFirebaseResult& result, LoginData& record, const Ends& ends,
                      bool fromApple) {
    if (result.success) {
        if (ends.linked) ends.linked(result.need_reload, fromApple);
    } else if (result.error_code == AccountLinkHelper::kNoPlayer) {
        linkLocally(record, fromApple);
        if (ends.linkedLocally) ends.linkedLocally(fromApple);
    } else if (result.error_code != 0) {
        PopupLoading::Hide();
        showLinkError(ends, result.error_code);
    }
    // Code 0 without success: the conflict popup was closed, nothing happened.
}

// A flow that failed on its way (rows that could not be re-owned or cleared) still ends: the overlay goes,
// the flag is reset and the player sees that the link did not happen.
void failFlow(const std::exception& failure, const Ends& ends) {
    engine::log::error("The account link failed: {}", failure.what());
    endFlow();
    showLinkError(ends, kNoOutcome);
}

void signInFailed() {
    PopupLoading::Hide();
    ErrorMgr::ShowErrorCode(AccountLinkHelper::kFbTokenInvalid);
    setLogging(false);
}

engine::Task<void> linkWithServer(LoginData record, Ends ends, bool fromApple) {
    PopupLoading::Show("");
    engine::Task<LoginFirebaseResult> link = LoginManager::LoginToServer(record);
    const LoginFirebaseResult result = co_await std::move(link);
    logResult(result);
    handleLinkResult(result, record, ends, fromApple);
}

engine::Task<void> signInAndLink(Ends ends) {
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
        ExternalModules::LoginManager::StartAppleLoginWithTimeout([ends](std::optional<LoginData> data) {
            engine::spawn(AccountLinkHelper::LinkAppleRecord(std::move(data), ends));
        });
        co_return;
    }
    engine::Task<std::optional<LoginData>> login = SignInWithProvider(provider);
    std::optional<LoginData> record = co_await std::move(login);
    // The login manager resumes its callers on the main thread.
    if (!record) {
        signInFailed();
        co_return;
    }
    engine::Task<void> link = linkWithServer(std::move(*record), ends, false);
    co_await std::move(link);
    endFlow();
}

}  // namespace

engine::Task<void> AccountLinkHelper::Link(Ends ends) {
    // The device's unsent changes go first, so the server compares the saves as they stand.
    if (UpdateTaskMgr* queue = UpdateTaskMgr::getInstance()) {
        queue->ImmediatelyRunTask([](bool) {
            if (UpdateTaskMgr* again = UpdateTaskMgr::getInstance()) again->ImmediatelyRunTask(nullptr);
        });
    }
    setLogging(true);
    try {
        engine::Task<void> flow = signInAndLink(ends);
        co_await std::move(flow);
    } catch (const std::exception& failure) {
        failFlow(failure, ends);
    }
}

engine::Task<void> AccountLinkHelper::LinkAppleRecord(std::optional<LoginData> record, Ends ends) {
    if (!record) {
        signInFailed();
        co_return;
    }
    try {
        engine::Task<void> link = linkWithServer(std::move(*record), ends, true);
        co_await std::move(link);
    } catch (const std::exception& failure) {
        failFlow(failure, ends);
        co_return;
    }
    endFlow();
}
