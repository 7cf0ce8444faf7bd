// Covers the asset check scene over a scripted bundle road: cached bundles used when sizing fails, the
// silent retries and the dialog of an offline device, the return to the splash scene, a failed download's
// dialog, the progress line, additional bundles outside and inside story mode, and a screenshot.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/Screenshot.h"
#include "engine/scene/SceneManager.h"
#include "game/battle/session/GameDataManager.h"
#include "game/resources/AssetBundleManager.h"
#include "game/scene/SceneConfig.h"
#include "game/services/GamePlayerPrefs.h"
#include "game/services/SentAnalytics.h"
#include "game/startup/SceneCheckAssets.h"
#include "game/ui/GameUiFixture.h"
#include "game/ui/PopupLoading.h"
#include "game/ui/PopupMessage.h"

namespace {

// Opens the asset check scene through its public entry point and steps it against a downloader
// that answers inside the call, so the outcome depends on frames and flags and not on a network. A
// test sets the downloader's flags, enters the scene, lets time pass, then reads four traces: the
// request counters, the recorded events, the pending message boxes and the count of next actions.
// The flags can be changed while the scene is open, since the fixture and the manager share one
// downloader.
constexpr int64_t kBundleBytes = 1024 * 1024;
// Matches the nine names listed in cacheEveryBundle. At 1 MB apiece they also give the 9.00 MB
// total of the status line.
constexpr int kFixedBundles = 9;

// Sizes each bundle at 1 MB unless told to fail; fetches hand out empty bundles unless told to fail.
class ScriptedDownloader : public BundleDownloader {
public:
    bool headFails = false;
    bool offline = false;
    bool fetchFails = false;
    bool cached = false;
    int heads = 0;
    int fetches = 0;

    void Head(const std::string& url, const BundleRequestLimits&,
              std::function<void(BundleHeadResult)> done) override {
        // Counted before the failure branch, so refused requests are included; three failed checks
        // of nine bundles make 27.
        ++heads;
        if (headFails) {
            // The callback runs before Head returns, so a whole round of sizing is over within the
            // call that began it. The offline flag picks both the error text and the last field,
            // which separates a missing network from a server error.
            done(BundleHeadResult{false, offline ? "no network" : "HTTP 500", 0, offline});
            return;
        }
        done(BundleHeadResult{true, "", kBundleBytes, false});
        (void)url;
    }
    void Fetch(const std::string& name, const std::string&, const BundleRequestLimits&,
               std::function<void(BundleFetchResult)> done) override {
        ++fetches;
        if (fetchFails) {
            done(BundleFetchResult{nullptr, "reset", offline});
            return;
        }
        done(BundleFetchResult{std::make_shared<AssetBundle>(name), "", false});
    }
    bool IsCached(const std::string&, const std::string&) const override { return cached; }
    void ClearCache(const std::string&) override {}
    void ClearAll() override {}
};

class SceneCheckAssetsTest : public gameui::GameUiTest {
protected:
    void SetUp() override {
        GameUiTest::SetUp();
        downloader = std::make_shared<ScriptedDownloader>();
        // The manager keeps the downloader in static state, so it is set before the scene opens
        // and taken out again in TearDown.
        AssetBundleManager::SetDownloader(downloader);
        AssetBundleManager::BASE_URL = "https://host/ab";
        SceneCheckAssets::Register(engine.scenes());
        // Splash and home get empty loaders: a test needs their names as the active scene and none
        // of their content.
        for (const std::string& name : {SceneConfig::SCENE_SPLASH, SceneConfig::SCENE_HOME})
            engine.scenes().registerScene(name, [] {});
        sentanalytics::Clear();
    }
    void TearDown() override {
        AssetBundleManager::SetDownloader(nullptr);
        sentanalytics::Clear();
        GameUiTest::TearDown();
    }

    // Opens the scene for this kind of bundles with a next action that counts its runs.
    void enter(bool additional) {
        SceneCheckAssets::DownloadAsset(additional, [this] { ++nextRuns; });
        // A tenth of a second opens the scene and lets the first check and its answers go through,
        // but stays below the half second before the next action runs.
        run(0.1);
        ASSERT_EQ(scene(), SceneConfig::SCENE_CHECK_ASSETS);
    }
    std::string scene() { return engine.scenes().activeSceneName(); }
    SceneCheckAssets* controller() const { return driver.find<SceneCheckAssets>("SceneCheckAssets"); }
    // Keeps the order of recording and drops events whose name does not begin with "CB", so
    // analytics from elsewhere do not disturb the comparisons.
    static std::vector<std::string> events() {
        std::vector<std::string> names;
        for (const auto& event : sentanalytics::Events())
            if (event.name.rfind("CB", 0) == 0) names.push_back(event.name);
        return names;
    }
    // Reads the first event of that name. Where several CBe were recorded, the value comes from
    // the earliest. The "<no event>" text makes a missing event visible in the failure output.
    static std::string param(const std::string& eventName, const std::string& key) {
        for (const auto& event : sentanalytics::Events())
            if (event.name == eventName) return sentanalytics::Param(event, key);
        return "<no event>";
    }
    // Stores version 1 for the nine fixed bundles. The cached test needs this together with the
    // downloader's own cached flag.
    static void cacheEveryBundle() {
        for (const char* name :
             {"dependence", "leveldesign", "enemy", "weapon", "ui", "images", "audio", "scene", "hero_share"})
            GamePlayerPrefs::SetInt(std::string("last_version_") + name, 1);
    }

    std::shared_ptr<ScriptedDownloader> downloader;
    int nextRuns = 0;
};

TEST_F(SceneCheckAssetsTest, CachedBundlesServeWhenSizingFailsWithoutAnErrorEvent) {
    downloader->headFails = true;
    downloader->offline = true;
    downloader->cached = true;
    cacheEveryBundle();
    enter(false);
    run(0.7);
    // Sizing failed, yet all nine bundles are fetched without a retry or a dialog, because they
    // are held in the cache.
    EXPECT_EQ(downloader->fetches, kFixedBundles) << "the download started at once";
    EXPECT_EQ(nextRuns, 1);
    EXPECT_EQ(events(), std::vector<std::string>{"CBs"}) << "no CBe, and no CBf with cached bundles";
    EXPECT_TRUE(PopupMessage::Pending().empty());
}

TEST_F(SceneCheckAssetsTest, AnOfflineDeviceRetriesTwiceThenAsksForTheInternetThenRestarts) {
    downloader->headFails = true;
    downloader->offline = true;
    enter(false);
    // When sizing fails, CBe is recorded ahead of CBs; a failed fetch, tested further down, gives
    // the opposite order.
    EXPECT_EQ(events(), (std::vector<std::string>{"CBe", "CBs"}));
    EXPECT_EQ(param("CBe", "is_offline"), "1");
    EXPECT_EQ(param("CBe", "url"), "https://host/ab/v_10/v_10_1/Android/dependence");
    EXPECT_EQ(driver.text("txtTip"), "Checking resources");
    run(2.1);  // 1 s to the retry, 1 s to the next check
    EXPECT_EQ(events(), (std::vector<std::string>{"CBe", "CBs", "CBr", "CBe"}));
    EXPECT_EQ(param("CBr", "retry_count"), "1");
    EXPECT_TRUE(PopupMessage::Pending().empty()) << "the retries are silent";
    run(2.1);
    // Three checks stand behind this list: the first failure, then two rounds of CBr and CBe. The
    // third failure is the one that opens the dialog.
    EXPECT_EQ(events(), (std::vector<std::string>{"CBe", "CBs", "CBr", "CBe", "CBr", "CBe"}));
    ASSERT_EQ(PopupMessage::Pending().size(), 1u);
    // The shipped language file's text of "ask_internet".
    EXPECT_EQ(PopupMessage::Pending().front().msg,
              "Please turn on your internet connection for the game to load more resources!");
    EXPECT_EQ(PopupMessage::Pending().front().title, "DOWNLOAD RESOURCES FAIL!");
    EXPECT_EQ(PopupMessage::Pending().front().lbMiddle, "RETRY");
    EXPECT_EQ(downloader->heads, 3 * kFixedBundles);

    ASSERT_TRUE(PopupMessage::ClickMiddle());
    run(1.0);
    EXPECT_EQ(scene(), SceneConfig::SCENE_CHECK_ASSETS) << "the splash comes 1.2 s after the Retry";
    run(0.5);
    EXPECT_EQ(scene(), SceneConfig::SCENE_SPLASH);
    // Six events were recorded before the click, so answering the dialog adds exactly one more.
    EXPECT_EQ(events().size(), 7u);
    EXPECT_EQ(downloader->heads, 3 * kFixedBundles) << "no fourth check";
    EXPECT_EQ(nextRuns, 0);
}

TEST_F(SceneCheckAssetsTest, AServerFailureIsWordedAsADownloadFailure) {
    downloader->headFails = true;
    enter(false);
    // Two silent retries take about 2 s apiece, so 4.2 s reaches the third failure and its dialog.
    run(4.2);
    EXPECT_EQ(param("CBe", "is_offline"), "0");
    ASSERT_EQ(PopupMessage::Pending().size(), 1u);
    EXPECT_EQ(PopupMessage::Pending().front().msg,
              "Download resources fail. Please turn on your internet connection or retry later!");
}

TEST_F(SceneCheckAssetsTest, ADownloadShowsItsProgressThenRunsTheNextActionHalfASecondLater) {
    enter(false);
    EXPECT_EQ(downloader->heads, kFixedBundles);
    EXPECT_EQ(downloader->fetches, kFixedBundles) << "every bundle fetched";
    EXPECT_EQ(driver.text("txtTip"), "Downloading resources: 9.00/9.00(MB) (100.00 %)");
    EXPECT_FLOAT_EQ(controller()->m_PrgBar->value(), 1.0f);
    EXPECT_EQ(nextRuns, 0);
    run(0.6);
    EXPECT_EQ(nextRuns, 1);
    EXPECT_EQ(events(), (std::vector<std::string>{"CBs", "CBf"}));
    // The duration differs between runs, so the test asks for a recorded value and not for a
    // particular one.
    EXPECT_NE(param("CBf", "time_download"), "<unset>");
}

TEST_F(SceneCheckAssetsTest, ProgressBeforeTheSizeIsKnownLeavesTheStatusLine) {
    // Failing the sizing holds the scene at its checking stage, with no download to overwrite the
    // text.
    downloader->headFails = true;
    enter(false);
    SceneCheckAssets* check = controller();
    ASSERT_NE(check, nullptr);
    // With a total of 0 there is no size to take a share of, so a report of 0.5 must change
    // neither the text nor the bar.
    check->m_TotalDownloadSize = 0;
    check->OnDownloadProgress(0.5f);
    EXPECT_EQ(driver.text("txtTip"), "Checking resources");
    EXPECT_EQ(check->m_PrgBar->value(), 0.0f);
}

TEST_F(SceneCheckAssetsTest, AFailedDownloadAsksForARetryThatChecksAgain) {
    // Sizing still succeeds here. A failed fetch opens its dialog within the first 0.1 s, without
    // the silent retries that a failed sizing gets.
    downloader->fetchFails = true;
    enter(false);
    ASSERT_EQ(PopupMessage::Pending().size(), 1u);
    EXPECT_EQ(PopupMessage::Pending().front().title, "CHECKING RESOURCES");
    EXPECT_EQ(PopupMessage::Pending().front().lbMiddle, "RETRY");
    EXPECT_EQ(events(), (std::vector<std::string>{"CBs", "CBe"}));
    downloader->fetchFails = false;
    ASSERT_TRUE(PopupMessage::ClickMiddle());
    // The first wait covers the second before the new check, the next one the half second before
    // the next action.
    run(1.1);
    run(0.6);
    EXPECT_EQ(nextRuns, 1);
    EXPECT_EQ(controller()->m_CountRetry, 1);
}

TEST_F(SceneCheckAssetsTest, FailingAdditionalBundlesAreSkippedOutsideStoryModeAndOfferedLaterInIt) {
    enter(true);
    run(0.6);
    EXPECT_EQ(nextRuns, 1) << "no additional bundle to fetch";
    EXPECT_EQ(events(), std::vector<std::string>{"CBs"}) << "an empty list counts as cached";
    SceneCheckAssets* check = controller();
    ASSERT_NE(check, nullptr);
    // The manager's report of a failed sizing of bundles that are not cached.
    AssetBundleManager::getInstance()->m_HasCache = false;
    const BundleRequest offline{"https://host/ab/extra", true};
    struct Case {
        GameMode mode;
        // A running total, not a count for the case: the empty list above already made it 1, the
        // boss raid raises it to 2, and story mode leaves it at 2 and shows a dialog.
        int nextAfter;
        size_t dialogs;
    } cases[] = {{GameMode::BossRaid, 2, 0}, {GameMode::StoryMode, 2, 1}};
    for (const Case& c : cases) {
        GameDataManager::getInstance()->m_GameMode = c.mode;
        // Two retries are marked as used, so the report below is handled as final instead of
        // starting another silent round.
        check->m_CountRetry = 2;
        // Calls the scene's handler directly; the results are checked with no frame in between.
        AssetBundleManager::getInstance()->m_OnPrepareFail(&offline);
        EXPECT_EQ(nextRuns, c.nextAfter);
        EXPECT_EQ(PopupMessage::Pending().size(), c.dialogs);
    }
    EXPECT_EQ(PopupMessage::Pending().front().title, "Download resources fail!");
    EXPECT_EQ(events().back(), "CBe2");
    run(0.5);
    ASSERT_TRUE(driver.click("BtnLeft"));  // LATER
    run(0.3);
    EXPECT_EQ(scene(), SceneConfig::SCENE_HOME);
}

TEST_F(SceneCheckAssetsTest, ScreenshotShowsTheStatusLineAndTheBar) {
    downloader->headFails = true;
    enter(false);
    std::string error;
    // Passes when the image can be written; its pixels are not compared.
    ASSERT_TRUE(engine::writeScreenshot(
        engine, std::filesystem::path(::testing::TempDir()) / "scene-check-assets.png", 640, 1280, error))
        << error;
}

}  // namespace
