// Covers the attribution stand-in: what a start keeps (never the token or secret), tracked events and ad
// revenue from another thread, attribution delivered to the registered handler, the advertising-id query's
// desktop default and its scripted answers, the push token and the reset.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <thread>

#include "engine/core/ResetRegistry.h"
#include "engine/log/Log.h"
#include "engine/tasks/ManualFrames.h"
#include "engine/tasks/Scheduler.h"
#include "engine/tasks/Task.h"
#include "platform/ads/AdvertisingId.h"
#include "platform/attribution/Attribution.h"

namespace {

using platform::AttributionRecord;

// The result of one id query, shared between the test and the coroutine that fills it. A query
// that is never answered leaves done false.
struct IdAnswer {
    bool done = false;
    std::string id;
    std::string error;
};

// Both parameters are taken by value so that they live in the coroutine's frame. The caller
// returns while the query may still be suspended, and a reference would then dangle.
engine::Task<void> collect(engine::Task<std::string> call, std::shared_ptr<IdAnswer> answer) {
    try {
        answer->id = co_await std::move(call);
    } catch (const std::exception& e) {
        // A failed query arrives as an exception. It is turned into text here so that the test can
        // check it and it does not escape from the spawned task.
        answer->error = e.what();
    }
    // Set last and on both paths, so done means that either id or error has been filled in.
    answer->done = true;
}

class AttributionTest : public ::testing::Test, protected enginetest::ManualFrames {
protected:
    void SetUp() override {
        engine::resetProcessState();
        level = engine::log::level();
        engine::log::setLevel(engine::log::Level::Debug);
    }
    void TearDown() override {
        engine::log::setLevel(level);
        platform::advertisingIdStandIn().clear();
        engine::resetProcessState();
    }

    // Returns without running a frame. An answer that comes at once is already done on return; a
    // delayed one needs step().
    std::shared_ptr<IdAnswer> askId() {
        auto answer = std::make_shared<IdAnswer>();
        scheduler.spawn(collect(sdk().getGoogleAdId(), answer));
        return answer;
    }
    static platform::AttributionStandIn& sdk() { return platform::attributionStandIn(); }

    engine::log::Level level = engine::log::Level::Info;
};

TEST_F(AttributionTest, StartKeepsTheSettingsButNeitherTheTokenNorTheSecretAndNothingArrivesUnasked) {
    engine::log::Capture log;
    int calls = 0;
    platform::AttributionConfig config("app-token-xyz", platform::AttributionEnvironment::Production, true);
    config.setLogLevel(platform::AttributionLogLevel::Debug);
    config.setSendInBackground(true);
    config.setEventBufferingEnabled(true);
    config.setDelayStart(3.5);
    // The handler refers to a local of this test, so it must not be called after the body ends. A
    // reset drops it, as the last check of the next test shows.
    config.setAttributionChangedDelegate([&](const std::optional<AttributionRecord>&) { ++calls; }, "Adjust");
    config.setAppSecret(987654321, 111, 222, 333, 444);
    platform::attribution().start(config);
    // Runs well past the 3.5 seconds of delayed start, so an attribution sent after that delay
    // would have been counted too.
    step(10.0);

    ASSERT_EQ(sdk().starts().size(), 1u);
    const platform::AttributionStart kept = sdk().starts()[0];
    // For the token and the secret the record offers only a flag that one was given; the other
    // settings are compared by value.
    EXPECT_TRUE(kept.hasAppToken);
    EXPECT_EQ(kept.environment, platform::AttributionEnvironment::Production);
    EXPECT_TRUE(kept.allowSuppressLogLevel);
    EXPECT_EQ(kept.logLevel, platform::AttributionLogLevel::Debug);
    EXPECT_TRUE(kept.sendInBackground);
    EXPECT_TRUE(kept.eventBufferingEnabled);
    EXPECT_DOUBLE_EQ(kept.delayStartSeconds, 3.5);
    EXPECT_EQ(kept.attributionReceiverName, "Adjust");
    EXPECT_TRUE(kept.hasAttributionHandler);
    EXPECT_TRUE(kept.hasAppSecret);
    EXPECT_EQ(calls, 0) << "no attribution arrives on the desktop";
    EXPECT_TRUE(log.contains("attribution stand-in: start"));
    EXPECT_FALSE(log.contains("app-token-xyz"));
    EXPECT_FALSE(log.contains("987654321"));

    AttributionRecord record;
    record.network = "Organic";
    std::optional<AttributionRecord> seen;
    platform::AttributionConfig second("t", platform::AttributionEnvironment::Sandbox, false);
    second.setAttributionChangedDelegate([&](const std::optional<AttributionRecord>& a) { seen = a; },
                                         "Adjust");
    // A second start replaces the first one's handler, so the delivery below reaches seen and
    // leaves calls at 0.
    platform::attribution().start(second);
    // The result tells whether a handler was there to receive the record: true here, false after a
    // reset.
    EXPECT_TRUE(sdk().deliverAttribution(record));
    ASSERT_TRUE(seen.has_value());
    EXPECT_EQ(seen->network, "Organic");
    EXPECT_EQ(calls, 0) << "the last start's handler receives it";
}

TEST_F(AttributionTest, EventsAndAdRevenueAreRecordedFromAnyThreadWithoutTheirToken) {
    engine::log::Capture log;
    std::thread worker([] {
        platform::AttributionEvent event("evtok123");
        event.addCallbackParameter("level", "3");
        event.addPartnerParameter("level", "3");
        event.setRevenue(4.99, "USD");
        event.setTransactionId("GPA.1");
        platform::attribution().trackEvent(event);
    });
    // The join makes sure the event is recorded before the main thread reads the list.
    worker.join();
    platform::AttributionAdRevenue revenue("applovin_max_sdk");
    revenue.setRevenue(0.002, "USD");
    revenue.setAdRevenueNetwork("AdMob");
    revenue.setAdRevenueUnit("unit-1");
    revenue.setAdRevenuePlacement("revive");
    platform::attribution().trackAdRevenue(revenue);

    ASSERT_EQ(sdk().events().size(), 1u);
    const platform::AttributionEvent event = sdk().events()[0];
    // The recorded event does keep its token. Only the log leaves it out, as the search for the
    // same text further down checks.
    EXPECT_EQ(event.token, "evtok123");
    EXPECT_EQ(event.callbackParameters, (platform::AttributionParameters{{"level", "3"}}));
    EXPECT_EQ(event.partnerParameters, (platform::AttributionParameters{{"level", "3"}}));
    // Exact comparison works because the same literal is stored with no arithmetic on it.
    EXPECT_EQ(event.revenue, 4.99);
    EXPECT_EQ(event.currency, "USD");
    EXPECT_EQ(event.transactionId, "GPA.1");
    ASSERT_EQ(sdk().adRevenues().size(), 1u);
    EXPECT_EQ(sdk().adRevenues()[0].source, "applovin_max_sdk");
    EXPECT_EQ(sdk().adRevenues()[0].placement, "revive");
    EXPECT_TRUE(log.contains("attribution stand-in: event [level=3]"));
    EXPECT_TRUE(log.contains("ad revenue applovin_max_sdk 0.002 USD from AdMob (unit-1, revive)"));
    EXPECT_FALSE(log.contains("evtok123"));

    sdk().setPushToken("push-secret");
    // The push token is checked through a count, and its text must not show up in the log.
    EXPECT_EQ(sdk().pushTokens(), 1);
    EXPECT_FALSE(log.contains("push-secret"));

    engine::resetProcessState();
    EXPECT_TRUE(sdk().events().empty());
    EXPECT_TRUE(sdk().adRevenues().empty());
    EXPECT_EQ(sdk().pushTokens(), 0);
    EXPECT_FALSE(sdk().deliverAttribution(AttributionRecord{})) << "no handler after a reset";
}

TEST_F(AttributionTest, TheIdQueryAnswersTheAdvertisingIdStandInAtOnceOrWhatATestScripted) {
    // Nothing is scripted and no advertising id is set, so the query fails, and does so without a
    // frame being run.
    auto none = askId();
    ASSERT_TRUE(none->done) << "answers at once";
    EXPECT_EQ(none->error, "no advertising identifier on this platform");

    platform::advertisingIdStandIn().set("gaid-1", true);
    auto held = askId();
    ASSERT_TRUE(held->done);
    EXPECT_EQ(held->id, "gaid-1");

    // Scripted answers take precedence over the id set above and are used in the order given: late
    // gets gaid-2 after 0.5 seconds, failed gets the error at once and never stays open.
    sdk().adIdCall.answer("gaid-2", 0.5);
    sdk().adIdCall.fail("limited");
    sdk().adIdCall.never();
    auto late = askId();
    auto failed = askId();
    auto never = askId();
    EXPECT_FALSE(late->done);
    EXPECT_TRUE(failed->done);
    EXPECT_EQ(failed->error, "limited");
    // The two steps add up to 0.7 seconds, past the 0.5 scripted for gaid-2.
    step(0.6);
    step(0.1);
    EXPECT_TRUE(late->done);
    EXPECT_EQ(late->id, "gaid-2");
    step(60);
    EXPECT_FALSE(never->done);
    EXPECT_EQ(sdk().adIdCall.waitingForever(), 1u);
    // Every query counts, scripted or not: none, held, late, failed and never make five.
    EXPECT_EQ(sdk().adIdCall.calls().size(), 5u);
}

}  // namespace
