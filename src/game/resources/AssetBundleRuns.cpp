// Download runs of the bundle manager: the size check, the one-by-one run with its fallback to the last
// good version, the background run and the single-bundle run. Nothing here runs while bundles are off.
#include <fmt/format.h>

#include "engine/core/Handle.h"
#include "engine/log/Log.h"
#include "engine/loop/Time.h"
#include "game/core/Constants.h"
#include "game/core/SimpleLog.h"
#include "game/resources/AssetBundleManager.h"

// Drives bundle downloads in two stages: a sizing pass that asks the downloader for every listed
// bundle's length, then a chain that fetches the list one entry at a time. Each fetch that
// succeeds calls DownloadNextAsset again, and running past the end of the list is what counts as
// success. A failed fetch goes through RetryLoadOldVersion first; after that a background run
// skips the bundle, while a foreground run ends. The counter run_ ties asynchronous answers to the
// run that asked for them, so an answer carrying an older number is dropped.
float AssetBundleManager::elapsed() const {
    return static_cast<float>(engine::Time::time()) - m_TimeStartDownload;
}

// run_ goes up before PrepareRun because the size requests capture its value; raised later, it
// would make their answers look stale.
void AssetBundleManager::DownloadCommonAssets() {
    ++run_;
    stopAllRoutines();
    UnloadAllScenes();
    PrepareRun(false);
}

// Unlike the common run, this one leaves scheduled routines and loaded scenes alone. Raising run_
// is still enough to make a delayed start or a late answer of an earlier run do nothing.
void AssetBundleManager::DownloadAdditionalAssets() {
    ++run_;
    PrepareRun(true);
}

void AssetBundleManager::PrepareRun(bool isAdditionalAsset) {
    m_IsDownloadAsync = false;
    InitListAssets(false, isAdditionalAsset);
    // The callback holds a handle rather than this, because an answer may come after the manager
    // is gone; the handle then yields null.
    const engine::Handle<AssetBundleManager> self(this);
    PrepareDownloadAssetsMultiThread([self](bool ok) {
        AssetBundleManager* manager = self.get();
        if (manager == nullptr) return;
        manager->m_CurDownloadedBytes = 0;
        manager->m_CurIndex = -1;
        if (!ok) {
            manager->OnPrepareFail();
            return;
        }
        if (manager->m_OnPrepareSuccess) manager->m_OnPrepareSuccess();
    });
}

void AssetBundleManager::OnPrepareFail() {
    m_TotalTimeDownload = elapsed();
    SimpleLog::Log(fmt::format("Total time download fail: {}", m_TotalTimeDownload));
    // The callback is moved out before it is called, so it may install a new handler without that
    // being wiped afterwards. It also means that when several size requests fail, only the first
    // failure reaches the screen: the later ones find no callback.
    auto callback = std::move(m_OnPrepareFail);
    m_OnPrepareFail = nullptr;
    // The failed size request goes with the failure, so the screen can tell an offline device.
    const std::optional<BundleRequest> request = std::move(prepareFailure_);
    // Moving from an optional leaves it engaged, so it has to be reset for the next failure to be
    // recorded.
    prepareFailure_.reset();
    if (callback) callback(request ? &*request : nullptr);
}

void AssetBundleManager::PrepareDownloadAssetsMultiThread(std::function<void(bool)> onPrepareComplete) {
    m_OnPrepareDownloadComplete = std::move(onPrepareComplete);
    m_CurIndex = -1;
    m_CurDownloadedBytes = 0;
    m_TotalDownloadBytes = 0;
    m_TimeStartDownload = static_cast<float>(engine::Time::time());
    prepareFailure_.reset();
    // Counts successful answers only and is shared by all callbacks of this pass. With three
    // bundles, two sizes and one error leave it at 2, so success cannot be reported after a
    // failure.
    auto answered = std::make_shared<size_t>(0);
    const int64_t run = run_;
    // The loop walks a copy because a request may answer at once, and the completion callback may
    // then start a run that rebuilds m_ListABDownload.
    const std::vector<std::shared_ptr<AssetBundleModel>> list = m_ListABDownload;
    const engine::Handle<AssetBundleManager> self(this);
    // Nothing to size (no bundle of this kind): the preparation has succeeded, rather than never answering.
    if (list.empty()) {
        if (m_OnPrepareDownloadComplete) m_OnPrepareDownloadComplete(true);
        return;
    }
    for (const auto& model : list) {
        Downloader().Head(
            model->m_URL, BundleRequestLimits{},
            [self, model, answered, run, count = list.size()](BundleHeadResult result) {
                AssetBundleManager* manager = self.get();
                if (manager == nullptr || run != manager->run_) return;
                auto report = [manager](bool ok) {
                    SimpleLog::Log(fmt::format("Total Size: {} bytes.", manager->m_TotalDownloadBytes));
                    if (manager->m_OnPrepareDownloadComplete) manager->m_OnPrepareDownloadComplete(ok);
                };
                // A missing length header arrives as 0 and is accepted as a size of zero; only a
                // failed request or a negative length counts as an error.
                if (!result.ok || result.contentLength < 0) {
                    engine::log::warn("Error While Getting Length: {}- URL: {}", result.error, model->m_URL);
                    if (!manager->prepareFailure_)
                        manager->prepareFailure_ = BundleRequest{model->m_URL, result.networkError};
                    report(false);
                    return;
                }
                model->m_FileSize = result.contentLength;
                // Only bundles without a device copy add to the total, so it is the amount still
                // to be downloaded. Sizes of 30 and 20 bytes with the second one cached give 30.
                if (!model->IsCached()) manager->m_TotalDownloadBytes += result.contentLength;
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
        // If another run began during the delay, the numbers differ and this start is dropped;
        // otherwise two chains would advance the same m_CurIndex.
        if (run == run_) DownloadNextAsset();
    });
}

// The index starts at -1, so the first call takes entry 0. For a list of two, the third call
// reaches index 2 and finishes the run; an empty list finishes on the first call.
void AssetBundleManager::DownloadNextAsset() {
    ++m_CurIndex;
    if (m_CurIndex >= static_cast<int32_t>(m_ListABDownload.size())) {
        OnDownloadAssetsSuccessfully();
        return;
    }
    auto model = m_ListABDownload[static_cast<size_t>(m_CurIndex)];
    const engine::Handle<AssetBundleManager> self(this);
    LoadAssetBundle(model, [self, model](std::shared_ptr<AssetBundle> bundle, const BundleRequest* request) {
        AssetBundleManager* manager = self.get();
        if (manager == nullptr) return;
        if (!bundle) {
            manager->RetryLoadOldVersion(model, request);
            return;
        }
        model->m_AssetBundle = std::move(bundle);
        // The version is recorded only once its bundle has arrived, since this is the version
        // RetryLoadOldVersion falls back to.
        model->SaveLastAvailableVersionCode();
        manager->DownloadNextAsset();
    });
}

// Fetches one bundle and hands it to onComplete, or null on failure. The request pointer refers to
// a local of the answer callback, so it is valid only during the call and must be copied to be
// kept. When the run has been replaced, onComplete is not called at all.
void AssetBundleManager::LoadAssetBundle(
    std::shared_ptr<AssetBundleModel> model,
    std::function<void(std::shared_ptr<AssetBundle>, const BundleRequest*)> onComplete) {
    // Read before the cache may be cleared and before the fetch, which stores a copy; asked later,
    // it would no longer tell whether this bundle had to be downloaded.
    const bool cached = model->IsCached();
    if (!cached && model->m_VersionCode != model->GetLastAvailableVersionCode()) model->ClearCache();
    // The registered model gives up its reference to the bundle before the new fetch begins.
    if (auto* registered = m_ListAB.get(model->m_Name); registered != nullptr && *registered)
        (*registered)->m_AssetBundle.reset();
    const int64_t before = m_CurDownloadedBytes;
    const int64_t run = run_;
    const std::string url = model->m_URL;
    const engine::Handle<AssetBundleManager> self(this);
    Downloader().Fetch(model->m_Name, url, BundleRequestLimits{},
                       [self, model, cached, before, run, url, onComplete](BundleFetchResult result) {
                           AssetBundleManager* manager = self.get();
                           if (manager == nullptr || run != manager->run_) return;
                           const BundleRequest request{url, result.networkError};
                           if (!result.bundle) {
                               engine::log::warn("Bundle fetch failed: {}", result.error);
                               manager->m_CurDownloadedBytes = before;
                               onComplete(nullptr, &request);
                               return;
                           }
                           // Computed from the value saved before the fetch. With 300 bytes done
                           // and a bundle of 200, the count becomes 500, or stays 300 when the
                           // bundle came from the device cache.
                           manager->m_CurDownloadedBytes = before + (cached ? 0 : model->m_FileSize);
                           if (manager->m_OnProgress) manager->m_OnProgress(1.0f);
                           // In a background run with USE_ASSET_BUNDLE off, the scene bundle is
                           // reported as null until the dependence, image and UI bundles are all
                           // loaded. The caller then treats it like a failed fetch.
                           const bool sceneWaits =
                               manager->m_IsDownloadAsync && !Constants::USE_ASSET_BUNDLE &&
                               model->m_Name == ASSET_SCENE &&
                               !(manager->IsAssetLoaded(ASSET_DEPENDENCE) &&
                                 manager->IsAssetLoaded(ASSET_IMAGES) && manager->IsAssetLoaded(ASSET_UI));
                           onComplete(sceneWaits ? nullptr : result.bundle, &request);
                       });
}

// Gives a bundle a second try at its last recorded version. A forced update, or -1 for no recorded
// version, rules that out and goes straight to the failure handling.
void AssetBundleManager::RetryLoadOldVersion(std::shared_ptr<AssetBundleModel> model,
                                             const BundleRequest* failed) {
    const int32_t last = model->GetLastAvailableVersionCode();
    if (IS_FORCE_UPDATE || last == -1) {
        const BundleRequest request = failed ? *failed : BundleRequest{model->m_URL, false};
        DoActionDownloadFail(&request);
        return;
    }
    // Version and address must change before LoadAssetBundle, which reads both. With the version
    // equal to the recorded one, its version test does not clear the cache.
    model->m_VersionCode = last;
    model->m_URL = GetAssetBundleURL(model->m_Name, model->m_Group, last);
    SimpleLog::Log(fmt::format("Retry load old version: {} {}", model->m_Name, last));
    const engine::Handle<AssetBundleManager> self(this);
    LoadAssetBundle(model, [self, model](std::shared_ptr<AssetBundle> bundle, const BundleRequest* request) {
        AssetBundleManager* manager = self.get();
        if (manager == nullptr) return;
        // A second failure does not come back to RetryLoadOldVersion, so each bundle gets at most
        // one fallback per pass.
        if (!bundle) {
            manager->DoActionDownloadFail(request);
            return;
        }
        model->m_AssetBundle = std::move(bundle);
        model->SaveLastAvailableVersionCode();
        manager->DownloadNextAsset();
    });
}

// A background run gives up on this bundle and moves to the next; a foreground run stops at the
// first bundle that has no fallback left.
void AssetBundleManager::DoActionDownloadFail(const BundleRequest* request) {
    if (m_IsDownloadAsync) {
        DownloadNextAsset();
        return;
    }
    OnDownloadAssetFail(request);
}

void AssetBundleManager::OnDownloadAssetFail(const BundleRequest* request) {
    if (m_IsDownloadAsync) return;
    // Raising run_ makes answers still under way stale, so none of them can continue the chain
    // after the failure is reported.
    ++run_;
    stopAllRoutines();
    m_TotalTimeDownload = elapsed();
    SimpleLog::Log(fmt::format("Total time download fail: {}", m_TotalTimeDownload));
    auto callback = std::move(m_OnDownloadFail);
    m_OnDownloadFail = nullptr;
    if (callback) callback(request);
}

// A background run also ends here when some of its bundles were skipped. IS_DOWNLOADED is set
// before the callback, so the callback already sees it as true.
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
    // Must be set before the chain starts: it selects skipping over failing in
    // DoActionDownloadFail and switches on the scene check in LoadAssetBundle.
    m_IsDownloadAsync = true;
    m_TimeStartDownload = static_cast<float>(engine::Time::time());
    // All bundles at once is one request per bundle without the fallback; one by one serves the same list.
    StartDownloadAssets(0);
}

void AssetBundleManager::StartDownloadSingleBundle(const std::string& bundleName,
                                                   std::function<void(const BundleRequest*)> onFail,
                                                   std::function<void()> onSuccess) {
    m_TimeStartDownload = static_cast<float>(engine::Time::time());
    const auto* model = m_ListAB.get(bundleName);
    // An unknown name fails with a null request, so onFail has to accept null. run_ is not raised
    // on this path, so a chain already under way keeps going.
    if (model == nullptr || !*model) {
        if (onFail) onFail(nullptr);
        return;
    }
    ++run_;
    // The list becomes this one bundle, so the ordinary chain, with its fallback, serves it and
    // finishes after one step.
    m_ListABDownload = {*model};
    m_OnDownloadFail = std::move(onFail);
    m_OnDownloadComplete = std::move(onSuccess);
    StartDownloadAssets(0);
}
