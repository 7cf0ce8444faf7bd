// The bundle registry, addresses, runs and lookups.
#include "game/resources/AssetBundleManager.h"

#include <fmt/format.h>

#include <set>

#include "engine/core/World.h"
#include "engine/loop/Time.h"
#include "engine/resources/Resources.h"
#include "game/core/Constants.h"
#include "game/core/SimpleLog.h"
#include "game/database/DBHelper.h"
#include "game/database/DBHelperConfig.h"
#include "game/database/records/HeroTables.h"
#include "game/resources/NamePart.h"
#include "game/services/GamePlayerPrefs.h"

namespace {

// Decides which bundles are wanted, at which version and address, and finds assets in those
// already loaded. InitListAssets builds one model per bundle from the configuration and puts it in
// both the download list and the registry m_ListAB. The lookups go through loaded(), which answers
// from the registry once a model holds its bundle, and give none otherwise. Cache checks and
// clearing go to a single replaceable downloader shared by the whole process, which starts as the
// disabled one.
std::shared_ptr<BundleDownloader>& downloaderSlot() {
    static std::shared_ptr<BundleDownloader> downloader = std::make_shared<DisabledBundleDownloader>();
    return downloader;
}

std::string lastVersionKey(const std::string& name) {
    return "last_version_" + name;
}

}  // namespace

// ---- loaded bundles and models ----

std::optional<engine::Template> AssetBundle::LoadTemplate(std::string_view name) const {
    // The map's transparent comparison lets a string_view be searched without building a string
    // first. A missing name is an ordinary empty answer here and is not logged.
    auto it = templates_.find(name);
    if (it == templates_.end()) return std::nullopt;
    return it->second;
}

std::optional<std::string> AssetBundle::LoadSprite(std::string_view name) const {
    auto it = sprites_.find(name);
    if (it == sprites_.end()) return std::nullopt;
    return it->second;
}

engine::AudioClipRef AssetBundle::LoadClip(std::string_view name) const {
    auto it = clips_.find(name);
    return it == clips_.end() ? nullptr : it->second;
}

int32_t AssetBundleModel::GetLastAvailableVersionCode() const {
    // A bundle whose version was never saved gives -1, which differs from the default version 1
    // and so does not count as cached.
    return GamePlayerPrefs::GetInt(lastVersionKey(m_Name), -1);
}

void AssetBundleModel::SaveLastAvailableVersionCode() const {
    GamePlayerPrefs::SetInt(lastVersionKey(m_Name), m_VersionCode);
}

bool AssetBundleModel::IsCached() const {
    // Both tests must hold: the stored number says which version was last saved, the downloader
    // whether it has that address. When the version differs, the downloader is not asked.
    return GetLastAvailableVersionCode() == m_VersionCode &&
           AssetBundleManager::Downloader().IsCached(m_Name, m_URL);
}

void AssetBundleModel::ClearCache() const {
    AssetBundleManager::Downloader().ClearCache(m_Name);
}

void DisabledBundleDownloader::Head(const std::string&, const BundleRequestLimits&,
                                    std::function<void(BundleHeadResult)> done) {
    // The answer is given inside the call, so the callback has already run when Head returns.
    // Callers must have their state ready before asking.
    if (done) done(BundleHeadResult{false, "bundle downloads are off in this build", 0});
}

void DisabledBundleDownloader::Fetch(const std::string&, const std::string&, const BundleRequestLimits&,
                                     std::function<void(BundleFetchResult)> done) {
    if (done) done(BundleFetchResult{nullptr, "bundle downloads are off in this build"});
}

// ---- set-up and queries ----

AssetBundleManager* AssetBundleManager::getInstance() {
    // Goes from cheapest to last resort: the registered instance, one already in the world, one
    // made from the template, and finally a bare object. The template comes before the bare object
    // so that values set on it are used.
    if (AssetBundleManager* live = instance().get()) return live;
    if (AssetBundleManager* found = engine::findFirst<AssetBundleManager>()) return found;
    if (engine::Resources* resources = engine::Resources::current())
        if (resources->hasTemplate(kTemplatePath))
            if (engine::GameObject* made = resources->instantiate(kTemplatePath)) {
                made->setName("AssetBundleManager");
                if (AssetBundleManager* manager = made->getComponent<AssetBundleManager>()) return manager;
            }
    return SingletonObject::getInstance("AssetBundleManager");
}

void AssetBundleManager::awake() {
    SingletonObject::awake();
    // When another object is already the registered instance, this one stops here and changes
    // neither its name nor its flag.
    if (instance().get() != this) return;
    gameObject().setName("AssetBundleManager");
    IS_DOWNLOADED = false;
}

void AssetBundleManager::SetDownloader(std::shared_ptr<BundleDownloader> downloader) {
    // Passing null brings back the disabled downloader, so the slot is never empty and
    // Downloader() can dereference it without a check.
    downloaderSlot() = downloader ? std::move(downloader) : std::make_shared<DisabledBundleDownloader>();
}

BundleDownloader& AssetBundleManager::Downloader() {
    return *downloaderSlot();
}

bool AssetBundleManager::CheckNeedDownloadAssets() const {
    return Constants::USE_ASSET_BUNDLE && !Constants::TEST_ASSETBUNDLE_LOCAL;
}

bool AssetBundleManager::CheckCanUpdateByAssetBundle() const {
    // This and CheckNeedDownloadAssets need opposite values of USE_ASSET_BUNDLE, so they cannot
    // both be true.
    return !Constants::USE_ASSET_BUNDLE && m_CanUpdateByAssetBundle;
}

bool AssetBundleManager::IsAssetLoaded(std::string_view assetName) const {
    // get returns a pointer to the stored entry, so there are three cases to rule out: the name is
    // not registered, the entry holds no model, or the model has no bundle yet.
    const auto* model = m_ListAB.get(std::string(assetName));
    return model != nullptr && *model != nullptr && (*model)->m_AssetBundle != nullptr;
}

std::shared_ptr<AssetBundle> AssetBundleManager::GetLoadedBundle(std::string_view name) const {
    // Compares the bundle's own name, not the registry key, and therefore walks all the models
    // instead of looking up the key.
    for (const auto& [key, model] : m_ListAB)
        if (model && model->m_AssetBundle && model->m_AssetBundle->name() == name)
            return model->m_AssetBundle;
    return nullptr;
}

std::string AssetBundleManager::GetBundleNameHero(std::string_view heroNameCode) {
    return ToLowerAscii(heroNameCode);
}

std::string AssetBundleManager::GetBundleNameAct(int32_t act) {
    return "act_" + std::to_string(act);
}

std::string AssetBundleManager::GetBundleNameBossAct(int32_t act) {
    return "boss_act_" + std::to_string(act);
}

void AssetBundleManager::UnloadAllScenes() {
    // Only the registry's reference is dropped and the model stays registered. The bundle itself
    // lives on while someone else still holds it.
    if (auto* model = m_ListAB.get(std::string(ASSET_SCENE)); model != nullptr && *model)
        (*model)->m_AssetBundle.reset();
}

void AssetBundleManager::ClearCaches() {
    Downloader().ClearAll();
}

std::string AssetBundleManager::PlatformFolder() {
#if defined(__APPLE__)
    return "mac";
#elif defined(_WIN32)
    return "StandaloneWindows";
#else
    return "Android";
#endif
}

std::string AssetBundleManager::GetAssetBundleURL(std::string_view assetName, std::string_view group,
                                                  int32_t version) {
    // With config 12, version 3, group "hero" and the Android folder, the address is
    // BASE_URL/v_12/v_12_3/Android/hero/ followed by the name. A change of either number therefore
    // leads to a new address.
    const int32_t config = Constants::CONFIG_VERSION;
    const std::string first = fmt::format("v_{}", config);
    const std::string second = fmt::format("v_{}_{}", config, version);
    // An empty group needs its own format, or the address would contain a double slash.
    if (group.empty())
        return fmt::format("{}/{}/{}/{}/{}", BASE_URL, first, second, PlatformFolder(), assetName);
    return fmt::format("{}/{}/{}/{}/{}/{}", BASE_URL, first, second, PlatformFolder(), group, assetName);
}

std::shared_ptr<AssetBundleModel> AssetBundleManager::CreateABModel(const std::string& assetName,
                                                                    const std::string& group, int32_t version,
                                                                    bool canDownloadLater) const {
    auto model = std::make_shared<AssetBundleModel>();
    model->m_Name = assetName;
    model->m_Group = group;
    model->m_VersionCode = version;
    model->m_URL = GetAssetBundleURL(assetName, group, version);
    model->m_NeedUpdate = true;
    model->m_CanDownloadLater = canDownloadLater;
    return model;
}

void AssetBundleManager::InitAB(const std::string& bundleName, const std::string& group,
                                bool canDownloadLater) {
    // The version is read under the bundle's name, such as "enemy_version" for "enemy", and is 1
    // when not configured. It has to be known before the model is made, as the address contains
    // it.
    const int32_t version = DBHelper::GetConfigInt(bundleName + "_version", 1);
    m_ListABDownload.push_back(CreateABModel(bundleName, group, version, canDownloadLater));
}

void AssetBundleManager::InitListAssets(bool /*forDownloadAsync*/, bool isAdditionalAsset) {
    IS_FORCE_UPDATE = DBHelper::GetConfigInt("force_update_bundle", 0) > 0;
    m_ListABDownload.clear();
    m_IsDownloadAdditional = isAdditionalAsset;
    if (!isAdditionalAsset) {
        // A full run starts over, while an additional run leaves the registry and its loaded
        // bundles in place.
        if (!m_ListAB.empty()) {
            UnloadAllScenes();
            // Bundles are released through the models before the registry is cleared, because a
            // model still held elsewhere would otherwise keep its bundle loaded.
            for (auto& [name, model] : m_ListAB)
                if (model) model->m_AssetBundle.reset();
            m_ListAB.clear();
        }
        for (const char* name : {ASSET_DEPENDENCE, ASSET_LEVELDESIGN, ASSET_ENEMY, ASSET_WEAPON, ASSET_UI,
                                 ASSET_IMAGES, ASSET_AUDIO, ASSET_SCENE, ASSET_HERO_SHARE})
            InitAB(name, "", false);
        std::set<std::string> seen;
        for (const auto& hero : DBHelper::GetList<DBHeroConfig>()) {
            const std::string code = hero ? hero->hero_name_code.value_or("") : "";
            // insert reports false for a code seen before, so several hero rows with the same code
            // give one bundle. Rows without a code are passed over.
            if (code.empty() || !seen.insert(code).second) continue;
            InitAB(GetBundleNameHero(code), "hero", false);
        }
    }
    // Both lists share the same model objects, so a bundle stored in a model through one list is
    // visible through the other.
    for (const auto& model : m_ListABDownload)
        m_ListAB.set(model->m_Name, model);
    // Starts true and turns false at the first bundle that is not cached, after which the others
    // are not asked. An empty download list leaves it true.
    m_HasCache = true;
    for (const auto& model : m_ListABDownload)
        m_HasCache = m_HasCache && model->IsCached();
}

// ---- lookups ----

std::shared_ptr<AssetBundle> AssetBundleManager::loaded(std::string_view name) const {
    const auto* model = m_ListAB.get(std::string(name));
    // Unregistered, null and not yet loaded all end in the same log line and a null answer, so
    // callers need only one check.
    if (model == nullptr || !*model || !(*model)->m_AssetBundle) {
        SimpleLog::Log("Bundle not loaded: " + std::string(name));
        return nullptr;
    }
    return (*model)->m_AssetBundle;
}

bool AssetBundleManager::dependenceMissing() const {
    return loaded(ASSET_DEPENDENCE) == nullptr;
}

namespace {

std::optional<engine::Template> templateFrom(const std::shared_ptr<AssetBundle>& bundle,
                                             std::string_view name, std::string_view logLine,
                                             std::string_view logged) {
    // Returns before logging, so the "from bundle" line appears only when there is a bundle to
    // search. It does not mean that the asset was found in it.
    if (!bundle) return std::nullopt;
    SimpleLog::Log(std::string(logLine) + std::string(logged));
    return bundle->LoadTemplate(name);
}

}  // namespace

std::optional<engine::Template> AssetBundleManager::LoadLevelDesignAsset(std::string_view assetName) const {
    return templateFrom(loaded(ASSET_LEVELDESIGN), assetName, "Load level design from bundle: ", assetName);
}

std::optional<engine::Template> AssetBundleManager::LoadEnemyAsset(std::string_view assetName) const {
    // Enemy, boss, hero and weapon templates are refused while "dependence" is not loaded, even if
    // their own bundle is. Level designs, interface templates, images, sounds and maps do not need
    // it.
    if (dependenceMissing()) return std::nullopt;
    return templateFrom(loaded(ASSET_ENEMY), assetName, "Load Character from bundle: ", assetName);
}

std::optional<engine::Template> AssetBundleManager::LoadBossAsset(std::string_view bossNameCode) const {
    if (dependenceMissing()) return std::nullopt;
    // The code does not say which act a boss belongs to, so the act bundles are tried in turn:
    // with m_ActNumber at 7, "boss_act_2" to "boss_act_7". The first match wins.
    for (int32_t act = 2; act <= m_ActNumber; ++act) {
        const std::string name = GetBundleNameBossAct(act);
        // The first unregistered act ends the search, so acts must be registered without gaps. A
        // registered act that is not loaded is only passed over.
        if (!m_ListAB.contains(name)) return std::nullopt;
        if (auto found = templateFrom(loaded(name), bossNameCode, "Load Boss from bundle: ", bossNameCode))
            return found;
    }
    return std::nullopt;
}

std::optional<std::string> AssetBundleManager::LoadHeroImage(std::string_view heroNameCode,
                                                             std::string_view imageName) const {
    // The code is lowercased by GetBundleNameHero, as it was at registration, so the case used by
    // the caller does not matter.
    auto bundle = loaded(GetBundleNameHero(heroNameCode));
    return bundle ? bundle->LoadSprite(imageName) : std::nullopt;
}

std::optional<engine::Template> AssetBundleManager::LoadHeroAsset(std::string_view heroNameCode,
                                                                  std::string_view assetName) const {
    if (dependenceMissing()) return std::nullopt;
    // The log line names the hero, while the search inside the bundle uses the asset name.
    return templateFrom(loaded(GetBundleNameHero(heroNameCode)), assetName,
                        "Load Hero from bundle: ", heroNameCode);
}

std::optional<engine::Template> AssetBundleManager::LoadWeaponAsset(std::string_view assetName) const {
    if (dependenceMissing()) return std::nullopt;
    return templateFrom(loaded(ASSET_WEAPON), assetName, "Load Weapon from bundle: ", assetName);
}

std::optional<engine::Template> AssetBundleManager::LoadUIAsset(std::string_view assetName) const {
    return templateFrom(loaded(ASSET_UI), assetName, "Load UI from bundle: ", assetName);
}

std::optional<std::string> AssetBundleManager::LoadImageAsset(std::string_view imageName) const {
    auto bundle = loaded(ASSET_IMAGES);
    return bundle ? bundle->LoadSprite(imageName) : std::nullopt;
}

engine::AudioClipRef AssetBundleManager::LoadAudioAsset(std::string_view fileName) const {
    auto bundle = loaded(ASSET_AUDIO);
    if (!bundle) return nullptr;
    SimpleLog::Log("Load AudioClip from bundle: " + std::string(fileName));
    return bundle->LoadClip(fileName);
}

std::optional<engine::Template> AssetBundleManager::LoadMap(int32_t /*gameMode*/, int32_t act) const {
    // The act picks the map's name, not the bundle: for act 3, "Story_3" is looked for in "act_2"
    // first and then in "act_3".
    const std::string mapName = fmt::format("Story_{}", act);
    for (int32_t number = 2; number <= m_ActNumber; ++number) {
        const std::string name = GetBundleNameAct(number);
        // As with the bosses, a gap in the registered acts stops the search, and later bundles are
        // not tried.
        if (!m_ListAB.contains(name)) return std::nullopt;
        if (auto found = templateFrom(loaded(name), mapName, "Load level from bundle: ", mapName))
            return found;
    }
    return std::nullopt;
}
