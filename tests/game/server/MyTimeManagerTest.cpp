// The server clock against the loopback game server: the offset after a fetch, one fetch at a time, the
// refetch after the app was away, stale answers, timestamp reading, SetToday and the time since opening.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "engine/time/Clock.h"
#include "game/server/MyTimeManager.h"
#include "game/server/ServerClockFixture.h"
#include "game/server/ServerResponses.h"
#include "game/services/RemoteConfigCalls.h"

namespace {

using DataServices::API::Response::RequestServerTimeResponse;
using engine::AppEvent;
using engine::DateTime;
using engine::DateTimeKind;
using engine::TimeSpan;

using servertime::kDayMillis;
using servertime::Reported;

// Every test runs against two clocks it controls: the device clock, moved through advanceSeconds
// or setUtcNow, and the server's, read from serverNow. Neither drifts while a test waits, so times
// are compared for exact equality rather than within a tolerance.
class MyTimeManagerTest : public servertime::ServerClockTest {
protected:
    static MyTimeManager* manager() { return MyTimeManager::getInstance(); }
    // The flag may still be true from an earlier fetch, and then this returns at once. A test that
    // wants a new fetch first sends the away event that clears the flag.
    bool pumpUntilSynced() {
        return pumpUntil([] { return manager()->m_IsSyncTimeWithServer; });
    }
    // Counts requests that have reached the server, answered or not. A stalled or failed fetch
    // counts too, and so does the one sent by barrier().
    int32_t timeRequests() const { return server->receivedCount(APIService::SERVER_TIME); }
    // A request of the test's own, answered: the manager's requests sent before it have arrived by then.
    void barrier() {
        apitest::Answer<RequestServerTimeResponse> answer;
        // This request raises timeRequests() by one, so the expected counts in the tests are one
        // higher than the manager's own fetches.
        api->RequestDate(answer.callback());
        // A failed ASSERT in a helper leaves only the helper; the calling test runs on and reports
        // its own checks as well.
        ASSERT_TRUE(pump(answer));
    }
    // The server's time as the device's local time, for a server clock at `millis`.
    static DateTime serverLocal(int64_t millis) {
        // With the fixture's values, 2024-03-06 12:00 UTC on the server becomes 14:00 on March 6
        // in the +2 h zone.
        return DateTime::FromUnixMilliseconds(millis).ToLocalTime();
    }
};

TEST_F(MyTimeManagerTest, TheDeviceTimeUntilTheFirstAnswerThenTheServersOneDayAhead) {
    // Without an engine there is no manager to fetch with: the device time, unsynced.
    auto [offline, offlineNow] = MyTimeManager::GetTimeNow();
    EXPECT_FALSE(offline);
    EXPECT_EQ(offlineNow, deviceLocal());

    startServer();
    // This read is also what starts the fetch: the test makes no other request before it waits for
    // the sync.
    auto [synced, now] = MyTimeManager::GetTimeNow();
    EXPECT_FALSE(synced);
    EXPECT_EQ(now, deviceLocal());
    EXPECT_EQ(now.Kind(), DateTimeKind::Local);
    ASSERT_TRUE(pumpUntilSynced());

    std::tie(synced, now) = MyTimeManager::GetTimeNow();
    EXPECT_TRUE(synced);
    EXPECT_EQ(now, deviceLocal().AddDays(1));
    EXPECT_EQ(now.Kind(), DateTimeKind::Local);
    EXPECT_EQ(manager()->m_ServerTime, serverLocal(serverNow));
    // March 6 12:00 minus March 5 12:00 is exactly one day, because the device clock stands still
    // while the fetch is under way.
    EXPECT_EQ(manager()->m_DeltaTime, TimeSpan::FromDays(1));

    // The offset follows the device clock from then on, without asking again.
    clock->advanceSeconds(90);
    // serverNow has not moved, yet the result has: the device shows 14:01:30 on March 5, so the
    // manager must give 14:01:30 on March 6.
    EXPECT_EQ(MyTimeManager::GetTimeNow().second, deviceLocal().AddDays(1));
    barrier();
    EXPECT_EQ(timeRequests(), 2) << "one fetch, then the test's own request";
}

TEST_F(MyTimeManagerTest, ADeviceClockSetADayAheadStillGivesTheServersDay) {
    // The server time has to be taken before the device clock is moved. Taken afterwards, the two
    // clocks would agree and the offset would be zero instead of minus one day.
    serverNow = clock->utcNow().ToUnixMilliseconds();
    clock->setUtcNow(clock->utcNow().AddDays(1));
    startServer();
    Reported reported;
    manager()->LoadServerTime(reported.callback());
    ASSERT_TRUE(pumpUntilSynced());
    EXPECT_EQ(reported.calls, 1);
    EXPECT_TRUE(reported.ok);
    EXPECT_EQ(reported.time, serverLocal(serverNow));
    const DateTime now = MyTimeManager::GetTimeNow().second;
    EXPECT_EQ(now.Date(), serverLocal(serverNow).Date());
    // The server is at 14:00 local on March 5 while the device shows March 6, so a read that
    // ignored the offset would give day 6.
    EXPECT_EQ(now.Day(), 5);
}

TEST_F(MyTimeManagerTest, ManyUnsyncedReadsShareOneFetch) {
    startServer();
    // The vector gets its full size up front, since each callback holds the address of its element
    // and a later growth would move the elements.
    std::vector<Reported> reported(3);
    for (int i = 0; i < 100; ++i)
        EXPECT_FALSE(MyTimeManager::GetTimeNow().first);
    // These callbacks join the fetch that the reads have already started. Each must be called once
    // with that fetch's answer, not only the last one registered.
    for (auto& one : reported)
        manager()->LoadServerTime(one.callback());
    ASSERT_TRUE(pumpUntilSynced());
    for (const auto& one : reported) {
        EXPECT_EQ(one.calls, 1);
        EXPECT_TRUE(one.ok);
        EXPECT_EQ(one.time, serverLocal(serverNow));
    }
    barrier();
    EXPECT_EQ(timeRequests(), 2) << "one fetch for all the reads, then the test's own request";
}

TEST_F(MyTimeManagerTest, WhileSyncedACompletionIsAnsweredAtOnceWithoutAFetch) {
    startServer();
    manager()->ReloadServerTime();
    ASSERT_TRUE(pumpUntilSynced());
    // The 30 seconds tell the current time from the stored one: m_ServerTime stays at 14:00:00 on
    // March 6, while the callback must receive 14:00:30.
    clock->advanceSeconds(30);
    Reported reported;
    manager()->LoadServerTime(reported.callback());
    EXPECT_EQ(reported.calls, 1) << "answered before LoadServerTime returned";
    EXPECT_TRUE(reported.ok);
    EXPECT_EQ(reported.time, deviceLocal().AddDays(1));
    barrier();
    EXPECT_EQ(timeRequests(), 2);
}

TEST_F(MyTimeManagerTest, BeingAwayMakesExactlyOneNewFetchOnReturn) {
    const std::vector<std::vector<AppEvent>> cases = {
        {AppEvent::FocusLost, AppEvent::FocusGained},
        {AppEvent::Paused, AppEvent::Resumed},
        // A device reports both changes: still one fetch.
        {AppEvent::FocusLost, AppEvent::Paused, AppEvent::Resumed, AppEvent::FocusGained},
    };
    startServer();
    manager()->ReloadServerTime();
    ASSERT_TRUE(pumpUntilSynced());
    // The count so far is read, not assumed; each round then adds two, the refetch on return and
    // the barrier's request.
    int32_t expected = timeRequests();
    for (size_t i = 0; i < cases.size(); ++i) {
        serverNow += 60'000;  // the server moved on a minute while the app was away
        for (AppEvent event : cases[i]) {
            engineLoop->sendAppEvent(event);
            // The flag has to fall with the away event itself. If it stayed true, pumpUntilSynced
            // below would pass on the previous sync without any refetch.
            if (event == AppEvent::FocusLost || event == AppEvent::Paused) {
                EXPECT_FALSE(manager()->m_IsSyncTimeWithServer) << i;
            }
        }
        ASSERT_TRUE(pumpUntilSynced()) << i;
        // The barrier comes after the sync so that a second refetch, caused by the doubled return
        // events of the last case, would have arrived and been counted.
        barrier();
        expected += 2;
        EXPECT_EQ(timeRequests(), expected) << "case " << i << ": one fetch, then the test's own request";
        EXPECT_EQ(manager()->m_ServerTime, serverLocal(serverNow)) << i;
    }
}

TEST_F(MyTimeManagerTest, AnAnswerToAFetchSentBeforeAPauseIsDropped) {
    startServer();
    const int64_t before = serverNow;
    // The first fetch reaches the server but its answer is held for two seconds, long enough for
    // the fetch after the resume to overtake it.
    server->injectFault(APIService::SERVER_TIME, gameserver::Fault::stallFor(std::chrono::seconds(2)));
    Reported reported;
    manager()->LoadServerTime(reported.callback());
    // Waiting for the arrival makes sure that the stall is spent on this fetch and not on the one
    // sent after the resume.
    ASSERT_TRUE(pumpUntil([&] { return timeRequests() == 1; }));

    engineLoop->sendAppEvent(AppEvent::Paused);
    engineLoop->sendAppEvent(AppEvent::Resumed);
    ASSERT_TRUE(pumpUntilSynced());
    EXPECT_EQ(reported.calls, 1) << "the caller waiting before the pause gets the next fetch's answer";
    EXPECT_EQ(reported.time, serverLocal(before));

    // The stalled fetch now answers with another time: it must change nothing.
    serverNow = before + 5 * kDayMillis;
    // A dropped answer leaves no trace in the manager's state, so the log line is the one sign
    // that it has come in. Rewording that message in the manager makes this wait time out.
    ASSERT_TRUE(pumpUntil([&] { return capture->contains("dropped the answer to a fetch sent before"); }));
    EXPECT_TRUE(manager()->m_IsSyncTimeWithServer);
    EXPECT_EQ(manager()->m_ServerTime, serverLocal(before));
    EXPECT_EQ(MyTimeManager::GetTimeNow().second, deviceLocal().AddDays(1));
    EXPECT_EQ(reported.calls, 1);
}

TEST_F(MyTimeManagerTest, TimestampsAreWholeMillisecondsInSixtyFourBits) {
    // Zero is a real time and not a sign of no answer. The second value does not fit in 32 bits
    // and keeps its last 123 milliseconds. Minus 1500 lies 1.5 seconds before the epoch, hence
    // 23:59:58.500.
    struct Case {
        int64_t millis;
        DateTime utc;
    } cases[] = {
        {0, DateTime(1970, 1, 1, 0, 0, 0, 0, DateTimeKind::Utc)},
        {4'102'444'800'123, DateTime(2100, 1, 1, 0, 0, 0, 123, DateTimeKind::Utc)},
        {-1'500, DateTime(1969, 12, 31, 23, 59, 58, 500, DateTimeKind::Utc)},
    };
    startServer();
    manager()->ReloadServerTime();
    ASSERT_TRUE(pumpUntilSynced());
    for (const auto& c : cases) {
        engineLoop->sendAppEvent(AppEvent::FocusLost);
        // The new time is set between the two events because the refetch begins with FocusGained;
        // set later, it could miss the request.
        serverNow = c.millis;
        engineLoop->sendAppEvent(AppEvent::FocusGained);
        ASSERT_TRUE(pumpUntilSynced()) << c.millis;
        EXPECT_EQ(manager()->m_ServerTime, c.utc.ToLocalTime()) << c.millis;
        // The offset may be negative and very long: for timestamp 0 it is 1970-01-01 minus
        // 2024-03-05 12:00, or minus 19787.5 days.
        EXPECT_EQ(manager()->m_DeltaTime, c.utc - clock->utcNow()) << c.millis;
        EXPECT_EQ(MyTimeManager::GetTimeNow().second, c.utc.ToLocalTime()) << c.millis;
    }
}

TEST_F(MyTimeManagerTest, ATimestampThatIsNoMillisecondCountIsAFailedFetch) {
    // The bodies with a success member all claim success, so it is the timestamp that must fail
    // them. A leading blank is refused, not trimmed, and the run of nines is beyond the largest
    // 64-bit value, 9223372036854775807.
    const char* bodies[] = {
        R"({"success":1,"error_code":0,"data":{"timestamp":"12a"}})",
        R"({"success":1,"error_code":0,"data":{"timestamp":""}})",
        R"({"success":1,"error_code":0,"data":{"timestamp":"1.5"}})",
        R"({"success":1,"error_code":0,"data":{"timestamp":" 12"}})",
        R"({"success":1,"error_code":0,"data":{"timestamp":"99999999999999999999"}})",
        R"({"success":1,"error_code":0,"data":{"timestamp":null}})",
        R"({"success":1,"error_code":0,"data":null})",
        R"({"success":1,"error_code":0})",
    };
    startServer();
    for (const char* body : bodies) {
        server->injectFault(APIService::SERVER_TIME, gameserver::Fault::replyBody(body));
        Reported reported;
        manager()->LoadServerTime(reported.callback());
        // The wait is for the callback, since a failed fetch never sets the sync flag. The manager
        // stays unsynced, so the next round fetches again.
        ASSERT_TRUE(pumpUntil([&] { return reported.calls > 0; })) << body;
        EXPECT_FALSE(reported.ok) << body;
        EXPECT_EQ(reported.time, DateTime()) << "the last server time known: none yet; " << body;
        EXPECT_FALSE(manager()->m_IsSyncTimeWithServer) << body;
    }
}

TEST_F(MyTimeManagerTest, AFailedFetchReportsTheLastServerTimeAndTheNextReadAsksAgain) {
    startServer();
    manager()->ReloadServerTime();
    ASSERT_TRUE(pumpUntilSynced());
    const DateTime known = manager()->m_ServerTime;

    // Focus is lost and not regained, so the fetches that follow come from the test's own calls
    // and not from a return to the app.
    engineLoop->sendAppEvent(AppEvent::FocusLost);
    // The fault covers two requests: the fetch of LoadServerTime here and the one started by the
    // read further down. The third request succeeds.
    server->injectFault(APIService::SERVER_TIME, gameserver::Fault::errorCode(1), 2);
    Reported reported;
    manager()->LoadServerTime(reported.callback());
    ASSERT_TRUE(pumpUntil([&] { return reported.calls > 0; }));
    EXPECT_FALSE(reported.ok);
    EXPECT_EQ(reported.time, known);

    // An unsynced read starts a fetch (this one fails too); once it has answered, a read asks again.
    const int32_t sent = timeRequests();
    auto [synced, now] = MyTimeManager::GetTimeNow();
    EXPECT_FALSE(synced);
    EXPECT_EQ(now, deviceLocal());
    // The condition itself reads the time in each round. Reads during the failing fetch add no
    // request, and the first one after it starts the fetch that succeeds, which makes two in all.
    ASSERT_TRUE(pumpUntil([&] {
        MyTimeManager::GetTimeNow();
        return manager()->m_IsSyncTimeWithServer;
    }));
    EXPECT_EQ(timeRequests(), sent + 2);
}

TEST_F(MyTimeManagerTest, SetTodayKeepsTheServerTimeOrTheDeviceTimeAfterAFailure) {
    startServer();
    manager()->SetToday();
    ASSERT_TRUE(pumpUntilSynced());
    EXPECT_EQ(manager()->m_ServerTime, serverLocal(serverNow));

    engineLoop->sendAppEvent(AppEvent::Paused);
    server->injectFault(APIService::SERVER_TIME, gameserver::Fault::errorCode(1));
    clock->advanceSeconds(10);
    manager()->SetToday();
    // The flag stays false after a failure, so the stored time is what to wait for: 14:00:10 on
    // March 5, which replaces the server's March 6.
    ASSERT_TRUE(pumpUntil([&] { return manager()->m_ServerTime == deviceLocal(); }));
    EXPECT_FALSE(manager()->m_IsSyncTimeWithServer);
}

TEST_F(MyTimeManagerTest, TheTimeSinceOpeningIsCutToHundredths) {
    // Cutting and rounding differ in two cases: 0.129 gives 0.12 and not 0.13, and 61.999 gives
    // 61.99 and not 62.
    struct Case {
        double elapsed;
        double expected;
    } cases[] = {{3.5, 3.5}, {0.129, 0.12}, {61.999, 61.99}, {0.0, 0.0}};
    startServer();
    for (const auto& c : cases) {
        // Each case restarts the measurement. Without this the second would read 3.5 + 0.129 and
        // give 3.62.
        manager()->LogTimeOpenGame();
        clock->advanceSeconds(c.elapsed);
        EXPECT_DOUBLE_EQ(manager()->GetTimeFromOpenGame(), c.expected) << c.elapsed;
        // The fallback of -1 cannot be an elapsed time, so it would show that nothing answers the
        // analytics call.
        EXPECT_DOUBLE_EQ(RemoteConfigCalls::SecondsSinceOpen.callOr(-1.0), c.expected)
            << "what analytics asks";
    }
}

}  // namespace
