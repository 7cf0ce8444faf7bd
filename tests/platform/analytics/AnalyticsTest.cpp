// Covers the analytics stand-in: typed parameters kept in order, the newest events only, scripted failures,
// user properties and id, calls from several threads at once, the reset, and installing another service.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/ResetRegistry.h"
#include "engine/log/Log.h"
#include "platform/analytics/Analytics.h"

namespace {

// A letter and a number ("e12"); built by appending, as g++ 12 at -O3 warns falsely on "e" + to_string.
std::string numbered(char letter, size_t number) {
    std::string text(1, letter);
    text += std::to_string(number);
    return text;
}

using platform::AnalyticsError;
using platform::AnalyticsParameters;
using platform::AnalyticsStandIn;

class AnalyticsTest : public ::testing::Test {
protected:
    void SetUp() override { engine::resetProcessState(); }
    void TearDown() override { engine::resetProcessState(); }
    // Bound when the fixture is constructed, before SetUp() runs. It is used again after later
    // resets, so a reset has to clear this object in place and not replace it.
    AnalyticsStandIn& standIn = platform::analyticsStandIn();
};

TEST_F(AnalyticsTest, EventsKeepTheirTypedParametersAndOnlyTheNewestAreKept) {
    // The types are spelled out because a bare 7 is an int and a bare "a" a character pointer;
    // int64_t, double and std::string are the kinds under test.
    const AnalyticsParameters parameters = {{"n", int64_t{7}}, {"x", 1.5}, {"s", std::string("a")}};
    // The level is lowered to Debug before the call so that the event's line reaches the capture,
    // and goes back to Info before the long loop below.
    engine::log::setLevel(engine::log::Level::Debug);
    engine::log::Capture log;
    platform::analytics().logEvent("first", parameters);
    engine::log::setLevel(engine::log::Level::Info);
    EXPECT_TRUE(log.contains("Analytics event first (n=7, x=1.5, s=\"a\")"));
    ASSERT_EQ(standIn.eventCount(), 1u);
    EXPECT_EQ(standIn.events()[0].parameters, parameters);
    EXPECT_EQ(standIn.events()[0].thread, std::this_thread::get_id());

    // "first" already holds one place, so kKeptEvents + 11 events are logged in all and the oldest
    // 11 must go: "first" and e0 to e9. That leaves e10 at the front and e(kKeptEvents + 9) at the
    // back.
    for (size_t i = 0; i < AnalyticsStandIn::kKeptEvents + 10; ++i)
        standIn.logEvent(numbered('e', i), {});
    const auto events = standIn.events();
    ASSERT_EQ(events.size(), AnalyticsStandIn::kKeptEvents);
    EXPECT_EQ(events.front().name, "e10");
    EXPECT_EQ(events.back().name, "e" + std::to_string(AnalyticsStandIn::kKeptEvents + 9));
}

TEST_F(AnalyticsTest, ScriptedFailures) {
    // This failure is used up by the next event of whatever name, while the one scripted by name
    // stays in force for each "bad" event.
    standIn.failNextEvent("once");
    standIn.failEventsNamed("bad", "always");
    EXPECT_THROW(standIn.logEvent("a", {}), AnalyticsError);
    standIn.logEvent("a", {});
    EXPECT_THROW(standIn.logEvent("bad", {}), AnalyticsError);
    EXPECT_THROW(standIn.logEvent("bad", {}), AnalyticsError);
    // Only the second "a" succeeded. Failed calls stay out of the count and go to a list of their
    // own with one entry per call, hence "bad" twice.
    EXPECT_EQ(standIn.eventCount(), 1u);
    EXPECT_EQ(standIn.failedEvents(), (std::vector<std::string>{"a", "bad", "bad"}));

    standIn.failNextUserProperty("no");
    standIn.failNextUserId("no");
    // These two calls use up the scripted failures, so the same setters succeed below.
    EXPECT_THROW(standIn.setUserProperty("k", "v"), AnalyticsError);
    EXPECT_THROW(standIn.setUserId("id"), AnalyticsError);
    standIn.setUserProperty("k", "1");
    standIn.setUserProperty("j", "2");
    standIn.setUserProperty("k", "3");
    standIn.setUserId("id");
    standIn.setAnalyticsCollectionEnabled(true);
    // Setting a known property again replaces its value but keeps its place: k=1, j=2, k=3 reads
    // back as k=3, then j=2.
    EXPECT_EQ(standIn.userProperties(),
              (std::vector<std::pair<std::string, std::string>>{{"k", "3"}, {"j", "2"}}));
    EXPECT_EQ(standIn.userProperty("k"), std::optional<std::string>("3"));
    EXPECT_FALSE(standIn.userProperty("none"));
    EXPECT_EQ(standIn.userId(), std::optional<std::string>("id"));
    EXPECT_EQ(standIn.analyticsCollectionEnabled(), true);

    // "bad" was scripted to fail each time, so its success after the reset shows that the script
    // is gone. The count of 1 is that event alone.
    engine::resetProcessState();
    standIn.logEvent("bad", {});
    EXPECT_EQ(standIn.eventCount(), 1u) << "the reset drops the script and the records";
    EXPECT_FALSE(standIn.userId());
    EXPECT_FALSE(standIn.analyticsCollectionEnabled());
}

TEST_F(AnalyticsTest, CallsFromSeveralThreadsAtOnce) {
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t)
        threads.emplace_back([this, t] {
            // Each thread is the only writer of its own property, so the last value is certain to
            // be 199 however the threads interleave. 4 threads with 200 events each give 800.
            for (int i = 0; i < 200; ++i) {
                standIn.logEvent(numbered('t', t), {{"i", int64_t{i}}});
                standIn.setUserProperty(numbered('p', t), std::to_string(i));
            }
        });
    // The joins come before the checks so that all writes have ended, and before the vector goes
    // away, since destroying a joinable std::thread terminates the process.
    for (std::thread& thread : threads)
        thread.join();
    EXPECT_EQ(standIn.eventCount(), 800u);
    EXPECT_EQ(standIn.userProperties().size(), 4u);
    EXPECT_EQ(standIn.userProperty("p2"), std::optional<std::string>("199"));
}

TEST_F(AnalyticsTest, AnotherServiceCanBeInstalled) {
    struct Counting final : platform::Analytics {
        int events = 0;
        void logEvent(const std::string&, const AnalyticsParameters&) override { ++events; }
        void setUserProperty(const std::string&, const std::string&) override {}
        void setUserId(const std::string&) override {}
        void setAnalyticsCollectionEnabled(bool) override {}
    };
    // The test keeps its own reference, so the counter can still be read after the service has
    // been taken out.
    auto counting = std::make_shared<Counting>();
    platform::installAnalytics(counting);
    platform::analytics().logEvent("x", {});
    platform::installAnalytics(nullptr);
    platform::analytics().logEvent("y", {});
    EXPECT_EQ(counting->events, 1);
    EXPECT_EQ(standIn.eventCount(), 1u);
}

}  // namespace
