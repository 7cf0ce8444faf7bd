// Covers the special-event cards' play against the local game server on 127.0.0.1 while the clock is not
// synchronised: the request behind the loading popup then the game (a second tap meanwhile ignored), the
// server stopped and the device offline (the message that the game needs the server's clock, nothing opened,
// and offline the play button's "Online only" band), and the home screen's special-event button opening the
// hub after the same request.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/render/Screenshot.h"
#include "engine/time/Clock.h"
#include "game/core/EnumNames.h"
#include "game/core/GameFeature.h"
#include "game/database/GameDataStore.h"
#include "game/database/records/DBGameData.h"
#include "game/database/records/DBUserProperty.h"
#include "game/home/HomeServerFixture.h"
#include "game/modes/minievents/DBHelperMiniEvent.h"
#include "game/modes/minievents/MiniEventUtils.h"
#include "game/player/GameFeaturesUtils.h"
#include "game/screens/modes/minievents/PopupSpecialEvent.h"
#include "game/screens/modes/monopoly/PopupMonopoly.h"
#include "game/server/APIService.h"
#include "game/server/MyTimeManager.h"
#include "game/services/SentAnalytics.h"
#include "game/ui/OnlineOnlyCaption.h"
#include "game/ui/PopupLoading.h"
#include "game/ui/PopupMessage.h"
#include "platform/reachability/Reachability.h"

namespace {

constexpr const char* kServerClockText =
    "This game refills its tokens on the game server's clock. Connect to the internet to play it.";

void seClockOnline(bool online) {
    platform::reachabilityStandIn().set(online ? platform::NetworkReachability::ReachableViaLocalAreaNetwork
                                               : platform::NetworkReachability::NotReachable);
}

class SpecialEventServerClockTest : public hometest::HomeServerFixture {
protected:
    void SetUp() override {
        HomeServerFixture::SetUp();
        seClockOnline(true);
        for (const GameFeature feature : {GameFeature::SpecialEvent, GameFeature::Monopoly})
            GameFeaturesUtils::SetUnlockFeature(feature);
        auto state = std::make_shared<MiniEventData>();
        state->mini_event_token = 2;
        DBHelper::GetGameData()->data->mini_event_data->set(MiniEventNameCode(MiniEventType::Monopoly),
                                                            state);
        DBHelper::SetMiniEventActiveDay(MiniEventType::Monopoly);
        hub = PopupSpecialEvent::getInstance();
        ASSERT_NE(hub, nullptr);
        hub->Show();
        run(0.5);
        card = hub->monopoly.get();
        ASSERT_NE(card, nullptr);
        ASSERT_TRUE(card->gameObject().activeInHierarchy());
        sentanalytics::Clear();
    }
    void TearDown() override {
        seClockOnline(true);
        if (PopupMonopoly* board = PopupMonopoly::Instance()) board->RemovePopup();
        if (PopupSpecialEvent* live = PopupSpecialEvent::Instance()) live->RemovePopup();
        HomeServerFixture::TearDown();
    }

    static bool seBoardShown() {
        PopupMonopoly* board = PopupMonopoly::Instance();
        return board != nullptr && board->gameObject().activeSelf();
    }
    static bool seLoadingShown() {
        PopupLoading* loading = PopupLoading::getInstance();
        return loading != nullptr && loading->IsShowing();
    }
    static std::string seMessage() {
        PopupMessage* box = PopupMessage::getInstance();
        return box != nullptr && box->gameObject().activeSelf() && box->m_LbMsg ? box->m_LbMsg->text()
                                                                                : std::string();
    }
    static size_t seOpens() {
        const auto events = sentanalytics::Events();
        return static_cast<size_t>(std::count_if(events.begin(), events.end(), [](const auto& event) {
            return event.name == "mini_event_monopoly_open";
        }));
    }
    // The clock is taken as not synchronised only now: while it reads so, the game's own reads of the time
    // ask the server too, and an answer landing before the tap would leave nothing to ask.
    void seTapPlay() {
        MyTimeManager::getInstance()->m_IsSyncTimeWithServer = false;
        ASSERT_TRUE(driver.click("btnPlayMonopoly"));
        run(0.02);
    }

    PopupSpecialEvent* hub = nullptr;
    MiniEventMonopoly* card = nullptr;
};

TEST_F(SpecialEventServerClockTest, PlayAsksTheServerForItsTimeThenOpensTheGameOnce) {
    // The answers wait a while, so the request is surely still on its way at the second tap.
    server->injectFault(APIService::SERVER_TIME, gameserver::Fault::stallFor(std::chrono::milliseconds(500)),
                        10);
    seTapPlay();
    EXPECT_TRUE(seLoadingShown());
    EXPECT_TRUE(card->IsWaitingServerTime());
    // A second tap while the request is on its way changes nothing.
    card->OnClickPlayMonopoly();
    ASSERT_TRUE(pumpUntil([] { return seBoardShown(); }));
    run(0.3);
    EXPECT_TRUE(MyTimeManager::getInstance()->m_IsSyncTimeWithServer);
    EXPECT_FALSE(seLoadingShown());
    EXPECT_FALSE(card->IsWaitingServerTime());
    EXPECT_FALSE(hub->gameObject().activeSelf()) << "the dice board closed the hub";
    EXPECT_EQ(seOpens(), 1u);
}

TEST_F(SpecialEventServerClockTest, WithTheServerStoppedOrOfflineNothingOpens) {
    struct Case {
        const char* name;
        bool stopServer;
        bool online;
        bool asks;
    };
    // The server goes first, so that no request of the later case can reach it.
    const Case cases[] = {
        {"server stopped", true, true, true},
        {"offline", false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.stopServer) server.reset();
        seClockOnline(c.online);
        seTapPlay();
        EXPECT_EQ(seLoadingShown(), c.asks);
        ASSERT_TRUE(pumpUntil([] { return seMessage() == kServerClockText; }));
        run(0.3);
        EXPECT_FALSE(seLoadingShown());
        EXPECT_FALSE(card->IsWaitingServerTime());
        EXPECT_FALSE(MyTimeManager::getInstance()->m_IsSyncTimeWithServer);
        EXPECT_FALSE(seBoardShown());
        EXPECT_TRUE(hub->gameObject().activeSelf());
        EXPECT_EQ(seOpens(), 0u);
        const auto* band = card->playButton->getComponent<OnlineOnlyCaption>();
        ASSERT_NE(band, nullptr);
        EXPECT_EQ(band->Shown(), !c.online) << "online, the clock can still be asked for";
        PopupMessage::ClearPending();
        if (PopupMessage* box = PopupMessage::getInstance()) box->gameObject().setActive(false);
        run(0.1);
        if (!c.online) {
            const std::filesystem::path shot =
                std::filesystem::path(::testing::TempDir()) / "special-event-online-only.png";
            std::string error;
            EXPECT_TRUE(engine::writeScreenshot(engine, shot, 360, 640, error)) << error;
        }
    }
}

TEST_F(SpecialEventServerClockTest, TheHomeButtonOpensTheHubAfterTheServerTime) {
    hub->Hide();
    run(0.3);
    ASSERT_FALSE(hub->gameObject().activeSelf());
    MyTimeManager::getInstance()->m_IsSyncTimeWithServer = false;
    home->OnClickSpecialEvent();
    run(0.02);
    EXPECT_TRUE(seLoadingShown());
    ASSERT_TRUE(pumpUntil([this] { return hub->gameObject().activeSelf(); }));
    EXPECT_TRUE(MyTimeManager::getInstance()->m_IsSyncTimeWithServer);
    EXPECT_TRUE(card->gameObject().activeInHierarchy());
}

}  // namespace
