// Covers the season event's status against the server time fetched from the loopback game server, while the
// device's clock stays days before the event.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "game/account/OfflineMgr.h"
#include "game/database/DBHelper.h"
#include "game/database/DBService.h"
#include "game/database/GameDataStore.h"
#include "game/database/records/DBGameData.h"
#include "game/database/records/DBUserProperty.h"
#include "game/database/records/LiveEventTables.h"
#include "game/liveops/SeasonEventHelper.h"
#include "game/liveops/SeasonEventManager.h"
#include "game/server/ServerClockFixture.h"
#include "game/startup/ApplicationManager.h"

namespace {

using engine::DateTime;
using engine::DateTimeKind;

// These tests set two clocks against each other: the device's, moved by hand, and the server's,
// which reaches the game only through a fetch. An event row is saved, the server time is fetched
// at a chosen instant, and the status is then checked against that instant.
class SeasonEventStatusTest : public servertime::ServerClockTest {
protected:
    // The order matters. The base fixture comes first, then the cached player rows and tables are
    // dropped so that nothing from an earlier test is read, and the player is loaded only once the
    // database is open.
    void SetUp() override {
        ServerClockTest::SetUp();
        DBHelper::ForgetCachedPlayerRows();
        DBHelper::memoryCache = MemoryCache();
        DBService::OpenAt(folder / "season.db");
        startServer();
        OfflineMgr::InitData("player-1");
    }

    // The event runs from 10 March 08:00 to 12 March 20:00, local time (two hours ahead of UTC).
    static void seStatusEvent(const std::string& code, const std::string& start) {
        auto event = std::make_shared<DBSeasonEventConfig>();
        event->id = 1;
        event->event_code = code;
        event->event_name = "Summer";
        event->start_date = start;
        event->end_date = "2024-03-12 20:00:00";
        DBHelper::SaveConfigs(RecordList<DBSeasonEventConfig>{event});
    }
    // Fetches the server time with the server's clock at this UTC instant.
    void seStatusFetchAt(const DateTime& utc) {
        // The server's clock is set before the request, as the answer carries the time the server
        // holds then. The answer arrives later through the callback, so the loop is pumped until
        // it has been called. A failed ASSERT ends only this helper, and the calling test goes on.
        serverNow = utc.ToUnixMilliseconds();
        servertime::Reported reported;
        ApplicationManager::LoadServerTime(reported.callback());
        ASSERT_TRUE(pumpUntil([&] { return reported.calls > 0; }));
        ASSERT_TRUE(reported.ok);
    }
    // Reads the stored record directly and not through the season getter, so looking at it cannot
    // be what starts a fresh record.
    static SeasonEventData& seStatusState() { return *DBHelper::GetGameData()->data->season_event_data; }
};

TEST_F(SeasonEventStatusTest, TheStatusFollowsTheFetchedServerTime) {
    seStatusEvent("summer", "2024-03-10 08:00:00");
    EXPECT_EQ(SeasonEventManager::CheckSeasonEvent(), SeasonEventStatus::ComingSoon)
        << "before any fetch the device's 5 March is read";
    // The window in UTC is 10 March 06:00 to 12 March 18:00, two hours below the local times. Both
    // ends belong to the event: the exact start and the exact end are available, and one second
    // outside either is not.
    struct Case {
        const char* name;
        DateTime utc;
        SeasonEventStatus status;
    } cases[] = {
        {"a second before the start", DateTime(2024, 3, 10, 5, 59, 59, 0, DateTimeKind::Utc),
         SeasonEventStatus::ComingSoon},
        {"the start", DateTime(2024, 3, 10, 6, 0, 0, 0, DateTimeKind::Utc), SeasonEventStatus::Available},
        {"the end", DateTime(2024, 3, 12, 18, 0, 0, 0, DateTimeKind::Utc), SeasonEventStatus::Available},
        {"a second after the end", DateTime(2024, 3, 12, 18, 0, 1, 0, DateTimeKind::Utc),
         SeasonEventStatus::End},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        seStatusFetchAt(c.utc);
        EXPECT_EQ(SeasonEventManager::CheckSeasonEvent(), c.status);
        // The yes-or-no form must agree with the status, and both ComingSoon and End count as not
        // available.
        EXPECT_EQ(SeasonEventManager::CheckSeasonEventAvailable(), c.status == SeasonEventStatus::Available);
        // The fetched time does not move on between fetches.
        clock->advanceSeconds(3 * 24 * 3600);
        EXPECT_EQ(SeasonEventManager::CheckSeasonEvent(), c.status);
    }
}

TEST_F(SeasonEventStatusTest, NoEventKeepsTheRecordAndANewCodeStartsAFreshOne) {
    seStatusEvent("summer", "2024-03-10 08:00:00");
    // 11 March 00:00 UTC is 02:00 local time, well inside the event.
    seStatusFetchAt(DateTime(2024, 3, 11, 0, 0, 0, 0, DateTimeKind::Utc));
    ASSERT_EQ(SeasonEventManager::CheckSeasonEvent(), SeasonEventStatus::Available);
    // These two values mark the summer record, so that a reset shows up in the checks below.
    seStatusState().season_event_token = 6;
    seStatusState().UpdateQuestClaim(SeasonEventQuestType::OpenChest, 10);

    for (const char* start : {"", "31/02/x"}) {
        SCOPED_TRACE(start);
        // A start without characters selects the empty table. The other case saves a row with a
        // new code whose start is no date.
        if (*start == '\0')
            DBHelper::SaveConfigs(RecordList<DBSeasonEventConfig>{});
        else
            seStatusEvent("winter", start);
        EXPECT_EQ(SeasonEventManager::CheckSeasonEvent(), SeasonEventStatus::ComingSoon);
        EXPECT_EQ(seStatusState().event_code, "summer");
        EXPECT_EQ(seStatusState().season_event_token, 6);
        EXPECT_EQ(seStatusState().GetQuestClaimPoint(SeasonEventQuestType::OpenChest), 10);
    }

    // The code was already "winter" in the unreadable row. Only now that the start can be read
    // does the new code replace the summer record and clear its tokens and claims.
    seStatusEvent("winter", "2024-03-10 08:00:00");
    EXPECT_EQ(SeasonEventManager::CheckSeasonEvent(), SeasonEventStatus::Available);
    EXPECT_EQ(seStatusState().event_code, "winter");
    EXPECT_EQ(seStatusState().season_event_token, 0);
    EXPECT_EQ(seStatusState().GetQuestClaimPoint(SeasonEventQuestType::OpenChest), 0);
}

}  // namespace
