// Covers the bundle manager with bundles off as shipped: the registry built from the configuration and the
// hero roster, the five- and six-part addresses, lookups that answer none, the background run that never
// starts with the defaults, a download road that fails without requesting anything, the failed request a
// sizing reports, and a kind of bundles with nothing to fetch.
#include <gtest/gtest.h>

#include <vector>

#include "game/core/Constants.h"
#include "game/database/DBHelper.h"
#include "game/database/records/DBGameConfig.h"
#include "game/database/records/HeroTables.h"
#include "game/resources/AssetBundleManager.h"
#include "game/sound/SoundTestSupport.h"

namespace {

// Records every request and answers with what the test sets.
class RecordingDownloader : public BundleDownloader {
public:
    // Addresses are kept in call order, for sizing requests and downloads apart. An empty list
    // therefore proves that nothing of that kind was asked for.
    std::vector<std::string> heads, fetches;
    // The answer to every cache question, whatever the bundle. It stays false in these tests, so
    // no bundle counts as already present.
    bool cached = false;
    bool headsFailOffline = false;
    void Head(const std::string& url, const BundleRequestLimits& limits,
              std::function<void(BundleHeadResult)> done) override {
        heads.push_back(url);
        EXPECT_GT(limits.timeoutSeconds, 0.0);
        // The answer is given inside the call, before Head returns, so the manager meets its
        // callbacks at once and no frames are needed for sizing. The last value marks the failure
        // as a network error.
        if (headsFailOffline) {
            done(BundleHeadResult{false, "no network", 0, true});
            return;
        }
        done(BundleHeadResult{true, "", 100});
    }
    void Fetch(const std::string& name, const std::string& url, const BundleRequestLimits& limits,
               std::function<void(BundleFetchResult)> done) override {
        fetches.push_back(url);
        EXPECT_GT(limits.maxBytes, 0);
        // Every download is refused. The network flag is not set, so this failure can be told
        // apart from being offline.
        done(BundleFetchResult{nullptr, "refused"});
        (void)name;
    }
    bool IsCached(const std::string&, const std::string&) const override { return cached; }
    void ClearCache(const std::string&) override {}
    void ClearAll() override {}
};

// Adds a configuration row to the game database. It has to run before the manager builds its list
// or starts a run, since the values are read at that point.
void setConfig(const char* name, const char* value) {
    auto row = std::make_shared<DBGameConfig>();
    row->name = name;
    row->value = value;
    DBHelper::AddNewItem(row);
}

class AssetBundleManagerTest : public soundtest::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // A new recorder for each test, so no addresses carry over. The test keeps its own pointer
        // to read the lists, while the manager uses the same object through its static setter.
        downloader = std::make_shared<RecordingDownloader>();
        AssetBundleManager::SetDownloader(downloader);
        AssetBundleManager::BASE_URL = "https://host/ab";
    }
    void TearDown() override {
        // The downloader is static state of the manager and would outlive the test, so it is taken
        // out before the engine is torn down.
        AssetBundleManager::SetDownloader(nullptr);
        EngineTest::TearDown();
    }
    AssetBundleManager& manager() { return *AssetBundleManager::getInstance(); }
    std::shared_ptr<AssetBundleModel> registered(const std::string& name) {
        // The lookup gives a pointer to the stored entry, or null for a name that is not
        // registered. Both end up as one shared pointer that a test can check.
        const auto* found = manager().m_ListAB.get(name);
        return found != nullptr ? *found : nullptr;
    }

    std::shared_ptr<RecordingDownloader> downloader;
};

TEST_F(AssetBundleManagerTest, AddressesHaveFivePartsWithoutAGroupAndSixWithOne) {
    // The version given ends up in the second version part, so 3 gives v_10_3. An empty group
    // drops its part altogether and leaves no double slash.
    EXPECT_EQ(AssetBundleManager::GetAssetBundleURL("enemy", "", 3),
              "https://host/ab/v_10/v_10_3/Android/enemy");
    EXPECT_EQ(AssetBundleManager::GetAssetBundleURL("knight", "hero", 3),
              "https://host/ab/v_10/v_10_3/Android/hero/knight");
    EXPECT_EQ(AssetBundleManager::GetBundleNameHero("Knight"), "knight");
    EXPECT_EQ(AssetBundleManager::GetBundleNameBossAct(4), "boss_act_4");
}

// Nothing is registered, so each lookup has to answer none by itself. The two empty request lists
// at the end show that no lookup fell back to a download.
TEST_F(AssetBundleManagerTest, BundlesOffAsShippedRequestNothingAndLookUpNone) {
    ASSERT_FALSE(Constants::USE_ASSET_BUNDLE);
    EXPECT_FALSE(manager().CheckNeedDownloadAssets());
    EXPECT_TRUE(manager().CheckCanUpdateByAssetBundle());
    EXPECT_FALSE(manager().IS_FORCE_UPDATE);  // so the terms acceptance starts no background run
    EXPECT_TRUE(manager().m_ListAB.empty());
    EXPECT_FALSE(manager().LoadUIAsset("PopupMessage"));
    EXPECT_FALSE(manager().LoadEnemyAsset("orc1"));
    EXPECT_FALSE(manager().LoadBossAsset("boss1"));
    EXPECT_FALSE(manager().LoadMap(0, 2));
    EXPECT_FALSE(manager().LoadImageAsset("star_active"));
    EXPECT_EQ(manager().LoadAudioAsset("home"), nullptr);
    EXPECT_FALSE(manager().IsAssetLoaded("ui"));
    EXPECT_TRUE(downloader->heads.empty());
    EXPECT_TRUE(downloader->fetches.empty());
}

TEST_F(AssetBundleManagerTest, TheListRegistersTheFixedBundlesThenOnePerHeroAtTheirVersions) {
    setConfig("enemy_version", "3");
    // Knight appears twice to show that a repeated hero is registered once. The names come out in
    // lower case and in the order first met, after the nine fixed bundles, which makes eleven in
    // all.
    for (const char* hero : {"Knight", "Archer", "Knight"}) {
        auto row = std::make_shared<DBHeroConfig>();
        row->hero_name_code = hero;
        DBHelper::AddNewItem(row);
    }
    manager().InitListAssets(false, false);
    std::vector<std::string> names;
    for (const auto& model : manager().m_ListABDownload)
        names.push_back(model->m_Name);
    const std::vector<std::string> expected = {"dependence", "leveldesign", "enemy", "weapon",
                                               "ui",         "images",      "audio", "scene",
                                               "hero_share", "knight",      "archer"};
    EXPECT_EQ(names, expected);
    const auto enemy = registered("enemy");
    const auto ui = registered("ui");
    const auto knight = registered("knight");
    ASSERT_TRUE(enemy && ui && knight);
    EXPECT_EQ(enemy->m_URL, "https://host/ab/v_10/v_10_3/Android/enemy");
    // No version row was written for this bundle, so it gets version 1, while the enemy bundle
    // takes the 3 set above.
    EXPECT_EQ(ui->m_VersionCode, 1);
    EXPECT_EQ(knight->m_Group, "hero");
    EXPECT_FALSE(manager().m_HasCache);
    // Registered but not loaded still looks up none.
    EXPECT_FALSE(manager().LoadEnemyAsset("orc1"));
}

TEST_F(AssetBundleManagerTest, SingleBundleOfAnUnregisteredNameFails) {
    int failures = 0;
    // No request is ever made for an unknown name, so the failure callback gets null. It is called
    // before this call returns, as no frames run before the count is checked.
    manager().StartDownloadSingleBundle(
        "nope",
        [&](const BundleRequest* request) {
            ++failures;
            EXPECT_EQ(request, nullptr);
        },
        [] { FAIL(); });
    EXPECT_EQ(failures, 1);
}

TEST_F(AssetBundleManagerTest, AFailedSizingReportsItsFirstFailedRequestOnce) {
    downloader->headsFailOffline = true;
    std::vector<BundleRequest> reported;
    manager().m_OnPrepareFail = [&](const BundleRequest* request) {
        ASSERT_NE(request, nullptr);
        // Copies the request, so the checks after the run do not rely on the pointer outliving the
        // callback.
        reported.push_back(*request);
    };
    manager().DownloadCommonAssets();
    // Every sizing request would fail here, but the report comes once and names the first bundle
    // of the list, at its default version 1.
    ASSERT_EQ(reported.size(), 1u);
    EXPECT_EQ(reported[0].url, "https://host/ab/v_10/v_10_1/Android/dependence");
    EXPECT_TRUE(reported[0].networkError);
}

TEST_F(AssetBundleManagerTest, AKindWithoutBundlesPreparesAndDownloadsAtOnce) {
    int prepared = 0, completed = 0;
    manager().m_OnPrepareSuccess = [&] { ++prepared; };
    manager().m_OnDownloadComplete = [&] { ++completed; };
    // With nothing to size, the success callback comes within the call itself. The completion
    // after StartDownloadAssets is given two frames to arrive.
    manager().DownloadAdditionalAssets();
    EXPECT_EQ(prepared, 1);
    manager().StartDownloadAssets(0);
    engine.runFrames(2);
    EXPECT_EQ(completed, 1);
    EXPECT_TRUE(downloader->heads.empty());
}

TEST_F(AssetBundleManagerTest, ForcedRunEndsAtTheFirstFailedBundle) {
    // Turns on the forced run, which needs sizing to succeed before anything is downloaded.
    setConfig("force_update_bundle", "1");
    int failures = 0, prepared = 0;
    manager().m_OnPrepareSuccess = [&] { ++prepared; };
    manager().m_OnDownloadFail = [&](const BundleRequest* request) {
        ++failures;
        ASSERT_NE(request, nullptr);
        EXPECT_EQ(request->url, "https://host/ab/v_10/v_10_1/Android/dependence");
        EXPECT_FALSE(request->networkError);
    };
    manager().DownloadCommonAssets();
    EXPECT_EQ(prepared, 1);
    // One sizing request for each of the nine fixed bundles; no hero rows were added in this test.
    EXPECT_EQ(downloader->heads.size(), 9u);
    EXPECT_TRUE(manager().IS_FORCE_UPDATE);
    // The first download is refused and the run stops there. One fetch and one failure are seen,
    // and the other eight bundles are never requested.
    manager().StartDownloadAssets(0);
    engine.runFrames(3);
    EXPECT_EQ(failures, 1);
    EXPECT_EQ(downloader->fetches.size(), 1u);
}

}  // namespace
