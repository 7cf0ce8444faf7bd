// Covers the application manager's "today" against the loopback game server: the server's day with
// success, the device's time when the server is gone, and timestamps that do not read keeping the old value.
#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <string>

#include "engine/time/Clock.h"
#include "game/server/ServerClockFixture.h"
#include "game/startup/ApplicationManager.h"

namespace {

using engine::DateTime;
using engine::DateTimeKind;
using engine::TimeSpan;

using servertime::kDayMillis;
using servertime::Reported;

// Runs the manager's time request against a local server, with a device clock that the test moves
// itself. The fixture's server is one day ahead of the device, so a result shows which of the two
// it came from. Replies arrive while the test pumps, so each case starts a request and then waits
// for the callback or for m_ServerTime to change. On failure LoadServerTime reports and keeps the
// last known value, whereas SetToday replaces it with the device's time.
class ApplicationManagerServerTimeTest : public servertime::ServerClockTest {
protected:
    static ApplicationManager* manager() { return ApplicationManager::getInstance(); }
    Reported load() {
        Reported reported;
        ApplicationManager::LoadServerTime(reported.callback());
        // The wait must finish before the local result is returned. EXPECT is used because ASSERT
        // works only in functions returning void; after a timeout the caller gets a result with no
        // calls.
        EXPECT_TRUE(pumpUntil([&] { return reported.calls > 0; }));
        return reported;
    }
    // The text goes into the reply as raw JSON, so callers add the quotes themselves when they
    // want a string, and can also send null or an object.
    void replyTimestamp(const std::string& timestampJson) {
        server->injectFault(
            APIService::SERVER_TIME,
            gameserver::Fault::replyBody(R"({"success":1,"error_code":0,"data":{"timestamp":)" +
                                         timestampJson + "}}"));
    }
};

TEST_F(ApplicationManagerServerTimeTest, SetTodayTakesTheServersDayAheadOfTheDevice) {
    startServer();
    EXPECT_EQ(manager()->m_ServerTime, DateTime::MinValue());
    manager()->SetToday();
    // MinValue stands for "not known yet", so leaving it is the sign that SetToday has finished.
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

    // Moves the device away from the stored value. Without these 60 s, a load that wrongly stored
    // the current device time would look the same as one that kept the old value.
    clock->advanceSeconds(60);
    const Reported reported = load();
    EXPECT_FALSE(reported.ok);
    EXPECT_EQ(reported.time, deviceLocal().AddSeconds(-60)) << "the last known value";
    EXPECT_EQ(manager()->m_ServerTime, reported.time);
}

TEST_F(ApplicationManagerServerTimeTest, ATimestampThatDoesNotReadFailsAndKeepsTheOldValue) {
    startServer();
    // A good load comes first, so that the value to be kept is a real one and not the initial
    // MinValue.
    ASSERT_TRUE(load().ok);
    const DateTime known = manager()->m_ServerTime;
    // Text, a fraction, an empty string, a trailing space, two numbers too far out for a date, and
    // JSON values of other types. Both long numbers fit in 64 bits, so parsing them as such an
    // integer is not enough to refuse them.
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
    // Waiting for a change works because the known value is the server's, a day away from the
    // device time that replaces it.
    ASSERT_TRUE(pumpUntil([&] { return manager()->m_ServerTime != known; }));
    EXPECT_EQ(manager()->m_ServerTime, deviceLocal());
}

TEST_F(ApplicationManagerServerTimeTest, TimestampZeroIsTheEpochInLocalTime) {
    startServer();
    replyTimestamp(R"("0")");
    const Reported reported = load();
    EXPECT_TRUE(reported.ok);
    // Zero is a real time and not a missing one. The expected hour is 2 because the test's local
    // zone is two hours ahead of UTC on that date.
    EXPECT_EQ(reported.time, DateTime(1970, 1, 1, 2, 0, 0, 0, DateTimeKind::Local));
}

}  // namespace
