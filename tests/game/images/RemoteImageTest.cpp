// Remote pictures against the loopback asset host: the first load caches the picture under the MD5 of its
// address and the next makes no request; only the latest of two requests is shown; the size rule; the
// one-time warm-up.
#include <gtest/gtest.h>

#include "engine/render/RuntimeSprites.h"
#include "engine/storage/AtomicFile.h"
#include "engine/storage/Folders.h"
#include "engine/ui/UiBuilder.h"
#include "game/core/MyUtilsText.h"
#include "game/images/ImageCacheLoader.h"
#include "game/images/RemoteImage.h"
#include "game/resources/GameUtilsLoaders.h"
#include "game/server/APIServiceFixture.h"
#include "game/services/GamePlayerPrefs.h"

namespace fs = std::filesystem;

namespace {

// Each test gets its own data folder and its own loopback host, so cached files and request counts
// start from nothing. The pictures are real PNG files on disk, and the tests judge a load by three
// things: the answers given to the callback, the file under CachedImages and the number of
// requests the host received.
class RemoteImageTest : public apitest::APIServiceTest {
protected:
    void SetUp() override {
        APIServiceTest::SetUp();
        previousFolders = engine::folders();
        // Only the data folder moves into the test's folder; packageDir stays as it was.
        // cacheFile() looks under this same "data" path, so the two must change together.
        engine::setFolders({previousFolders.packageDir, folder / "data"});
        assetsDir = (folder / "assets").string();
        writePicture("Character/avatar.png", 64, 64);
        writePicture("Character/other.png", 32, 16);
        writePicture("tiny.png", 2, 2);
        writePicture("Character/hank.png", 8, 8);
        writePicture("Character/jenny.png", 8, 8);
        std::string error;
        // A file the host can deliver but that is no picture, so the load fails at decoding and
        // not at the download.
        ASSERT_TRUE(engine::writeFileAtomic(folder / "assets" / "images" / "junk.png", "<html>", error));
        startServer();
        // The base address exists only once the server runs, and url() reads ASSETS_ENDPOINT, so
        // the order is start, set the server, then update the endpoints.
        ServerSettings::current().ASSETS_SERVER = server->baseUrl();
        api->UpdateAPIEndpoint();

        // The failure tests expect this starting sprite to be back after a load that shows
        // nothing.
        image = engine::ui::createImage("Avatar", nullptr, {}, "UI/avatar_default");
        remote = image->gameObject().addComponent<RemoteImage>();
    }
    void TearDown() override {
        engine::setFolders(previousFolders);
        APIServiceTest::TearDown();
    }

    // Writes a PNG of one colour under the host's images folder. A failed ASSERT here leaves only
    // this helper, not the test that called it.
    void writePicture(const std::string& path, int width, int height) {
        engine::Image picture;
        picture.width = width;
        picture.height = height;
        picture.pixels.assign(static_cast<size_t>(width * height), 0xCC8844FFu);
        std::string error;
        const auto png = engine::encodePng(picture, error);
        ASSERT_TRUE(png) << error;
        ASSERT_TRUE(engine::writeFileAtomic(folder / "assets" / "images" / path, *png, error)) << error;
    }
    std::string url(const std::string& path) const { return api->ASSETS_ENDPOINT + "/images/" + path; }
    int requests(const std::string& path) const { return server->receivedCount("/images/" + path); }
    // The digest covers the whole address, query included, and the file name has no extension.
    fs::path cacheFile(const std::string& address) const {
        return folder / "data" / "CachedImages" / MyUtils::Md5Sum(address);
    }
    // Empty when the widget's sprite path is not among the runtime sprites, so check it before
    // reading the texture.
    std::optional<engine::Sprite> shown() const { return engine::runtimeSprites().find(image->sprite()); }

    // Loads and waits for the answer; the answers it got, in order.
    std::vector<bool> load(const std::string& address, int32_t minSize) {
        // Works whether the callback runs at once or frames later. If no answer comes before the
        // pumping gives up, the list stays empty and matches neither {true} nor {false}, so the
        // caller's comparison fails.
        std::vector<bool> answers;
        remote->LoadImageFromURL(address, minSize, [&answers](bool ok) { answers.push_back(ok); });
        pumpUntil([&] { return !answers.empty(); });
        return answers;
    }

    engine::Folders previousFolders;
    // Not owned here: destroying the game object ends both this widget and the RemoteImage added
    // to it.
    engine::ui::Image* image = nullptr;
    RemoteImage* remote = nullptr;
};

TEST_F(RemoteImageTest, TheFirstLoadCachesUnderTheDigestAndTheSecondMakesNoRequest) {
    const std::string address = url("Character/avatar.png");
    EXPECT_EQ(load(address, 6), std::vector<bool>{true});
    EXPECT_EQ(requests("Character/avatar.png"), 1);
    EXPECT_TRUE(fs::is_regular_file(cacheFile(address)));
    EXPECT_EQ(MyUtils::Md5Sum(address).size(), 32u);
    const auto sprite = shown();
    ASSERT_TRUE(sprite);
    EXPECT_EQ(sprite->rect.w, 63.0f) << "the sprite is a pixel smaller than the picture each way";
    EXPECT_EQ(sprite->rect.h, 63.0f);
    EXPECT_EQ(sprite->pixelsPerUnit, 100.0f);

    EXPECT_EQ(load(address, 6), std::vector<bool>{true});
    EXPECT_EQ(requests("Character/avatar.png"), 1) << "the cached picture is shown without a download";
    // The texture keeps the full 64 pixels; only the sprite's rectangle is cut to 63.
    EXPECT_EQ(engine::runtimeSprites().find(image->sprite())->texture->width, 64);

    // A different query makes a different cache key, hence a second download. The host's count
    // ignores the query, so it rises from 1 to 2 for the same path.
    const std::string withQuery = address + "?v=2";
    EXPECT_EQ(load(withQuery, 6), std::vector<bool>{true});
    EXPECT_NE(cacheFile(withQuery), cacheFile(address));
    EXPECT_EQ(requests("Character/avatar.png"), 2);
}

TEST_F(RemoteImageTest, OnlyTheLatestOfTwoRequestsIsShown) {
    const std::string first = url("Character/avatar.png");
    const std::string second = url("Character/other.png");
    std::vector<bool> answers;
    remote->LoadImageFromURL(first, 6, [&answers](bool ok) { answers.push_back(ok); });
    remote->LoadImageFromURL(second, 6, [&answers](bool ok) { answers.push_back(ok); });
    // The two downloads may end in either order, so this waits for the older one's cache file as
    // well as for an answer.
    ASSERT_TRUE(pumpUntil([&] { return fs::exists(cacheFile(first)) && !answers.empty(); }));
    // Extra frames give a wrong second answer the time to arrive before the list is compared.
    for (int i = 0; i < 10; ++i)
        engineLoop->step(1.0 / 60.0);
    EXPECT_EQ(answers, std::vector<bool>{true}) << "told once, for the newer request";
    const auto sprite = shown();
    ASSERT_TRUE(sprite);
    // The widths tell the pictures apart: 64 for the older, 32 for the newer.
    EXPECT_EQ(sprite->texture->width, 32) << "the older picture is cached but never shown";
    EXPECT_TRUE(fs::exists(cacheFile(first)));
}

TEST_F(RemoteImageTest, SizeRuleEmptyAddressAndFailures) {
    // The order of these loads matters. At 2 x 2 the picture fails a minimum of 6 and leaves no
    // file; a minimum of 0 lets it in; after that the cached copy passes even with 6.
    EXPECT_EQ(load(url("tiny.png"), 6), std::vector<bool>{false});
    EXPECT_FALSE(fs::exists(cacheFile(url("tiny.png")))) << "a picture below the minimum is not cached";
    EXPECT_EQ(image->sprite(), "UI/avatar_default");
    EXPECT_EQ(load(url("tiny.png"), 0), std::vector<bool>{true});
    EXPECT_TRUE(fs::exists(cacheFile(url("tiny.png"))));
    EXPECT_EQ(load(url("tiny.png"), 6), std::vector<bool>{true}) << "no size rule for cached pictures";

    // The tiny picture is on show at this point, so the empty address has to change the sprite
    // back, not merely leave it alone.
    EXPECT_EQ(load("", 6), std::vector<bool>{false});
    EXPECT_EQ(image->sprite(), "UI/avatar_default") << "the starting sprite is put back";
    EXPECT_EQ(load(url("missing.png"), 0), std::vector<bool>{false});
    EXPECT_EQ(load(url("junk.png"), 0), std::vector<bool>{false});
    EXPECT_FALSE(fs::exists(cacheFile(url("junk.png"))));
    // The tiny picture is already cached under its plain address, but this spelling has another
    // digest, so that copy does not answer for it.
    EXPECT_EQ(load(api->ASSETS_ENDPOINT + "/images/../assets/images/tiny.png", 0), std::vector<bool>{false});
}

TEST_F(RemoteImageTest, PicturesWithoutABuiltInSpriteAreDownloadedThroughTheWidget) {
    std::vector<bool> answers;
    // No built-in sprite has this name, so the loader falls back to the address.
    GameUtilsLoaders::LoadImageOrUrl(&image->gameObject(), "avatar", "Images/no_such_picture",
                                     url("Character/avatar.png"), std::nullopt,
                                     [&answers](bool ok) { answers.push_back(ok); });
    ASSERT_TRUE(pumpUntil([&] { return !answers.empty(); }));
    EXPECT_EQ(answers, std::vector<bool>{true});
    EXPECT_TRUE(engine::RuntimeSprites::isRuntimePath(image->sprite()));
    EXPECT_EQ(requests("Character/avatar.png"), 1);
}

TEST_F(RemoteImageTest, ALateAnswerForADestroyedWidgetDoesNothing) {
    int answers = 0;
    remote->LoadImageFromURL(url("Character/avatar.png"), 6, [&answers](bool) { ++answers; });
    // Destroyed before the loop takes another step, while the request is still under way. From
    // here on neither image nor remote may be used.
    engine::destroyImmediate(&image->gameObject());
    image = nullptr;
    // Shows that the download really went out; without it, zero answers would prove nothing.
    ASSERT_TRUE(pumpUntil([&] { return requests("Character/avatar.png") == 1; }));
    // Each round waits up to 10 ms for work handed to the main thread and then runs a frame, so a
    // late answer has some 0.3 s to be delivered and counted.
    for (int i = 0; i < 30; ++i) {
        engineLoop->scheduler().waitForMainThreadWork(std::chrono::milliseconds(10));
        engineLoop->step(1.0 / 60.0);
    }
    EXPECT_EQ(answers, 0);
}

TEST_F(RemoteImageTest, TheWarmUpRunsOncePerInstallation) {
    ImageCacheMgr::LoadCache();
    // The flag is set as soon as the call returns, before the downloads have finished.
    EXPECT_EQ(GamePlayerPrefs::GetInt(GamePlayerPrefs::PREF_LOAD_CACHE_IMAGES_18), 1);
    ASSERT_TRUE(pumpUntil([&] {
        return fs::exists(cacheFile(url("Character/hank.png"))) &&
               fs::exists(cacheFile(url("Character/jenny.png")));
    }));
    // With the flag set this call must request nothing, so both counts below stay at 1.
    ImageCacheMgr::LoadCache18();
    for (int i = 0; i < 10; ++i)
        engineLoop->step(1.0 / 60.0);
    EXPECT_EQ(requests("Character/hank.png"), 1);
    EXPECT_EQ(requests("Character/jenny.png"), 1);

    // The loop is not pumped between these calls and the comparison, so both callbacks must run
    // before CheckCacheOrDownload returns: the cached picture gives Loaded, the empty address
    // LoadFail.
    std::vector<ImageCacheStatus> statuses;
    ImageCacheLoader::CheckCacheOrDownload(url("Character/hank.png"),
                                           [&](ImageCacheStatus status) { statuses.push_back(status); });
    ImageCacheLoader::CheckCacheOrDownload("", [&](ImageCacheStatus status) { statuses.push_back(status); });
    EXPECT_EQ(statuses,
              (std::vector<ImageCacheStatus>{ImageCacheStatus::Loaded, ImageCacheStatus::LoadFail}));
}

}  // namespace
