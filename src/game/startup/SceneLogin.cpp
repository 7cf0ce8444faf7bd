// The login scene and its sign-in flow.
#include "game/startup/SceneLogin.h"

#include <fmt/format.h>

#include <exception>
#include <memory>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/scene/SceneManager.h"
#include "engine/tasks/Scheduler.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiBuilder.h"
#include "game/account/AppleLoginTimeout.h"
#include "game/account/LoginManager.h"
#include "game/account/ProviderSignIn.h"
#include "game/battle/session/GameDataManager.h"
#include "game/core/RandomName.h"
#include "game/core/SimpleLog.h"
#include "game/database/DBHelper.h"
#include "game/database/DBHelperConfigTables.h"
#include "game/database/GameDataStore.h"
#include "game/database/records/DBPlayer.h"
#include "game/scene/SceneConfig.h"
#include "game/server/ErrorMgr.h"
#include "game/server/GameConfigManager.h"
#include "game/server/UpdateTaskMgr.h"
#include "game/server/tasks/TaskLinkAccount.h"
#include "game/services/GamePlayerPrefs.h"
#include "game/startup/SplashRestart.h"
#include "game/ui/PopupBuilder.h"
#include "game/ui/PopupLoading.h"

namespace {

using ExternalModules::LoginManager::LoginFirebaseResult;
using ExternalModules::LoginManager::LoginManager;
using ExternalModules::LoginManager::LoginProvider;
using ExternalModules::LoginManager::SignInWithProvider;

constexpr const char* kChooseLoginStatus = "pref_choose_login_status";
// Shown when a provider sign-in ends without a record, on both the Apple path and the common one.
constexpr int32_t kFbTokenInvalid = 123;
// The one server answer that is not treated as an error: LoginFirst turns it into playing on with
// the local player.
constexpr int32_t kLoginNotExist = 12;
constexpr int32_t kNoOutcome = -1;  // the flow ended without a usable outcome

void logResult(const LoginFirebaseResult& result) {
    SimpleLog::Log(fmt::format("Login first result: success {} error_code {} need_reload {}", result.success,
                               result.error_code, result.need_reload));
}

engine::ui::Button* addButton(engine::GameObject* root, const char* name, const char* caption, float y,
                              engine::Color color, void (*action)()) {
    engine::ui::Button* button = PopupBuilder::CaptionButton(name, root, {0.0f, y}, {420.0f, 100.0f}, color);
    // The caption is optional; a button without a text child keeps its colour and click action.
    if (auto* label = button->gameObject().getComponentInChildren<engine::ui::Text>(true)) {
        label->setText(caption);
        label->setFontSize(34.0f);
    }
    // The action is a plain function pointer, which is why the click handlers are static and carry
    // no scene pointer that could go stale.
    button->onClick().addListener(action);
    return button;
}

// While a sign-in runs the scene's buttons take no press: a second flow or a play-now would race it.
void setFlowRunning(bool running) {
    // The flow is static and may finish after the scene has been replaced, so the scene is looked
    // up on each call. When none is found there are no buttons left to switch.
    SceneLogin* scene = engine::findFirst<SceneLogin>();
    if (scene == nullptr) return;
    for (engine::Handle<engine::ui::Button>* handle : {&scene->btnLogin, &scene->btnPlayNow})
        if (engine::ui::Button* button = handle->get()) button->setInteractable(!running);
}

}  // namespace

void SceneLogin::Register(engine::SceneManager& scenes) {
    scenes.registerScene(SceneConfig::SCENE_LOGIN, [] { Build(); });
}

SceneLogin* SceneLogin::Build() {
    using engine::Color;
    using engine::ui::ElementOptions;
    engine::ui::Canvas* canvas = engine::ui::createCanvas("SceneLogin", {.sortingOrder = 0});
    engine::GameObject* root = &canvas->gameObject();
    engine::ui::Image* background = engine::ui::createImage("Background", root, ElementOptions::stretch());
    background->setColor(Color::fromRgba8(30, 34, 54));
    background->setRaycastTarget(false);
    engine::ui::Text* title = engine::ui::createText("Title", root, "Vexbolt Siege",
                                                     ElementOptions::at({0.5f, 0.5f}, {0, 260}, {600, 90}));
    title->setFontSize(64.0f);
    title->setAlignment(engine::ui::Alignment::MiddleCenter);
    title->setColor(Color::fromRgba8(255, 214, 90));
    title->setRaycastTarget(false);
    auto* scene = root->addComponent<SceneLogin>();
    scene->btnPlayNow =
        addButton(root, "btnPlayNow", "PLAY NOW", 20.0f, Color::fromRgba8(74, 168, 84), &ClickPlayNow);
    scene->btnLogin =
        addButton(root, "btnLogin", "LOGIN", -110.0f, Color::fromRgba8(70, 120, 190), &ClickLogin);
    return scene;
}

// Also the last step of KeepLocalPlayer. Coming from there it overwrites the choice 2 stored by
// ClickLogin with 1, so a sign-in that falls back to the local player is remembered as play now.
void SceneLogin::ClickPlayNow() {
    GamePlayerPrefs::SetInt(kChooseLoginStatus, 1);
    SimpleLog::Log("Start first mission");
    // Withdraws any pending request to load the save from the server, which the splash scene would
    // otherwise act on at a later start.
    GamePlayerPrefs::SetReloadPlayerData(0);
    if (GameConfigManager* config = GameConfigManager::getInstance()) config->LoadInitValues();
    // The hero configs are reloaded before LoadHeroData, so the run's hero data is built after the
    // refresh.
    DBHelper::ForceReloadHeroConfigs();
    if (GameDataManager* run = GameDataManager::getInstance()) {
        run->LoadHeroData();
        run->m_CurWorld = 0;
    }
    SceneConfig::LoadScene(SceneConfig::SCENE_HOME, true);
}

void SceneLogin::ClickLogin() {
    GamePlayerPrefs::SetInt(kChooseLoginStatus, 2);
    // The click handler returns at once and the spawned task runs on; ClickLoginTask switches the
    // buttons off as its first step.
    engine::spawn(ClickLoginTask());
}

engine::Task<void> SceneLogin::ClickLoginTask() {
    setFlowRunning(true);
    engine::Task<LoginProvider> asking = LoginManager::ShowLoginSelect();
    const LoginProvider provider = co_await std::move(asking);
    // The player chose no provider. The buttons come back without an error, since nothing failed.
    if (provider == LoginProvider::None) {
        setFlowRunning(false);
        co_return;
    }
    if (provider == LoginProvider::IOS) {
        SimpleLog::Log("Show login Apple");
        ExternalModules::LoginManager::StartAppleLoginWithTimeout(
            [](std::optional<LoginData> data) { engine::spawn(SynchronizeWithFireBase(std::move(data))); });
        // The buttons stay off on purpose when this coroutine ends: the Apple callback continues
        // in SynchronizeWithFireBase, which switches them on again whatever the result.
        co_return;
    }
    engine::Task<std::optional<LoginData>> login = SignInWithProvider(provider);
    std::optional<LoginData> record = co_await std::move(login);
    // The login manager resumes its callers on the main thread.
    PopupLoading::Hide();
    if (!record) {
        ErrorMgr::ShowErrorCode(kFbTokenInvalid);
        setFlowRunning(false);
        co_return;
    }
    // False means a missing local name is left alone; only the Apple path asks for a generated
    // one.
    engine::Task<void> first = LoginFirst(std::move(*record), false);
    co_await std::move(first);
    PopupLoading::Hide();
    setFlowRunning(false);
}

// The record is taken by value because the coroutine can suspend and outlive the callback that
// supplied it. Both outcomes reach the two closing steps, so the overlay goes and the buttons
// return after an error too.
engine::Task<void> SceneLogin::SynchronizeWithFireBase(std::optional<LoginData> record) {
    if (!record) {
        ErrorMgr::ShowErrorCode(kFbTokenInvalid);
    } else {
        engine::Task<void> first = LoginFirst(std::move(*record), true);
        co_await std::move(first);
    }
    PopupLoading::Hide();
    setFlowRunning(false);
}

// Shared by both sign-in paths. The overlay is put up here but taken down by the callers after the
// await, so a new caller must hide it and end the flow as they do.
engine::Task<void> SceneLogin::LoginFirst(LoginData record, bool nameWhenMissing) {
    PopupLoading::Show("Loading");
    LoginFirebaseResult result;
    try {
        engine::Task<LoginFirebaseResult> first = LoginManager::LoginToServerFirst(record);
        result = co_await std::move(first);
    } catch (const std::exception& failure) {
        // Rows that could not be cleared: the flow ends here with the overlay gone and the error shown.
        engine::log::error("The first login failed: {}", failure.what());
        // The failure is turned into an ordinary result, so it takes the last branch below and
        // shows its code, and no std::exception from the login escapes to the callers.
        result = LoginFirebaseResult{false, kNoOutcome, false};
    }
    logResult(result);
    if (result.success) {
        GoToFlashScreen();
    } else if (result.error_code == kLoginNotExist) {
        // The record is passed by reference and may gain a username there; it is this coroutine's
        // own copy, so the caller's data is unaffected.
        KeepLocalPlayer(record, nameWhenMissing);
    } else {
        ErrorMgr::ShowErrorCode(result.error_code);
    }
}

void SceneLogin::KeepLocalPlayer(LoginData& record, bool nameWhenMissing) {
    std::shared_ptr<DBPlayer> player = DBHelper::GetPlayer();
    if (!player) {
        // Nothing to attach the provider id to: the device simply plays on.
        engine::log::warn("No local player to keep the provider account on; playing on without it");
        ClickPlayNow();
        return;
    }
    if (nameWhenMissing && player->username.value_or("").empty()) {
        // The name is set on a copy that is then saved, so the shared player object obtained above
        // is not changed in place.
        auto named = std::make_shared<DBPlayer>(*player);
        named->username = RandomName::GetName();
        // The record must get the same name before it is queued below, or the link request would
        // carry a different one from the saved player.
        record.username = named->username;
        DBHelper::SavePlayer(named);
    }
    // The identity is linked once the server has recorded it; until then the player is not shown as linked.
    TaskLinkAccount::Queue(record);
    // The task is queued first and the queue then told to run at once; with no queue manager the
    // task has still been queued. Play continues without waiting for the answer.
    if (UpdateTaskMgr* queue = UpdateTaskMgr::getInstance()) queue->ImmediatelyRunTask(nullptr);
    ClickPlayNow();
}

void SceneLogin::GoToFlashScreen() {
    RestartThroughSplash();
}
