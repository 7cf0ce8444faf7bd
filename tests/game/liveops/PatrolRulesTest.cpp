// Covers the patrol: accrual of gold and shards by elapsed time, a clock moved backwards and forwards, the
// first unlock, the new patrol day, the bonus selection, collections as a next start reads them, quick
// patrol purchases and the level table.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>

#include <atomic>
#include <chrono>
#include <string>
#include <thread>

#include "engine/log/Log.h"
#include "game/database/DBHelper.h"
#include "game/database/GameDataStore.h"
#include "game/database/records/BaseRewardData.h"
#include "game/database/records/BattleTables.h"
#include "game/database/records/OfferData.h"
#include "game/liveops/DBHelperPatrol.h"
#include "game/player/GameFeaturesUtils.h"
#include "game/player/UserData.h"
#include "game/rules/PatrolRules.h"
#include "game/rules/RollsTestSupport.h"
#include "game/server/MyTimeManager.h"
#include "support/KillLoop.h"

namespace {

// Has to agree with the gold_scale text saved in SetUp(). At 2, a minute of patrol pays 600 * 2 =
// 1200 gold.
constexpr double kPatrolRulesScale = 2;  // gold scale of chapter 1_1_1

// Runs the patrol rules on the player's data without any popup. Time passes in two ways: awayFor()
// moves the patrol stamp back, while clock->advance() moves the present and so ages the bonus
// stamp and the date as well. After openDatabase() the tests read the reloaded data through
// DBHelper::GetGameData().
class PatrolRulesTest : public rulestest::RollsTest {
protected:
    void SetUp() override {
        RollsTest::SetUp();
        auto chapter = std::make_shared<DBChapter>();
        chapter->id = 1;
        // The name code has to match the 1, 1, 1 of the current chapter set below, which is how
        // the patrol comes to this row's gold scale.
        chapter->name_code = "1_1_1";
        chapter->gold_scale = "2";
        DBHelper::SaveConfigs(RecordList<DBChapter>{chapter});
        gameData->data->current_story_mode_chapter = StoryModeChapterData::Make(1, 1, 1);
    }

    PatrolData& patrol() { return *gameData->data->patrol_data; }
    static engine::DateTime now() { return MyTimeManager::GetTimeNow().second; }
    // Changes the stamp in memory only. A test that needs it in the file has to save it or
    // collect.
    void awayFor(engine::TimeSpan span) { patrol().last_receive = now() - span; }
    // Builds a shard list from code and count pairs. Each entry is put under "weapon", since the
    // tests using it look at counts and not at the kind of gear.
    static PatrolShards shardsOf(std::initializer_list<std::pair<const char*, int32_t>> entries) {
        PatrolShards shards;
        for (const auto& [name, count] : entries)
            shards.set(name, {std::string("weapon"), count, 0});
        return shards;
    }
};

// Each case accrues, accrues again and then collects. The 13 hours are 780 minutes but count as
// 720, the patrol's upper limit, which gives 720 / 20 = 36 shards and 720 * 1200 = 864000 gold.
TEST_F(PatrolRulesTest, TimeAwayPaysGoldByTheMinuteAndAShardPerTwentyMinutes) {
    struct Case {
        const char* name;
        engine::TimeSpan away;
        int32_t accruedBefore;
        int32_t minutes;
        int32_t shards;
    } cases[] = {
        {"15 minutes", engine::TimeSpan::FromMinutes(15), 0, 15, 0},
        {"40 minutes with one shard accrued", engine::TimeSpan::FromMinutes(40), 1, 40, 2},
        {"13 hours", engine::TimeSpan::FromHours(13), 0, 720, 36},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Every case starts from an empty list, because accrual takes the shards already held into
        // account.
        patrol().list_patrol_equipment.emplace();
        if (c.accruedBefore > 0)
            patrol().list_patrol_equipment->set("iron_sword", {"weapon", c.accruedBefore, 0});
        awayFor(c.away);
        EXPECT_EQ(DBHelper::GetPatrolLevel(), c.minutes);
        EXPECT_EQ(DBHelper::GetPatrolGoldReward(), c.minutes * 600 * kPatrolRulesScale);
        const PatrolShards drawn = PatrolRules::AccrueShards();
        // Accrual returns just the new shards. After 40 minutes two are due, and with one already
        // held a single shard is drawn.
        EXPECT_EQ(PatrolUtils::CountShards(drawn), c.shards - c.accruedBefore);
        EXPECT_EQ(PatrolUtils::CountShards(*patrol().list_patrol_equipment), c.shards);
        EXPECT_TRUE(PatrolRules::AccrueShards().empty()) << "nothing more until 20 more minutes";

        const double gold = gameData->gold;
        const PatrolRules::Collection collected = PatrolRules::CollectPatrol();
        ASSERT_TRUE(collected.grant);
        EXPECT_EQ(collected.minutes, c.minutes);
        EXPECT_EQ(gameData->gold - gold, c.minutes * 600 * kPatrolRulesScale);
        // Entries are keyed by gear code with the count in Item2, so the number of shards is the
        // sum of the counts and not the number of entries.
        int32_t granted = 0;
        for (const auto& [code, entry] : collected.grant->shards)
            granted += entry.Item2;
        EXPECT_EQ(granted, c.shards);
        EXPECT_EQ(DBHelper::GetPatrolLevel(), 0) << "the patrol restarts";
    }

    // The same seed draws the same shards.
    const auto drawWithSeed = [&] {
        engine::random().reseed(7);
        // The list has to be emptied along with the reseeding. Otherwise the second call would
        // find its nine shards already held and draw none.
        patrol().list_patrol_equipment.emplace();
        awayFor(engine::TimeSpan::FromHours(3));
        return PatrolRules::AccrueShards();
    };
    const PatrolShards first = drawWithSeed();
    EXPECT_EQ(PatrolUtils::CountShards(first), 9);
    EXPECT_EQ(drawWithSeed(), first);
}

// Elapsed time below zero counts as zero, and the stored stamps are left alone. Pulling them back
// to the earlier clock would let the same hours be paid again once the clock returns.
TEST_F(PatrolRulesTest, AClockMovedBackPaysNothingUntilItPassesTheStoredTimeAgain) {
    awayFor(engine::TimeSpan::FromMinutes(30));
    ASSERT_TRUE(PatrolRules::CollectPatrol().grant);
    const engine::DateTime collectedAt = now();
    patrol().last_receive_bonus_patrol = now();

    clock->advance(-engine::TimeSpan::FromHours(2));
    EXPECT_EQ(DBHelper::GetPatrolLevel(), 0);
    EXPECT_FALSE(DBHelper::CanGetPatrol());
    EXPECT_TRUE(PatrolRules::AccrueShards().empty());
    EXPECT_FALSE(PatrolRules::CollectPatrol().grant);
    EXPECT_EQ(DBHelper::GetBonusPatrolTimeSpan(), engine::TimeSpan{});
    EXPECT_EQ(patrol().last_receive, collectedAt) << "the later time stays";
    EXPECT_EQ(patrol().last_receive_bonus_patrol, collectedAt);

    // The clock was 120 minutes behind the stamp, so 135 forward puts it 15 past. The bonus has
    // the same 15 minutes of its 60 and needs 45 more.
    clock->advance(engine::TimeSpan::FromMinutes(135));
    EXPECT_EQ(DBHelper::GetPatrolLevel(), 15) << "15 minutes past the stored time";
    EXPECT_TRUE(DBHelper::CanGetPatrol());
    EXPECT_FALSE(DBHelper::CanGetBonusPatrol());
    clock->advance(engine::TimeSpan::FromMinutes(45));
    EXPECT_TRUE(DBHelper::CanGetBonusPatrol()) << "an hour after the stored bonus time";
}

// The clock moved forward twelve hours, back and forward again, the file read at each start: the twelve
// hours pay once.
TEST_F(PatrolRulesTest, AClockTripForwardBackAndForwardPaysTheRealTimeOnce) {
    ASSERT_FALSE(MyTimeManager::GetTimeNow().first) << "the trip needs a clock that is not server-synced";
    awayFor(engine::TimeSpan::FromMinutes(30));
    ASSERT_TRUE(PatrolRules::CollectPatrol().grant);  // the patrol starts now, in the file
    const double gold = gameData->gold;
    const double twelveHours = 720 * 600 * kPatrolRulesScale;
    // Reopens the file before collecting, as a new start would, so the result rests on the saved
    // stamp. Returns the minutes paid, or 0 when nothing was granted.
    const auto collect = [&] {
        openDatabase();
        const PatrolRules::Collection collected = PatrolRules::CollectPatrol();
        return collected.grant ? collected.minutes : 0;
    };
    for (int trip = 0; trip < 3; ++trip) {
        SCOPED_TRACE(trip);
        clock->advance(engine::TimeSpan::FromHours(12));
        // The first trip pays 720 minutes and leaves the stamp at the forward time. Later trips
        // arrive exactly at that stamp, where 0 minutes have passed.
        EXPECT_EQ(collect(), trip == 0 ? 720 : 0);
        clock->advance(-engine::TimeSpan::FromHours(12));
        EXPECT_EQ(collect(), 0);
    }
    openDatabase();
    // Over all three trips the gold has grown by a single payment: 720 * 1200 = 864000.
    EXPECT_EQ(DBHelper::GetGameData()->gold, gold + twelveHours);

    // Real time reaching the stored time again pays from there on.
    clock->advance(engine::TimeSpan::FromHours(12) + engine::TimeSpan::FromMinutes(30));
    // After the loop the clock stood 12 hours before the stamp. Moving it 12 hours and 30 minutes
    // forward passes the stamp by 30 minutes, and only those are paid.
    EXPECT_EQ(collect(), 30);
}

TEST_F(PatrolRulesTest, TheFirstUnlockStartsWithAnHourAndTheBonusOnlyOnce) {
    EXPECT_FALSE(PatrolUtils::IsUnlockPatrol());
    EXPECT_EQ(UserData::GetDataInt("patrol_unlock", 0), 0) << "locked: no set-up";
    // Clears the patrol first, so that the 60 minutes found below can come only from the
    // first-unlock set-up.
    patrol().ResetPatrol();
    GameFeaturesUtils::SetUnlockFeature(GameFeature::Patrol);
    EXPECT_TRUE(PatrolUtils::IsUnlockPatrol());
    EXPECT_EQ(DBHelper::GetPatrolLevel(), 60);
    EXPECT_TRUE(DBHelper::CanGetBonusPatrol());
    ASSERT_TRUE(PatrolRules::CollectPatrol().grant);
    // Asked again after the collection on purpose: if the set-up ran a second time, the level
    // checked next would be back at 60 instead of 0.
    EXPECT_TRUE(PatrolUtils::IsUnlockPatrol());
    EXPECT_EQ(DBHelper::GetPatrolLevel(), 0) << "the set-up runs once";
}

TEST_F(PatrolRulesTest, APatrolDayIsALaterDate) {
    patrol().last_receive_bonus_patrol = now();  // the 5th
    EXPECT_FALSE(PatrolUtils::CheckPatrol());
    clock->advance(engine::TimeSpan::FromDays(1));
    EXPECT_TRUE(PatrolUtils::CheckPatrol()) << "the 6th";
    // A day has passed since the old stamp, so the bonus would be ready if the check had not moved
    // the stamp to now. The new patrol day starts its own hour of waiting.
    EXPECT_FALSE(DBHelper::CanGetBonusPatrol()) << "the bonus waits an hour from the check";
    clock->advance(engine::TimeSpan::FromHours(1));
    EXPECT_TRUE(DBHelper::CanGetBonusPatrol());
    // The day of the month is the same as today's, so a comparison of day numbers alone would miss
    // the change. The whole date has to count.
    patrol().last_receive_bonus_patrol = now().AddMonths(-1);
    EXPECT_TRUE(PatrolUtils::CheckPatrol()) << "the same day of the month before";
    clock->advance(-engine::TimeSpan::FromDays(1));
    // The check before has stamped the 6th and the clock is now on the 5th. The date has to be
    // later than the stamp, not merely different.
    EXPECT_FALSE(PatrolUtils::CheckPatrol()) << "a clock set back a day";
}

TEST_F(PatrolRulesTest, TheBonusSelectionTakesItsShareAndStopsWithAnEmptyPool) {
    struct Case {
        PatrolShards pool;
        float rate;
        int32_t bonus;
        size_t poolLeft;
    } cases[] = {
        {shardsOf({{"iron_sword", 3}}), 0.3333f, 0, 1},
        {shardsOf({{"iron_sword", 4}, {"gold_sword", 5}}), 0.3333f, 2, 2},
        {shardsOf({{"iron_sword", 1}, {"gold_sword", 2}}), 1.5f, 3, 0},
    };
    // Taken by non-const reference because the selection removes what it picks from the pool.
    // poolLeft counts the gear codes still in the pool, not the shards: taking 2 from entries of 4
    // and 5 leaves both codes.
    for (Case& c : cases) {
        SCOPED_TRACE(c.rate);
        PatrolShards bonus;
        PatrolUtils::SelectBonusShards(c.pool, bonus, c.rate, engine::random().gameplay());
        EXPECT_EQ(PatrolUtils::CountShards(bonus), c.bonus);
        EXPECT_EQ(c.pool.size(), c.poolLeft);
    }
}

TEST_F(PatrolRulesTest, ACollectionReadsBackOnceAfterARestart) {
    awayFor(engine::TimeSpan::FromMinutes(100));
    ASSERT_EQ(PatrolUtils::CountShards(PatrolRules::AccrueShards()), 5);
    const double gold = gameData->gold;
    const engine::DateTime collectedAt = now();
    const PatrolRules::Collection collected = PatrolRules::CollectPatrol();
    ASSERT_TRUE(collected.grant);

    // A next start reads the file as the commit left it, before any later save.
    openDatabase();
    auto stored = DBHelper::GetGameData();
    ASSERT_TRUE(stored && stored->data && stored->data->patrol_data);
    // 100 minutes pay 100 * 1200 = 120000 gold, read here from the reopened file and not from the
    // data the collection worked on.
    EXPECT_EQ(stored->gold, gold + 100 * 600 * kPatrolRulesScale);
    EXPECT_EQ(stored->data->patrol_data->last_receive, collectedAt);
    EXPECT_EQ(PatrolUtils::CountShards(*stored->data->patrol_data->list_patrol_equipment), 0);
    EXPECT_FALSE(PatrolRules::CollectPatrol().grant) << "collecting again pays nothing";
    EXPECT_EQ(DBHelper::GetGameData()->gold, stored->gold);

    // The bonus likewise: its gold and stamp reach the file together.
    clock->advance(engine::TimeSpan::FromHours(1));
    // The caller hands over the reward it has shown, here two shards and 5000 gold, and the rule
    // pays that amount along with setting the bonus stamp.
    ASSERT_TRUE(PatrolRules::CollectBonusPatrol(shardsOf({{"iron_sword", 2}}), 5000));
    openDatabase();
    stored = DBHelper::GetGameData();
    EXPECT_EQ(stored->gold, gold + 100 * 600 * kPatrolRulesScale + 5000);
    EXPECT_EQ(stored->data->patrol_data->last_receive_bonus_patrol, now());
    // An hour has passed since the collection, so a bonus that also restarted the patrol would
    // show up here as a later stamp.
    EXPECT_EQ(stored->data->patrol_data->last_receive, collectedAt) << "the bonus keeps the patrol running";
    EXPECT_FALSE(DBHelper::CanGetBonusPatrol());
}

// The reward display is awaited after the collection's commit: a process killed while it is open leaves the
// gold granted once, the patrol restarted and the shards gone for the next start.
TEST_F(PatrolRulesTest, AProcessKilledDuringTheRewardDisplayKeepsTheCollectionOnce) {
    awayFor(engine::TimeSpan::FromMinutes(100));
    ASSERT_EQ(PatrolUtils::CountShards(PatrolRules::AccrueShards()), 5);
    const double gold = gameData->gold;
    const engine::DateTime collectedAt = now();
    // awayFor() changed the stamp in memory only. Without this save the child would open a file
    // that does not hold the 100 minutes.
    ASSERT_TRUE(DBHelper::PersitGameData());
    DBService::Shutdown();  // the child opens the file as a start would; the parent holds it closed

    // Lies in memory shared by both processes. The state stays 0 until CollectPatrol() has
    // returned in the child, which tells the parent when to kill it.
    struct Report {
        std::atomic<int32_t> state{0};  // 1: collected, the display would be open now; 2: nothing collected
    };
    killtest::SharedBlock<Report> report;
    const pid_t child = killtest::forkChild([&] {
        openDatabase();
        report->state = PatrolRules::CollectPatrol().grant ? 1 : 2;
        // The child idles here until it is killed. It must not return, or it would carry on with
        // the parent's test code in a second process.
        for (;;)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
    });
    ASSERT_GT(child, 0);
    const double giveUp = killtest::steadySeconds() + 30;
    // The wait is bounded at 30 seconds, so a child that hangs leads to a failed check and not to
    // an endless test. The kill comes before any check, so that a failure leaves no child running.
    while (report->state == 0 && killtest::steadySeconds() < giveUp)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    ::kill(child, SIGKILL);
    int status = 0;
    // The child has to be gone before the parent opens the database again, so that the two never
    // hold it together.
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    // Makes sure the child ended through the kill. An exit or crash of its own would leave a file
    // that says nothing about this case.
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "status " << status;
    // 0 here means the child did not finish in time, 2 that it found nothing to collect.
    ASSERT_EQ(report->state, 1) << "the child collected";

    openDatabase();
    const std::shared_ptr<DBGameData> stored = DBHelper::GetGameData();
    ASSERT_TRUE(stored && stored->data && stored->data->patrol_data);
    EXPECT_EQ(stored->gold, gold + 100 * 600 * kPatrolRulesScale);
    EXPECT_EQ(stored->data->patrol_data->last_receive, collectedAt);
    EXPECT_EQ(PatrolUtils::CountShards(*stored->data->patrol_data->list_patrol_equipment), 0);
    EXPECT_FALSE(PatrolRules::CollectPatrol().grant) << "collecting again pays nothing";
    EXPECT_EQ(DBHelper::GetGameData()->gold, stored->gold);
}

TEST_F(PatrolRulesTest, AQuickPatrolSpendsItsCostAndAChanceAndGrantsTheLevelOffer) {
    const std::shared_ptr<OfferData> shown =
        PatrolUtils::GetPatrolConfig().GetPatrolReward(DBHelper::GetQuickPatrolLevel(), true);
    ASSERT_TRUE(shown);
    // The default quick patrol level is 5 and the table's gold grows by 3000 a level, so the offer
    // is 5 * 3000 = 15000.
    EXPECT_EQ(shown->gold, 15000);

    gameData->ruby = 100;
    PatrolRules::QuickPatrolResult result = PatrolRules::BuyQuickPatrol(QuickPatrolType::Ruby);
    EXPECT_EQ(result.answer, PatrolRules::QuickPatrolAnswer::NotEnoughRuby);
    // 150 - 100 = 50 ruby short. The refusal also leaves the three chances untouched.
    EXPECT_EQ(result.rubyNeed, 50);
    EXPECT_EQ(DBHelper::GetQuickPatrolTimeLeft(QuickPatrolType::Ruby), 3);

    gameData->ruby = 200;
    const double gold = gameData->gold;
    result = PatrolRules::BuyQuickPatrol(QuickPatrolType::Ruby);
    ASSERT_EQ(result.answer, PatrolRules::QuickPatrolAnswer::Granted);
    openDatabase();
    auto stored = DBHelper::GetGameData();
    // 200 - 150 = 50. Cost, gold and chance are all read from the reopened file, so the purchase
    // has saved them itself.
    EXPECT_EQ(stored->ruby, 50);
    EXPECT_EQ(stored->gold, gold + shown->gold) << "granted once";
    // A ruby purchase counts down the stamina counter, from 3 to 2: both ways of paying draw on
    // the same chances.
    EXPECT_EQ(stored->data->patrol_data->quick_patrol_time_left_stamina, 2);

    stored->stamina = std::make_shared<DBStamina>();
    stored->stamina->type = 1;
    // The purchase costs 10 stamina, as the drop from 25 to 15 below shows, so 9 is one short.
    stored->stamina->value = 9;
    EXPECT_EQ(PatrolRules::BuyQuickPatrol(QuickPatrolType::Stamina).answer,
              PatrolRules::QuickPatrolAnswer::NotEnoughStamina);
    stored->stamina->value = 25;
    EXPECT_EQ(PatrolRules::BuyQuickPatrol(QuickPatrolType::Stamina).answer,
              PatrolRules::QuickPatrolAnswer::Granted);
    EXPECT_EQ(stored->stamina->value, 15);
    EXPECT_EQ(PatrolRules::BuyQuickPatrol(QuickPatrolType::Ad).answer,
              PatrolRules::QuickPatrolAnswer::Granted);
    EXPECT_FALSE(DBHelper::CanGetQuickPatrol() && DBHelper::GetQuickPatrolTimeLeft(QuickPatrolType::Ad) > 0);

    stored->data->patrol_data->quick_patrol_time_left_stamina = 0;
    // Far more ruby than the price, so that having no chance left is the one reason to refuse. The
    // balance has to stay at 1000.
    stored->ruby = 1000;
    EXPECT_EQ(PatrolRules::BuyQuickPatrol(QuickPatrolType::Ruby).answer,
              PatrolRules::QuickPatrolAnswer::NoChance)
        << "ruby shares the stamina chances";
    EXPECT_EQ(stored->ruby, 1000);
    EXPECT_EQ(PatrolRules::BuyQuickPatrol(QuickPatrolType::Ad).answer,
              PatrolRules::QuickPatrolAnswer::NoChance);
}

// Rows are indexed by level less one: index 23 is level 24 with 24 * 3000 = 72000 gold. The
// default reward lists end there, and the rows after it up to 720 exist but hold zeros.
TEST_F(PatrolRulesTest, TheDefaultLevelTableHas720RowsAndZeroPastTheLists) {
    const PatrolConfig config = PatrolUtils::GetPatrolConfig();
    ASSERT_EQ(config.list_config.size(), 720u);
    EXPECT_EQ(config.quick_patrol_level, 5);
    EXPECT_EQ(config.list_config[0].patrol_gold, 3000);
    EXPECT_EQ(config.list_config[23].patrol_gold, 72000);
    EXPECT_EQ(config.list_config[23].patrol_exp, 28800);
    EXPECT_EQ(config.list_config[15].patrol_equipment, 1);
    for (size_t i = 24; i < config.list_config.size(); ++i) {
        const PatrolConfigData& row = config.list_config[i];
        ASSERT_EQ(row.patrol_gold + row.patrol_exp + row.patrol_material + row.patrol_equipment +
                      row.patrol_hero_material,
                  0)
            << "row " << i + 1;
    }
    EXPECT_EQ(DBHelper::GetGoldPatrolHourly(), 3000);
    // Levels run from 1 to the number of rows. Level 0 and level 721 fall outside and get no
    // offer, so a caller has to be ready for an empty result.
    EXPECT_FALSE(config.GetPatrolReward(0, false));
    EXPECT_FALSE(config.GetPatrolReward(721, false));
    // Level 16 reads index 15, whose equipment count of 1 turns into a single piece of gear in the
    // offer.
    const auto withItem = config.GetPatrolReward(16, false);
    ASSERT_TRUE(withItem);
    ASSERT_EQ(withItem->equipments.size(), 1u);
    EXPECT_EQ(withItem->equipments[0]->level, 1);
    EXPECT_EQ(withItem->hero_material, 16);

    setConfig({{"max_patrol_level", "3"}, {"quick_patrol_level", "9"}});
    EXPECT_EQ(PatrolUtils::GetPatrolConfig().list_config.size(), 3u);
    // The configured quick patrol level 9 lies past the three rows, so it is lowered to the last
    // level, 3.
    EXPECT_EQ(DBHelper::GetQuickPatrolLevel(), 3);
    setConfig({{"max_patrol_level", "2000000000"}});
    {
        engine::log::Capture mistyped;
        // The row count comes from configuration and sets how much is built. The upper bound of
        // 10000 keeps a huge value from filling memory.
        EXPECT_EQ(PatrolUtils::GetPatrolConfig().list_config.size(), 10000u) << "a mistyped count is bounded";
    }
    setConfig({{"max_patrol_level", "-4"}});
    // A negative count gives an empty table, and the lookup of level 1 then returns no offer
    // instead of reading past the end.
    EXPECT_TRUE(PatrolUtils::GetPatrolConfig().list_config.empty());
    EXPECT_FALSE(PatrolUtils::GetPatrolConfig().GetPatrolReward(1, false));
    setConfig({{"max_patrol_level", "1"}});
    engine::log::Capture capture;
    // The hourly gold is the step from one level to the next. With a single row there is nothing
    // to compare, so the result is 0.
    EXPECT_EQ(DBHelper::GetGoldPatrolHourly(), 0) << "one level: no step";
}

}  // namespace
