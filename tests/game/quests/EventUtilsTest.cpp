// Covers the event-stage rules on a real database file with a manual clock: the open window, the daily
// reset on any change of the local date, the rewards the difficulties can drop, and the stage achievements
// of a difficulty with the reached ones.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/time/Clock.h"
#include "engine/time/DateTime.h"
#include "game/database/DBHelper.h"
#include "game/database/GameRulesFixture.h"
#include "game/database/records/SideModeTables.h"
#include "game/player/UserData.h"
#include "game/quests/AchievementUtils.h"
#include "game/rules/EventUtils.h"

namespace {

using engine::DateTime;

// With the defaults the event opens on 1 January 2024 and then for two days out of every seven: 1
// and 2 January, 8 and 9, 15 and 16. The window tests count from these dates.
std::shared_ptr<DBEvent> event(int32_t id, const std::string& code, int32_t world, int32_t repeat = 7,
                               int32_t duration = 2) {
    auto row = std::make_shared<DBEvent>();
    row->id = id;
    row->name_code = code;
    row->start_date = DateTime(2024, 1, 1);
    row->day_repeat = repeat;
    row->duration = duration;
    row->worldId = world;
    row->daily_cap = 3;
    row->max_recharge = 2;
    row->difficult = 3;
    // The data is present but empty, so a test can fill in the possible rewards or take the data
    // away.
    row->data = DBEVentData{};
    return row;
}

// World 101, difficulty 0 and 5 rooms give the id World101.0-5 and the variable World101.0.Times,
// reached at 5 rooms or more. The tests refer to the rows by these composed ids.
std::shared_ptr<DBAchievement> stage(int32_t id, int32_t world, int32_t difficulty, int32_t rooms) {
    auto row = std::make_shared<DBAchievement>();
    row->id = id;
    const std::string prefix = "World" + std::to_string(world);
    row->achieveId = prefix + "." + std::to_string(difficulty) + "-" + std::to_string(rooms);
    row->type = prefix;
    row->variable = prefix + "." + std::to_string(difficulty) + ".Times";
    row->comparison = ">=";
    row->value = rooms;
    row->rtype = 1;
    row->gachabox = "Ruby:" + std::to_string(rooms);
    return row;
}

// Keeps the order of the rows, so a comparison of ids checks the sorting as well as the selection.
std::vector<std::string> idsOf(const RecordList<DBAchievement>& rows) {
    std::vector<std::string> ids;
    for (const auto& row : rows)
        ids.push_back(row->achieveId.value_or(""));
    return ids;
}

class EventUtilsTest : public gamerules::GameRulesTest {
protected:
    void SetUp() override {
        GameRulesTest::SetUp();
        makeGuest();
    }
    // The fixture's zone is UTC + 2: the local time is set through its UTC instant.
    void setLocalNow(const DateTime& local) {
        // The local ticks are relabelled as UTC and moved back by the zone's two hours: local noon
        // becomes 10:00 UTC, which the fixture's zone reads as noon again.
        clock->setUtcNow(DateTime(local.Ticks(), engine::DateTimeKind::Utc).AddHours(-2));
    }
};

TEST_F(EventUtilsTest, TheWindowRunsForItsDaysOfEachCycle) {
    const auto row = event(1, "fire", 101);
    // 9 January is 8 days after the start, one cycle of 7 plus 1, so it falls in the window of the
    // 8th. On the 10th the offset is 2, equal to the duration, so the window is closed and the one
    // of the 15th is given. A date before the start gives the first window.
    struct Case {
        DateTime now;
        bool running;
        DateTime start;
        DateTime end;
    } cases[] = {
        {DateTime(2024, 1, 9, 12, 0, 0), true, DateTime(2024, 1, 8), DateTime(2024, 1, 9, 23, 59, 59)},
        {DateTime(2024, 1, 8), true, DateTime(2024, 1, 8), DateTime(2024, 1, 9, 23, 59, 59)},
        {DateTime(2024, 1, 10), false, DateTime(2024, 1, 15), DateTime(2024, 1, 16, 23, 59, 59)},
        {DateTime(2023, 12, 30), false, DateTime(2024, 1, 1), DateTime(2024, 1, 2, 23, 59, 59)},
    };
    for (const Case& c : cases) {
        setLocalNow(c.now);
        // Adds the date of the case to any failure, since the checks below share their lines
        // between all cases.
        SCOPED_TRACE(c.now.ToSqlText());
        const EventWindow window = EventUtils::GetEventAvailable(*row);
        EXPECT_EQ(window.running, c.running);
        EXPECT_EQ(window.start.ToSqlText(), c.start.ToSqlText());
        EXPECT_EQ(window.end.ToSqlText(), c.end.ToSqlText());
    }
    // Without a cycle the event runs once from its start.
    const auto once = event(2, "once", 102, 0);
    // With a repeat of 0 the only window is 1 and 2 January. The morning of the 2nd is still
    // inside, and March finds no later window running.
    setLocalNow(DateTime(2024, 1, 2, 6, 0, 0));
    EXPECT_TRUE(EventUtils::GetEventAvailable(*once).running);
    setLocalNow(DateTime(2024, 3, 1));
    EXPECT_FALSE(EventUtils::GetEventAvailable(*once).running);
}

TEST_F(EventUtilsTest, RunningEventsSortFirstThenByStart) {
    DBHelper::SaveConfigs(RecordList<DBEvent>{event(1, "fire", 101)});
    setLocalNow(DateTime(2024, 1, 9, 12, 0, 0));
    auto later = event(2, "later", 102);
    // Starting on 3 January, this event opens on the 3rd and 4th and again on the 10th and 11th,
    // so at noon on the 9th it is closed.
    later->start_date = DateTime(2024, 1, 3);
    auto open = event(3, "open", 103);
    // Both directions are checked because a sort needs an order that holds one way only.
    EXPECT_TRUE(EventUtils::CompareEvent(*open, *later));
    EXPECT_FALSE(EventUtils::CompareEvent(*later, *open));
    // This row is in the saved list and its window is open. Each of the two events below fails one
    // of these conditions.
    EXPECT_FALSE(EventUtils::IsExpiredEvent(*DBHelper::GetList<DBEvent>()[0]));
    EXPECT_TRUE(EventUtils::IsExpiredEvent(*open)) << "no longer in the event list";
    EXPECT_TRUE(EventUtils::IsExpiredEvent(*later)) << "not running";
}

TEST_F(EventUtilsTest, ALaterLocalDateResetsTheDayOnceAndAClockSetBackKeepsIt) {
    const auto fire = event(1, "fire", 101);
    DBHelper::SaveConfigs(RecordList<DBEvent>{fire});
    setLocalNow(DateTime(2024, 1, 9, 12, 0, 0));
    EventUtils::CheckResetEvent();  // the first check: nothing stored yet
    // The stored text carries midnight of the local date, so the hour of a check plays no part in
    // the comparison.
    EXPECT_EQ(UserData::GetDataString(EventUtils::kDailyTimeKey, ""), "2024-01-09 00:00:00");

    // Fills the three daily values of the event, so that the reset has something to clear in each.
    const auto useTheDay = [] {
        EventUtils::SetAttemp("fire", 2);
        EventUtils::SetRecharge("fire", 1);
        EventUtils::SetShardRun("fire", 3);
    };
    useTheDay();
    setLocalNow(DateTime(2024, 1, 9, 23, 0, 0));
    EventUtils::CheckResetEvent();
    EXPECT_EQ(EventUtils::GetAttemp("fire"), 2) << "the same day keeps its attempts";

    setLocalNow(DateTime(2024, 1, 8, 22, 0, 0));  // the device's date moved back a day
    EventUtils::CheckResetEvent();
    EXPECT_EQ(EventUtils::GetAttemp("fire"), 2) << "a clock set back keeps the day";
    EXPECT_EQ(UserData::GetDataString(EventUtils::kDailyTimeKey, ""), "2024-01-09 00:00:00");

    // The first later date. The window of 8 and 9 January is closed by now, and the daily values
    // are cleared.
    setLocalNow(DateTime(2024, 1, 10, 8, 0, 0));
    EventUtils::CheckResetEvent();
    EXPECT_EQ(EventUtils::GetAttemp("fire"), 0);
    EXPECT_EQ(EventUtils::GetRecharge("fire"), 0);
    EXPECT_EQ(EventUtils::GetShardRun("fire"), 0);
    // The default text tells a missing key from a stored 0, which the getters above would both
    // report as 0.
    EXPECT_EQ(UserData::GetDataString("event_attempt_fire", "<unset>"), "<unset>") << "0 clears the key";
    EXPECT_EQ(UserData::GetDataString("event_sr_fire", "<unset>"), "0") << "shard runs are written as 0";
    // An attempt made after the reset must survive another check on the same date, otherwise each
    // check would hand the attempts back.
    EventUtils::SetAttemp("fire", 1);
    EventUtils::CheckResetEvent();
    EXPECT_EQ(EventUtils::GetAttemp("fire"), 1) << "reset once";

    // The stored date reached the file at once.
    openDatabase();
    // Read after the database was opened again, so the value comes from the file and not from
    // memory.
    EXPECT_EQ(UserData::GetDataString(EventUtils::kDailyTimeKey, ""), "2024-01-10 00:00:00");
    EXPECT_EQ(EventUtils::GetAttemp("fire"), 1);

    // A date text that does not read counts as a change.
    UserData::SetDataString(EventUtils::kDailyTimeKey, "9_1_2024");
    // The unreadable text counts as a new day: the attempt stored above goes to 0 and today's date
    // replaces the text, so the next check can compare again.
    EventUtils::CheckResetEvent();
    EXPECT_EQ(EventUtils::GetAttemp("fire"), 0);
    EXPECT_EQ(UserData::GetDataString(EventUtils::kDailyTimeKey, ""), "2024-01-10 00:00:00");
}

TEST_F(EventUtilsTest, TheResetClearsStageProgressOnlyOnceTheWindowClosed) {
    const auto fire = event(1, "fire", 101);
    const auto ice = event(2, "ice", 102);
    ice->start_date = DateTime(2024, 1, 4);  // open 01-11 and 01-12
    DBHelper::SaveConfigs(RecordList<DBEvent>{fire, ice});
    DBHelper::SaveConfigs(
        RecordList<DBAchievement>{stage(1, 101, 0, 5), stage(2, 101, 2, 5), stage(3, 102, 1, 5)});
    // 7 rooms are more than the 5 each stage asks for, and world 101 gets two difficulties to show
    // that an open event keeps both.
    for (const auto& [world, difficulty] : {std::pair{101, 0}, {101, 2}, {102, 1}})
        UserData::SetEventRoomComplete(world, difficulty, 7);
    for (const char* id : {"World101.0-5", "World101.2-5", "World102.1-5"})
        AchievementUtils::SetAchievementComplete(id);

    setLocalNow(DateTime(2024, 1, 9, 12, 0, 0));  // fire runs, ice does not
    // No date is stored yet, so this first check does a reset. The window decides what goes: 9
    // January is inside that of fire, whose rooms and achievements stay, while those of ice are
    // cleared.
    EventUtils::CheckResetEvent();
    EXPECT_EQ(UserData::GetEventRoomComplete(101, 0), 7);
    EXPECT_TRUE(AchievementUtils::GetAchievementComplete("World101.2-5"));
    EXPECT_EQ(UserData::GetEventRoomComplete(102, 1), 0);
    EXPECT_FALSE(AchievementUtils::GetAchievementComplete("World102.1-5"));
}

TEST_F(EventUtilsTest, PossibleRewardsAddUpToTheChosenDifficulty) {
    auto fire = event(1, "fire", 101);
    // One entry for each difficulty from Easy upwards. Normal has an empty entry and adds nothing
    // to the gold of Easy, Hard adds two rewards and skips the name it does not know, and
    // NightMare has no entry and keeps the sum.
    fire->data->prewards = {"Gold", "", "HeroMaterial,Ruby,NotAReward"};
    struct Case {
        EventDifficult difficulty;
        double gold;
        int32_t heroMaterial;
        int32_t ruby;
    } cases[] = {{EventDifficult::Easy, 1, 0, 0},
                 {EventDifficult::Normal, 1, 0, 0},
                 {EventDifficult::Hard, 1, 1, 1},
                 {EventDifficult::NightMare, 1, 1, 1}};
    for (const Case& c : cases) {
        const auto offer = EventUtils::GetEventPossibleReward(*fire, static_cast<int32_t>(c.difficulty));
        ASSERT_TRUE(offer);
        EXPECT_EQ(offer->gold, c.gold) << static_cast<int>(c.difficulty);
        EXPECT_EQ(offer->hero_material, c.heroMaterial) << static_cast<int>(c.difficulty);
        EXPECT_EQ(offer->ruby, c.ruby) << static_cast<int>(c.difficulty);
    }
    fire->data.reset();
    // An event without data gives an empty offer and not null, so the result can be used directly.
    EXPECT_EQ(EventUtils::GetEventPossibleReward(*fire, 2)->CountItems(), 0);
}

TEST_F(EventUtilsTest, StageAchievementsByDifficultyAndTheReachedOnes) {
    const auto fire = event(1, "fire", 101);
    // World 1011 begins with the digits of 101. Its row must stay out, so the match has to cover
    // the whole world number and not just a leading part.
    DBHelper::SaveConfigs(RecordList<DBAchievement>{stage(1, 101, 0, 5), stage(2, 101, 0, 10),
                                                    stage(3, 101, 1, 5), stage(4, 1011, 0, 5)});
    EXPECT_EQ(idsOf(EventUtils::GetEventAchievements(*fire, 0)),
              (std::vector<std::string>{"World101.0-5", "World101.0-10"}));
    EXPECT_EQ(idsOf(EventUtils::GetEventAchievements(*fire, 1)), (std::vector<std::string>{"World101.1-5"}));
    // No row exists for difficulty 3, which gives an empty list.
    EXPECT_TRUE(EventUtils::GetEventAchievements(*fire, 3).empty());

    EXPECT_TRUE(EventUtils::CheckEventAchievementSuccess(*fire).empty());
    // 6 rooms reach the stage of 5 but not that of 10. On difficulty 1 exactly 5 rooms are enough,
    // because the comparison includes the value itself.
    UserData::SetEventRoomComplete(101, 0, 6);
    UserData::SetEventRoomComplete(101, 1, 5);
    EXPECT_EQ(idsOf(EventUtils::CheckEventAchievementSuccess(*fire)),
              (std::vector<std::string>{"World101.0-5", "World101.1-5"}));
    // A stage marked complete drops out of the reached ones, so the list holds only those still to
    // be completed.
    AchievementUtils::SetAchievementComplete("World101.0-5");
    EXPECT_EQ(idsOf(EventUtils::CheckEventAchievementSuccess(*fire)),
              (std::vector<std::string>{"World101.1-5"}));
}

TEST_F(EventUtilsTest, TheChosenDifficultyIsKeptPerEvent) {
    // An event whose difficulty was never chosen reads 0. The choice for fire leaves ice at that
    // default.
    EXPECT_EQ(EventUtils::GetEventDiff("fire"), 0);
    EventUtils::SetEventDiff("fire", 2);
    EXPECT_EQ(EventUtils::GetEventDiff("fire"), 2);
    EXPECT_EQ(EventUtils::GetEventDiff("ice"), 0);
}

}  // namespace
