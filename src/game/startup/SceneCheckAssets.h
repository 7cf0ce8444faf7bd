// The controller of the scene "SceneCheckAssets": downloads the common or the additional asset bundles
// through the bundle manager, shows the progress, retries failures (twice by itself, then through a dialog),
// reports each outcome, and then runs the action its caller left. Builds without downloadable bundles never
// enter it. Main thread only.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/resources/AssetBundleManager.h"
#include "game/resources/BundleDownloader.h"
#include "game/ui/MyScene.h"

namespace engine {
class SceneManager;
}

class SceneCheckAssets : public MyScene {
public:
    static constexpr int32_t kMaxRetry = 3;
    static constexpr double kRetryDelay = 1.0;
    static constexpr double kSplashDelay = 1.2;
    static constexpr double kNextActionDelay = 0.5;

    // What to run once the bundles are in; the kind of bundles to fetch. Set by the caller.
    static std::function<void()>& ActionNext();
    static bool& IS_ADDITIONAL_ASSETS();

    // Registers the scene's factory under SceneConfig::SCENE_CHECK_ASSETS.
    static void Register(engine::SceneManager& scenes);
    // Builds the scene's objects in the current world: background, version label, status line, bar.
    static SceneCheckAssets* Build();
    // Keeps both and loads the scene without the busy overlay.
    static void DownloadAsset(bool isAdditionalAssets, std::function<void()> actionNext);

    engine::Handle<engine::GameObject> versionText;
    engine::Handle<engine::ui::Text> txtTip;
    engine::Handle<engine::ui::Slider> m_PrgBar;
    float m_TotalDownloadSize = 0;  // megabytes
    std::string msgCheckRes = "Checking resources";
    int32_t m_CountRetry = 0;

    void CheckToDownloadAssets();
    void DoDownloadAsset();
    void RetryDownload();
    void LastRetry(const std::string& str);
    void GoToSplash();
    void GoToHome();
    void DoActionNext();

    void OnPrepareFail(const BundleRequest* webRequest);
    void OnPrepareSuccess();
    void OnDownloadStart();
    void OnDownloadProgress(float progress);
    void OnDownloadSuccess();
    void OnDownloadFail(const BundleRequest* webRequest);

    void TrackDownloadFail(bool isOffline, const std::string& url);
    void TrackDownloadSuccess();

protected:
    void start() override;
    void onDestroy() override;

private:
    // The failure's wording and report, shared by the preparation and the download.
    std::string ReportFailure(const BundleRequest* webRequest);
    void ShowBar(bool shown);
    float BarValue() const;

    engine::Handle<AssetBundleManager> manager_;  // the manager holding this scene's handlers
};
