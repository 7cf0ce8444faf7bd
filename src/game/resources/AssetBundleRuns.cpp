// Download runs of the bundle manager: the size check, the one-by-one run with its fallback to the last
// good version, the background run and the single-bundle run. Nothing here runs while bundles are off.
#include <fmt/format.h>

#include "engine/log/Log.h"
#include "engine/loop/Time.h"
#include "game/core/Constants.h"
#include "game/core/SimpleLog.h"
#include "game/resources/AssetBundleManager.h"

float AssetBundleManager::elapsed() const {
    return static_cast<float>(engine::Time::time()) - m_TimeStartDownload;
}

void AssetBundleManager::DownloadCommonAssets() {
    ++run_;
    stopAllRoutines();
    UnloadAllScenes();
    m_IsDownloadAsync = false;
    InitListAssets(false, false);
    PrepareDownloadAssetsMultiThread([this](bool ok) {
        m_CurDownloadedBytes = 0;
        m_CurIndex = -1;
        if (!ok) {
            OnPrepareFail();
            return;
        }
        if (m_OnPrepareSuccess) m_OnPrepareSuccess();
    });
}

void AssetBundleManager::DownloadAdditionalAssets() {
    ++run_;
    m_IsDownloadAsync = false;
    InitListAssets(false, true);
    PrepareDownloadAssetsMultiThread([this](bool ok) {
        m_CurDownloadedBytes = 0;
        m_CurIndex = -1;
        if (!ok) {
            OnPrepareFail();
            return;
        }
        if (m_OnPrepareSuccess) m_OnPrepareSuccess();
    });
}

void AssetBundleManager::OnPrepareFail() {
    m_TotalTimeDownload = elapsed();
    SimpleLog::Log(fmt::format("Total time download fail: {}", m_TotalTimeDownload));
    auto callback = std::move(m_OnPrepareFail);
    m_OnPrepareFail = nullptr;
    if (callback) callback(nullptr);
}

void AssetBundleManager::PrepareDownloadAssetsMultiThread(std::function<void(bool)> onPrepareComplete) {
    m_OnPrepareDownloadComplete = std::move(onPrepareComplete);
    m_CurIndex = -1;
    m_CurDownloadedBytes = 0;
    m_TotalDownloadBytes = 0;
    m_TimeStartDownload = static_cast<float>(engine::Time::time());
    auto answered = std::make_shared<size_t>(0);
    const int64_t run = run_;
    const std::vector<std::shared_ptr<AssetBundleModel>> list = m_ListABDownload;
    for (const auto& model : list) {
        Downloader().Head(
            model->m_URL, BundleRequestLimits{},
            [this, model, answered, run, count = list.size()](BundleHeadResult result) {
                if (run != run_) return;
                auto report = [this](bool ok) {
                    SimpleLog::Log(fmt::format("Total Size: {} bytes.", m_TotalDownloadBytes));
                    if (m_OnPrepareDownloadComplete) m_OnPrepareDownloadComplete(ok);
                };
                if (!result.ok || result.contentLength < 0) {
                    engine::log::warn("Error While Getting Length: {}- URL: {}", result.error, model->m_URL);
                    report(false);
                    return;
                }
                model->m_FileSize = result.contentLength;
                if (!model->IsCached()) m_TotalDownloadBytes += result.contentLength;
                SimpleLog::Log(fmt::format("Bundle Size: {} - {} MB", model->m_Name,
                                           static_cast<double>(result.contentLength) / (1024.0 * 1024.0)));
                if (++*answered == count) report(true);
            });
    }
}

void AssetBundleManager::StartDownloadAssets(float delayTime) {
    m_CurDownloadedBytes = 0;
    m_CurIndex = -1;
    if (m_OnDownloadStart) m_OnDownloadStart();
    const int64_t run = run_;
    callDelayed(delayTime, engine::TimeKind::Game, [this, run] {
        if (run == run_) DownloadNextAsset();
    });
}

void AssetBundleManager::DownloadNextAsset() {
    ++m_CurIndex;
    if (m_CurIndex >= static_cast<int32_t>(m_ListABDownload.size())) {
        OnDownloadAssetsSuccessfully();
        return;
    }
    auto model = m_ListABDownload[static_cast<size_t>(m_CurIndex)];
    LoadAssetBundle(model, [this, model](std::shared_ptr<AssetBundle> bundle, const std::string*) {
        if (!bundle) {
            RetryLoadOldVersion(model);
            return;
        }
        model->m_AssetBundle = std::move(bundle);
        model->SaveLastAvailableVersionCode();
        DownloadNextAsset();
    });
}

void AssetBundleManager::LoadAssetBundle(
    std::shared_ptr<AssetBundleModel> model,
    std::function<void(std::shared_ptr<AssetBundle>, const std::string*)> onComplete) {
    const bool cached = model->IsCached();
    if (!cached && model->m_VersionCode != model->GetLastAvailableVersionCode()) model->ClearCache();
    if (auto* registered = m_ListAB.get(model->m_Name); registered != nullptr && *registered)
        (*registered)->m_AssetBundle.reset();
    const int64_t before = m_CurDownloadedBytes;
    const int64_t run = run_;
    const std::string url = model->m_URL;
    Downloader().Fetch(model->m_Name, url, BundleRequestLimits{},
                       [this, model, cached, before, run, url, onComplete](BundleFetchResult result) {
                           if (run != run_) return;
                           if (!result.bundle) {
                               engine::log::warn("Bundle fetch failed: {}", result.error);
                               m_CurDownloadedBytes = before;
                               onComplete(nullptr, &url);
                               return;
                           }
                           m_CurDownloadedBytes = before + (cached ? 0 : model->m_FileSize);
                           const bool sceneWaits = m_IsDownloadAsync && !Constants::USE_ASSET_BUNDLE &&
                                                   model->m_Name == ASSET_SCENE &&
                                                   !(IsAssetLoaded(ASSET_DEPENDENCE) &&
                                                     IsAssetLoaded(ASSET_IMAGES) && IsAssetLoaded(ASSET_UI));
                           onComplete(sceneWaits ? nullptr : result.bundle, &url);
                       });
}

void AssetBundleManager::RetryLoadOldVersion(std::shared_ptr<AssetBundleModel> model) {
    const int32_t last = model->GetLastAvailableVersionCode();
    if (IS_FORCE_UPDATE || last == -1) {
        DoActionDownloadFail(&model->m_URL);
        return;
    }
    model->m_VersionCode = last;
    model->m_URL = GetAssetBundleURL(model->m_Name, model->m_Group, last);
    SimpleLog::Log(fmt::format("Retry load old version: {} {}", model->m_Name, last));
    LoadAssetBundle(model, [this, model](std::shared_ptr<AssetBundle> bundle, const std::string* request) {
        if (!bundle) {
            DoActionDownloadFail(request);
            return;
        }
        model->m_AssetBundle = std::move(bundle);
        model->SaveLastAvailableVersionCode();
        DownloadNextAsset();
    });
}

void AssetBundleManager::DoActionDownloadFail(const std::string* request) {
    if (m_IsDownloadAsync) {
        DownloadNextAsset();
        return;
    }
    OnDownloadAssetFail(request);
}

void AssetBundleManager::OnDownloadAssetFail(const std::string* request) {
    if (m_IsDownloadAsync) return;
    ++run_;
    stopAllRoutines();
    m_TotalTimeDownload = elapsed();
    SimpleLog::Log(fmt::format("Total time download fail: {}", m_TotalTimeDownload));
    auto callback = std::move(m_OnDownloadFail);
    m_OnDownloadFail = nullptr;
    if (callback) callback(request);
}

void AssetBundleManager::OnDownloadAssetsSuccessfully() {
    m_TotalTimeDownload = elapsed();
    SimpleLog::Log(fmt::format("Total time download success: {}", m_TotalTimeDownload));
    IS_DOWNLOADED = true;
    if (m_OnDownloadComplete) m_OnDownloadComplete();
}

void AssetBundleManager::StartDownloadAsync() {
    if (!Constants::USE_ASSET_BUNDLE && !m_CanUpdateByAssetBundle) return;
    if (Constants::TEST_ASSETBUNDLE_LOCAL || !DOWNLOAD_ASYNC_FIRST_TIME) return;
    ++run_;
    InitListAssets(true, false);
    m_IsDownloadAsync = true;
    m_TimeStartDownload = static_cast<float>(engine::Time::time());
    // All bundles at once is one request per bundle without the fallback; one by one serves the same list.
    StartDownloadAssets(0);
}

void AssetBundleManager::StartDownloadSingleBundle(const std::string& bundleName,
                                                   std::function<void(const std::string*)> onFail,
                                                   std::function<void()> onSuccess) {
    m_TimeStartDownload = static_cast<float>(engine::Time::time());
    const auto* model = m_ListAB.get(bundleName);
    if (model == nullptr || !*model) {
        if (onFail) onFail(nullptr);
        return;
    }
    ++run_;
    m_ListABDownload = {*model};
    m_OnDownloadFail = std::move(onFail);
    m_OnDownloadComplete = std::move(onSuccess);
    StartDownloadAssets(0);
}
