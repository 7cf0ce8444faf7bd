// Downloadable bundles of enemies, weapons, interface templates, images, sounds and hero assets: the
// registry with its configured versions, the versioned addresses on the asset host, the download runs and
// the asset lookups of the resource loaders. The build flag keeps bundles off: the registry stays empty
// and every lookup answers none, so the game runs on its built-in resources.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/resources/Template.h"
#include "game/core/SingletonObject.h"
#include "game/database/OrderedMap.h"
#include "game/resources/BundleDownloader.h"

// A loaded bundle: its assets by name.
class AssetBundle {
public:
    explicit AssetBundle(std::string name) : name_(std::move(name)) {}
    const std::string& name() const { return name_; }

    void AddTemplate(engine::Template asset) { templates_.insert_or_assign(asset.name(), std::move(asset)); }
    void AddSprite(std::string name) { sprites_.insert_or_assign(name, name); }
    void AddClip(engine::AudioClipRef clip) { clips_.insert_or_assign(clip->name, clip); }

    std::optional<engine::Template> LoadTemplate(std::string_view name) const;
    std::optional<std::string> LoadSprite(std::string_view name) const;
    engine::AudioClipRef LoadClip(std::string_view name) const;

private:
    std::string name_;
    std::map<std::string, engine::Template, std::less<>> templates_;
    std::map<std::string, std::string, std::less<>> sprites_;
    std::map<std::string, engine::AudioClipRef, std::less<>> clips_;
};

struct AssetBundleModel {
    std::string m_Name;
    std::string m_Group;
    std::string m_URL;
    int32_t m_VersionCode = 1;
    bool m_NeedUpdate = true;
    std::shared_ptr<AssetBundle> m_AssetBundle;
    int64_t m_FileSize = 0;
    bool m_CanDownloadLater = false;

    // The stored "last_version_" + name; -1 when absent.
    int32_t GetLastAvailableVersionCode() const;
    void SaveLastAvailableVersionCode() const;
    bool IsCached() const;
    void ClearCache() const;
};

class AssetBundleManager : public SingletonObject<AssetBundleManager> {
public:
    static constexpr const char* ASSET_DEPENDENCE = "dependence";
    static constexpr const char* ASSET_LEVELDESIGN = "leveldesign";
    static constexpr const char* ASSET_ENEMY = "enemy";
    static constexpr const char* ASSET_WEAPON = "weapon";
    static constexpr const char* ASSET_UI = "ui";
    static constexpr const char* ASSET_IMAGES = "images";
    static constexpr const char* ASSET_AUDIO = "audio";
    static constexpr const char* ASSET_SCENE = "scene";
    static constexpr const char* ASSET_HERO_SHARE = "hero_share";
    static constexpr const char* kTemplatePath = "Prefabs/Manager/AssetBundleManager";

    // The asset host; a setting.
    static inline std::string BASE_URL = "https://assets.vexbolt.invalid/bundles";

    static AssetBundleManager* getInstance();
    // The device cache and the network road of bundles; the disabled one unless a test or build sets one.
    static void SetDownloader(std::shared_ptr<BundleDownloader> downloader);
    static BundleDownloader& Downloader();

    bool IS_DOWNLOADED = false;
    bool DOWNLOAD_ASYNC_FIRST_TIME = true;
    bool DOWNLOAD_MULTI_TASK = false;
    bool SHOW_UI_DOWNLOAD = false;
    bool IS_FORCE_UPDATE = false;
    bool m_IsDownloadAsync = false;
    bool m_CanUpdateByAssetBundle = true;
    bool m_IsDownloadAdditional = false;
    bool m_HasCache = false;
    OrderedMap<std::string, std::shared_ptr<AssetBundleModel>> m_ListAB;
    std::vector<std::shared_ptr<AssetBundleModel>> m_ListABDownload;
    int32_t m_ActNumber = 7;
    float m_TotalTimeDownload = 0;
    float m_TimeStartDownload = 0;
    int32_t m_CurIndex = -1;
    int64_t m_CurDownloadedBytes = 0;
    int64_t m_TotalDownloadBytes = 0;
    float m_TimeCheckOffline = 10;

    std::function<void()> m_OnDownloadStart, m_OnDownloadComplete, m_OnPrepareSuccess;
    // The failed request, or none.
    std::function<void(const BundleRequest*request)> m_OnDownloadFail, m_OnPrepareFail;
    std::function<void(bool)> m_OnPrepareDownloadComplete;
    std::function<void(float)> m_OnProgress;

    bool CheckNeedDownloadAssets() const;
    bool CheckCanUpdateByAssetBundle() const;
    bool IsAssetLoaded(std::string_view assetName) const;
    std::shared_ptr<AssetBundle> GetLoadedBundle(std::string_view name) const;
    static std::string GetBundleNameHero(std::string_view heroNameCode);
    static std::string GetBundleNameAct(int32_t act);
    static std::string GetBundleNameBossAct(int32_t act);
    void UnloadAllScenes();
    void ClearCaches();

    void InitAB(const std::string& bundleName, const std::string& group, bool canDownloadLater);
    std::shared_ptr<AssetBundleModel> CreateABModel(const std::string& assetName, const std::string& group,
                                                    int32_t version, bool canDownloadLater) const;
    static std::string GetAssetBundleURL(std::string_view assetName, std::string_view group, int32_t version);
    // "mac", "StandaloneWindows", "iOS", else "Android".
    static std::string PlatformFolder();
    void InitListAssets(bool forDownloadAsync, bool isAdditionalAsset);

    // Download runs.
    void DownloadCommonAssets();
    void DownloadAdditionalAssets();
    void StartDownloadAssets(float delayTime);
    void StartDownloadAsync();
    void StartDownloadSingleBundle(const std::string& bundleName,
                                   std::function<void(const BundleRequest*)> onFail,
                                   std::function<void()> onSuccess);
    void PrepareDownloadAssetsMultiThread(std::function<void(bool)> onPrepareComplete);

    // Asset lookups: none when the bundle is missing, unregistered or not loaded.
    std::optional<engine::Template> LoadLevelDesignAsset(std::string_view assetName) const;
    std::optional<engine::Template> LoadEnemyAsset(std::string_view assetName) const;
    std::optional<engine::Template> LoadBossAsset(std::string_view bossNameCode) const;
    std::optional<std::string> LoadHeroImage(std::string_view heroNameCode, std::string_view imageName) const;
    std::optional<engine::Template> LoadHeroAsset(std::string_view heroNameCode,
                                                  std::string_view assetName) const;
    std::optional<engine::Template> LoadWeaponAsset(std::string_view assetName) const;
    std::optional<engine::Template> LoadUIAsset(std::string_view assetName) const;
    std::optional<std::string> LoadImageAsset(std::string_view imageName) const;
    engine::AudioClipRef LoadAudioAsset(std::string_view fileName) const;
    std::optional<engine::Template> LoadMap(int32_t gameMode, int32_t act) const;

protected:
    void awake() override;

private:
    std::shared_ptr<AssetBundle> loaded(std::string_view name) const;
    // "dependence" is registered but not loaded: the lookups that need it answer none.
    bool dependenceMissing() const;
    // The prepare step both download entry points share.
    void PrepareRun(bool isAdditionalAsset);
    void DownloadNextAsset();
    void LoadAssetBundle(std::shared_ptr<AssetBundleModel> model,
                         std::function<void(std::shared_ptr<AssetBundle>, const BundleRequest*)> onComplete);
    // `failed` is the request of the version that did not load; it is reported when no older one serves.
    void RetryLoadOldVersion(std::shared_ptr<AssetBundleModel> model, const BundleRequest* failed);
    void DoActionDownloadFail(const BundleRequest* request);
    void OnDownloadAssetFail(const BundleRequest* request);
    void OnDownloadAssetsSuccessfully();
    void OnPrepareFail();
    float elapsed() const;

    int64_t run_ = 0;  // bumps at each run, so answers of an abandoned run are dropped
    std::optional<BundleRequest> prepareFailure_;  // the size request that failed the last preparation
};
