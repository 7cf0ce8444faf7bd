// Covers the beginner-challenge records the fight outcomes call: the increment counts quests whose day has
// come, the chapter record completes the chapter quests lying before the current story chapter, and both
// wait behind the challenge's gate.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/log/Log.h"
#include "engine/storage/Folders.h"
#include "game/database/DBHelperCurrency.h"
#include "game/database/GameDataStore.h"
#include "game/database/GameRulesFixture.h"
#include "game/database/records/DBGameData.h"
#include "game/database/records/QuestTables.h"
#include "game/player/UserData.h"
#include "game/quests/Challenge7DaysHelper.h"
#include "game/quests/Challenge7DaysManager.h"
#include "game/quests/Challenge7DaysUtils.h"
#include "game/quests/ChallengeQuestRows.h"
#include "game/quests/QuestNotices.h"
#include "game/rules/Challenge7DaysClaims.h"
#include "game/server/MyTimeManager.h"
#include "game/services/SentAnalytics.h"
#include "support/TestFolders.h"

namespace {

// Builds on the shared row builder and adds the chapter values. The id also serves as quest_id,
// which is why the tests look up points and flags by the text of the id.
std::shared_ptr<DBChallengePeriod> quest(int32_t id, int32_t day, const char* type, int32_t goal,
                                         std::vector<int32_t> values = {}) {
    auto row = challengerows::questRow(id, day, type, goal);
    // Data is filled only for a non-empty list, so a row made without values carries no data from
    // here. The chapter quest 12 further down depends on that.
    if (!values.empty()) {
        row->data = ChallengePeriodConfigData{};
        row->data->list_value = std::move(values);
    }
    return row;
}

// Runs the record calls against quest rows saved in the test's own database. The challenge starts
// out locked, and each test that expects progress must unlock the feature and set the start time
// itself.
class Challenge7DaysUtilsTest : public gamerules::GameRulesTest {
protected:
    void SetUp() override {
        GameRulesTest::SetUp();
        gameData = makeGuest("p1");
        // Quests 1 and 2 share a kind but differ in day, 3 and 4 share a day but name chapters on
        // either side of 1-1-3, and 5 has a kind that is not recorded here, so its points must
        // stay at 0.
        DBHelper::SaveConfigs(RecordList<DBChallengePeriod>{
            quest(1, 1, "CLEAR_BOSS_RAID", 2), quest(2, 3, "CLEAR_BOSS_RAID", 1),
            quest(3, 1, "CLEAR_CHAPTER", 1, {1, 1, 2}), quest(4, 1, "CLEAR_CHAPTER", 1, {1, 1, 5}),
            quest(5, 1, "CLEAR_GOLD_RUSH", 1)});
    }
    Challenge7Days& challenge() { return *gameData->data->challenge_7days; }
    // The lookup returns null for a quest without an entry, and that counts as not completed, the
    // same as a stored false.
    bool completed(const char* uid) {
        const bool* done = challenge().challenge_quest_completed->get(uid);
        return done != nullptr && *done;
    }
    std::shared_ptr<DBGameData> gameData;
};

// Quest 1 has the right kind and belongs to day 1, so the missing unlock and start time are what
// hold its counter at 0.
TEST_F(Challenge7DaysUtilsTest, RecordsWaitForTheChallengeToBeUnlocked) {
    Challenge7DaysUtils::RecordAddChallengeQuest(ChallengeQuestType::CLEAR_BOSS_RAID, 1);
    EXPECT_EQ(challenge().GetChallengeQuestPoint("1"), 0);
}

TEST_F(Challenge7DaysUtilsTest, AnIncrementCountsTheQuestsOfTheKindWhoseDayHasCome) {
    gameData->data->SetUnlockedFeature(GameFeature::BeginnerChallenge);
    // A start time of now makes today day 1 of the challenge, which admits the quests of day 1 and
    // keeps out quest 2 of day 3.
    challenge().active_time = MyTimeManager::GetTimeNow().second;
    Challenge7DaysUtils::RecordAddChallengeQuest(ChallengeQuestType::CLEAR_BOSS_RAID, 1);
    EXPECT_EQ(challenge().GetChallengeQuestPoint("1"), 1);
    // One of the two raids is counted, so the quest is under way but not complete.
    EXPECT_FALSE(completed("1"));
    EXPECT_EQ(challenge().GetChallengeQuestPoint("2"), 0) << "day 3 has not come";
    // Quest 5 also belongs to day 1, so only its different kind keeps it out of the raid count.
    EXPECT_EQ(challenge().GetChallengeQuestPoint("5"), 0);
    // The second raid adds to the stored count, 1 + 1 = 2, which meets the goal of 2 and sets the
    // completed flag.
    Challenge7DaysUtils::RecordAddChallengeQuest(ChallengeQuestType::CLEAR_BOSS_RAID, 1);
    EXPECT_EQ(challenge().GetChallengeQuestPoint("1"), 2);
    EXPECT_TRUE(completed("1"));
}

TEST_F(Challenge7DaysUtilsTest, TheChapterRecordCompletesChaptersBeforeTheCurrentOne) {
    gameData->data->SetUnlockedFeature(GameFeature::BeginnerChallenge);
    challenge().active_time = MyTimeManager::GetTimeNow().second;
    // The player stands at chapter 1-1-3. Quest 3 names 1-1-2, which lies before it and counts as
    // cleared, while quest 4 names 1-1-5, which is still ahead.
    gameData->data->current_story_mode_chapter = StoryModeChapterData::Make(1, 1, 3);
    Challenge7DaysUtils::RecordClearChapterChallenge();
    EXPECT_TRUE(completed("3"));
    // Completion also writes the point, so the counter shows 1 of 1 and agrees with the flag.
    EXPECT_EQ(challenge().GetChallengeQuestPoint("3"), 1);
    EXPECT_FALSE(completed("4"));
    EXPECT_EQ(challenge().GetChallengeQuestPoint("4"), 0);
}

// The challenge over the built-in lists (the tables are empty), its clock set by local date.
class Challenge7DaysFallbackTest : public gamerules::GameRulesTest {
protected:
    void SetUp() override {
        GameRulesTest::SetUp();
        // The folders are shared by the whole test program, so the current ones are kept here for
        // TearDown to put back.
        saved = engine::folders();
        // Assets come from the source tree, where the built-in quest lists are found, while the
        // data folder stays inside the test's own temporary folder.
        engine::setFolders({std::filesystem::path(VEXBOLT_SOURCE_DIR) / "assets", folder / "data"});
        gameData = makeGuest("p1");
        // The clock must read day 1 before the challenge is reset, because the reset takes its
        // start day from the clock and already records the first login.
        at(1);
        gameData->data->SetUnlockedFeature(GameFeature::BeginnerChallenge);
        DBHelper::ResetBeginnerChallenge();
    }
    void TearDown() override {
        // The folders go back before the base class tears down, so a later test does not inherit
        // this one's paths.
        engine::setFolders(saved);
        GameRulesTest::TearDown();
    }
    // The clock reads noon of challenge day `day` (day 1 is 2027-03-01).
    void at(int day) {
        // Noon keeps the local date well away from both midnights. Day 1 adds 0 days, day 8 gives
        // 8 March and day 0 gives 28 February. The result is converted because the clock is set in
        // UTC.
        clock->setUtcNow(engine::DateTime(2027, 3, 1, 12, 0, 0, 0, engine::DateTimeKind::Local)
                             .AddDays(day - 1)
                             .ToUniversalTime());
    }
    // What the challenge screen records when it opens.
    static void openScreen() {
        // The day number itself is passed as the value, so a login quest holds the latest day on
        // which the screen was opened and not a number of visits.
        Challenge7DaysUtils::RecordLoginChallenge(Challenge7DaysUtils::GetCurrentDayChallenge());
    }
    static int32_t points(const char* uid) { return DBHelper::GetChallengeQuestPoint(uid); }
    static bool completed(const char* uid) { return DBHelper::IsChallengeQuestComplete(uid); }
    // Looks up the current game data on each call and does not use the fixture's pointer, so it
    // reads the same object the code under test works on.
    static Challenge7Days& challenge() { return *DBHelper::GetGameData()->data->challenge_7days; }

    engine::Folders saved;
    std::shared_ptr<DBGameData> gameData;
};

// Built-in quests used here: 301 LOGIN day 3 goal 3; 402 WATCH_ADS day 4 goal 3; 502 SUMMON_GEAR day 5
// goal 10; 503 RECEIVE_FAVOUR day 5. Chest 1 needs 10 points.
TEST_F(Challenge7DaysFallbackTest, TheLoginQuestOfDayThreeHoldsTheLastDayRecorded) {
    EXPECT_EQ(Challenge7DaysUtils::GetCurrentDayChallenge(), 1);
    EXPECT_EQ(points("301"), 1) << "the start records day 1";
    at(2);
    openScreen();
    // The value is set, not added. Adding would give 1 + 2 = 3 and complete the goal of 3 a day
    // early.
    EXPECT_EQ(points("301"), 2);
    EXPECT_FALSE(completed("301"));
    at(3);
    openScreen();
    EXPECT_EQ(points("301"), 3);
    EXPECT_TRUE(completed("301"));
    EXPECT_TRUE(Challenge7DaysUtils::ShowChallengeNoti());
}

TEST_F(Challenge7DaysFallbackTest, AbsoluteKindsCountAheadOfTheirDayAndIncrementsOnlyFromIt) {
    at(2);
    // The clock reads day 2 and quest 502 belongs to day 5. The recorded total of 10 meets its
    // goal of 10 at once, since this kind does not wait for the day.
    Challenge7DaysUtils::RecordChallengeQuest(ChallengeQuestType::SUMMON_GEAR, 10);
    EXPECT_TRUE(completed("502")) << "a summon total counts before its day";
    // One ad on each of three days would add up to 3, exactly the goal of quest 402, so an
    // increment let through too early would show.
    for (int day = 1; day <= 3; ++day) {
        at(day);
        Challenge7DaysUtils::RecordAddChallengeQuest(ChallengeQuestType::WATCH_ADS, 1);
    }
    EXPECT_EQ(points("402"), 0) << "ads of days 1 to 3";
    at(4);
    Challenge7DaysUtils::RecordAddChallengeQuest(ChallengeQuestType::WATCH_ADS, 1);
    EXPECT_EQ(points("402"), 1);
    // From noon of day 4 there is half a day left, then days 5, 6 and 7 in full: 3.5 days, or
    // 302400 seconds.
    EXPECT_EQ(DBHelper::GetChallengeTimeRemainInSeconds(), 3.5 * 24 * 3600) << "to the midnight of day 8";
}

TEST_F(Challenge7DaysFallbackTest, OutsideItsSevenDaysNothingCounts) {
    // Day 8 is the first day after the challenge, day 0 is the eve of its start and -3 lies four
    // days before day 1. The amounts recorded below would reach the goals of 402 and 502 if they
    // counted.
    for (const int day : {8, 0, -3}) {
        at(day);
        Challenge7DaysUtils::RecordAddChallengeQuest(ChallengeQuestType::WATCH_ADS, 5);
        Challenge7DaysUtils::RecordAddChallengeQuest(ChallengeQuestType::CLEAR_BOSS_RAID, 1);
        Challenge7DaysUtils::RecordChallengeQuest(ChallengeQuestType::SUMMON_GEAR, 10);
        Challenge7DaysUtils::RecordClearChapterChallenge();
        EXPECT_EQ(points("402"), 0) << day;
        EXPECT_EQ(points("502"), 0) << day;
        // Only day 8 has ended. Before the start the challenge is neither running nor ended, so
        // the two checks are not opposites of each other.
        EXPECT_EQ(DBHelper::IsEndChallenge7Days(), day > 7) << day;
        EXPECT_FALSE(DBHelper::IsInChallenge7Days()) << day;
        // The remaining time is 0 on both sides of the challenge, neither negative after its end
        // nor longer than seven days before its start.
        EXPECT_EQ(DBHelper::GetChallengeTimeRemainInSeconds(), 0.0) << day;
    }
}

TEST_F(Challenge7DaysFallbackTest, AChestAtItsGoalPaysOnceAndItsFlagIsStoredWithTheGrant) {
    // 9 is one point short of the first chest's 10, so the claim returns null. With exactly 10 the
    // chest opens and the notice shows.
    challenge().challenge_token = 9;
    EXPECT_EQ(Challenge7DaysClaims::ClaimChest(1), nullptr) << "below the goal";
    challenge().challenge_token = 10;
    EXPECT_TRUE(Challenge7DaysUtils::ShowChallengeNoti());
    const double before = DBHelper::GetGameData()->ruby;
    EXPECT_NE(Challenge7DaysClaims::ClaimChest(1), nullptr);
    EXPECT_EQ(Challenge7DaysClaims::ClaimChest(1), nullptr) << "a second tap";
    // The balance rises by a single 50 after two claims, so the refused second claim paid nothing.
    EXPECT_EQ(DBHelper::GetGameData()->ruby, before + 50);
    // A stop while the reward shows: the next start finds the chest claimed and the rubies held.
    openDatabase();
    EXPECT_TRUE(DBHelper::IsChallengeRewardClaim(1));
    EXPECT_EQ(DBHelper::GetGameData()->ruby, before + 50);
    EXPECT_EQ(Challenge7DaysClaims::ClaimChest(1), nullptr);
}

TEST_F(Challenge7DaysFallbackTest, AQuestClaimPaysItsRubiesAndPointsOnce) {
    const double before = DBHelper::GetGameData()->ruby;
    EXPECT_EQ(Challenge7DaysClaims::ClaimQuest("102"), nullptr) << "ENHANCE_ATK below its goal";
    EXPECT_NE(Challenge7DaysClaims::ClaimQuest("101"), nullptr);
    EXPECT_EQ(Challenge7DaysClaims::ClaimQuest("101"), nullptr);
    // Only quest 101 pays: the refused claim of 102 and the repeated claim of 101 leave the
    // balance at 15 above the start.
    EXPECT_EQ(DBHelper::GetGameData()->ruby, before + 15);
    EXPECT_EQ(challenge().challenge_token, 3);
    // With 101 claimed and 102 below its goal, day 1 has nothing to pay. A day claim then still
    // returns a grant, unlike a quest claim, which returns null.
    const auto empty = Challenge7DaysClaims::ClaimDay(1);
    ASSERT_NE(empty, nullptr) << "nothing left: an empty grant";
    openDatabase();
    EXPECT_TRUE(DBHelper::IsChallengeQuestClaim("101"));
    // Read through DBHelper after the database was opened again, so the 3 points must come from
    // the stored save.
    EXPECT_EQ(DBHelper::GetGameData()->data->challenge_7days->challenge_token, 3);
}

TEST_F(Challenge7DaysFallbackTest, TheEndReportCountsAChestOncePointsPassItsGoalAndGoesOutOnce) {
    challenge().challenge_token = 10;
    // The end report is due only once the seven days are over, so the clock moves to day 8 before
    // the check.
    at(8);
    sentanalytics::Clear();
    Challenge7DaysUtils::CheckChallengeEnd();
    // The second check must send nothing. The stored mark read at the end of this block is what
    // holds the report to one.
    Challenge7DaysUtils::CheckChallengeEnd();
    std::vector<sentanalytics::Event> ends;
    for (const sentanalytics::Event& event : sentanalytics::Events())
        if (event.name == "challenge7_end") ends.push_back(event);
    ASSERT_EQ(ends.size(), 1u);
    EXPECT_EQ(sentanalytics::Param(ends[0], "chest_complete"), "0") << "10 points do not pass a goal of 10";
    EXPECT_EQ(sentanalytics::Param(ends[0], "chest_claimed"), "0|0|0|0|0");
    EXPECT_EQ(sentanalytics::Param(ends[0], "LOGIN"), "0|1");
    EXPECT_EQ(UserData::GetDataInt("track_challenge7_end", 0), 1);

    // Clearing the mark lets the report go out again. With 11 points the goal of 10 is passed, so
    // one chest now counts as complete, where exactly 10 gave none.
    UserData::SetDataInt("track_challenge7_end", 0);
    challenge().challenge_token = 11;
    sentanalytics::Clear();
    Challenge7DaysUtils::CheckChallengeEnd();
    for (const sentanalytics::Event& event : sentanalytics::Events())
        if (event.name == "challenge7_end") {
            EXPECT_EQ(sentanalytics::Param(event, "chest_complete"), "1");
        }
}

TEST_F(Challenge7DaysFallbackTest, TheRecordFormOnGivenGameDataCountsAndTheStartIsReported) {
    at(4);
    // This form takes the game data as an argument. Three ads on day 4 meet the goal of quest 402
    // in a single call.
    Challenge7DaysUtils::RecordAddChallengeQuest(DBHelper::GetGameData(), ChallengeQuestType::WATCH_ADS, 3);
    EXPECT_TRUE(completed("402"));

    sentanalytics::Clear();
    // Activating starts the challenge over from the clock's current date, so the day that was 4
    // becomes day 1 again.
    Challenge7DaysUtils::ActiveChallenge();
    EXPECT_EQ(Challenge7DaysUtils::GetCurrentDayChallenge(), 1);
    EXPECT_TRUE(sentanalytics::Logged("challenge7_start"));
}

TEST_F(Challenge7DaysUtilsTest, BadRowsTakeDefaultsWithOneLogLineEach) {
    // The capture starts before the rows are read, so it holds each line the first build logs.
    engine::log::Capture capture;
    auto oneReward = quest(11, 1, "WATCH_ADS", 1);
    ItemRewardDataConfig ruby;
    ruby.item_type = "ruby";
    ruby.amount = 20;
    // A single reward gives the rubies and leaves no entry for the points, so the token falls back
    // to 0.
    oneReward->rewards = std::vector<ItemRewardDataConfig>{ruby};
    auto noValues = quest(12, 1, "CLEAR_CHAPTER", 1);
    // Two rewards make the missing chapter values the only thing to log for this row. A second
    // complaint would break the count of one line checked at the end.
    noValues->rewards = std::vector<ItemRewardDataConfig>{ruby, ruby};
    auto noGoal = quest(13, 1, "WATCH_ADS", 0);
    DBHelper::SaveConfigs(RecordList<DBChallengePeriod>{oneReward, noValues, noGoal});
    const auto config = DBHelper::GetList7DaysChallengeConfig();
    ASSERT_TRUE(config);
    // The save replaced the five rows of SetUp, and quest 13 with its goal of 0 is dropped, which
    // leaves 11 and 12.
    ASSERT_EQ(config->listModel.size(), 2u) << "a goal below 1 leaves the row out";
    EXPECT_EQ(config->listModel[0].ruby, 20);
    EXPECT_EQ(config->listModel[0].token, 0);
    // The list is built a second time, so the count below shows that a bad row is not logged
    // again.
    DBHelper::GetList7DaysChallengeConfig();
    gameData->data->SetUnlockedFeature(GameFeature::BeginnerChallenge);
    challenge().active_time = MyTimeManager::GetTimeNow().second;
    // The player is far into the story at 5-1-1, so quest 12 stays open for want of values and not
    // for want of progress.
    gameData->data->current_story_mode_chapter = StoryModeChapterData::Make(5, 1, 1);
    Challenge7DaysUtils::RecordClearChapterChallenge();
    EXPECT_FALSE(completed("12")) << "a chapter quest without values never completes";
    // The colon closes the id, so a line about a longer id with the same leading digits would not
    // match.
    for (const char* row : {"Challenge quest 11:", "Challenge quest 12:", "Challenge quest 13:"}) {
        int lines = 0;
        for (const std::string& line : capture.lines())
            if (line.find(row) != std::string::npos) ++lines;
        EXPECT_EQ(lines, 1) << row << ": logged once though the list was built twice";
    }
}

}  // namespace
