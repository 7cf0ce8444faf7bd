// Covers the version labels (short and full forms, server environments, failures leaving the label empty)
// and the update notice's one- and two-button forms.
#include <gtest/gtest.h>

#include <string>

#include "engine/render/ImageFile.h"
#include "engine/render/Screenshot.h"
#include "engine/ui/UiBuilder.h"
#include "game/account/OfflineMgr.h"
#include "game/core/Constants.h"
#include "game/database/DBHelperConfig.h"
#include "game/server/APIHelper.h"
#include "game/server/APIService.h"
#include "game/services/ServerSettings.h"
#include "game/startup/AppVersionLabel.h"
#include "game/startup/BuildInfo.h"
#include "game/startup/LbVersion.h"
#include "game/startup/PopupUpdate.h"
#include "game/ui/GameUiFixture.h"
#include "platform/device/DeviceInfo.h"

namespace {

// Checks the texts that the version labels build and the buttons that the update notice shows. The
// labels draw on process-wide state: the device's app version, the config set name, the test mode
// switch, the server settings and the stored player and game data. Setup fixes the version at
// 1.2.0 and the set at "alpha", each test changes the rest as it needs, and TearDown puts the
// shared values back. Full labels are read either through a component that fills its text after a
// delay or straight from BuildVersionInfo. The notice is a single shared popup, driven through its
// static calls and clicked by object name.
class VersionLabelTest : public gameui::GameUiTest {
protected:
    void SetUp() override {
        GameUiTest::SetUp();
        platform::deviceInfo().appVersion = "1.2.0";
        APIHelper::CONFIG_SET_NAME = "alpha";
        canvas = engine::ui::createCanvas("Canvas");
    }
    // These values outlive the fixture, so a test mode or server setting left behind would change
    // the labels of later tests.
    void TearDown() override {
        platform::deviceInfo().appVersion.clear();
        APIHelper::CONFIG_SET_NAME = "main";
        Constants::TEST_MODE = false;
        ServerSettings::current() = ServerSettings();
        GameUiTest::TearDown();
    }

    // A full label in the canvas, its text after the delayed fill.
    std::string fullLabel() {
        // The label starts with the text "stale" so that emptying it can be seen: it must read
        // empty after 0.1 s and holds its final text by 0.4 s.
        engine::ui::Text* label = engine::ui::createText("Version", &canvas->gameObject(), "stale");
        label->gameObject().addComponent<AppVersionLabel>();
        run(0.1);
        EXPECT_EQ(label->text(), "") << "emptied when the label starts";
        run(0.3);
        return label->text();
    }

    // Writes the endpoint in use directly, without the selection that UpdateAPIEndpoint makes from
    // the server mode.
    void useEndpoint(const std::string& live, const std::string& review, const std::string& inUse) {
        ServerSettings::current().SERVER_LIVE = live;
        ServerSettings::current().SERVER_REVIEW = review;
        APIService::getInstance()->API_ENDPOINT = inUse;
    }

    engine::ui::Canvas* canvas = nullptr;
};

TEST_F(VersionLabelTest, ShortLabelShowsTheVersionOnCreation) {
    engine::ui::Text* label = engine::ui::createText("LbVersion", &canvas->gameObject(), "");
    // The text is checked with no frame run in between, so it must be set while the component is
    // being added.
    label->gameObject().addComponent<LbVersion>();
    EXPECT_EQ(label->text(), "v.1.2.0");
}

TEST_F(VersionLabelTest, EnvironmentFollowsTheEndpointInUse) {
    struct Case {
        const char* live;
        const char* review;
        const char* inUse;
        const char* environment;
    };
    // The endpoint in use is matched against the live and the review address, and anything else
    // reads "Test". In the last row all three are empty, so live and in use are equal, yet the
    // result must still be "Test".
    const Case cases[] = {
        {"https://live.example", "https://review.example", "https://live.example", "Live"},
        {"https://live.example", "https://review.example", "https://review.example", "Review"},
        {"https://live.example", "https://review.example", "http://127.0.0.1:8080", "Test"},
        {"", "", "", "Test"},  // offline: no endpoint is not the live one
    };
    for (const Case& c : cases) {
        useEndpoint(c.live, c.review, c.inUse);
        EXPECT_EQ(AppVersionLabel::ServerEnvironment(), c.environment) << c.inUse;
    }

    // The endpoint selected by the server in use: the development server reads "Test".
    ServerSettings& settings = ServerSettings::current();
    // The trailing slash must be gone once the endpoint is selected, as the expected address below
    // shows.
    settings.SERVER_DEV = "http://127.0.0.1:8123/";
    settings.inUse = ServerMode::Dev;
    APIService::getInstance()->UpdateAPIEndpoint();
    EXPECT_EQ(APIService::getInstance()->API_ENDPOINT, "http://127.0.0.1:8123");
    EXPECT_EQ(AppVersionLabel::ServerEnvironment(), "Test");
    settings.SERVER_LIVE = "https://live.example";
    settings.inUse = ServerMode::Live;
    // Changing the mode alone is not enough: the endpoint is read only after UpdateAPIEndpoint has
    // applied it.
    APIService::getInstance()->UpdateAPIEndpoint();
    EXPECT_EQ(AppVersionLabel::ServerEnvironment(), "Live");
}

TEST_F(VersionLabelTest, ReleaseLabelNamesPlayerVersionSetAndServer) {
    useEndpoint("https://live.example", "", "https://live.example");
    OfflineMgr::InitData("player-7");
    auto player = DBHelper::GetPlayer();
    ASSERT_TRUE(player);
    // With an empty game_id the label falls back to the username, giving "Guest"; once game_id is
    // "G-42" it takes the username's place.
    player->game_id = "";
    player->username = "Guest";
    DBHelper::SavePlayer(player);
    EXPECT_EQ(fullLabel(), "Guest-1.2.0-alpha-Live");

    player->game_id = "G-42";
    DBHelper::SavePlayer(player);
    EXPECT_EQ(AppVersionLabel::BuildVersionInfo(), "G-42-1.2.0-alpha-Live");
}

TEST_F(VersionLabelTest, ReleaseLabelWithoutPlayerStartsWithTheSeparator) {
    useEndpoint("https://live.example", "", "http://127.0.0.1:9000");
    // The name part is empty but its separator stays, so the text begins with a dash. Port 9000
    // matches neither address, hence "Test".
    EXPECT_EQ(fullLabel(), "-1.2.0-alpha-Test");
}

TEST_F(VersionLabelTest, TestModeLabelAddsConfigurationBuildAndSegments) {
    // The switch is set before any player or progress exists, so the first label covers the case
    // without data and the second the filled one.
    Constants::TEST_MODE = true;
    // Release builds refuse the switch: the label keeps its release form.
    const bool testForm = !Constants::IS_RELEASE_BUILD;
    // No progress record: the test form stays empty.
    EXPECT_EQ(fullLabel(), testForm ? "" : "-1.2.0-alpha-Test");

    useEndpoint("https://live.example", "", "https://live.example");
    auto gameData = OfflineMgr::InitData("player-7");
    ASSERT_TRUE(gameData && gameData->data);
    DBHelper::SaveGameData(gameData, true);
    // The segment is set on the record that GetGameData returns, with no further save, and the
    // label must still show it.
    DBHelper::GetGameData()->data->user_segment = "whale";
    auto player = DBHelper::GetPlayer();
    player->game_id = "G-42";
    DBHelper::SavePlayer(player);
    engine::preferences().SetInt("pref_user_map_segment", 3);
    // Version, set name and build time are taken from the same sources the label uses, so the
    // expected text holds for any build; the fixed parts are the player, the server, the map 3 and
    // the segment.
    const std::string expected = "G-42:Version Live-1.2.0." + std::to_string(Constants::CONFIG_VERSION) +
                                 "(" + DBHelper::GetConfigSetName().value_or("") +
                                 ") Date:" + BuildInfo::BUILD_TIME + " Map: 3 Segment: whale c:";
    EXPECT_EQ(AppVersionLabel::BuildVersionInfo(), testForm ? expected : "G-42-1.2.0-alpha-Live");
}

TEST_F(VersionLabelTest, BuildStampsAreWritten) {
    EXPECT_EQ(GetBuildNum::GetIOSBuildNum(), "");
    EXPECT_FALSE(BuildInfo::APP_VERSION.empty());
    // "MM/DD/YYYY hh:mm:ss"
    ASSERT_EQ(BuildInfo::BUILD_TIME.size(), 19u);
    // Ten characters of date, a space and eight of time make 19. The length is asserted first
    // because indexing up to 13 needs a string that long.
    EXPECT_EQ(BuildInfo::BUILD_TIME[2], '/');
    EXPECT_EQ(BuildInfo::BUILD_TIME[5], '/');
    EXPECT_EQ(BuildInfo::BUILD_TIME[10], ' ');
    EXPECT_EQ(BuildInfo::BUILD_TIME[13], ':');
}

TEST_F(VersionLabelTest, UpdateNoticeOneButtonForm) {
    int clicks = 0;
    PopupUpdate::Show("A new version is out", "update", "Update", [&] { ++clicks; });
    run(0.1);
    PopupUpdate* popup = PopupUpdate::Instance();
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(popup->gameObject().activeSelf());
    // The title was passed as "update" and is shown in capitals.
    EXPECT_EQ(driver.text("Title"), "UPDATE");
    EXPECT_EQ(driver.text("Msg"), "A new version is out");
    EXPECT_FALSE(popup->m_BtnLeft->gameObject().activeSelf());
    EXPECT_FALSE(popup->m_BtnRight->gameObject().activeSelf());
    EXPECT_TRUE(driver.click("BtnMiddle"));
    EXPECT_EQ(clicks, 1);
    EXPECT_TRUE(popup->gameObject().activeSelf()) << "only an action closes the notice";

    // Empty title: no title line; a middle button without an action does nothing.
    PopupUpdate::Show("Maintenance", "", "OK", nullptr);
    run(0.1);
    // The same popup is used again, so the title line shown by the first call has to be switched
    // off here.
    EXPECT_FALSE(popup->m_LbTitle->gameObject().activeSelf());
    EXPECT_TRUE(driver.click("BtnMiddle"));
    EXPECT_TRUE(popup->gameObject().activeSelf());
    PopupUpdate::HidePopup();
    EXPECT_FALSE(popup->gameObject().activeSelf());
}

TEST_F(VersionLabelTest, UpdateNoticeTwoButtonFormKeepsTheTitle) {
    PopupUpdate::Show("first", "Notice", "OK", nullptr);
    int left = 0;
    // This form takes no title, so the "Notice" set by the call before stays and reads "NOTICE".
    PopupUpdate::Show2Btns(
        "Update now?", "Later", [&] { ++left; }, "Update", [] { PopupUpdate::HidePopup(); });
    run(0.1);
    PopupUpdate* popup = PopupUpdate::Instance();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(driver.text("Title"), "NOTICE");
    EXPECT_FALSE(popup->m_BtnMiddle->gameObject().activeSelf());
    EXPECT_FALSE(popup->m_OnClickMiddle);
    // The left action only counts, so the notice stays open; the right one calls HidePopup itself,
    // and that is what closes it.
    EXPECT_TRUE(driver.click("BtnLeft"));
    EXPECT_EQ(left, 1);
    EXPECT_TRUE(popup->gameObject().activeSelf());
    EXPECT_TRUE(driver.click("BtnRight"));
    EXPECT_FALSE(popup->gameObject().activeSelf());
}

TEST_F(VersionLabelTest, UpdateNoticeIsDrawnWithBothButtons) {
    PopupUpdate::Show2Btns("A new version is out", "Later", nullptr, "Update", nullptr);
    run(0.2);
    const std::filesystem::path path = std::filesystem::path(::testing::TempDir()) / "popup-update.png";
    std::string error;
    ASSERT_TRUE(engine::writeScreenshot(engine, path, 640, 1280, error)) << error;
    std::optional<engine::Image> image = engine::readImage(path, error);
    ASSERT_TRUE(image) << error;
    // The shift drops the lowest byte of the pixel and leaves red, green and blue for the
    // comparison.
    auto rgb = [&](int x, int y) { return image->at(x, y) >> 8; };
    // The buttons at their places, away from their captions: left orange, right green.
    EXPECT_EQ(rgb(320 - 130 - 90, 640 + 135), 0xD68030u);
    // The picture is 640 by 1280, so 320 and 640 mark its centre. The samples fall at x 100 for
    // the left button and x 540 for the right, both at y 775.
    EXPECT_EQ(rgb(320 + 130 + 90, 640 + 135), 0x4AA854u);
    EXPECT_EQ(driver.text("BtnLeft"), "Later");
    EXPECT_EQ(driver.text("BtnRight"), "Update");
}

}  // namespace
