// Covers the gift-code popup against the loopback server: the build's tester access code (exact) turns on
// tester mode and opens the tester panel on request, without it or with a trailing space the text is a
// claim, every failure shows one message, and a success shows the reward and removes the popup.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>

#include "engine/render/Screenshot.h"
#include "engine/storage/Folders.h"
#include "game-server/GameServer.h"
#include "game/account/OfflineMgr.h"
#include "game/core/BuildConfigs.h"
#include "game/core/Constants.h"
#include "game/database/DBHelperGiftCode.h"
#include "game/database/GameDataStore.h"
#include "game/database/records/DBUserProperty.h"
#include "game/debug/tester/UITestGame.h"
#include "game/screens/account/PopupGiftCode.h"
#include "game/screens/shop/PopupChestOpen2.h"
#include "game/server/APIHelper.h"
#include "game/server/APIService.h"
#include "game/server/AccountResponses.h"
#include "game/server/RequestRecords.h"
#include "game/services/ServerSettings.h"
#include "game/ui/PopupLoading.h"
#include "game/ui/PopupMessage.h"
#include "game/ui/RewardUiFixture.h"
#include "platform/remoteconfig/RemoteConfig.h"
#include "platform/url/UrlOpener.h"

namespace {

using gameserver::Fault;

// Runs the gift-code popup against an in-process server, so a typed code travels from the text
// field through the API service to the server and comes back as a message or a reward. SetUp
// points the shared server setting at that server, and tests that claim a code sign in first to
// get a token. Results are read from the server's record of requests, the pending messages, the
// popup's presence in the scene and the player's data. Settings, token and build configuration
// outlive a single test, so TearDown puts them back.
constexpr const char* kAccessCode = "Harbor Of Mint Ray!";

// The fixture owns the server and shares the player data with the game, while api is borrowed from
// its singleton. Assertions on ruby and is_tester read the same data object that the popup's
// actions change.
class PopupGiftCodeTest : public gameui::RewardUiTest {
protected:
    void SetUp() override {
        RewardUiTest::SetUp();
        // Drops build settings loaded by an earlier test, so that the access code is read afresh.
        BuildConfigs::Reset();
        server = std::make_unique<gameserver::GameServer>(gameserver::GameServerOptions{});
        server->start();
        // Set before a request goes out, so that the API service talks to this test's server and
        // not to the configured one.
        ServerSettings::current().SERVER_LIVE = server->baseUrl();
        api = APIService::getInstance();
        gameData = OfflineMgr::InitData("p1");
        platform::urlOpenerStandIn().clear();
    }
    void TearDown() override {
        // Covers a test that stopped with the reward display still up, whose instance would
        // otherwise stay registered.
        if (PopupChestOpen2* reveal = PopupChestOpen2::Instance()) reveal->ReleaseInstance();
        APIHelper::ClearPlayerToken();
        ServerSettings::current() = ServerSettings{};
        platform::urlOpenerStandIn().clear();
        engine.world().destroyAll();  // the client goes before its server
        server.reset();
        BuildConfigs::Reset();
        RewardUiTest::TearDown();
    }

    // Creates player p1 on the server and installs the returned token for the claims that follow.
    // It is void because ASSERT macros return from the function they stand in.
    void signIn() {
        DataServices::APIV2::Request::CreatePlayerData data;
        data.uid = "p1";
        std::string token;
        api->V2_CreatePlayer(data, [&](bool, int32_t, auto reply) {
            // An empty string means that no answer has come yet, so a reply without data or token
            // stores "-" to end the wait below.
            token = reply && reply->data ? reply->data->token.value_or("-") : "-";
        });
        ASSERT_TRUE(pumpUntil([&] { return !token.empty(); }));
        APIHelper::SetPlayerToken(token);
    }
    // Alternates between waiting up to 5 ms for work handed to the main thread and running one
    // frame of 1/60 s, until done() holds. Replies take real time while run() advances game time,
    // so the limit of 15 s is measured on the steady clock; past it the result is false and the
    // caller's assertion reports the failure.
    template <class F>
    bool pumpUntil(F done) {
        const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(15);
        while (!done()) {
            if (std::chrono::steady_clock::now() > limit) return false;
            engine.scheduler().waitForMainThreadWork(std::chrono::milliseconds(5));
            run(1.0 / 60.0);
        }
        return true;
    }

    // Types the text into the popup and presses Redeem, returning before a reply arrives, so
    // callers can look at the loading overlay first. The popup comes from getInstance(), so one
    // test can redeem several texts in turn.
    void redeem(const std::string& text) {
        PopupGiftCode* popup = PopupGiftCode::getInstance();
        ASSERT_NE(popup, nullptr);
        popup->Show();
        run(0.1);
        popup->txtName->setText(text);
        ASSERT_TRUE(driver.click("BtnRedeem"));
    }
    // The codes the server was asked to claim, in order.
    std::vector<std::string> claims() const {
        std::vector<std::string> codes;
        for (const auto& request : server->received(api->API_V2_GET_GIFT_CODE))
            codes.push_back(nlohmann::json::parse(request.body).value("giftcode", "<none>"));
        return codes;
    }
    bool popupOpen() const { return driver.find("PopupGiftCode") != nullptr; }
    std::string message() const {
        return PopupMessage::Pending().empty() ? std::string("<none>") : PopupMessage::Pending().front().msg;
    }
    int32_t tester() const { return gameData->data->is_tester; }
    // A package folder of these build settings alone (no release file).
    void useSettings(const std::string& json) {
        const std::filesystem::path package = folder / "package";
        std::filesystem::create_directories(package / "BuildConfig");
        // The temporary stream is destroyed at the end of this statement, which flushes and closes
        // the file before Reset() makes the settings load again.
        std::ofstream(package / "BuildConfig" / "BuildConfigs.json", std::ios::trunc) << json;
        engine::setFolders({package, folder / "data"});
        BuildConfigs::Reset();
    }

    // Held by pointer so that TearDown can destroy it at a chosen moment, after the scene objects
    // and before the base fixture.
    std::unique_ptr<gameserver::GameServer> server;
    APIService* api = nullptr;
    std::shared_ptr<DBGameData> gameData;
};

TEST_F(PopupGiftCodeTest, TheAccessCodeMakesATesterAndItsButtonOpensTheTesterPanel) {
    signIn();
    // A release build has no access code of its own, so a settings file supplies one. The constant
    // is spliced between the two string parts to give a JSON object with the single key
    // TesterAccessCode.
    if (Constants::IS_RELEASE_BUILD)
        useSettings(std::string(R"({"TesterAccessCode": ")") + kAccessCode + "\"}");
    ASSERT_EQ(PopupGiftCode::TesterAccessCode(), kAccessCode) << "the test build's setting";
    redeem(kAccessCode);
    run(0.3);
    EXPECT_EQ(tester(), 1);
    EXPECT_TRUE(claims().empty()) << "nothing goes to the server";
    ASSERT_EQ(PopupMessage::Pending().size(), 1u);
    EXPECT_EQ(PopupMessage::Pending().front().msg, PopupGiftCode::kTesterMessage);
    EXPECT_EQ(PopupMessage::Pending().front().title, "");
    EXPECT_EQ(PopupMessage::Pending().front().lbMiddle, "Enter Test UI");
    EXPECT_EQ(driver.find("UITestGame"), nullptr) << "the panel waits for the button";
    EXPECT_TRUE(popupOpen());

    ASSERT_TRUE(driver.click("BtnMiddle"));
    run(0.5);
    EXPECT_NE(driver.find("UITestGame"), nullptr);
    EXPECT_NE(driver.find("LayoutMain"), nullptr);
    EXPECT_FALSE(popupOpen());
    // The singleton and the object found in the scene have to be the same panel, not two copies.
    EXPECT_EQ(UITestGame::getInstance(), driver.find<UITestGame>("UITestGame"));
    EXPECT_TRUE(UITestGame::getInstance()->IsExpanded());
}

// The release settings ship no access code: the text is an ordinary gift code to the server.
TEST_F(PopupGiftCodeTest, WithTheReleaseSettingsTheAccessCodeIsAnOrdinaryClaim) {
    signIn();
    // Switched before the redeem: with a matching code still configured, the text would turn on
    // tester mode and no claim would be sent.
    BuildConfigs::UseReleaseSettings(true);
    ASSERT_EQ(PopupGiftCode::TesterAccessCode(), "");
    redeem(kAccessCode);
    ASSERT_TRUE(pumpUntil([&] { return !PopupMessage::Pending().empty(); }));
    EXPECT_EQ(message(), "Gift code does not exist!");
    EXPECT_EQ(claims(), std::vector<std::string>{kAccessCode});
    EXPECT_EQ(tester(), 0);
    EXPECT_EQ(UITestGame::Instance(), nullptr);
}

TEST_F(PopupGiftCodeTest, OtherTextsAreClaimsAndEveryFailureShowsOneMessage) {
    signIn();
    // The rows are near misses of the access code (a trailing space, then lower case without the
    // final mark), an empty text, and a code the server knows, answered once with an error code
    // and once with garbage.
    struct Case {
        std::string text;
        std::optional<Fault> fault;
    } cases[] = {{std::string(kAccessCode) + " ", std::nullopt},  // unknown to the server
                 {"harbor of mint ray!", std::nullopt},
                 {"", std::nullopt},
                 {"WELCOME", Fault::errorCode(2)},
                 {"WELCOME", Fault::garbage()}};
    server->addGiftCode({{"giftcode", "WELCOME"}, {"reward", {{"ruby", 50}}}});
    std::vector<std::string> expected;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // Injected before the click, so that the claim of a valid code meets the fault.
        if (c.fault) server->injectFault(api->API_V2_GET_GIFT_CODE, *c.fault);
        redeem(c.text);
        EXPECT_EQ(PopupLoading::getInstance()->Message(), "Redeem...");
        // Grows by one text per row, so comparing it with claims() shows that each redeem sent
        // exactly one request and none was repeated.
        expected.push_back(c.text);
        ASSERT_TRUE(pumpUntil([&] { return !PopupMessage::Pending().empty(); }));
        EXPECT_EQ(message(), "Gift code does not exist!");
        run(0.3);
        EXPECT_FALSE(PopupLoading::getInstance()->IsShowing());
        EXPECT_TRUE(popupOpen()) << "a failure keeps the popup";
        EXPECT_EQ(claims(), expected);
        EXPECT_EQ(tester(), 0);
        // The next row waits for a non-empty queue; a message left here would end that wait before
        // the server had answered.
        PopupMessage::ClearPending();
    }
}

TEST_F(PopupGiftCodeTest, ACodeRedeemedBeforeOnThisDeviceShowsTheSameMessage) {
    signIn();
    server->addGiftCode({{"giftcode", "AGAIN"}, {"reward", {{"ruby", 5}}}}, true);
    // Marks the code as received in the local database before the redeem, which is the state this
    // test needs on the device.
    auto received = DBHelper::GetPlayerGiftCode("AGAIN");
    received->is_receive = true;
    DBHelper::AddNewItem(received);
    redeem("AGAIN");
    ASSERT_TRUE(pumpUntil([&] { return !PopupMessage::Pending().empty(); }));
    EXPECT_EQ(message(), "Gift code does not exist!");
}

TEST_F(PopupGiftCodeTest, ASuccessShowsTheRewardThenRemovesThePopup) {
    signIn();
    server->addGiftCode({{"giftcode", "WELCOME"}, {"reward", {{"ruby", 50}}}});
    // Taken as a baseline so that the later check measures the 50 ruby of this code, whatever the
    // starting balance is.
    const double ruby = gameData->ruby;
    redeem("WELCOME");
    // On success the wait is for the reward display, because no message is queued on this path.
    ASSERT_TRUE(pumpUntil([&] { return PopupChestOpen2::Instance() != nullptr; }));
    run(0.5);
    EXPECT_EQ(gameData->ruby, ruby + 50);
    EXPECT_TRUE(popupOpen()) << "the popup waits for the reward display";
    EXPECT_TRUE(PopupMessage::Pending().empty());
    std::string error;
    ASSERT_TRUE(engine::writeScreenshot(
        engine, std::filesystem::path(::testing::TempDir()) / "popup-gift-code-reward.png", 640, 1280, error))
        << error;
    // Closing the reward display is what lets the waiting gift-code popup go.
    ASSERT_TRUE(driver.click("BtnOk"));
    run(0.5);
    EXPECT_FALSE(popupOpen());
    EXPECT_EQ(PopupGiftCode::Instance(), nullptr);
}

TEST_F(PopupGiftCodeTest, ABuildWithoutAnAccessCodeSendsTheTextAsAClaim) {
    signIn();
    // Reaches the empty code through a settings file, where the release test above uses
    // UseReleaseSettings.
    useSettings(R"({"TesterAccessCode": ""})");
    EXPECT_EQ(PopupGiftCode::TesterAccessCode(), "");
    redeem(kAccessCode);
    ASSERT_TRUE(pumpUntil([&] { return !PopupMessage::Pending().empty(); }));
    EXPECT_EQ(message(), "Gift code does not exist!");
    EXPECT_EQ(claims(), std::vector<std::string>{kAccessCode});
    EXPECT_EQ(tester(), 0);
}

TEST_F(PopupGiftCodeTest, TheFanPageLinkOpensOnlyWhenSet) {
    PopupGiftCode* popup = PopupGiftCode::getInstance();
    ASSERT_NE(popup, nullptr);
    popup->Show();
    // No link is set yet, so the first click opens nothing. The same popup opens the link after
    // activation, which shows that the value is read at click time and not when the popup is
    // shown.
    popup->ClickText();
    EXPECT_TRUE(platform::urlOpenerStandIn().opened().empty());
    platform::remoteConfigStandIn().activate({{"facebook_url", "https://fb.example/vexbolt"}});
    popup->ClickText();
    EXPECT_EQ(platform::urlOpenerStandIn().opened(), std::vector<std::string>{"https://fb.example/vexbolt"});
}

TEST_F(PopupGiftCodeTest, ScreenshotShowsThePopupWithTheTypedCode) {
    PopupGiftCode* popup = PopupGiftCode::getInstance();
    ASSERT_NE(popup, nullptr);
    popup->Show();
    popup->txtName->setText("WELCOME");
    run(0.2);
    std::string error;
    ASSERT_TRUE(engine::writeScreenshot(
        engine, std::filesystem::path(::testing::TempDir()) / "popup-gift-code.png", 640, 1280, error))
        << error;
    EXPECT_EQ(driver.text("txtName"), "WELCOME");
}

}  // namespace
