// Text files under the data folder and the picture cache: what is written reads back, names cannot leave
// the data folder, a damaged cached picture reads as none, and contents reach the log only in test mode.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/log/Log.h"
#include "engine/storage/Folders.h"
#include "game/core/Constants.h"
#include "game/core/MyUtilsFiles.h"
#include "game/core/MyUtilsText.h"
#include "game/database/SavedStateFixture.h"

namespace fs = std::filesystem;

namespace {

// Each test works in a temporary folder to which the engine's data folder is redirected, so real
// saves are not touched. Texts go below the data folder under a folder and a file name; pictures
// go to a cache folder under a digest of their address. Tests write through MyUtils and then look
// at the disk directly, or damage a file there and read it back. The folders and the test switch
// are process-wide, so they are saved before and restored after each test.
class MyUtilsFilesTest : public ::testing::Test {
protected:
    void SetUp() override {
        folder = savedstate::makeTempFolder("my-utils-files");
        previous = engine::folders();
        // Only the data folder moves. It is a subfolder of the temporary one, so a write that
        // climbed out of it would still land where a test can see it.
        engine::setFolders({previous.packageDir, folder / "data"});
        wasTestMode = Constants::TEST_MODE;
    }
    void TearDown() override {
        Constants::TEST_MODE = wasTestMode;
        engine::setFolders(previous);
        std::error_code ec;
        // The overload with an error code does not throw, so a failed cleanup does not fail the
        // test.
        fs::remove_all(folder, ec);
    }
    fs::path data() const { return folder / "data"; }
    static engine::Image picture(int width, int height) {
        engine::Image image;
        image.width = width;
        image.height = height;
        image.pixels.assign(static_cast<size_t>(width * height), 0x336699FFu);
        return image;
    }

    fs::path folder;
    engine::Folders previous;
    bool wasTestMode = false;
};

TEST_F(MyUtilsFilesTest, TextFilesUnderDataAndUnderAFolder) {
    // A missing file gives no value, which differs from an empty text.
    EXPECT_EQ(MyUtils::ReadStringFromFile("settings.json"), std::nullopt);
    EXPECT_FALSE(MyUtils::IsFileExist("settings.json"));
    ASSERT_TRUE(MyUtils::SaveStringToFile("{\"volume\":0.5} \xC3\xA9", "settings.json"));
    // Without a folder argument the text goes to the subfolder "Data", which is created on demand.
    EXPECT_TRUE(fs::is_regular_file(data() / "Data" / "settings.json"));
    EXPECT_EQ(MyUtils::ReadStringFromFile("settings.json"), "{\"volume\":0.5} \xC3\xA9");
    EXPECT_TRUE(MyUtils::IsFileExist("settings.json"));
    ASSERT_TRUE(MyUtils::SaveStringToFile("v2", "settings.json"));
    // Saving again replaces the whole content; nothing of the longer first text remains.
    EXPECT_EQ(MyUtils::ReadStringFromFile("settings.json"), "v2");

    // With three arguments the order is text, folder, name, and missing folders are created at
    // every depth.
    ASSERT_TRUE(MyUtils::SaveStringToFile("deep", "Saves/slot1/backup", "a.txt"));
    EXPECT_EQ(MyUtils::ReadStringFromFile("Saves/slot1/backup", "a.txt"), "deep");
    // The result is the folder with a trailing slash and leaves out the name passed in, so callers
    // have to append it themselves.
    EXPECT_EQ(MyUtils::GetFilePath("anything.txt"), (data() / "Data").string() + "/");
    EXPECT_EQ(MyUtils::GetFilePath(""), MyUtils::GetFilePath("other"));
}

TEST_F(MyUtilsFilesTest, NamesThatCouldLeaveTheDataFolderAreRefused) {
    // The target exists, so a write to "../outside" would succeed if the name were let through; a
    // missing folder could hide that.
    fs::create_directories(folder / "outside");
    const struct {
        const char* folderPath;
        const char* fileName;
    } cases[] = {{"Data", "../escape.txt"},
                 {"Data", ".."},
                 {"Data", "a/b.txt"},
                 {"Data", "a\\b.txt"},
                 {"Data", ""},
                 {"../outside", "x"},
                 {"/tmp", "x"},
                 {"a//b", "x"},
                 {"a/./b", "x"},
                 {"Data/..", "x"},
                 {"", "x"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.folderPath) + " | " + c.fileName);
        EXPECT_FALSE(MyUtils::SaveStringToFile("payload", c.folderPath, c.fileName));
        // Reading refuses the same names as saving and answers as if there were no file.
        EXPECT_EQ(MyUtils::ReadStringFromFile(c.folderPath, c.fileName), std::nullopt);
    }
    EXPECT_FALSE(MyUtils::SaveStringToFile("payload", "../../escape"));
    EXPECT_FALSE(MyUtils::SaveTextureToFile(picture(2, 2), "../Data/x.png"));
    EXPECT_FALSE(fs::exists(folder / "escape.txt"));
    EXPECT_TRUE(fs::is_empty(folder / "outside"));
}

TEST_F(MyUtilsFilesTest, PicturesAreCachedUnderTheDigestOfTheirAddress) {
    const std::string url = "https://assets.example/images/A.png?v=1";
    EXPECT_FALSE(MyUtils::HasImageCache(url));
    EXPECT_EQ(MyUtils::LoadImageCache(url), nullptr);
    MyUtils::CacheImage(picture(3, 2), url);
    // The second save under the same address replaces the first, so the 4 by 4 picture is the one
    // read back below.
    MyUtils::CacheImage(picture(4, 4), url);
    MyUtils::CacheImage(picture(1, 1), "https://assets.example/images/a.png?v=1");
    const fs::path cache = data() / "CachedImages";
    EXPECT_TRUE(fs::is_regular_file(cache / MyUtils::Md5Sum(url)));
    EXPECT_EQ(std::distance(fs::directory_iterator(cache), fs::directory_iterator()), 2)
        << "one file per address; letter case makes another address";
    const MyUtils::Texture loaded = MyUtils::LoadImageCache(url);
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(loaded->width, 4);
    // Equal pixels show that the stored form loses nothing.
    EXPECT_EQ(loaded->pixels, picture(4, 4).pixels);

    // A plain name is used as it stands, without a digest, in the same cache folder, and the full
    // path comes back.
    const auto path = MyUtils::SaveTextureToFile(picture(2, 2), "Avatar");
    ASSERT_TRUE(path);
    EXPECT_EQ(*path, (cache / "Avatar").string());
}

TEST_F(MyUtilsFilesTest, ADamagedCachedPictureReadsAsNone) {
    const std::string url = "https://assets.example/images/broken.png";
    MyUtils::CacheImage(picture(8, 8), url);
    const fs::path file = MyUtils::ImageCachePath(url);
    const auto size = fs::file_size(file);
    // Half a file imitates an interrupted write; the text written next is a file that was never a
    // picture.
    fs::resize_file(file, size / 2);
    EXPECT_EQ(MyUtils::LoadImageCache(url), nullptr);
    // The stream is a temporary and closes at the end of the statement, so the text is on disk
    // before the load.
    std::ofstream(file, std::ios::trunc) << "<html>not a picture</html>";
    EXPECT_EQ(MyUtils::LoadImageCache(url), nullptr);
    MyUtils::CacheImage(picture(8, 8), url);
    EXPECT_NE(MyUtils::LoadImageCache(url), nullptr) << "a new download replaces the damaged entry";
}

TEST_F(MyUtilsFilesTest, ContentsAreLoggedOnlyInTestMode) {
    for (const bool testMode : {true, false}) {
        Constants::TEST_MODE = testMode;
        engine::log::Capture capture;
        ASSERT_TRUE(MyUtils::SaveStringToFile("secret-contents", "mode.txt"));
        ASSERT_TRUE(MyUtils::ReadStringFromFile("mode.txt"));
        EXPECT_TRUE(capture.contains("Save string from file: "));
        EXPECT_TRUE(capture.contains("Read string from file: "));
        // In a release build the assignment of true above does not stick, so the contents must
        // stay out of the log in both rounds. The headings are expected either way.
        EXPECT_EQ(capture.contains("secret-contents"), testMode && !Constants::IS_RELEASE_BUILD);
    }
}

}  // namespace
