// Covers the application manager's "today" against the loopback game server: the server's day with
// success, the device's time when the server is gone, and timestamps that do not read keeping the old value.
#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <string>

#include "engine/time/Clock.h"
#include "game/server/APIServiceFixture.h"
#include "game/startup/ApplicationManager.h"

namespace {

using engine::DateTime;
using engine::DateTimeKind;
using engine::TimeSpan;

constexpr int64_t kDayMillis = 24LL * 60 * 60 * 1000;

struct Reported {
    int calls = 0;
    bool ok = false;
    DateTime time;

    ApplicationManager::ServerTimeCallback callback() {
        return [this](bool isOk, DateTime at) {
            ++calls;
            ok = isOk;
            time = at;
        };
    }
};

class ApplicationManagerServerTimeTest : public apitest::APIServiceTest {
protected:
    void SetUp() override {
        APIServiceTest::SetUp();
        engine::TimeZone::SetFixedOffset(TimeSpan(2, 0, 0));
        serverNow = clock->utcNow().ToUnixMilliseconds() + kDayMillis;
        serverClock = [this] { return serverNow.load(); };
    }
    void TearDown() override {
        APIServiceTest::TearDown();
        engine::TimeZone::UseSystem();
    }

    static ApplicationManager* manager() { return ApplicationManager::getInstance(); }
    DateTime deviceLocal() const { return clock->utcNow().ToLocalTime(); }
    Reported load() {
        Reported reported;
        ApplicationManager::LoadServerTime(reported.callback());
        EXPECT_TRUE(pumpUntil([&] { return reported.calls > 0; }));
        return reported;
    }
    void replyTimestamp(const std::string& timestampJson) {
        server->injectFault(
            APIService::SERVER_TIME,
            gameserver::Fault::replyBody(R"({"success":1,"error_code":0,"data":{"timestamp":)" +
                                         timestampJson + "}}"));
    }

    std::shared_ptr<engine::ManualClock> clock =
        std::make_shared<engine::ManualClock>(DateTime(2024, 3, 5, 12, 0, 0, 0, DateTimeKind::Utc));
    engine::ScopedClockSource clockScope{clock};
    std::atomic<int64_t> serverNow{0};
};

TEST_F(ApplicationManagerServerTimeTest, SetTodayTakesTheServersDayAheadOfTheDevice) {
    startServer();
    EXPECT_EQ(manager()->m_ServerTime, DateTime::MinValue());
    manager()->SetToday();
    ASSERT_TRUE(pumpUntil([] { return manager()->m_ServerTime != DateTime::MinValue(); }));
    EXPECT_EQ(manager()->m_ServerTime, deviceLocal().AddDays(1));
    EXPECT_EQ(manager()->m_ServerTime.Kind(), DateTimeKind::Local);

    const Reported reported = load();
    EXPECT_TRUE(reported.ok);
    EXPECT_EQ(reported.time, deviceLocal().AddDays(1));
}

TEST_F(ApplicationManagerServerTimeTest, WithoutTheServerTodayIsTheDevicesTimeAndLoadsFail) {
    startServer();
    server->stop();
    manager()->SetToday();
    ASSERT_TRUE(pumpUntil([] { return manager()->m_ServerTime != DateTime::MinValue(); }));
    EXPECT_EQ(manager()->m_ServerTime, deviceLocal());

    clock->advanceSeconds(60);
    const Reported reported = load();
    EXPECT_FALSE(reported.ok);
    EXPECT_EQ(reported.time, deviceLocal().AddSeconds(-60)) << "the last known value";
    EXPECT_EQ(manager()->m_ServerTime, reported.time);
}

TEST_F(ApplicationManagerServerTimeTest, ATimestampThatDoesNotReadFailsAndKeepsTheOldValue) {
    startServer();
    ASSERT_TRUE(load().ok);
    const DateTime known = manager()->m_ServerTime;
    const char* bad[] = {
        R"("abc")", R"("1.5")", R"("")", R"("12 ")", R"("-99999999999999999")", R"("999999999999999999")",
        "null",     "true",     "{}"};
    for (const char* timestamp : bad) {
        replyTimestamp(timestamp);
        const Reported reported = load();
        EXPECT_FALSE(reported.ok) << timestamp;
        EXPECT_EQ(reported.time, known) << timestamp;
        EXPECT_EQ(manager()->m_ServerTime, known) << timestamp;
    }
    // SetToday after a reply that does not read falls back to the device.
    replyTimestamp(R"("abc")");
    manager()->SetToday();
    ASSERT_TRUE(pumpUntil([&] { return manager()->m_ServerTime != known; }));
    EXPECT_EQ(manager()->m_ServerTime, deviceLocal());
}

TEST_F(ApplicationManagerServerTimeTest, TimestampZeroIsTheEpochInLocalTime) {
    startServer();
    replyTimestamp(R"("0")");
    const Reported reported = load();
    EXPECT_TRUE(reported.ok);
    EXPECT_EQ(reported.time, DateTime(1970, 1, 1, 2, 0, 0, 0, DateTimeKind::Local));
}

}  // namespace
