// The splash scene's road from the saved state to the story intro or the home scene.
#include "game/startup/SceneSplash.h"

#include <algorithm>
#include <cctype>
#include <exception>
#include <optional>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/ResetRegistry.h"
#include "engine/log/Log.h"
#include "engine/loop/Engine.h"
#include "engine/loop/Time.h"
#include "engine/random/Random.h"
#include "engine/scene/SceneManager.h"
#include "engine/tasks/Scheduler.h"
#include "engine/time/Clock.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiBuilder.h"
#include "game/account/MyFacebookUtil.h"
#include "game/account/MyLocalNotificationManager.h"
#include "game/account/OneSignalManager.h"
#include "game/account/PlayGameServices.h"
#include "game/ads/AdMediationMgr.h"
#include "game/battle/session/GameDataManager.h"
#include "game/core/BuildConfigs.h"
#include "game/core/CallFuncDelay.h"
#include "game/core/Constants.h"
#include "game/core/GameTime.h"
#include "game/core/MyUtilsDevice.h"
#include "game/core/MyUtilsFormula.h"
#include "game/database/DBHelperConfig.h"
#include "game/database/DBHelperConfigTables.h"
#include "game/database/GameDataStore.h"
#include "game/player/StartupCheck.h"
#include "game/player/UserData.h"
#include "game/resources/LanguageUtils.h"
#include "game/rules/PaidOfferGrants.h"
#include "game/scene/SceneConfig.h"
#include "game/scene/ScreenOpens.h"
#include "game/server/APIHelper.h"
#include "game/server/AccountResponses.h"
#include "game/server/ErrorMgr.h"
#include "game/server/GameConfigManager.h"
#include "game/server/MyTimeManager.h"
#include "game/server/TokenRenewal.h"
#include "game/services/GamePlayerPrefs.h"
#include "game/services/MyAdjust.h"
#include "game/services/MyFirebase.h"
#include "game/services/TessraGameUA.h"
#include "game/services/TkGameLog.h"
#include "game/services/TkGameLogCode.h"
#include "game/shop/Purchaser.h"
#include "game/sound/SoundConfig.h"
#include "game/startup/ApplicationManager.h"
#include "game/startup/LbVersion.h"
#include "game/startup/SplashLoader.h"
#include "game/tutorial/PopupStoryIntro.h"
#include "game/ui/PopupLoading.h"
#include "game/ui/PopupMessage.h"
#include "game/ui/ScreenCalls.h"
#include "platform/device/ScreenSleep.h"

namespace {

constexpr const char* kPrefFirstOpen = "pref_first_open";
constexpr const char* kPrefUserMapSegment = "pref_user_map_segment";
constexpr const char* kPrefLastConfig = "pref_last_config";
constexpr const char* kPrefShouldShowTut = "pref_should_show_tut";
constexpr float kRetrySeconds = 1.0f;
constexpr const char* kSignInAgain =
    "Your sign-in has expired. Sign in again to keep your save in step with the server.";

// The reason sits in a function-local static so that it is constructed on first use, whatever the
// initialisation order of other files. It belongs to no scene object, so it can still be read
// after the splash scene is gone.
std::optional<GameBootResult>& stopReason() {
    static std::optional<GameBootResult> reason;
    return reason;
}
const engine::ResetEntry resetStopReason("SceneSplash stop reason", engine::ResetStage::Instances,
                                         [] { stopReason().reset(); });

std::string upper(std::string text) {
    // The cast to unsigned char is required: std::toupper is undefined for negative values, and
    // bytes of non-ASCII text can be negative in a plain char. It works byte by byte, so in the C
    // locale only ASCII letters change.
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return text;
}

// A plain substring test, so one configured string can hold several markers, as in
// "open0,config1".
bool contains(const std::string& text, const char* marker) {
    return text.find(marker) != std::string::npos;
}

// Wraps the initialisation in a task without a result so that it can be spawned; whether it
// succeeded is not looked at here.
engine::Task<void> startRemoteConfig() {
    engine::Task<bool> init = MyFirebase::getInstance()->InitAsync();
    co_await std::move(init);
}

std::string shortText(const std::string& key) {
    return LanguageUtils::GetLocalizeShort(key, LanguageCategory::Default);
}

}  // namespace

// ---- the scene ----

void SceneSplash::Register(engine::SceneManager& scenes) {
    scenes.registerScene(SceneConfig::SCENE_SPLASH, [] { Build(); });
}

SceneSplash* SceneSplash::Build() {
    using engine::Color;
    using engine::ui::ElementOptions;
    engine::ui::Canvas* canvas = engine::ui::createCanvas("SplashScreen", {.sortingOrder = 0});
    engine::GameObject* root = &canvas->gameObject();

    engine::ui::Image* background = engine::ui::createImage("imgSplash", root, ElementOptions::stretch());
    background->setColor(Color::fromRgba8(30, 34, 54));
    background->setRaycastTarget(false);
    // The loader is attached to the background object and given its image.
    background->gameObject().addComponent<SplashLoader>()->imgSplash = background;

    engine::ui::Text* title = engine::ui::createText("Title", root, "Vexbolt Siege",
                                                     ElementOptions::at({0.5f, 0.5f}, {0, 160}, {600, 90}));
    title->setFontSize(64.0f);
    title->setAlignment(engine::ui::Alignment::MiddleCenter);
    title->setColor(Color::fromRgba8(255, 214, 90));
    title->setRaycastTarget(false);

    engine::ui::Image* bar =
        engine::ui::createImage("PrgBar", root, ElementOptions::at({0.5f, 0.0f}, {0, 200}, {520, 28}));
    bar->setColor(Color::fromRgba8(12, 14, 22));
    bar->setRaycastTarget(false);
    engine::ui::Image* fill = engine::ui::createImage("Fill", &bar->gameObject(), ElementOptions::stretch());
    fill->setColor(Color::fromRgba8(255, 214, 90));
    // The fill amount only affects drawing for the Filled type; with another type the bar would be
    // drawn whole whatever its value.
    fill->setType(engine::ui::Image::Type::Filled);
    fill->setFillAmount(0.0f);
    fill->setRaycastTarget(false);

    engine::ui::Text* tip =
        engine::ui::createText("txtTip", root, "", ElementOptions::at({0.5f, 0.0f}, {0, 140}, {600, 44}));
    tip->setFontSize(26.0f);
    tip->setAlignment(engine::ui::Alignment::MiddleCenter);
    tip->setColor(Color::fromRgba8(230, 230, 230));
    tip->setRaycastTarget(false);

    engine::ui::Text* version =
        engine::ui::createText("LbVersion", root, "", ElementOptions::at({1.0f, 0.0f}, {-90, 30}, {160, 36}));
    version->setFontSize(22.0f);
    version->setColor(Color::fromRgba8(220, 220, 220));
    version->setRaycastTarget(false);
    version->gameObject().addComponent<LbVersion>();

    // The controller is placed on an object of its own, apart from the canvas, and reaches the
    // widgets only through the handles set below.
    auto* splash = engine::GameObject::create("SceneSplash")->addComponent<SceneSplash>();
    // The handle refers to the inner fill, not to the dark frame around it, because setBar changes
    // the fill amount.
    splash->m_PrgBar = fill;
    splash->txtTip = tip;
    return splash;
}

const std::optional<GameBootResult>& SceneSplash::StopReason() {
    return stopReason();
}

float SceneSplash::now() const {
    return static_cast<float>(engine::Time::realtimeSinceStartup());
}

void SceneSplash::after(float seconds, std::function<void()> action) {
    // Runs on real time, the same kind of time that now() measures, so game-time scaling does not
    // stretch the waits.
    callDelayed(seconds, engine::TimeKind::Real, std::move(action));
}

// Takes a fraction from 0 to 1, while loadingProgress and the phase shares are percentages;
// callers divide by 100 first.
void SceneSplash::setBar(float value) {
    if (engine::ui::Image* bar = m_PrgBar.get()) bar->setFillAmount(value);
}

float SceneSplash::BarValue() const {
    const engine::ui::Image* bar = m_PrgBar.get();
    return bar != nullptr ? bar->fillAmount() : 0.0f;
}

// ---- creation and the start step ----

void SceneSplash::awake() {
    // Number and date texts are formatted invariantly everywhere already; the notifications come up here.
    MyLocalNotificationManager::getInstance()->InitNotifications();
}

void SceneSplash::start() {
    ScreenCalls::HeaderHides.callIfAny();
    PopupLoading::Hide();
    MyScene::start();
    MyTimeManager::getInstance()->LogTimeOpenGame();

    loading_phrase = 0;
    // Phase 0 begins at 5 percent, and the bar is set to the matching 0.05 so that it does not
    // start empty.
    loadingProgress = 5.0f;
    loading_time_start = now();
    // A second copy of the start time, because NextPhrase moves loading_time_start. InitApp
    // measures the time since the scene began from this one.
    phaseZeroStart_ = loading_time_start;
    setBar(0.05f);

    SetSegment();
    GameConfigManager::SetupFPS();
    GamePlayerPrefs::IncreaseOpenGameCount();

    const GameBootResult boot = GameBoot::Start();
    // Nothing after this point may run without a successful boot: the life-cycle saves, the
    // configuration requests and the timer to InitApp are all skipped.
    if (!boot.ok()) {
        stopStartUp(boot);
        return;
    }
    started_ = true;
    // The life-cycle saves run from here on.
    ApplicationManager::getInstance();

    try {
        // The task is not awaited. InitApp follows after firebase_time_out whether or not it has
        // finished, so the remote values read later each come with a fallback.
        engine::spawn(startRemoteConfig());
    } catch (const std::exception& e) {
        engine::log::error("Remote configuration did not start: {}", e.what());
    }
    // Both requests are sent without a callback, so the start-up does not wait for them. The timer
    // that follows captures this and therefore passes aliveCheck() along, which covers a scene
    // destroyed before the delay ends.
    GameConfigManager::getInstance()->CheckUpdateGameVersion(nullptr);
    GameConfigManager::getInstance()->UpdateGameConfig(nullptr);
    // No on-screen log console in this build.
    CallFuncDelay::CallFunc(
        firebase_time_out, true, [this] { InitApp(); }, aliveCheck());
}

void SceneSplash::stopStartUp(const GameBootResult& result) {
    engine::log::error("Start-up stopped: {}", result.message);
    // The reason is stored before the quit is requested, so it is already readable through
    // StopReason() while the engine shuts down. Without a running engine only the reason and the
    // log line remain.
    stopReason() = result;
    if (engine::Engine* running = engine::Engine::current()) running->requestQuit();
}

void SceneSplash::update() {
    // Only phases 0 to 3 have a share in the table; outside them the bar keeps the value
    // NextPhrase gave it.
    if (loading_phrase >= 4 || loading_phrase < 0) return;
    const float share = LOADING_PHARASE_PERCENT[static_cast<size_t>(loading_phrase)];
    // The bar moves by time, not by measured work, and stops at 95 percent of the phase until
    // NextPhrase is called. With loadingProgress 5 and a share of, say, 20, half of PHRASE_TIME
    // shows 15 percent and a phase that overruns stays at 24.
    const float part = std::min((now() - loading_time_start) / PHRASE_TIME, 0.95f);
    setBar((loadingProgress + share * part) / 100.0f);
}

// Closes the current phase and starts timing the next one. The position is summed anew from the
// table, so the extra 5 percent of phase 0 is not carried over.
void SceneSplash::NextPhrase() {
    ++loading_phrase;
    loading_time_start = now();
    float sum = 0.0f;
    // The limit of 4 keeps the index inside the used shares. It matters because LoadGears calls
    // this on every retry: the login makes it 1, the first load 2, and further retries pass 4
    // without reading beyond the table.
    for (int32_t i = 0; i < std::min<int32_t>(loading_phrase, 4); ++i)
        sum += LOADING_PHARASE_PERCENT[static_cast<size_t>(i)];
    loadingProgress = sum;
    setBar(sum / 100.0f);
}

void SceneSplash::SetSegment() {
    try {
        const int32_t segment = GamePlayerPrefs::GetInt(kPrefUserMapSegment, 0);
        // Zero stands for no stored segment and is not reported. The value is the one
        // CheckFirstOpen saved in an earlier start, so the property is set before the remote
        // configuration is asked again.
        if (segment > 0) TkGameLog::SetFirebaseUserProperty("username", std::to_string(segment));
    } catch (const std::exception& e) {
        // Reporting is optional to the start-up, so a failure is logged and the scene carries on.
        engine::log::warn("The map segment was not reported: {}", e.what());
    }
}

// ---- InitApp ----

void SceneSplash::InitApp() {
    // Runs once the wait for the remote configuration is over. CheckLanguage and CheckFirstOpen
    // read remote values, which is why they belong here and not in start().
    MyUtils::LoadFunc();
    CheckLanguage();
    CheckFirstOpen();

    AdMediationMgr::InitAds();
    MyAdjust::StartAdjust();
    {
        // The shared pointer keeps the settings alive while the token is read; when there are no
        // settings an empty token is passed.
        const std::shared_ptr<const BuildConfigs> settings = BuildConfigs::NullableInstance();
        TessraGameUASDK::TessraGameUA::getInstance()->InitSDK(TessraGameUASDK::TessraGameUA::GAME_ID,
                                                              settings ? settings->UAToken : "");
    }
    MyFacebookUtil::getInstance()->UpdateCountry();

    TkGameLog::LogEvent("load_flash_screen", AnalyticsValues{{"time_elapse", now() - phaseZeroStart_}});
    if (GamePlayerPrefs::IsSaveOneSignalID()) OneSignalManager::getInstance()->Init();
    // Asked a second time: start() made the first request before the wait for the remote
    // configuration.
    GameConfigManager::getInstance()->UpdateGameConfig(nullptr);
    // The paid offer grants are registered before the purchaser is initialised, so they are in
    // place if it delivers a purchase while coming up.
    PaidOfferGrants::Register();
    Purchaser::getInstance()->Init();
    GameTime::start_game_time() = engine::Clock::UtcNow();
    platform::setScreenNeverSleeps(true);
    PlayGameServices::getInstance()->Init();
    // Must stay last. It decides between login and local play and can lead on to the next scene,
    // so the services above have to be started by then.
    CheckLogin();
}

void SceneSplash::CheckLanguage() {
    // The check is off by default: without a remote value the fallback 0 ends it here.
    if (MyFirebase::GetRemoteConfigInt(MyFirebase::AUTO_CHECK_LANGUAGE, 0) < 1) return;
    // A language that is already stored, by the player or by an earlier start, is never
    // overwritten here.
    if (!GamePlayerPrefs::GetString(GamePlayerPrefs::PREF_MY_LOCALIZE, "").empty()) return;
    const std::string code = MyUtils::GetLanguageCode();
    const std::vector<std::string> enabled = MyFirebase::GetEnableLanguages();
    auto isEnabled = [&](const std::string& wanted) {
        return std::find(enabled.begin(), enabled.end(), wanted) != enabled.end();
    };
    // The code "vn" is accepted without looking at the enabled list, while "vi" needs "vn" to be
    // enabled. Both are stored as "vn".
    if (code == "vn" || (code == "vi" && isEnabled("vn"))) {
        GamePlayerPrefs::SaveLocalize("vn");
        return;
    }
    // These codes are stored as they are, and only when enabled. For any other language nothing is
    // saved, so the next start checks again.
    for (const char* known : {"ru", "fr", "cn", "pt"}) {
        if (code == known && isEnabled(code)) {
            GamePlayerPrefs::SaveLocalize(code);
            return;
        }
    }
}

void SceneSplash::CheckFirstOpen() {
    try {
        const int32_t segment = MyFirebase::GetRemoteConfigInt(MyFirebase::MAP_SEGMENT(), 0);
        if (segment > 0) {
            // Stored so that SetSegment can report it early in the next start. A missing or zero
            // remote value leaves the earlier segment in place.
            GamePlayerPrefs::SetInt(kPrefUserMapSegment, segment);
            TkGameLog::SetFirebaseUserProperty("username", std::to_string(segment));
        }
    } catch (const std::exception& e) {
        engine::log::warn("The map segment was not reported: {}", e.what());
    }
    // Everything below happens once per installation's stored preferences, while the segment above
    // is refreshed at each start.
    if (GamePlayerPrefs::GetInt(kPrefFirstOpen, 0) > 0) return;
    TkGameLog::LogEvent(TkGameLogCode::tk_first_open);
    TkGameLog::LogEvent("tutorial_0");
    // The mark is set before the notifications are scheduled, so a failure there does not cause
    // the first-open events to be sent again.
    GamePlayerPrefs::SetInt(kPrefFirstOpen, 1);
    try {
        MyLocalNotificationManager::SendFirstSessionNotifications();
    } catch (const std::exception& e) {
        engine::log::warn("The first-session notifications were not scheduled: {}", e.what());
    }
}

// ---- login or guest ----

void SceneSplash::CheckLogin() {
    // The stored token is copied into APIHelper first, because the test below and the later
    // requests go through it. Without a token the road skips the login and stays in phase 0 of the
    // bar.
    APIHelper::PLAYER_TOKEN = GamePlayerPrefs::GetString(GamePlayerPrefs::PREF_GAME_PLAYER_TOKEN, "");
    if (!APIHelper::GetPlayerToken().empty()) {
        Login(true);
        return;
    }
    RunOfflineMission(false);
}

// Returns false only after stopStartUp has recorded the reason and asked to quit, so callers must
// simply return and start nothing more.
bool SceneSplash::ensureLocalPlayer() {
    const GameBootResult made = GameBoot::EnsureLocalPlayer();
    if (!made.ok()) {
        stopStartUp(made);
        return false;
    }
    if (made.createdGuest) engine::log::info("A new local guest was made");
    return true;
}

// Goes on with the local player. In spite of its name the flag clears nothing; it only adds the
// warning to the log, and the save is the same either way.
void SceneSplash::RunOfflineMission(bool shoulClearData) {
    if (shoulClearData)
        engine::log::warn("The server refused the stored token; playing on with the local player's data");
    // The player is ensured first, since everything after this line leads towards play.
    if (!ensureLocalPlayer()) return;
    GamePlayerPrefs::SetInt(kPrefLastConfig, Constants::CONFIG_VERSION);
    APIHelper::CONFIG_SET_NAME = MyFirebase::GetConfigSetName();
    // Advertisements are requested only with a connection; their absence does not hold up the
    // start.
    if (MyUtils::CheckInternet()) {
        AdMediationMgr::CheckReloadInterstitial();
        AdMediationMgr::CheckReloadRewardVideo();
    }
    CheckInternetBeforePlay();
}

// Result 1 means the player is asked but may play anyway, 2 means only a retry is offered, and 0
// asks nothing. If both markers are present "open0" wins, because it is tested first.
int32_t SceneSplash::CheckRequireOnlineFirstOpen() {
    const std::string require = MyFirebase::GetRemoteConfigString("require_online", "");
    if (contains(require, "open0")) return 1;
    if (contains(require, "open1")) return 2;
    return 0;
}

// The same scale as above for a failed login, read from the same remote string through different
// markers. "open1,config0" gives 2 before offline play and 1 after a failed login.
int32_t SceneSplash::CheckRequireOnlineLogin() {
    const std::string require = MyFirebase::GetRemoteConfigString("require_online", "");
    if (contains(require, "config0")) return 1;
    if (contains(require, "config1")) return 2;
    return 0;
}

void SceneSplash::CheckInternetBeforePlay() {
    // Removes the overlay that RetryInternet put up, so that it does not cover the dialog or the
    // next scene.
    PopupLoading::Hide();
    const int32_t requireType = CheckRequireOnlineFirstOpen();
    // Being offline matters only when the remote configuration demands a connection; with the
    // default empty string the game goes on.
    if (MyUtils::CheckInternet() || requireType == 0) {
        PlayAnyway();
        return;
    }
    AskActiveInternet(requireType);
}

void SceneSplash::AskActiveInternet(int32_t requireType) {
    TkGameLog::LogEvent(TkGameLogCode::show_ask_internet);
    const std::string message = LanguageUtils::GetLocalizeString(
        "ask_internet", "Please turn on your internet connection for the game to load more resources!",
        LanguageCategory::Default);
    const std::string title = upper(shortText("notice"));
    const std::string retry = upper(shortText("retry"));
    const engine::Handle<SceneSplash> self(this);
    auto onRetry = [self] {
        if (SceneSplash* live = self.get()) live->RetryInternet();
    };
    if (requireType == 1) {
        auto onPlay = [self] {
            if (SceneSplash* live = self.get()) live->PlayAnyway();
        };
        PopupMessage::Show2Btns(message, title, retry, onRetry, shortText("play_anyway"), onPlay, true);
        // The dialog stays open on its clicks, so this flag tells DoOpenNextScene to hide it. The
        // retry-only dialog below is not marked.
        keptOpenDialog_ = true;
        return;
    }
    PopupMessage::Show(message, title, retry, onRetry, false);
}

void SceneSplash::RetryInternet() {
    PopupLoading::Show("Loading...");
    // After the wait the connection is tested again, and a player who is still offline gets the
    // dialog once more. There is no limit on the rounds.
    after(kRetrySeconds, [this] { CheckInternetBeforePlay(); });
}

// The flag is true for the first attempt only, so that a retry from the dialog does not push the
// bar into another phase.
void SceneSplash::Login(bool nextPhrase) {
    if (nextPhrase) NextPhrase();
    // The reply is only logged here, and the login below neither waits for it nor depends on its
    // result.
    APIHelper::RequestDate([](bool ok, int32_t code, auto) {
        engine::log::debug("Server date request: ok {} code {}", ok, code);
    });
    if (APIHelper::GetPlayerToken().empty()) {
        RunOfflineMission(false);
        return;
    }
    // The dialog with two choices stays open, so its retry can be pressed repeatedly; only one
    // login request may be out at a time, and none once the next scene is chosen.
    if (loginInFlight_ || nextSceneOpened_) return;
    loginInFlight_ = true;
    const engine::Handle<SceneSplash> self(this);
    APIHelper::LoginDevice(
        [self](bool ok, int32_t code, std::shared_ptr<DataServices::API::Response::LoginResponse> reply) {
            SceneSplash* live = self.get();
            if (live == nullptr) return;
            // Cleared before any branch is taken; otherwise a retry after a failure would be
            // turned away by the check above.
            live->loginInFlight_ = false;
            if (live->nextSceneOpened_) return;  // the player went on without waiting for this reply
            if (!ok) {
                engine::log::warn("Device login failed with code {}", code);
                // These two codes lead to a retry, a refused token is handled by itself, and every
                // other code falls back to the local player.
                if (code == 2 || code == -1) {
                    live->AskRetryLogin(code);
                } else if (code == TokenRenewal::TOKEN_INVALID) {
                    // The save stays: the device gets a new token, or the player signs in again.
                    if (TokenRenewal::OnTokenRefused()) {
                        live->RunOfflineMission(false);
                    } else {
                        PopupMessage::Show(
                            kSignInAgain, "", "OK",
                            [self] {
                                if (SceneSplash* still = self.get()) still->RunOfflineMission(false);
                            },
                            false);
                    }
                } else {
                    live->RunOfflineMission(true);
                }
                return;
            }
            const std::shared_ptr<DBPlayer> player = DBHelper::GetPlayer();
            // The uid is optional, so the player is checked as well as the field before the
            // services are given an id.
            if (player && player->uid) {
                if (GamePlayerPrefs::IsSaveOneSignalID()) OneSignalManager::SetUserID(*player->uid);
                AdMediationMgr::SetUserId(*player->uid);
            }
            // The server's wish to reload is stored as a preference, which LoadGears reads next.
            // Because it is saved, it also survives a quit before the load has succeeded.
            if (reply && reply->data && reply->data->need_reload) GamePlayerPrefs::SetReloadPlayerData(1);
            TkGameLog::SetFirebaseUserProperty(player, DBHelper::GetGameData());
            live->LoadGears();
        });
}

void SceneSplash::AskRetryLogin(int32_t error_code) {
    const std::string message = ErrorMgr::getErrorCodeString(error_code);
    const std::string title = LanguageUtils::GetLocalizeString(
        "connect_server_fail", "Connect to server fail!", LanguageCategory::Default);
    const std::string retry = LanguageUtils::GetLocalizeString("retry", "Retry", LanguageCategory::Default);
    const engine::Handle<SceneSplash> self(this);
    auto retryLater = [self] {
        if (SceneSplash* live = self.get()) live->after(kRetrySeconds, [live] { live->DoRetryLogin(); });
    };
    // A pending reload comes before the remote rule: the save still has to be fetched from the
    // server, so playing on is not offered.
    if (GamePlayerPrefs::IsShouldReloadPlayerData()) {
        PopupMessage::Show(message, upper(title), upper(retry), retryLater, false);
        return;
    }
    switch (CheckRequireOnlineLogin()) {
        case 2:
            TkGameLog::LogEvent(TkGameLogCode::show_ask_internet);
            PopupMessage::Show(message, upper(title), upper(retry), retryLater, false);
            return;
        // Retry here calls Login directly, without the one-second wait of the other dialogs;
        // loginInFlight_ absorbs repeated presses on the dialog that stays open.
        case 1: {
            TkGameLog::LogEvent(TkGameLogCode::show_ask_internet);
            auto retryNow = [self] {
                if (SceneSplash* live = self.get()) live->Login(false);
            };
            auto play = [self] {
                if (SceneSplash* live = self.get()) live->ContinueLogin();
            };
            PopupMessage::Show2Btns(
                message, upper(title), upper(retry), retryNow,
                LanguageUtils::GetLocalizeString("play_anyway", "Play Anyway", LanguageCategory::Default),
                play, true);
            keptOpenDialog_ = true;
            return;
        }
        default:
            // With no rule demanding a connection the failed login is passed over without a
            // dialog.
            DoOpenNextScene();
            return;
    }
}

void SceneSplash::LoadGears() {
    NextPhrase();
    // The server is asked only if there is no local game data or a reload is pending; otherwise
    // the local save is used as it is.
    if (DBHelper::GetGameData() && !GamePlayerPrefs::IsShouldReloadPlayerData()) {
        DoOpenNextScene();
        return;
    }
    const engine::Handle<SceneSplash> self(this);
    APIHelper::LoadPlayerData([self](bool ok, int32_t code, auto) {
        SceneSplash* live = self.get();
        if (live == nullptr) return;
        if (!ok) {
            engine::log::warn("Loading the player's data failed with code {}", code);
            live->AskRetryLoadGears(code);
            return;
        }
        // Cleared only after a successful load, so a failure leaves the request standing for the
        // retry or the next start.
        GamePlayerPrefs::SetReloadPlayerData(0);
        live->DoOpenNextScene();
    });
}

void SceneSplash::AskRetryLoadGears(int32_t error_code) {
    const engine::Handle<SceneSplash> self(this);
    // Retry is the only choice and is not limited, because the road cannot go on with data that
    // was meant to be replaced.
    PopupMessage::Show(
        ErrorMgr::getErrorCodeString(error_code), upper(shortText("notice")), upper(shortText("retry")),
        [self] {
            if (SceneSplash* live = self.get()) live->LoadGears();
        },
        false);
}

// ---- the next scene ----

void SceneSplash::DoOpenNextScene() {
    // Several roads end here, among them a late login reply and a dialog button, so only the first
    // call counts. The flag is set at once, and Login checks it to ignore replies that come
    // afterwards.
    if (nextSceneOpened_) return;
    nextSceneOpened_ = true;
    // A dialog of this road that stays open on its clicks would otherwise stay over the next scene.
    if (keptOpenDialog_) {
        keptOpenDialog_ = false;
        PopupMessage::HidePopup();
    }
    // A player loaded from the server has nothing to play on until the guest rule fills the gap.
    if (!DBHelper::GetGameData() && !ensureLocalPlayer()) return;
    // Needs the game data ensured just above. The initial values and hero configs are then loaded
    // before the run's hero stats, hero data and player level.
    GameConfigManager::getInstance()->LoadInitValues();
    // Read before the start-up check below, so the choice of scene rests on the state the player
    // arrived with.
    const bool finished = UserData::GetIsFinishTut();
    GamePlayerPrefs::SetReloadPlayerData(0);
    DBHelper::ForceReloadHeroConfigs();
    GameDataManager* run = GameDataManager::getInstance();
    run->LoadHeroMainStat();
    run->LoadHeroData();
    run->LoadPlayerLevel();
    ApplicationManager::getInstance()->SetToday();
    StartupCheck::CheckOnOpenGame();
    TkGameLog::LogEvent("load_splash_complete",
                        AnalyticsValues{{"time", MyTimeManager::getInstance()->GetTimeFromOpenGame()}});
    if (!finished) {
        // The tutorial is requested unless the remote value is 1 or more; in that case the stored
        // preference is left as it was.
        if (MyFirebase::GetRemoteConfigInt("disable_tut", 0) < 1)
            GamePlayerPrefs::SetInt(kPrefShouldShowTut, 1);
        run->m_CurWorld = 1;
        TkGameLog::LogEvent("flash_to_tut", AnalyticsValues{{"elapse_time", now() - loading_time_start}});
        if (Constants::ENABLE_INTRO_STORY) {
            if (PopupStoryIntro* intro = PopupStoryIntro::getInstance()) {
                intro->ShowIntro();
                // The intro takes over from here, so neither the story-mode counting nor the step
                // to the home scene below is run.
                return;
            }
            engine::log::error("Story intro unavailable: the first start goes straight home");
        }
        TkGameLog::LogScreen(SceneConfig::SCENE_STORY_MODE, "Splash");
        if (SoundConfig* sound = SoundConfig::getInstance()) sound->StopAllMusic();
        // A first start without the intro is counted as a story-mode play and then falls through
        // to the home scene.
        UserData::SetPlayStoryModeCount();
        if (std::shared_ptr<DBGameData> game = DBHelper::GetGameData(); game && game->data) {
            // The counter is raised in place through the returned pointer and saved with the whole
            // record on the next line; a missing counter is skipped, but the save still happens.
            if (auto count = game->data->GetGamePlayCount(GameMode::StoryMode, 1)) ++count->m_PlayCount;
            DBHelper::SaveGameData(game, false);
        }
    }
    GoToHomeScene();
}

void SceneSplash::GoToHomeScene() {
    // Read again from the preferences, because the stored token can have changed since CheckLogin
    // copied it.
    APIHelper::PLAYER_TOKEN = GamePlayerPrefs::GetString(GamePlayerPrefs::PREF_GAME_PLAYER_TOKEN, "");
    // The elapsed time counts from the start of the current phase, since NextPhrase resets
    // loading_time_start; it is not the whole time spent on the splash scene.
    TkGameLog::LogEvent("flash_to_home", AnalyticsValues{{"elapse_time", now() - loading_time_start}});
    // Saved under the loader's key from the configuration known now, with an empty name when none
    // is configured.
    GamePlayerPrefs::SetString(SplashLoader::kPrefKey,
                               DBHelper::GetConfigString("splash_name", "").value_or(""));
    if (std::shared_ptr<DBGameData> game = DBHelper::GetGameData();
        game && GamePlayerPrefs::IsSaveOneSignalID())
        OneSignalManager::SendTag("player_level", std::to_string(game->level));
    ScreenOpens::HomeOpeningAdArmed.callIfAny(show_ads_open);
    TkGameLog::LogScreen(SceneConfig::SCENE_HOME, SceneConfig::SCENE_SPLASH);
    const std::optional<int32_t> storedWorld = GameDataManager::StoredMissionWorld();
    if (!storedWorld) {
        DoGoToHome();
        return;
    }
    // A stored run: it stays stored unless the player drops it, and the home scene's battle resumes it.
    // It is loaded into the running state only once the resume is confirmed.
    const AnalyticsValues data{{"world", *storedWorld}};
    // With the remote switch on, the stored run is loaded and the continue request set without
    // asking. By default the player is asked.
    if (MyFirebase::GetRemoteConfigInt("saved_game_start_15", 0) >= 1) {
        GameDataManager::getInstance()->LoadSavedMission();
        SceneConfig::getInstance()->SetContinueRequest(true);
        DoGoToHome();
        return;
    }
    // Withdrawn before the question is shown, so an earlier request cannot resume the run while
    // the player has not answered.
    SceneConfig::getInstance()->SetContinueRequest(false);
    TkGameLog::LogEvent(TkGameLogCode::room_restart_ask, data);
    const engine::Handle<SceneSplash> self(this);
    // The callbacks run after this method has returned, so they hold the event data by value and
    // the scene through a handle.
    auto onCancel = [self, data] {
        SceneSplash* live = self.get();
        if (live == nullptr) return;
        // Only this choice deletes the stored run. Closing the game with the question still open
        // leaves it to be offered again at the next start.
        GameDataManager::getInstance()->ClearMissionData();
        TkGameLog::LogEvent(TkGameLogCode::room_restart_cancel, data);
        live->DoGoToHome();
    };
    auto onConfirm = [self, data] {
        SceneSplash* live = self.get();
        if (live == nullptr) return;
        TkGameLog::LogEvent(TkGameLogCode::room_restart_ok, data);
        // The run is loaded before the home scene opens, so that the scene finds it in the running
        // state.
        GameDataManager::getInstance()->LoadSavedMission();
        live->DoGoToHome();
    };
    PopupMessage::Show2Btns(
        LanguageUtils::GetLocalizeString("msg_play_previous", "Resume previous progress?",
                                         LanguageCategory::Default),
        LanguageUtils::GetLocalizeString("cancel", "Cancel", LanguageCategory::Default), onCancel,
        LanguageUtils::GetLocalizeString("confirm", "Confirm", LanguageCategory::Default), onConfirm, false);
}

void SceneSplash::DoGoToHome() {
    engine::log::info("Opening the home scene");
    // False loads the scene without the busy overlay, as the splash picture is already on the
    // screen.
    SceneConfig::LoadScene(SceneConfig::SCENE_HOME, false);
}

void SceneSplash::ShowRandomTip(int32_t count) {
    // A count below 1 would leave no tip number to draw from.
    if (count < 1) return;
    // The upper bound is passed as count + 1 so that the last tip can be drawn: a count of 3 asks
    // for Range(1, 4), and a 2 looks up "loading_tip_2". The cosmetic generator keeps this draw
    // apart from gameplay randomness.
    const int32_t n = engine::random().cosmetic().Range(1, count + 1);
    const std::string tip =
        LanguageUtils::GetLocalizeString("loading_tip_" + std::to_string(n), "", LanguageCategory::Default);
    // A number without a text leaves the current tip standing instead of blanking the line.
    if (tip.empty()) return;
    if (engine::ui::Text* label = txtTip.get()) label->setText(tip);
}
