// Covers the progress sub-records: their defaults read from empty texts, the season-event login count, the
// patrol shard sum and clock stamps, the beginner-challenge setters on null maps, research timing with its
// guarded speed, and the spin and puzzle items.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/loop/Engine.h"
#include "game/battle/session/GameDataManager.h"
#include "game/database/JsonForm.h"
#include "game/database/SavedStateFixture.h"
#include "game/database/models/HeroMainStatModel.h"
#include "game/database/records/EventItems.h"
#include "game/database/records/ProgressRecords.h"

namespace {

using engine::DateTime;
using engine::TimeSpan;

// Exercises the small records that hold a player's progress, mostly as plain objects built in
// place or parsed from short JSON texts. Time-dependent checks compare exactly against
// engine::Clock::Now(), so they rely on a clock that moves only when a test advances it. Research
// timing takes its speed from a stat model passed in or, when none is given, from the running
// game, which is why one test has to start before any engine exists.
class ProgressRecordsTest : public savedstate::SavedStateTest {};

// Keys absent from the JSON must leave the values the constructor set, which is how a text stored
// without a field still loads. The defaults are not all zero: world, level and chapter start at 1,
// and first_time starts as true.
TEST_F(ProgressRecordsTest, EmptyTextsGiveConstructorValues) {
    auto chapter = JsonForm::FromText<StoryModeChapterData>("{}");
    EXPECT_EQ(chapter.world_id, 1);
    EXPECT_EQ(chapter.level, 1);
    EXPECT_EQ(chapter.chapter, 1);
    auto gift = JsonForm::FromText<DailyGiftData>("{}");
    EXPECT_FALSE(gift.check);
    EXPECT_EQ(gift.first_day, DateTime());
    auto favour = JsonForm::FromText<FavourData>("{}");
    EXPECT_TRUE(favour.first_time);
    EXPECT_EQ(favour.level, 1);
    EXPECT_EQ(favour.timeRemain, TimeSpan());
    auto perk = JsonForm::FromText<ResearchingPerk>("{}");
    EXPECT_EQ(perk.type, "");
    EXPECT_FALSE(perk.namecode);
}

TEST_F(ProgressRecordsTest, SeasonLoginCountsTrueDays) {
    SeasonEventData event;
    event.daily_login->set(1, true);
    event.daily_login->set(2, false);
    event.today_spin = 4;
    // Days 1 and 3 are now true and day 2 is false, so the login count is 2. The call also records
    // day 3 as the last login and sets today_spin from 4 back to 0.
    event.SetLogin(3, true);
    EXPECT_EQ(event.login_count, 2);
    EXPECT_EQ(event.last_day_login, 3);
    // Login quest points are the login count itself, while claimed points are tracked separately
    // for each quest type and start at 0.
    EXPECT_EQ(event.GetQuestPoint(SeasonEventQuestType::Login), 2);
    EXPECT_EQ(event.today_spin, 0);
    // An existing day becomes true whatever is passed.
    event.SetLogin(2, false);
    EXPECT_EQ(event.login_count, 3);
    EXPECT_EQ(event.GetQuestClaimPoint(SeasonEventQuestType::OpenChest), 0);
    event.UpdateQuestClaim(SeasonEventQuestType::OpenChest, 5);
    EXPECT_EQ(event.GetQuestClaimPoint(SeasonEventQuestType::OpenChest), 5);
}

TEST_F(ProgressRecordsTest, PatrolSumsShardsAndStampsTheClock) {
    PatrolData patrol;
    // A new patrol starts counting from the moment it is built.
    EXPECT_EQ(patrol.last_receive, engine::Clock::Now());
    EXPECT_EQ(patrol.GetCurrentAmountPatrolEquipmentReward(), 0);
    // The sum takes the second member of each entry, 3 and 4, and gives 7. The third members, 9
    // and 1, do not count.
    patrol.list_patrol_equipment->set("a", {std::string("sword"), 3, 9});
    patrol.list_patrol_equipment->set("b", {std::string("helmet"), 4, 1});
    EXPECT_EQ(patrol.GetCurrentAmountPatrolEquipmentReward(), 7);
    // The clock has to move first; otherwise the stamps from construction would still equal Now()
    // and the reset would prove nothing.
    clock->advanceSeconds(60);
    patrol.ResetPatrol();
    EXPECT_EQ(patrol.last_receive, engine::Clock::Now());
    EXPECT_EQ(patrol.last_receive_bonus_patrol, engine::Clock::Now());
    patrol.SetReceiveTime(DateTime(2020, 1, 1));
    EXPECT_EQ(patrol.last_receive, DateTime(2020, 1, 1));
}

TEST_F(ProgressRecordsTest, ChallengeSettersRecreateNullMaps) {
    // An explicit null differs from a missing key: it replaces the constructor's map with none.
    // Reading a point must then give 0, and each setter must create its map before storing.
    auto challenge = JsonForm::FromText<Challenge7Days>(
        R"({"challenge_quest_point": null, "login_day": null, "challenge_quest_claimed": null})");
    EXPECT_EQ(challenge.GetChallengeQuestPoint("q1"), 0);
    challenge.SetChallengePoint("q1", 3);
    challenge.SetLoginChallenge(2, true);
    challenge.SetChallengeQuestClaim("q1", true);
    EXPECT_EQ(challenge.GetChallengeQuestPoint("q1"), 3);
    EXPECT_TRUE(savedstate::entryOf(challenge.login_day, 2));
    EXPECT_TRUE(savedstate::entryOf(challenge.challenge_quest_claimed, "q1"));
}

TEST_F(ProgressRecordsTest, ResearchTimeRemainTable) {
    // Remaining time is duration / (1 + speed) minus the seconds already passed. The first row
    // gives 3600 / 1.5 - 1000 = 1400. The third gives 600 / 2 - 400 = -100, so overdue research is
    // reported as negative and not cut off at 0.
    struct Case {
        double durationSeconds;
        double researchSpeed;
        double startedSecondsAgo;
        double remain;
    } cases[] = {
        {3600, 0.5, 1000, 1400},       {3600, 0.0, 0, 3600}, {600, 1.0, 400, -100},  // overdue
        {3600, -1.0, 600, 3000},  // a speed of -100 % would divide by zero: no bonus
        {3600, -3.0, 0, 3600},    // would turn time around: no bonus
        {3600, std::nan(""), 0, 3600},
    };
    for (const auto& c : cases) {
        HeroMainStatModel stats;
        stats.research_spd_total->value = c.researchSpeed;
        ResearchingPerk perk;
        perk.duration = TimeSpan::FromSeconds(c.durationSeconds);
        // Starting in the past makes the elapsed time exact without having to advance the clock.
        perk.start_time = engine::Clock::Now().AddSeconds(-c.startedSecondsAgo);
        EXPECT_DOUBLE_EQ(perk.GetTimeRemain(&stats), c.remain)
            << c.durationSeconds << " s at speed " << c.researchSpeed << " started " << c.startedSecondsAgo;
    }
}

TEST_F(ProgressRecordsTest, ResearchWithoutModelUsesTheRunningGame) {
    {
        // No engine, no running game: no research speed bonus.
        ResearchingPerk perk;
        perk.duration = TimeSpan::FromSeconds(100);
        perk.start_time = engine::Clock::Now();
        EXPECT_DOUBLE_EQ(perk.GetTimeRemain(nullptr), 100);
    }
    // From here on a null model means the running game's stats. Its speed of 1.0 halves the 100
    // seconds to 50, whereas the block above kept all 100.
    engine::Engine engine;
    auto& running = GameDataManager::getInstance()->m_HeroMainStat;
    running.research_spd_total->value = 1.0;
    ResearchingPerk perk;
    perk.duration = TimeSpan::FromSeconds(100);
    perk.start_time = engine::Clock::Now();
    EXPECT_DOUBLE_EQ(perk.GetTimeRemain(nullptr), 50);
    running.UpdateResearchStat(true);
    // The clone must carry both the duration and the start time, since the remaining time is
    // worked out from the two together.
    auto copy = perk.Clone();
    EXPECT_EQ(copy->duration, perk.duration);
    EXPECT_EQ(copy->start_time, perk.start_time);
}

TEST_F(ProgressRecordsTest, SpinAndPuzzleItems) {
    SpinItem spin("des", 3);
    spin.SetDayMatch();
    // The second call on the same day changes nothing, so the count stays 1. Only after
    // ResetDayMatch() can another match raise it to 2.
    spin.SetDayMatch();
    EXPECT_EQ(spin.count, 1);
    spin.ResetDayMatch();
    spin.SetDayMatch();
    EXPECT_EQ(spin.count, 2);
    PuzzleItem piece("a", 7);
    // A new piece already counts as one, and UpdateAmount() adds to that: 1 + 4 = 5.
    EXPECT_EQ(piece.amount, 1);
    piece.UpdateAmount(4);
    EXPECT_EQ(piece.amount, 5);
    SpinPrice price("ev", 10, 50, 2, 3);
    EXPECT_EQ(price.roll_count, 10);
    EXPECT_EQ(price.level, 3);
}

}  // namespace
