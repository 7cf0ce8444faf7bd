// The asset check scene.
#include "game/startup/SceneCheckAssets.h"

#include <fmt/format.h>

#include <utility>

#include "engine/core/ResetRegistry.h"
#include "engine/log/Log.h"
#include "engine/scene/SceneManager.h"
#include "engine/text/NumberFormat.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiBuilder.h"
#include "game/battle/session/GameDataManager.h"
#include "game/core/MyUtilsText.h"
#include "game/resources/LanguageUtils.h"
#include "game/scene/SceneConfig.h"
#include "game/services/TkGameLog.h"
#include "game/services/TkGameLogCode.h"
#include "game/sound/SoundConfig.h"
#include "game/ui/PopupMessage.h"
#include "game/ui/ProgressSlider.h"
#include "game/ui/UiText.h"

namespace {

// Pairs each key with an English fallback and fixes the language category, so the callers below
// cannot differ in it.
std::string localized(const char* key, const char* fallback) {
    return LanguageUtils::GetLocalizeString(key, fallback, LanguageCategory::Default);
}

}  // namespace

// The action lives in a function-local static, so it exists from the first use and survives the
// scene change between DownloadAsset and DoActionNext. The reset entry is registered by that same
// first call and empties the action in the Instances stage, releasing what it captured.
std::function<void()>& SceneCheckAssets::ActionNext() {
    static std::function<void()> action;
    static const engine::ResetEntry reset("asset check next action", engine::ResetStage::Instances,
                                          [] { action = nullptr; });
    return action;
}

// Kept the same way as the next action, but put back in the Settings stage. False, the common
// bundles, is the starting value.
bool& SceneCheckAssets::IS_ADDITIONAL_ASSETS() {
    static bool additional = false;
    static const engine::ResetEntry reset("asset check bundle kind", engine::ResetStage::Settings,
                                          [] { additional = false; });
    return additional;
}

void SceneCheckAssets::Register(engine::SceneManager& scenes) {
    scenes.registerScene(SceneConfig::SCENE_CHECK_ASSETS, [] { Build(); });
}

SceneCheckAssets* SceneCheckAssets::Build() {
    using engine::Color;
    using engine::ui::ElementOptions;
    engine::ui::Canvas* canvas = engine::ui::createCanvas("SceneCheckAssets", {.sortingOrder = 0});
    engine::GameObject* root = &canvas->gameObject();
    engine::ui::Image* background = engine::ui::createImage("Background", root, ElementOptions::stretch());
    background->setColor(Color::fromRgba8(30, 34, 54));
    background->setRaycastTarget(false);
    // The component is added before the labels and the bar exist, so its handles stay empty until
    // the lines below fill them.
    auto* scene = root->addComponent<SceneCheckAssets>();
    engine::ui::Text* version = engine::ui::createText(
        "versionText", root, "", ElementOptions::at({0.5f, 0.0f}, {0.0f, 40.0f}, {600, 36}));
    version->setFontSize(20.0f);
    version->setAlignment(engine::ui::Alignment::MiddleCenter);
    version->setRaycastTarget(false);
    // This handle refers to the label's game object and not to the text component, unlike txtTip.
    scene->versionText = &version->gameObject();
    engine::ui::Text* tip = engine::ui::createText(
        "txtTip", root, "", ElementOptions::at({0.5f, 0.5f}, {0.0f, -80.0f}, {600, 60}));
    tip->setFontSize(26.0f);
    tip->setAlignment(engine::ui::Alignment::MiddleCenter);
    tip->setColor(Color::fromRgba8(236, 236, 242));
    tip->setRaycastTarget(false);
    scene->txtTip = tip;
    scene->m_PrgBar = ProgressSlider::Build("m_PrgBar", root, {0.0f, -140.0f}, {520, 30},
                                            Color::fromRgba8(20, 22, 34), Color::fromRgba8(80, 170, 255))
                          .slider;
    return scene;
}

void SceneCheckAssets::DownloadAsset(bool isAdditionalAssets, std::function<void()> actionNext) {
    // Both values must be stored before the scene is loaded: start() leads straight to
    // DoDownloadAsset, which reads the kind of bundles to choose the request.
    IS_ADDITIONAL_ASSETS() = isAdditionalAssets;
    ActionNext() = std::move(actionNext);
    SceneConfig::LoadScene(SceneConfig::SCENE_CHECK_ASSETS, false);
}

void SceneCheckAssets::start() {
    MyScene::start();
    CheckToDownloadAssets();
    TkGameLog::LogEvent(TkGameLogCode::start_check_bundle);
}

void SceneCheckAssets::onDestroy() {
    // The handlers are taken off the manager when the scene goes, so it keeps no callbacks into a
    // finished scene. The handle is empty when no manager was found or it is already gone, and
    // then there is nothing to take off.
    AssetBundleManager* manager = manager_.get();
    if (manager == nullptr) return;
    manager->m_OnPrepareFail = nullptr;
    manager->m_OnPrepareSuccess = nullptr;
    manager->m_OnDownloadFail = nullptr;
    manager->m_OnDownloadStart = nullptr;
    manager->m_OnDownloadComplete = nullptr;
    manager->m_OnProgress = nullptr;
}

void SceneCheckAssets::ShowBar(bool shown) {
    if (engine::ui::Slider* bar = m_PrgBar.get()) bar->gameObject().setActive(shown);
}

float SceneCheckAssets::BarValue() const {
    const engine::ui::Slider* bar = m_PrgBar.get();
    return bar ? bar->value() : 0.0f;
}

// Starts the first attempt and each delayed retry. The status line goes back to the checking text
// and the bar is hidden; OnDownloadProgress shows it again once a total size is known.
void SceneCheckAssets::CheckToDownloadAssets() {
    msgCheckRes = localized("check_resource", "Checking resources");
    if (engine::ui::Text* tip = txtTip.get()) tip->setText(msgCheckRes);
    ShowBar(false);
    DoDownloadAsset();
}

void SceneCheckAssets::DoDownloadAsset() {
    if (engine::ui::Slider* bar = m_PrgBar.get()) bar->setValue(0.0f);
    AssetBundleManager* manager = AssetBundleManager::getInstance();
    if (manager == nullptr) {
        engine::log::error("No bundle manager to download the asset bundles");
        return;
    }
    // The handle is set before the handlers are installed and the download is requested, because
    // the handlers reach the manager through it and would return early if it were still empty.
    manager_ = manager;
    // The handlers capture a handle instead of a raw pointer, so a report that arrives after the
    // scene is destroyed finds null and is dropped.
    const engine::Handle<SceneCheckAssets> self(this);
    manager->m_OnPrepareFail = [self](const BundleRequest* request) {
        if (SceneCheckAssets* live = self.get()) live->OnPrepareFail(request);
    };
    manager->m_OnPrepareSuccess = [self] {
        if (SceneCheckAssets* live = self.get()) live->OnPrepareSuccess();
    };
    manager->m_OnDownloadFail = [self](const BundleRequest* request) {
        if (SceneCheckAssets* live = self.get()) live->OnDownloadFail(request);
    };
    manager->m_OnDownloadStart = [self] {
        if (SceneCheckAssets* live = self.get()) live->OnDownloadStart();
    };
    manager->m_OnDownloadComplete = [self] {
        if (SceneCheckAssets* live = self.get()) live->OnDownloadSuccess();
    };
    manager->m_OnProgress = [self](float progress) {
        if (SceneCheckAssets* live = self.get()) live->OnDownloadProgress(progress);
    };
    if (IS_ADDITIONAL_ASSETS()) {
        manager->DownloadAdditionalAssets();
    } else {
        manager->DownloadCommonAssets();
    }
}

void SceneCheckAssets::OnPrepareSuccess() {
    AssetBundleManager* manager = manager_.get();
    if (manager == nullptr) return;
    // The size is taken before the download starts, because the progress text divides by it.
    m_TotalDownloadSize = static_cast<float>(MyUtils::ConvertBytesToMb(manager->m_TotalDownloadBytes));
    manager->StartDownloadAssets(0);
}

// Reports first and then picks the wording. A null request counts as not offline and is reported
// with an empty url; only a request with networkError set gives the "turn on your internet" text.
std::string SceneCheckAssets::ReportFailure(const BundleRequest* webRequest) {
    const bool offline = webRequest != nullptr && webRequest->networkError;
    TrackDownloadFail(offline, webRequest ? webRequest->url : std::string());
    if (offline) return localized("ask_internet", "Please turn on your internet connection and retry!");
    return localized("download_resource_fail",
                     "Download resources fail. Please turn on your internet connection or retry later!");
}

void SceneCheckAssets::OnPrepareFail(const BundleRequest* webRequest) {
    AssetBundleManager* manager = manager_.get();
    // Bundles of an earlier version serve while the new ones cannot be sized.
    if (manager != nullptr && manager->m_HasCache) {
        // This path neither reports a failure nor counts as a retry.
        manager->StartDownloadAssets(0);
        return;
    }
    const std::string message = ReportFailure(webRequest);
    // With m_CountRetry at 0 and then 1, the first two failures each schedule RetryDownload, which
    // raises it to 1 and 2. The third failure finds 2 and asks the player through LastRetry.
    if (m_CountRetry > 1) {
        LastRetry(message);
        return;
    }
    const engine::Handle<SceneCheckAssets> self(this);
    // An automatic retry waits twice: kRetryDelay here and again in RetryDownload, so about two
    // seconds of game time pass between a failure and the new attempt.
    callDelayed(kRetryDelay, engine::TimeKind::Game, [self] {
        if (SceneCheckAssets* live = self.get()) live->RetryDownload();
    });
}

void SceneCheckAssets::OnDownloadStart() {
    if (AssetBundleManager* manager = manager_.get())
        m_TotalDownloadSize = static_cast<float>(MyUtils::ConvertBytesToMb(manager->m_TotalDownloadBytes));
}

// The reported fraction is ignored; the bar and the text are both worked out from the manager's
// byte counts, so they cannot disagree with each other.
void SceneCheckAssets::OnDownloadProgress(float /*progress*/) {
    AssetBundleManager* manager = manager_.get();
    engine::ui::Slider* bar = m_PrgBar.get();
    if (manager == nullptr || bar == nullptr) return;
    const float downloaded = static_cast<float>(MyUtils::ConvertBytesToMb(manager->m_CurDownloadedBytes));
    // Guards the division below. The bar is also not switched on while the total is unknown, so no
    // empty bar appears.
    if (m_TotalDownloadSize <= 0.0f) {
        bar->setValue(0.0f);
        return;
    }
    ShowBar(true);
    // With 12.5 of 50 MB loaded the fraction is 0.25, and the line reads "Downloading resources:
    // 12.50/50.00(MB) (25.00 %)" when the fallback text is used.
    const float fraction = downloaded / m_TotalDownloadSize;
    bar->setValue(fraction);
    std::string text = localized("download_resource", "Downloading resources");
    text += ": " + engine::formatFixed(downloaded, 2) + "/" + engine::formatFixed(m_TotalDownloadSize, 2) +
            "(MB) (" + engine::formatFixed(fraction * 100.0f, 2) + " %)";
    if (engine::ui::Text* tip = txtTip.get()) tip->setText(text);
}

void SceneCheckAssets::OnDownloadSuccess() {
    TrackDownloadSuccess();
    // The sounds are rechecked before the next action is scheduled, so the check comes ahead of
    // whatever that action opens.
    if (SoundConfig* sounds = SoundConfig::getInstance()) sounds->CheckReloadSounds();
    const engine::Handle<SceneCheckAssets> self(this);
    callDelayed(kNextActionDelay, engine::TimeKind::Game, [self] {
        if (SceneCheckAssets* live = self.get()) live->DoActionNext();
    });
}

void SceneCheckAssets::OnDownloadFail(const BundleRequest* webRequest) {
    const std::string message = ReportFailure(webRequest);
    const engine::Handle<SceneCheckAssets> self(this);
    // A failure during the download goes to the player at once, without the automatic retries that
    // a failed preparation gets. Each press still goes through RetryDownload and uses up the same
    // counter.
    PopupMessage::Show(
        message, localized("check_resource", "Checking resources"),
        UiText::ToUpper(localized("retry", "Retry")),
        [self] {
            if (SceneCheckAssets* live = self.get()) live->RetryDownload();
        },
        false);
}

void SceneCheckAssets::RetryDownload() {
    // The count is raised before it is reported and compared, so the first retry is logged as 1.
    ++m_CountRetry;
    AssetBundleManager* manager = manager_.get();
    AnalyticsValues data;
    data.set("time_download", manager ? manager->m_TotalTimeDownload : 0.0f);
    data.set("retry_count", m_CountRetry);
    TkGameLog::LogEvent(TkGameLogCode::retry_check_bundle, data);
    ShowBar(false);
    const engine::Handle<SceneCheckAssets> self(this);
    // For common bundles the counts 1 and 2 start another attempt and the third leads to the
    // splash scene. Additional bundles have no such limit and can be retried for as long as the
    // player asks.
    if (m_CountRetry < kMaxRetry || IS_ADDITIONAL_ASSETS()) {
        callDelayed(kRetryDelay, engine::TimeKind::Game, [self] {
            if (SceneCheckAssets* live = self.get()) live->CheckToDownloadAssets();
        });
        return;
    }
    callDelayed(kSplashDelay, engine::TimeKind::Game, [self] {
        if (SceneCheckAssets* live = self.get()) live->GoToSplash();
    });
}

void SceneCheckAssets::LastRetry(const std::string& str) {
    const engine::Handle<SceneCheckAssets> self(this);
    auto retry = [self] {
        if (SceneCheckAssets* live = self.get()) live->RetryDownload();
    };
    const std::string failTitle = localized("notice_download_fail", "Download resources fail!");
    const std::string retryText = UiText::ToUpper(localized("retry", "Retry"));
    // Common bundles offer no way past the dialog except a retry. The counter is already 2 when
    // the preparation gets here, so pressing it makes 3 and RetryDownload goes to the splash
    // scene.
    if (!IS_ADDITIONAL_ASSETS()) {
        PopupMessage::Show(str, failTitle, retryText, retry, false);
        return;
    }
    const GameDataManager* run = GameDataManager::getInstance();
    if (run == nullptr || run->m_GameMode != GameMode::StoryMode) {
        // The additional content is skipped outside story mode.
        std::function<void()> next = ActionNext();
        if (next) next();
        return;
    }
    // In story mode the additional bundles are not skipped: the player either leaves for the home
    // scene or tries again.
    PopupMessage::Show2Btns(
        str, failTitle, UiText::ToUpper(localized("later", "Later")),
        [self] {
            if (SceneCheckAssets* live = self.get()) live->GoToHome();
        },
        retryText, retry, false);
}

void SceneCheckAssets::GoToSplash() {
    SceneConfig::LoadScene(SceneConfig::SCENE_SPLASH, true);
}

void SceneCheckAssets::GoToHome() {
    SceneConfig::LoadScene(SceneConfig::SCENE_HOME, true);
}

void SceneCheckAssets::DoActionNext() {
    // Runs a copy for the same reason as in LastRetry. The stored action is not cleared, and an
    // empty one leaves the scene as it is.
    std::function<void()> next = ActionNext();
    if (next) next();
}

void SceneCheckAssets::TrackDownloadFail(bool isOffline, const std::string& url) {
    AssetBundleManager* manager = manager_.get();
    AnalyticsValues data;
    data.set("time_download", manager ? manager->m_TotalTimeDownload : 0.0f);
    // The bar still shows the failed attempt here, since it is set back to zero only when the next
    // one starts. A bar at 0.25 is reported as 25.
    data.set("downloaded_percent", BarValue() * 100.0f);
    data.set("total_size", m_TotalDownloadSize);
    data.set("is_offline", isOffline ? 1 : 0);
    data.set("url", url);
    // The manager's own flag tells which kind was being fetched; the caller's setting stands in
    // only when the manager is gone.
    const bool additional = manager != nullptr ? manager->m_IsDownloadAdditional : IS_ADDITIONAL_ASSETS();
    TkGameLog::LogEvent(additional ? TkGameLogCode::error_check_bundle_2 : TkGameLogCode::error_check_bundle,
                        data);
}

void SceneCheckAssets::TrackDownloadSuccess() {
    AssetBundleManager* manager = manager_.get();
    // With cached bundles present no finish event is sent, so the event covers only downloads made
    // without a cache.
    if (manager == nullptr || manager->m_HasCache) return;
    AnalyticsValues data;
    data.set("time_download", manager->m_TotalTimeDownload);
    TkGameLog::LogEvent(manager->m_IsDownloadAdditional ? TkGameLogCode::finish_check_bundle_2
                                                        : TkGameLogCode::finish_check_bundle,
                        data);
}
