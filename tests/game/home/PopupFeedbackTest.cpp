// Covers the feedback popup against the loopback server: an empty text sends nothing, a text (blanks
// count) goes with the player's facts behind the loading overlay, any answer closes the popup, the close
// button sends nothing, and without a token the overlay never stays up.
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>

#include "game-server/GameServer.h"
#include "game/account/OfflineMgr.h"
#include "game/database/GameDataStore.h"
#include "game/database/JsonForm.h"
#include "game/home/PopupFeedback.h"
#include "game/server/APIHelper.h"
#include "game/server/APIService.h"
#include "game/server/AccountResponses.h"
#include "game/services/ServerSettings.h"
#include "game/ui/GameUiFixture.h"
#include "game/ui/PopupLoading.h"
#include "platform/device/DeviceInfo.h"

namespace {

using gameserver::Fault;

// Each test gets its own started server and drives the popup by widget name. The outcome is judged
// from four sides: the overlay, the popup's presence, the submitted counter and the requests the
// server has recorded. Shared settings, token and device info changed in SetUp or signIn are put
// back in TearDown.
class PopupFeedbackTest : public gameui::GameUiTest {
protected:
    void SetUp() override {
        GameUiTest::SetUp();
        gameserver::GameServerOptions options;
        server = std::make_unique<gameserver::GameServer>(options);
        server->start();
        // The address goes into the shared settings before any request is made, so the client
        // talks to this test's server.
        ServerSettings::current().SERVER_LIVE = server->baseUrl();
        api = APIService::getInstance();
        // Level 12 and the "spender" segment set here are the facts the request body is later
        // compared with.
        gameData = OfflineMgr::InitData("p1");
        gameData->level = 12;
        gameData->data->user_segment = "spender";
        // deviceInfo() is shared between tests, so the old version is kept for TearDown; the fixed
        // one gives the body check a known value.
        savedAppVersion = platform::deviceInfo().appVersion;
        platform::deviceInfo().appVersion = "1.4.2";
    }
    void TearDown() override {
        platform::deviceInfo().appVersion = savedAppVersion;
        APIHelper::ClearPlayerToken();
        ServerSettings::current() = ServerSettings{};
        engine.world().destroyAll();  // the client goes before its server
        server.reset();
        GameUiTest::TearDown();
    }

    // Creates player p1 on the server and stores the token from the answer. An ASSERT_ that fails
    // in here leaves only this helper, not the calling test.
    void signIn() {
        DataServices::APIV2::Request::CreatePlayerData data;
        data.uid = "p1";
        std::string token;
        api->V2_CreatePlayer(data, [&](bool, int32_t, auto reply) {
            // An empty token means no answer yet, so an answer without a token is marked "-" to
            // let the wait below end.
            token = reply && reply->data ? reply->data->token.value_or("-") : "-";
        });
        ASSERT_TRUE(pumpUntil([&] { return !token.empty(); }));
        APIHelper::SetPlayerToken(token);
    }

    // Each turn waits up to 5 ms of real time for main-thread work, then runs one 1/60 s frame so
    // that answers and popups can move on. The condition is tested before the first frame. Returns
    // false once 15 s of real time have passed.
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

    // Opens the popup with an action that counts its runs.
    void open() {
        PopupFeedback* popup = PopupFeedback::getInstance();
        ASSERT_NE(popup, nullptr);
        popup->Show([this] { ++submitted; });
        run(0.3);
    }
    void write(const std::string& text) {
        ASSERT_TRUE(driver.click("TxtContent"));
        driver.type(text);
    }
    bool overlayUp() const { return PopupLoading::getInstance()->IsShowing(); }
    bool popupOpen() const { return driver.find("PopupFeedback") != nullptr; }
    // Counts over the server's whole life, so a test that sends more than once must compare with
    // an earlier reading.
    int32_t sent() const { return server->receivedCount(api->API_V2_SEND_FEEDBACK); }

    std::unique_ptr<gameserver::GameServer> server;
    APIService* api = nullptr;
    std::shared_ptr<DBGameData> gameData;
    std::string savedAppVersion;
    int submitted = 0;
};

TEST_F(PopupFeedbackTest, AnEmptyTextSendsNothingAndKeepsThePopupOpen) {
    signIn();
    open();
    ASSERT_TRUE(driver.click("BtnSend"));
    // Half a second of frames gives a request time to show up before its absence is checked.
    run(0.5);
    EXPECT_TRUE(popupOpen());
    EXPECT_FALSE(overlayUp());
    EXPECT_EQ(sent(), 0);
    EXPECT_EQ(submitted, 0);
}

TEST_F(PopupFeedbackTest, TheTextGoesWithThePlayersFactsAndAnyAnswerClosesThePopup) {
    signIn();
    struct Case {
        const char* what;
        // The two blanks show that the text is neither trimmed nor taken for empty.
        const char* text;
        bool fail;
    } cases[] = {{"accepted", "  ", false}, {"refused", "lag in world 3", true}};
    for (const auto& c : cases) {
        // The counter belongs to the fixture and would carry over from the first case; the
        // server's count cannot be reset here, hence the reading in before.
        submitted = 0;
        if (c.fail) server->injectFault(api->API_V2_SEND_FEEDBACK, Fault::errorCode(2));
        const int32_t before = sent();
        open();
        write(c.text);
        ASSERT_TRUE(driver.click("BtnSend")) << c.what;
        // Checked before pumpUntil waits for the answer, since the answer takes the overlay down.
        EXPECT_TRUE(overlayUp()) << c.what;
        EXPECT_EQ(PopupLoading::getInstance()->Message(), "Saving...");
        // The popup closing is the sign that the answer has come, for the refused case as much as
        // for the accepted one.
        ASSERT_TRUE(pumpUntil([&] { return !popupOpen(); })) << c.what;
        run(0.3);
        EXPECT_FALSE(overlayUp()) << c.what;
        EXPECT_EQ(submitted, 1) << c.what;
        // The second case goes from 1 to 2. Being an ASSERT, it also keeps back() below from
        // running on an empty list.
        ASSERT_EQ(sent(), before + 1) << c.what;

        auto body = JsonForm::FromText<DataServices::API::FeedbackBody>(
            server->received(api->API_V2_SEND_FEEDBACK).back().body);
        EXPECT_EQ(body.content, c.text) << "sent as typed";
        ASSERT_TRUE(body.data);
        EXPECT_EQ(body.data->level, 12);
        EXPECT_EQ(body.data->segment, "spender");
        EXPECT_EQ(body.data->platform, "android");
        EXPECT_EQ(body.data->version_code, "10");
        EXPECT_EQ(body.data->app_version, "1.4.2");
    }
}

TEST_F(PopupFeedbackTest, TheCloseButtonSendsNothing) {
    signIn();
    open();
    write("never mind");
    ASSERT_TRUE(driver.click("BtnClose"));
    run(0.3);
    EXPECT_FALSE(popupOpen());
    // Closing runs the action given to Show as well, so the count is 1 although no request went
    // out.
    EXPECT_EQ(submitted, 1);
    EXPECT_EQ(sent(), 0);
}

TEST_F(PopupFeedbackTest, WithoutATokenTheOverlayNeverStaysUp) {
    // There is no signIn here, and TearDown clears the token after each test, so the popup sends
    // without one.
    open();
    write("hello");
    ASSERT_TRUE(driver.click("BtnSend"));
    run(0.5);
    EXPECT_FALSE(overlayUp());
    EXPECT_FALSE(popupOpen()) << "the answer (false, -1) closes it like any other";
    EXPECT_EQ(submitted, 1);
    EXPECT_EQ(sent(), 0);
}

}  // namespace
