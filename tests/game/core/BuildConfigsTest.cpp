// The build-settings asset: loading from the package folder, defaults, retries and quiet failures.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>

#include "engine/log/Log.h"
#include "engine/storage/Folders.h"
#include "game/core/BuildConfigs.h"
#include "game/core/Constants.h"
#include "support/TestFolders.h"

namespace {

namespace fs = std::filesystem;

// Loads settings from a temporary folder made for each test and checks which values, defaults or
// null result. BuildConfigs keeps what it has loaded, so a changed file or folder shows up only
// after a reset or a change of the release switch. SetUp therefore redirects the engine's folders
// and resets, and TearDown resets, restores the folders and deletes the temporary one. A failed
// load is not kept, and the next request tries again.
class BuildConfigsTest : public ::testing::Test {
protected:
    void SetUp() override {
        previous_ = engine::folders();
        // mkdtemp replaces the X characters in place, so it needs a writable string rather than a
        // constant.
        std::string pattern = (fs::temp_directory_path() / "vexbolt-cfg-XXXXXX").string();
        root_ = mkdtemp(pattern.data());
        engine::setFolders(engine::Folders{root_, root_});
        BuildConfigs::Reset();
    }
    void TearDown() override {
        BuildConfigs::Reset();
        engine::setFolders(previous_);
        fs::remove_all(root_);
    }
    // Overwrites an earlier file but does not reset, so a test that has already loaded settings
    // must make them be forgotten itself.
    void write(const std::string& text, const char* name = "BuildConfigs.json") {
        fs::create_directories(root_ / "BuildConfig");
        std::ofstream(root_ / "BuildConfig" / name, std::ios::trunc) << text;
    }

    fs::path root_;
    engine::Folders previous_;
};

TEST_F(BuildConfigsTest, ReadsTheAssetWithEmptyDefaults) {
    write(R"({"IronSrcKeyAndroid": "k-1", "AdjustSecrets": [9, 1, 2, 3, 4], "URL_DISCORD": "https://d"})");
    auto configs = BuildConfigs::NullableInstance();
    ASSERT_TRUE(configs);
    EXPECT_EQ(configs->IronSrcKeyAndroid, "k-1");
    EXPECT_EQ(configs->AdjustSecrets, (std::vector<int32_t>{9, 1, 2, 3, 4}))
        << "the file's list replaces the default";
    EXPECT_EQ(configs->URL_DISCORD, "https://d");
    EXPECT_EQ(configs->OneSignalKey, "");
    EXPECT_EQ(Constants::IRONSRC_KEY(), "k-1");
    // Compares pointers: a second load with equal values would fail here.
    EXPECT_EQ(BuildConfigs::NullableInstance(), configs) << "loaded once";
}

TEST_F(BuildConfigsTest, MissingSettingsGiveNullAndAreLookedForAgain) {
    EXPECT_FALSE(BuildConfigs::NullableInstance());
    EXPECT_EQ(Constants::IRONSRC_KEY(), "");
    // Written without a reset on purpose of the check: the null from before must not have been
    // stored.
    write("{}");
    auto configs = BuildConfigs::NullableInstance();
    ASSERT_TRUE(configs);
    // The default is a list of five zeros, not an empty one.
    EXPECT_EQ(configs->AdjustSecrets, std::vector<int32_t>(5, 0));
}

TEST_F(BuildConfigsTest, UnreadableSettingsAreNullAndTheLogQuotesNoValue) {
    // A text stands where a list is needed, so the whole asset fails although the other member is
    // fine. Both values contain "secret" in lower case and neither member name does, so the search
    // below hits values and not names.
    write(R"({"OneSignalKey": "secret-value", "AdjustSecrets": "secret-list"})");
    engine::log::setStderrEnabled(false);
    engine::log::Capture capture;
    EXPECT_FALSE(BuildConfigs::NullableInstance());
    engine::log::setStderrEnabled(true);
    // Without a captured line the loop would pass having checked nothing.
    ASSERT_FALSE(capture.lines().empty());
    for (const auto& line : capture.lines())
        EXPECT_EQ(line.find("secret"), std::string::npos) << line;
}

// The reader's rules: a member matches its field exactly, else ignoring letter case; unknown members are
// skipped; numbers and truth values read as texts; anything but an object (or null) does not read.
TEST_F(BuildConfigsTest, MembersMatchTheirFieldsAndValuesReadAsTheJsonFormReadsThem) {
    engine::log::setStderrEnabled(false);
    // When two members fit one field, the later one wins, even over an exact match. A list given
    // as null becomes empty, while a missing list keeps its five zeros. The text "2" and 3.0 read
    // as whole numbers, but 1.5e300 does not fit and fails the load.
    struct Case {
        std::string file;
        bool reads;
        std::string oneSignalKey;
        std::vector<int32_t> secrets;
    } cases[] = {
        {R"({"onesignalkey": "lower", "Unknown": [1]})", true, "lower", std::vector<int32_t>(5, 0)},
        {R"({"OneSignalKey": "exact", "ONESIGNALKEY": "upper"})", true, "upper", std::vector<int32_t>(5, 0)},
        {R"({"OneSignalKey": 12, "adjustsecrets": [1, "2", 3.0]})", true, "12", {1, 2, 3}},
        {R"({"OneSignalKey": null, "AdjustSecrets": null})", true, "", {}},
        {"null", true, "", std::vector<int32_t>(5, 0)},
        {"[]", false, "", {}},
        {R"({"OneSignalKey": {"nested": 1}})", false, "", {}},
        {R"({"AdjustSecrets": [1.5e300]})", false, "", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        write(c.file);
        // Otherwise the settings of the previous case would be returned again.
        BuildConfigs::Reset();
        const auto configs = BuildConfigs::NullableInstance();
        ASSERT_EQ(configs != nullptr, c.reads);
        if (!configs) continue;
        EXPECT_EQ(configs->OneSignalKey, c.oneSignalKey);
        EXPECT_EQ(configs->AdjustSecrets, c.secrets);
    }
    engine::log::setStderrEnabled(true);
}

TEST_F(BuildConfigsTest, TheShippedAssetReads) {
    // SetUp has already reset, so the first request loads from the new folder.
    engine::setFolders(engine::Folders{fs::path(VEXBOLT_SOURCE_DIR) / "assets", root_});
    EXPECT_TRUE(BuildConfigs::NullableInstance());
}

// The release file replaces the members it names; without it the settings stand as they are.
TEST_F(BuildConfigsTest, TheReleaseFileIsLaidOverTheSettings) {
    engine::log::setStderrEnabled(false);
    write(R"({"TesterAccessCode": "open", "OneSignalKey": "k", "AdjustSecrets": [1, 2, 3, 4, 5]})");
    BuildConfigs::UseReleaseSettings(true);
    ASSERT_TRUE(BuildConfigs::UsesReleaseSettings());
    // A list is replaced as a whole: [7] leaves one element, not five with a new first. An empty
    // text is a value like others and overrides. A broken release file fails the load instead of
    // leaving the plain settings in force.
    struct Case {
        const char* releaseFile;  // null: none
        bool reads;
        std::string code;
        std::vector<int32_t> secrets;
    } cases[] = {
        {nullptr, true, "open", {1, 2, 3, 4, 5}},
        {R"({"TesterAccessCode": ""})", true, "", {1, 2, 3, 4, 5}},
        {R"({"AdjustSecrets": [7]})", true, "open", {7}},
        {"{\"TesterAccessCode\": ", false, "", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.releaseFile ? c.releaseFile : "<none>");
        // Clears what the previous case left. Removing a file that does not exist is no error.
        fs::remove(root_ / "BuildConfig" / "BuildConfigs.release.json");
        if (c.releaseFile) write(c.releaseFile, "BuildConfigs.release.json");
        BuildConfigs::UseReleaseSettings(false);
        BuildConfigs::UseReleaseSettings(true);  // forgets the loaded settings
        const auto configs = BuildConfigs::NullableInstance();
        ASSERT_EQ(configs != nullptr, c.reads);
        if (!configs) continue;
        EXPECT_EQ(configs->TesterAccessCode, c.code);
        EXPECT_EQ(configs->OneSignalKey, "k");
        EXPECT_EQ(configs->AdjustSecrets, c.secrets);
    }
    engine::log::setStderrEnabled(true);
    // Reset also returns the release switch to the build's own setting, so the forced one does not
    // reach later tests.
    BuildConfigs::Reset();
    EXPECT_EQ(BuildConfigs::UsesReleaseSettings(), Constants::IS_RELEASE_BUILD);
}

TEST_F(BuildConfigsTest, TheShippedReleaseSettingsHaveNoTesterAccessCode) {
    const fs::path assets = fs::path(VEXBOLT_SOURCE_DIR) / "assets";
    // Without this file the plain settings would stand alone, and the test would say nothing about
    // the release ones.
    ASSERT_TRUE(fs::exists(assets / "BuildConfig" / "BuildConfigs.release.json"));
    engine::setFolders(engine::Folders{assets, root_});
    BuildConfigs::UseReleaseSettings(true);
    const auto release = BuildConfigs::NullableInstance();
    ASSERT_TRUE(release);
    EXPECT_EQ(release->TesterAccessCode, "");
    EXPECT_EQ(release->MailFeedback, "support@vexbolt.invalid") << "the other settings come through";
}

}  // namespace
