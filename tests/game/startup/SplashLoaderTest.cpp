// Covers the splash picture against the loopback asset host: nothing without a stored name, the built-in
// sprite without a request, one download of the encoded name when the sprite is missing, and names that
// stay one path segment.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/storage/AtomicFile.h"
#include "engine/storage/Folders.h"
#include "engine/ui/UiBuilder.h"
#include "game/images/RemoteImage.h"
#include "game/server/APIServiceFixture.h"
#include "game/services/GamePlayerPrefs.h"
#include "game/startup/SplashLoader.h"
#include "support/TestFolders.h"

namespace {

// Runs the splash loader against a local server that serves files from the test's own folder.
// Setup puts a picture named "winter" on the host and leaves the package folder without a splash
// sprite, so the starting state is the download case; a test that wants the built-in sprite adds
// it with shipSplashSprite before makeSplash. The tests then let frames run and compare the sprite
// on the image with the number of requests the server counted. The URL test needs neither server
// nor engine and checks only the string that SplashUrl builds.
class SplashLoaderTest : public apitest::APIServiceTest {
protected:
    void SetUp() override {
        APIServiceTest::SetUp();
        // Package and data both lie under the test's folder, so a sprite counts as shipped only
        // when the test writes it there.
        engine::setFolders({folder / "package", folder / "data"});
        std::filesystem::create_directories(folder / "data");
        assetsDir = (folder / "host").string();
        std::filesystem::create_directories(folder / "host" / "images" / "splash");
        // The host file has no extension because the stored name is the last segment of the
        // request path as it stands: "winter" is asked for as /images/splash/winter.
        std::string error;
        ASSERT_TRUE(
            engine::writeFileAtomic(folder / "host" / "images" / "splash" / "winter", onePixelPng(), error))
            << error;
        startServer();
        // The address comes from the running server, so this has to follow startServer.
        api->ASSETS_ENDPOINT = server->baseUrl();
    }

    // An unreadable source picture gives an empty string rather than a failure here.
    static std::string onePixelPng() {
        return engine::readWholeFile(std::filesystem::path(VEXBOLT_SOURCE_DIR) / "assets" / "Images" / "UI" /
                                     "star_active.png")
            .value_or(std::string());
    }
    void shipSplashSprite() {
        std::filesystem::create_directories(folder / "package" / "Images" / "UI");
        std::string error;
        ASSERT_TRUE(engine::writeFileAtomic(folder / "package" / "Images" / "UI" / "Splash.png",
                                            onePixelPng(), error))
            << error;
    }
    // A splash image carrying its remote image and the loader, as the splash scene holds it.
    engine::ui::Image* makeSplash() {
        engine::ui::Image* image = engine::ui::createImage("imgSplash", nullptr);
        image->gameObject().addComponent<RemoteImage>();
        image->gameObject().addComponent<SplashLoader>()->imgSplash = image;
        return image;
    }
    int32_t splashRequests(const std::string& name) const {
        return server->receivedCount("/images/splash/" + name);
    }
};

TEST_F(SplashLoaderTest, TheBuiltInSpriteServesWithoutARequest) {
    shipSplashSprite();
    GamePlayerPrefs::SetString(SplashLoader::kPrefKey, "winter");
    engine::ui::Image* image = makeSplash();
    engineLoop->runFrames(30);
    EXPECT_EQ(image->sprite(), SplashLoader::kBuiltInSprite);
    EXPECT_EQ(splashRequests("winter"), 0);
}

TEST_F(SplashLoaderTest, AMissingSpriteDownloadsTheStoredNameOnce) {
    GamePlayerPrefs::SetString(SplashLoader::kPrefKey, "winter");
    engine::ui::Image* image = makeSplash();
    // Waits for the first request, then runs 30 more frames so that a repeated request would show
    // up in the count.
    ASSERT_TRUE(pumpUntil([&] { return splashRequests("winter") > 0; }));
    engineLoop->runFrames(30);
    EXPECT_EQ(splashRequests("winter"), 1);
    EXPECT_NE(image->sprite(), SplashLoader::kBuiltInSprite);
}

TEST_F(SplashLoaderTest, WithoutAStoredNameNothingChanges) {
    engine::ui::Image* image = makeSplash();
    // A sprite that differs from the built-in one makes any change by the loader visible.
    image->setSprite("Images/UI/star_active");
    engineLoop->runFrames(30);
    EXPECT_EQ(image->sprite(), "Images/UI/star_active");
    EXPECT_EQ(server->received("/images/splash/").size(), 0u);
}

// In these cases letters stay as they are and every other byte becomes a percent code, dots
// included, so ".." turns into %2E%2E and cannot climb a folder. Encoding works on bytes: the
// two-byte letter C3 A9 gives %C3%A9.
TEST(SplashLoaderUrlTest, TheNameIsOneEncodedPathSegment) {
    struct Case {
        const char* name;
        const char* url;
    } cases[] = {
        {"winter", "https://assets.test/images/splash/winter"},
        {"a/b", "https://assets.test/images/splash/a%2Fb"},
        {"..", "https://assets.test/images/splash/%2E%2E"},
        {"../../db/x", "https://assets.test/images/splash/%2E%2E%2F%2E%2E%2Fdb%2Fx"},
        {"snow bg.png", "https://assets.test/images/splash/snow%20bg%2Epng"},
        {"a?b#c%", "https://assets.test/images/splash/a%3Fb%23c%25"},
        {"\xC3\xA9t\xC3\xA9", "https://assets.test/images/splash/%C3%A9t%C3%A9"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(SplashLoader::SplashUrl("https://assets.test", c.name), c.url) << c.name;
}

}  // namespace
