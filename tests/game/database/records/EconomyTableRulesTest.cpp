// The rules of the economy, side-mode, gear, live-event, quest, mini-event, castle, mail and gift records:
// the event calendar, wheel and boost draws, gear defaults and costs, tier goals, achievement comparisons,
// cache keys, the reward cycles and the text readers.
#include <fmt/format.h>
#include <gtest/gtest.h>

#include "RecordsTestSupport.h"
#include "game/database/DBHelper.h"
#include "game/database/JsonForm.h"
#include "game/database/TextPieces.h"
#include "game/database/records/CastleTables.h"
#include "game/database/records/GearTables.h"
#include "game/database/records/GiftTables.h"
#include "game/database/records/LiveEventTables.h"
#include "game/database/records/MailTables.h"
#include "game/database/records/MiniEventTables.h"
#include "game/database/records/QuestTables.h"
#include "game/database/records/ShopTables.h"
#include "game/database/records/SideModeTables.h"

namespace {

using engine::DateTime;

// Builds one record from JSON text. Members the text leaves out stay as the default constructor
// set them, so a test names just what it is about. The result is shared because rows go straight
// into a RecordList. An error in the text passes through as an exception, which the JSON text test
// relies on when it expects JsonFormError.
template <class T>
std::shared_ptr<T> economyRow(const char* json) {
    auto record = std::make_shared<T>();
    JsonForm::ReadTextInto(json, *record);
    return record;
}

// The time parts default to midnight, so at(2024, 1, 8) is the first instant of that day. The
// calendar and season tests depend on this for their boundary checks.
DateTime at(int year, int month, int day, int hour = 0, int minute = 0, int second = 0) {
    return DateTime(year, month, day, hour, minute, second);
}

// The cases share a first run on 1 January 2024. With a repeat of 7 and a duration of 2 the runs
// cover 1-2, 8-9 and 15-16 January. Outside a run the window describes the next one, except that a
// single run which is over still reports its own past dates.
TEST(EconomyTableRulesTest, EventCalendar) {
    struct Case {
        const char* name;
        // Days from one start to the next. Zero and negative values both mean a single run, as the
        // cases with 0 and -3 show.
        int32_t day_repeat;
        // Counts calendar days including the first, so a run of 2 days from 8 January ends on 9
        // January at 23:59:59, not at midnight on the 10th.
        int32_t duration;
        DateTime now;
        bool running;
        DateTime start;
        DateTime end;
    } cases[] = {
        {"inside a run", 7, 2, at(2024, 1, 9, 12), true, at(2024, 1, 8), at(2024, 1, 9, 23, 59, 59)},
        {"last second of a run", 7, 2, at(2024, 1, 2, 23, 59, 59), true, at(2024, 1, 1),
         at(2024, 1, 2, 23, 59, 59)},
        {"just after a run", 7, 2, at(2024, 1, 3), false, at(2024, 1, 8), at(2024, 1, 9, 23, 59, 59)},
        {"ten days in", 7, 2, at(2024, 1, 11), false, at(2024, 1, 15), at(2024, 1, 16, 23, 59, 59)},
        {"before the first run", 7, 2, at(2023, 12, 30), false, at(2024, 1, 1), at(2024, 1, 2, 23, 59, 59)},
        {"a single run, open", 0, 2, at(2024, 1, 2, 6), true, at(2024, 1, 1), at(2024, 1, 2, 23, 59, 59)},
        {"a single run, over", -3, 2, at(2024, 3, 1), false, at(2024, 1, 1), at(2024, 1, 2, 23, 59, 59)},
        {"a huge repeat", 2'000'000'000, 1, at(2024, 1, 5), false, DateTime::MaxValue(),
         DateTime::MaxValue()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        DBEvent event;
        event.start_date = at(2024, 1, 1);
        event.day_repeat = c.day_repeat;
        event.duration = c.duration;
        const EventWindow window = event.GetWindow(c.now);
        EXPECT_EQ(window.running, c.running);
        // DateTime::MaxValue() as the expected start marks the case whose date is not compared
        // exactly. Two billion days are over five million years, so the next start has no
        // meaningful calendar date. It is enough that it lands beyond the year 9000 without
        // overflowing back to an early date.
        if (c.start != DateTime::MaxValue()) {
            EXPECT_EQ(window.start, c.start) << window.start.ToSqlText();
            EXPECT_EQ(window.end, c.end) << window.end.ToSqlText();
        } else {
            EXPECT_GT(window.start, at(9000, 1, 1));
        }
    }
}

// The difficulty steps forward and wraps at the record's count: with 3, 0 gives 1 and 2 gives 0. A
// count of 0 must still answer 0, since a remainder by zero is undefined in C++.
TEST(EconomyTableRulesTest, EventDifficultiesWrapAndStepEntriesDefault) {
    auto event = economyRow<DBEvent>(R"({"difficult":3,"data":{"ehpi":[0.1,0.2],"prewards":["Gold",""]}})");
    EXPECT_EQ(event->NextDifficulty(0), 1);
    EXPECT_EQ(event->NextDifficulty(2), 0);
    EXPECT_EQ(economyRow<DBEvent>(R"({"difficult":0})")->NextDifficulty(0), 0);
    EXPECT_FLOAT_EQ(event->data->EnemyHpIncrease(1), 0.2f);
    // Index 2 is past the two entries and gives 0. The damage list on the next line is absent from
    // the text altogether and gives the same neutral answer, so callers need no check of their
    // own.
    EXPECT_EQ(event->data->EnemyHpIncrease(2), 0);
    EXPECT_EQ(event->data->EnemyDamageIncrease(0), 0);
    EXPECT_EQ(event->data->PossibleRewards(0), "Gold");
    EXPECT_EQ(event->data->PossibleRewards(5), "");
}

// Makes wheel slots with ids counted from 1 in the order of the weights. A slot of weight 0 still
// uses up an id, so an expected id in the tests is also the slot's position.
RecordList<DBSeasonEventItem> wheel(std::initializer_list<float> weights) {
    RecordList<DBSeasonEventItem> slots;
    int32_t id = 1;
    for (float weight : weights) {
        auto slot = std::make_shared<DBSeasonEventItem>();
        slot->id = id++;
        slot->data = SeasonEventItemData{weight};
        slots.push_back(slot);
    }
    return slots;
}

TEST(EconomyTableRulesTest, WheelPicksTheFirstSlotWhoseRunningSumExceedsTheDraw) {
    // The running sums are 1, 1, 2, 4, 4. A draw of 1 is not below the first two sums, so it falls
    // to slot 3, and the weightless slot 2 can't be hit. A draw equal to the total of 4 exceeds no
    // sum and is given to slot 4, the last one with weight, while 4.01 and negative draws pick
    // nothing.
    const auto slots = wheel({1, 0, 1, 2, 0});
    struct Case {
        float draw;
        int32_t slot;  // 0: none
    } cases[] = {{0, 1}, {0.99f, 1}, {1, 3}, {1.5f, 3}, {2, 4}, {3.99f, 4}, {4, 4}, {4.01f, 0}, {-0.5f, 0}};
    for (const auto& c : cases) {
        auto picked = DBSeasonEventItem::PickByDraw(slots, c.draw);
        EXPECT_EQ(picked ? picked->id : 0, c.slot) << c.draw;
    }
    EXPECT_FLOAT_EQ(DBSeasonEventItem::WeightSum(slots), 4);
}

// A spin that can't pick a slot must leave the generator untouched, otherwise the later random
// results of the same sequence would shift.
TEST(EconomyTableRulesTest, WheelWithoutWeightMakesNoDraw) {
    engine::Random random(7);
    // A copy of the generator's state, compared after three fruitless spins: weights of zero, an
    // empty wheel, and a slot without data, which counts as weightless.
    const engine::Random before = random;
    EXPECT_EQ(DBSeasonEventItem::Spin(wheel({0, 0}), random), nullptr);
    EXPECT_EQ(DBSeasonEventItem::Spin({}, random), nullptr);
    auto noData = std::make_shared<DBSeasonEventItem>();
    EXPECT_EQ(DBSeasonEventItem::Spin({noData}, random), nullptr);
    EXPECT_EQ(random, before);

    // Slot 3 holds 3 of the total weight of 4, hence the expected share of 0.75. Over 4000 spins
    // the standard deviation is about 0.007, so the tolerance of 0.05 is wide, and the fixed seed
    // makes the run repeatable.
    const auto slots = wheel({1, 0, 3});
    // Indexed directly by slot id, 1 to 3, so element 0 stays unused. Dereferencing the result of
    // Spin is valid here because the wheel has weight.
    int hits[4] = {};
    for (int i = 0; i < 4000; ++i)
        ++hits[DBSeasonEventItem::Spin(slots, random)->id];
    EXPECT_EQ(hits[2], 0);
    EXPECT_NEAR(hits[3] / 4000.0, 0.75, 0.05);
}

// Unlike the wheel, this draw is a whole number from 1 to the weight sum, both included. Zero and
// negative weights count as nothing, so the sum is 2 + 3 = 5 and not 1.
TEST(EconomyTableRulesTest, FallenWarriorBoostDraw) {
    RecordList<DBFallenWarriorBoost> rows = {
        economyRow<DBFallenWarriorBoost>(R"({"id":1,"chance_weight":2})"),
        economyRow<DBFallenWarriorBoost>(R"({"id":2,"chance_weight":0})"),
        economyRow<DBFallenWarriorBoost>(R"({"id":3,"chance_weight":-4})"),
        economyRow<DBFallenWarriorBoost>(R"({"id":4,"chance_weight":3})"),
    };
    EXPECT_EQ(DBFallenWarriorBoost::WeightSum(rows), 5);
    struct Case {
        int64_t draw;
        int32_t id;
    } cases[] = {{0, 0}, {1, 1}, {2, 1}, {3, 4}, {5, 4}, {6, 0}};
    // Draws 1 and 2 belong to id 1 and draws 3 to 5 to id 4. The values 0 and 6 lie just outside
    // the range and pick no row.
    for (const auto& c : cases) {
        auto picked = DBFallenWarriorBoost::PickByDraw(rows, c.draw);
        EXPECT_EQ(picked ? picked->id : 0, c.id) << c.draw;
    }
}

// The default upgrade row costs 1200 in price and 50 in material per level, so level 3 gives 3600
// and 150. Negative levels are not raised to zero. At level 2,000,000,000 both products exceed 32
// bits and must stop at INT32_MAX instead of wrapping.
TEST(EconomyTableRulesTest, GearDefaultsByLevelAndFormulasByRarity) {
    struct Price {
        int32_t level, price, material;
    } prices[] = {{0, 0, 0}, {3, 3600, 150}, {-2, -2400, -100}, {2'000'000'000, INT32_MAX, INT32_MAX}};
    for (const auto& p : prices) {
        const auto row = DBEquipmentUpgrade::GetDefault(p.level);
        EXPECT_EQ(row.level, p.level);
        EXPECT_EQ(row.price, p.price) << p.level;
        EXPECT_EQ(row.material, p.material) << p.level;
        // An id of 0 shows that the row was computed and does not carry the id of a stored one.
        EXPECT_EQ(row.id, 0);
    }
    auto values = economyRow<EquipmentStatData>(
        R"({"common":"c","uncommon":"u","rare":"r","epic":"e","legendary":"l","mythical":"m"})");
    // Rarities 0 to 5 select their own text, and numbers outside that range fall back to the
    // common one.
    struct Formula {
        int32_t rarity;
        const char* text;
    } formulas[] = {{0, "c"}, {1, "u"}, {2, "r"},  {3, "e"}, {4, "l"},
                    {5, "m"}, {6, "c"}, {-1, "c"}, {99, "c"}};
    for (const auto& f : formulas)
        EXPECT_EQ(values->GetDataByRarity(f.rarity), f.text) << f.rarity;
    // The fallback is for unknown rarities, not for missing texts: rarity 3 is valid but has no
    // text here, so the result is empty even though a common text exists.
    EXPECT_FALSE(economyRow<EquipmentStatData>(R"({"common":"c"})")->GetDataByRarity(3).has_value());
}

// The rarity indexes the cost list. Past the end the last entry applies, so rarity 4 costs 20 as
// rarity 2 does. A negative rarity or an empty list costs 1, so a gap in the configuration never
// makes these actions free.
TEST(EconomyTableRulesTest, GlovesCostsByRarity) {
    auto upgrade = economyRow<DBGlovesUpgrade>(R"({"enhance_cost":[5,10,20],"dismantle_cost":[]})");
    struct Case {
        int32_t rarity, enhance, dismantle;
    } cases[] = {{0, 5, 1}, {2, 20, 1}, {4, 20, 1}, {-1, 1, 1}};
    for (const auto& c : cases) {
        EXPECT_EQ(upgrade->GetEnhanceCost(c.rarity), c.enhance) << c.rarity;
        EXPECT_EQ(upgrade->GetDismantleCost(c.rarity), c.dismantle) << c.rarity;
    }
    // A list missing from the row altogether behaves like an empty one.
    EXPECT_EQ(economyRow<DBGlovesUpgrade>(R"({"level":3})")->GetEnhanceCost(2), 1);
}

// The goal is the smallest tier value strictly above the current count. The ClearStage tiers are
// 5, 10 and 20 but are stored out of order, so the result can't depend on row order. A count of 5
// has finished the first tier and aims at 10, and beyond the last tier the goal stays at 20.
TEST(EconomyTableRulesTest, QuestTierGoals) {
    RecordList<DBDailyQuest> rows = {
        economyRow<DBDailyQuest>(R"({"id":1,"questId":"a","variable":"ClearStage","value":20})"),
        economyRow<DBDailyQuest>(R"({"id":2,"questId":"b","variable":"ClearStage","value":5})"),
        economyRow<DBDailyQuest>(R"({"id":3,"questId":"c","variable":"Login","value":1})"),
        economyRow<DBDailyQuest>(R"({"id":4,"questId":"d","variable":"ClearStage","value":10})"),
    };
    struct Case {
        const char* counter;
        int32_t current, goal;
    } cases[] = {{"ClearStage", 12, 20}, {"ClearStage", 25, 20}, {"ClearStage", 0, 5}, {"ClearStage", 5, 10},
                 {"Login", 3, 1},        {"clearstage", 0, 0},   {"OpenChest", 0, 0}};
    // Counter names match by exact case, so "clearstage" finds no rows and gives 0, just as a
    // counter without rows does.
    for (const auto& c : cases)
        EXPECT_EQ(DBDailyQuest::GetTierGoal(rows, c.counter, c.current), c.goal)
            << c.counter << " " << c.current;
    EXPECT_EQ(DBWeeklyQuest::GetTierGoal({}, "Login", 0), 0);
}

// The recorded number stands on the left of the comparison and the achievement's value, 10, on the
// right. The operator text must match exactly: an empty text, "==" and " >" with a leading space
// all count as not achieved.
TEST(EconomyTableRulesTest, AchievementComparisons) {
    struct Case {
        const char* comparison;
        int32_t recorded;
        bool success;
    } cases[] = {{">", 11, true},  {">", 10, false},  {">=", 10, true},  {"<", 9, true},
                 {"<", 10, false}, {"<=", 10, true},  {"=", 10, true},   {"=", 11, false},
                 {"", 10, false},  {"==", 10, false}, {" >", 11, false}, {nullptr, 10, false}};
    for (const auto& c : cases) {
        DBAchievement achievement;
        achievement.achieveId = "Kills";
        achievement.value = 10;
        // A null case leaves the member as constructed. Assigning the null pointer would build a
        // string from it, which is undefined behaviour.
        if (c.comparison) achievement.comparison = c.comparison;
        EXPECT_EQ(achievement.IsSuccess(c.recorded), c.success) << (c.comparison ? c.comparison : "none");
    }
    DBAchievement world;
    world.achieveId = "World1_2";
    world.comparison = "<";  // a world achievement compares by "at least" whatever its text
    world.value = 10;
    // Both results would be reversed if the stored "<" were used: 10 < 10 is false and 9 < 10 is
    // true. The achieveId is what switches the rule.
    EXPECT_TRUE(world.IsSuccess(10));
    EXPECT_FALSE(world.IsSuccess(9));
}

// Type 0 adds to the stored number and stops at INT32_MAX, type 1 keeps the highest and type 2 the
// lowest. Other types record nothing.
TEST(EconomyTableRulesTest, AchievementRecording) {
    struct Case {
        int32_t rtype;
        std::optional<int32_t> stored;
        int32_t recorded;
        // The number to store, or empty when the stored one stays as it is. For type 1, 30 against
        // a stored 40 changes nothing, while 55 replaces it. Type 2 has an upper limit even with
        // nothing stored yet: 998 is accepted and 1000 is not.
        std::optional<int32_t> result;
    } cases[] = {
        {0, std::nullopt, 5, 5},
        {0, 7, 5, 12},
        {0, INT32_MAX, 5, INT32_MAX},
        {1, 40, 30, std::nullopt},
        {1, 40, 55, 55},
        {1, std::nullopt, 3, 3},
        {2, std::nullopt, 998, 998},
        {2, std::nullopt, 1000, std::nullopt},
        {2, 50, 40, 40},
        {2, 50, 60, std::nullopt},
        {3, 1, 2, std::nullopt},
        {-1, 1, 2, std::nullopt},
    };
    for (const auto& c : cases) {
        DBAchievement achievement;
        achievement.rtype = c.rtype;
        EXPECT_EQ(achievement.Record(c.stored, c.recorded), c.result) << c.rtype << " " << c.recorded;
    }
}

// Many records are keyed by something other than their id. Those rows carry an id that differs
// from the expected key, so a key built from the wrong member shows up. DBMiniEventReward is the
// opposite case: id 5 must win over index 2.
TEST(EconomyTableRulesTest, CacheKeys) {
    struct Case {
        // Owns its text, because the row that produced it is a temporary and is gone by the time
        // the loop compares the keys.
        std::string key;
        std::string expected;
    } cases[] = {
        {economyRow<DBEquipmentStat>(R"({"id":1,"type":"armor","level":7})")->getId(), "armor_7"},
        {economyRow<DBEquipmentUpgrade>(R"({"id":1,"level":7})")->getId(), "equipment_7"},
        {economyRow<DBGloves>(R"({"id":15})")->getId(), "15"},
        {economyRow<DBBattlePassReward>(R"({"id":1,"season":2,"rewardId":15})")->getId(), "2_15"},
        {economyRow<DBBattlePassSeason>(R"({"id":1,"season":4})")->getId(), "4"},
        {economyRow<DBShopItem>(R"({"id":1,"name_code":"gold_pack"})")->getId(), "gold_pack"},
        {economyRow<DbPurchaseReward>(R"({"id":1,"iap_id":"default"})")->getId(), "default"},
        {economyRow<DBChallengeMode>(R"({"id":1,"index":12})")->getId(), "12"},
        {economyRow<DBSeasonEventReward>(R"({"id":1,"reward_id":6})")->getId(), "6"},
        {economyRow<DBGrowthFund>(R"({"id":1,"fundId":3})")->getId(), "3"},
        {economyRow<DBDailyGift>(R"({"id":1,"reward_id":"daily_2"})")->getId(), "daily_2"},
        {economyRow<DBLeagueCycle>(R"({"id":1,"name_code":"endless"})")->getId(), "endless"},
        {economyRow<DBHomeNotice>(R"({"id":1,"notice_id":77})")->getId(), "77"},
        {economyRow<DBMiniEventReward>(R"({"id":5,"index":2})")->getId(), "5"},
        {economyRow<DBMiniEventDailyQuest>(
             R"({"id":5,"mini_event_name_code":"mini_event_monopoly","questId":"q1"})")
             ->getId(),
         "mini_event_monopoly_q1"},
        {economyRow<DBGraveyardReward>(R"({"id":5,"index":2,"category":"GraveyardEvent_UseTools"})")->getId(),
         "GraveyardEvent_UseTools_2"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.key, c.expected);
}

TEST(EconomyTableRulesTest, GraveyardCycleAndResearchSteps) {
    // The next index is (index + 1) modulo the row count, kept non-negative: 7 of 3 gives 8 mod 3
    // = 2. For -5 the C++ remainder of -4 by 3 is -1, which has to be brought up to 2. With no
    // rows, or a negative count, the index is returned unchanged.
    struct Case {
        int32_t index, rows, next;
    } cases[] = {{0, 3, 1}, {2, 3, 0}, {7, 3, 2}, {-1, 3, 0}, {-5, 3, 2}, {4, 0, 4}, {4, -1, 4}};
    for (const auto& c : cases)
        EXPECT_EQ(DBGraveyardReward::NextIndex(c.index, c.rows), c.next) << c.index << " of " << c.rows;

    RecordList<DBResearch> rows = {
        economyRow<DBResearch>(R"({"id":1,"type":"Attack","level":1,"value":0.05})"),
        economyRow<DBResearch>(R"({"id":2,"type":"Health","level":1,"value":0.5})"),
        economyRow<DBResearch>(R"({"id":3,"type":"Attack","level":2,"value":0.08})"),
    };
    // The value and step lookups take the rows of a single node. The Health row also has level 1,
    // so passing the unfiltered list could mix the two nodes.
    const auto attack = DBResearch::GetNodeRows(rows, "Attack");
    ASSERT_EQ(attack.size(), 2u);
    // Level 0 means nothing has been researched and has no effect. Level 3 has no row and also
    // gives 0, so the value of the last level does not carry on past it.
    EXPECT_EQ(DBResearch::GetValueInEffect(attack, 0), 0);
    EXPECT_FLOAT_EQ(DBResearch::GetValueInEffect(attack, 1), 0.05f);
    EXPECT_FLOAT_EQ(DBResearch::GetValueInEffect(attack, 2), 0.08f);
    EXPECT_EQ(DBResearch::GetValueInEffect(attack, 3), 0);
    EXPECT_EQ(DBResearch::GetNextStep(attack, 0)->id, 1);
    // At the highest level there is no further step, and callers must expect null.
    EXPECT_EQ(DBResearch::GetNextStep(attack, 2), nullptr);
}

// The dates of all three seasons include this moment, so the dates alone can't decide. Season 1 is
// held back by its show value of 0, and season 2 is the expected answer although season 3 is
// running by its dates too.
TEST(EconomyTableRulesTest, BattlePassSeasonsAndLevels) {
    const DateTime now = at(2024, 3, 10, 12);
    RecordList<DBBattlePassSeason> seasons = {
        economyRow<DBBattlePassSeason>(
            R"({"id":1,"season":1,"show":0,"start_date":"2024-03-01T00:00:00","end_date":"2024-04-01T00:00:00"})"),
        economyRow<DBBattlePassSeason>(
            R"({"id":2,"season":2,"show":1,"start_date":"2024-03-05T00:00:00","end_date":"2024-03-20T00:00:00"})"),
        economyRow<DBBattlePassSeason>(
            R"({"id":3,"season":3,"show":2,"start_date":"2024-03-01T00:00:00","end_date":"2024-03-11T00:00:00"})"),
    };
    EXPECT_EQ(DBBattlePassSeason::GetRunningSeason(seasons, now)->season, 2);
    // On 1 May the three seasons are over, yet the number is still that of season 3. It drops to 0
    // just when there are no seasons at all.
    EXPECT_EQ(DBBattlePassSeason::GetCurrentSeasonNumber(seasons, at(2024, 5, 1)), 3);
    EXPECT_EQ(DBBattlePassSeason::GetCurrentSeasonNumber({}, now), 0);
    EXPECT_FALSE(seasons[0]->IsRunning(now));
    // The end date is exclusive: at midnight on 20 March season 2 has already stopped.
    EXPECT_FALSE(seasons[1]->IsRunning(at(2024, 3, 20)));
    // Days and weeks count from 0 at the season's start. From 5 March to noon on the 10th is 5.5
    // days, which gives index 5, and 19 March is 14 days in, which gives week 2.
    EXPECT_EQ(seasons[1]->DayIndex(now), 5);
    EXPECT_EQ(seasons[1]->WeekIndex(at(2024, 3, 19)), 2);

    // A level is reached when the points equal its token. Below the first token the first row is
    // still returned, so 0 points give level 1, and above the last one the level stays at 3.
    RecordList<DBBattlePassReward> levels = {
        economyRow<DBBattlePassReward>(R"({"id":1,"rewardId":1,"token":10})"),
        economyRow<DBBattlePassReward>(R"({"id":2,"rewardId":2,"token":100})"),
        economyRow<DBBattlePassReward>(R"({"id":3,"rewardId":3,"token":250})"),
    };
    struct Case {
        int32_t points, level;
    } cases[] = {{0, 1}, {10, 1}, {99, 1}, {100, 2}, {249, 2}, {250, 3}, {9999, 3}};
    for (const auto& c : cases)
        EXPECT_EQ(DBBattlePassReward::GetLevelRow(levels, c.points)->rewardId, c.level) << c.points;
    EXPECT_EQ(DBBattlePassReward::GetLevelRow({}, 5), nullptr);

    // Type and action are compared without regard to case, unlike the season event quests in the
    // next test.
    auto task = economyRow<DBBattlePassTask>(R"({"type":"DAILY","action":"clearSTAGE"})");
    EXPECT_TRUE(task->IsDaily());
    EXPECT_FALSE(task->IsWeekly());
    EXPECT_TRUE(task->CountsFor(BattlePassQuestVariable::ClearStage));
    EXPECT_FALSE(task->CountsFor(BattlePassQuestVariable::Login));

    RecordList<DBBattlePassTask> tasks;
    // Odd ids are daily and even ones weekly, ids 1 and 2 count Login and the others OpenChest,
    // and id 6 alone is in season 4. Doubled braces give literal ones in fmt. The pointer from
    // c_str() stays valid because the formatted string lives until the whole statement ends.
    for (int32_t id = 1; id <= 6; ++id)
        tasks.push_back(economyRow<DBBattlePassTask>(
            fmt::format(R"({{"id":{},"season":{},"type":"{}","action":"{}"}})", id, id == 6 ? 4 : 3,
                        id % 2 ? "daily" : "weekly", id < 3 ? "Login" : "OpenChest")
                .c_str()));
    const auto daily = DBBattlePassTask::GetSeasonTasks(tasks, 3, true);
    ASSERT_EQ(daily.size(), 3u);  // ids 1, 3, 5
    engine::Random random(3);
    // Drawing fewer tasks than there are must not repeat one. Asking for 5 of 3 gives back the
    // whole list in its original order, and asking for 0 gives an empty list.
    const auto two = DBBattlePassTask::DrawTasks(daily, 2, random);
    ASSERT_EQ(two.size(), 2u);
    EXPECT_NE(two[0], two[1]);
    EXPECT_EQ(DBBattlePassTask::DrawTasks(daily, 5, random), daily);
    EXPECT_TRUE(DBBattlePassTask::DrawTasks(daily, 0, random).empty());
    // Id 1 is daily too but counts Login, so 3 is the first match. In season 4 the single task is
    // weekly and counts OpenChest, so a daily Login search there finds nothing.
    EXPECT_EQ(DBBattlePassTask::FirstTaskFor(tasks, 3, true, BattlePassQuestVariable::OpenChest)->id, 3);
    EXPECT_EQ(DBBattlePassTask::FirstTaskFor(tasks, 3, false, BattlePassQuestVariable::Login)->id, 2);
    EXPECT_EQ(DBBattlePassTask::FirstTaskFor(tasks, 4, true, BattlePassQuestVariable::Login), nullptr);
}

TEST(EconomyTableRulesTest, SeasonEventRowsAndSpinLevels) {
    RecordList<DBSeasonEventQuest> quests = {
        economyRow<DBSeasonEventQuest>(R"({"id":1,"questId":"a","variable":"login"})"),
        economyRow<DBSeasonEventQuest>(R"({"id":2,"questId":"b","variable":"Login"})"),
        economyRow<DBSeasonEventQuest>(R"({"id":3,"questId":"c","variable":"Login"})"),
    };
    // The quest name must match by exact case, so the "login" of row 1 is passed over. Of the two
    // remaining matches the earlier one is returned.
    EXPECT_EQ(DBSeasonEventQuest::GetQuestForType(quests, SeasonEventQuestType::Login)->id, 2);
    EXPECT_EQ(DBSeasonEventQuest::GetQuestForType(quests, SeasonEventQuestType::OpenChest), nullptr);

    RecordList<DBSeasonSpinItem> spins = {economyRow<DBSeasonSpinItem>(R"({"id":1,"data":{"level":3}})"),
                                          economyRow<DBSeasonSpinItem>(R"({"id":2})"),
                                          economyRow<DBSeasonSpinItem>(R"({"id":3,"data":{"level":3}})")};
    // The row without data is skipped. The top level is never below 1, which is why a lone level
    // of -2 gives 1.
    EXPECT_EQ(DBSeasonSpinItem::GetTopLevel(spins), 3);
    EXPECT_EQ(DBSeasonSpinItem::GetTopLevel({economyRow<DBSeasonSpinItem>(R"({"data":{"level":-2}})")}), 1);
    EXPECT_EQ(DBSeasonSpinItem::GetByLevel(spins, 3).size(), 2u);

    RecordList<DBSeasonEventConfig> configs = {
        economyRow<DBSeasonEventConfig>(R"({"id":1,"event_code":"a"})"),
        economyRow<DBSeasonEventConfig>(R"({"id":2,"event_code":"b"})")};
    // The first row is the season event, so the order of the list matters here.
    EXPECT_EQ(DBSeasonEventConfig::GetSeasonEvent(configs)->event_code, "a");
    EXPECT_EQ(DBSeasonEventConfig::GetSeasonEvent({}), nullptr);
    // The date text has a space between date and time. Text that can't be read gives an empty
    // result and does not throw, so a bad date has to be checked for by the caller.
    EXPECT_EQ(DBSeasonEventConfig::ParseDate(std::string("2024-03-15 23:59:59")),
              at(2024, 3, 15, 23, 59, 59));
    EXPECT_FALSE(DBSeasonEventConfig::ParseDate(std::string("soon")).has_value());
}

// Two texts travel in the JSON form beside their objects; reading one sets the object through the twin.
TEST(EconomyTableRulesTest, TravellingJsonTexts) {
    DBChallengePeriodReward milestone;
    milestone.rewards = std::vector<ItemRewardDataConfig>(1);
    (*milestone.rewards)[0].item_type = "ruby";
    (*milestone.rewards)[0].amount = 9;
    // Writing produces both the object and its text. The text is parsed again before the
    // comparison, so spacing inside it does not matter.
    const OrderedJson json = JsonForm::ToJson(milestone);
    ASSERT_TRUE(json.contains("rewards"));
    ASSERT_TRUE(json["db_rewards"].is_string());
    EXPECT_EQ(OrderedJson::parse(json["db_rewards"].get<std::string>()), json["rewards"]);
    EXPECT_FALSE(json.contains("db_data"));

    auto fromText = economyRow<DBChallengePeriodReward>(
        R"({"id":3,"db_rewards":"[{\"item_type\":\"gold\",\"amount\":7}]"})");
    ASSERT_TRUE(fromText->rewards.has_value());
    EXPECT_EQ((*fromText->rewards)[0].amount, 7);
    // A null text must not clear the object that came in under its own name.
    auto kept = economyRow<DBChallengePeriodReward>(R"({"rewards":[{"amount":4}],"db_rewards":null})");
    EXPECT_EQ((*kept->rewards)[0].amount, 4);
    // The outer JSON is well formed here. The broken part is the text inside it, and that too is
    // reported as a JsonFormError.
    EXPECT_THROW(economyRow<DBChallengePeriodReward>(R"({"db_rewards":"[{"})"), JsonFormError);

    auto price = economyRow<DBSeasonSpinPrice>(R"({"id":1,"db_data":"{\"id\":4,\"level\":2}"})");
    ASSERT_TRUE(price->data.has_value());
    EXPECT_EQ(price->data->level, 2);
    EXPECT_TRUE(JsonForm::ToJson(DBSeasonSpinPrice{})["db_data"].is_null());
    // A record that also has a data object, but whose JSON form carries no text beside it.
    EXPECT_FALSE(JsonForm::ToJson(DBSeasonEventItem{}).contains("db_data"));
}

TEST(EconomyTableRulesTest, GiftDaysPatrolAndFunds) {
    // The daily position runs from 1 to 7, as (login - 1) % 7 + 1: login 14 gives 7 and login 22
    // gives 1. The chest days fit a cycle of ten in the same way, with 14 giving 4 and 22 giving
    // 2. Positions without a chest, such as 1, 7 and 9, give an empty result.
    struct Day {
        int32_t login, daily;
        std::optional<int32_t> chest;
    } days[] = {{1, 1, std::nullopt}, {7, 7, std::nullopt}, {14, 7, 4},
                {10, 3, 10},          {9, 2, std::nullopt}, {22, 1, 2}};
    for (const auto& d : days) {
        EXPECT_EQ(DBDailyGift::DailyDayForLogin(d.login), d.daily) << d.login;
        EXPECT_EQ(DBDailyGift::ChestDayForLogin(d.login), d.chest) << d.login;
    }
    // The row with the largest minutes not above the length applies, whatever the row order: 90
    // minutes take the row for 60. A negative length is below even the row for 0 and gets null.
    RecordList<DBPatrol> patrol = {economyRow<DBPatrol>(R"({"id":1,"minutes":0,"gold_scale":1})"),
                                   economyRow<DBPatrol>(R"({"id":2,"minutes":120,"gold_scale":3})"),
                                   economyRow<DBPatrol>(R"({"id":3,"minutes":60,"gold_scale":2})")};
    EXPECT_EQ(DBPatrol::GetForLength(patrol, 90)->gold_scale, 2);
    EXPECT_EQ(DBPatrol::GetForLength(patrol, 600)->gold_scale, 3);
    EXPECT_EQ(DBPatrol::GetForLength(patrol, -1), nullptr);

    RecordList<DBGrowthFund> funds = {economyRow<DBGrowthFund>(R"({"id":1,"pack":"Normal","level":5})"),
                                      economyRow<DBGrowthFund>(R"({"id":2,"pack":"Elite","level":1})"),
                                      economyRow<DBGrowthFund>(R"({"id":3,"pack":"Normal","level":10})"),
                                      economyRow<DBGrowthFund>(R"({"id":4,"pack":"Normal","level":20})")};
    // Leaves out the Elite row, so the steps are counted over levels 5, 10 and 20. CurrentStep is
    // the number of levels reached: level 12 has passed two of them.
    const auto normal = DBGrowthFund::GetPackRows(funds, GrowthFundPack::Normal);
    ASSERT_EQ(normal.size(), 3u);
    EXPECT_EQ(DBGrowthFund::CurrentStep(normal, 4), 0);
    EXPECT_EQ(DBGrowthFund::CurrentStep(normal, 12), 2);
    EXPECT_EQ(DBGrowthFund::CurrentStep(normal, 99), 3);
    // The world number is a zero-based index into the list, so world 1 reads the second entry, 2.
    // World 2 is past the end and gives 0.
    EXPECT_EQ(economyRow<DBTreasure>(R"({"worlds":[1,2]})")->AmountForWorld(1), 2);
    EXPECT_EQ(economyRow<DBTreasure>(R"({"worlds":[1,2]})")->AmountForWorld(2), 0);
}

// The numbers are pieces of text split at "|". An unreadable or empty piece becomes 0 and keeps
// its place, because the values are looked up by position. The closing "|" therefore adds a fourth
// rate.
TEST(EconomyTableRulesTest, MiniEventRowsAndMoleNumbers) {
    auto mole = economyRow<DBMiniEventWhackAMoleHole>(
        R"({"show_time":"2|1.5|1.2|0.8","spawn_rate":"0.33333| 0.5|x|"})");
    const auto shows = mole->GetShowTimes();
    EXPECT_FLOAT_EQ(DBMiniEventWhackAMoleHole::ValueAt(shows, 2), 1.2f);
    EXPECT_EQ(DBMiniEventWhackAMoleHole::ValueAt(shows, 4), 0);
    const auto rates = mole->GetSpawnRates();
    ASSERT_EQ(rates.size(), 4u);
    // Rates are cut to three decimals, so 0.33333 is read as 0.333.
    EXPECT_FLOAT_EQ(rates[0], 0.333f);
    EXPECT_FLOAT_EQ(rates[1], 0.5f);
    EXPECT_EQ(rates[2], 0);
    EXPECT_EQ(rates[3], 0);
    EXPECT_TRUE(economyRow<DBMiniEventWhackAMoleHole>("{}")->GetShowTimes().empty());

    // Slot names match by exact case. An unknown name and an unset one both give None, so a
    // mistyped square has no special effect.
    struct Square {
        const char* text;
        MonopolySlotType type;
    } squares[] = {{"Lucky", MonopolySlotType::Lucky},
                   {"Jackpot", MonopolySlotType::Jackpot},
                   {"lucky", MonopolySlotType::None},
                   {"Treasure", MonopolySlotType::None}};
    for (const auto& s : squares) {
        DBMiniEventMonopolySpin square;
        square.slot_type = s.text;
        EXPECT_EQ(square.GetSlotType(), s.type) << s.text;
    }
    EXPECT_EQ(DBMiniEventMonopolySpin{}.GetSlotType(), MonopolySlotType::None);

    EXPECT_TRUE(economyRow<DBMiniEventReward>(R"({"category":"progress"})")->IsProgressChest());
    // The category must match in case as well, as the same word in capitals on the next line
    // shows.
    EXPECT_FALSE(economyRow<DBMiniEventReward>(R"({"category":"whackamolesmashpoint"})")->IsSmashPointTier());
    EXPECT_TRUE(economyRow<DBMiniEventReward>(R"({"category":"WhackAMoleSmashPoint"})")->IsSmashPointTier());
}

TEST(EconomyTableRulesTest, ChallengeBonusStepsAndGloveBonuses) {
    RecordList<DBChallengeBalrogBonus> steps;
    for (const char* bonus : {"IncreaseLevel", "IncreaseGrade", "IncreaseLevel", "IncreaseLevel", "Other"}) {
        auto step = std::make_shared<DBChallengeBalrogBonus>();
        step->bonus = bonus;
        steps.push_back(step);
    }
    using Totals = std::vector<std::pair<int32_t, int32_t>>;
    // One pair per step, holding the level and grade increases gathered so far. The unknown bonus
    // "Other" adds to neither number but still gets its pair, so the list stays aligned with the
    // steps.
    EXPECT_EQ(DBChallengeBalrogBonus::StepTotals(steps), (Totals{{1, 0}, {1, 1}, {2, 1}, {3, 1}, {3, 1}}));

    // Answers level / 2 for the formula "f" and -1 for anything else, so a wrong formula text
    // would show in the value. At level 4 the result is 2.0.
    auto evaluate = [](const std::string& formula, int32_t level) {
        return formula == "f" ? level * 0.5 : -1.0;
    };
    auto grade =
        economyRow<DBChallengeBalrogBoost>(R"({"namecode":"g","stat":"GradeIncrease","fn_value":"f"})");
    const auto model = GloveBonusModel::FromRow(*grade, 4, evaluate);
    EXPECT_EQ(model.value, 2.0);
    EXPECT_EQ(model.value_type, 0);
    EXPECT_EQ(model.level, 4);
    EXPECT_EQ(GloveBonusModel::FromRowByName(*grade, 4, evaluate).value_type, 1);
    // Without a formula the value is 0 and not the evaluator's -1, so a missing text never reaches
    // the result.
    EXPECT_EQ(
        GloveBonusModel::FromRow(*economyRow<DBChallengeBalrogBoost>(R"({"stat":"ATK"})"), 2, evaluate).value,
        0);
}

TEST(EconomyTableRulesTest, MailLeagueAndWebAddresses) {
    // The two raw strings are joined into one JSON text. Vietnamese comes first in the title so
    // that choosing English can't be a matter of order.
    auto mail = economyRow<DBMail>(R"({"title":{"vi":"Chao","en":"Hi"},"content":{"vi":"x"},)"
                                   R"("data":{"action_type":"url","action":"javascript:run"}})");
    EXPECT_EQ(mail->getTitle(), "Hi");
    // Without an English text the content is empty and does not fall back to the Vietnamese one.
    EXPECT_FALSE(mail->getContent().has_value());
    EXPECT_FALSE(DBMail{}.getTitle().has_value());
    // The action type alone is not enough: the address must also be a web address, so a script
    // scheme gives no URL.
    EXPECT_FALSE(mail->data->GetActionUrl().has_value());
    MailData open;
    open.action_type = "url";
    open.action = "HTTPS://example.org/news";
    // The scheme is recognised in any case, and the address comes back exactly as it was written.
    EXPECT_EQ(open.GetActionUrl(), "HTTPS://example.org/news");
    open.action_type = "popup";
    EXPECT_FALSE(open.GetActionUrl().has_value());
    mail->expire_time = at(2024, 3, 1);
    // The expiry time itself already counts as expired.
    EXPECT_TRUE(mail->IsExpired(at(2024, 3, 1)));
    EXPECT_FALSE(mail->IsExpired(at(2024, 2, 29)));

    struct Address {
        const char* text;
        bool web;
    } addresses[] = {{"https://cdn.example/a.png", true},
                     {"http://x", true},
                     {"http://", false},
                     {"file:///etc/passwd", false},
                     {"ftp://x/y", false},
                     {"/sdcard/a.png", false},
                     {"", false}};
    for (const auto& a : addresses)
        EXPECT_EQ(IsWebAddress(a.text), a.web) << a.text;
    EXPECT_FALSE(
        economyRow<BattlePassSeasonConfigData>(R"({"token_ic":"icons/token"})")->TokenIconUrl().has_value());
    EXPECT_EQ(economyRow<HomeNoticeData>(R"({"img":"http://cdn/x.png"})")->ImageUrl(), "http://cdn/x.png");

    auto notice = economyRow<DBHomeNotice>(R"({"title":{"en":"News","vi":"Tin"}})");
    // An empty language code falls back to English.
    EXPECT_EQ(notice->getTitle(""), "News");
    EXPECT_EQ(notice->getTitle("vi"), "Tin");
    EXPECT_FALSE(notice->getDesc("en").has_value());

    auto league =
        economyRow<DBLeagueCycle>(R"({"start_date":"2024-01-01T00:00:00","duration":7,"rewards":"a,b"})");
    // 15 January is 14 days after the start, which makes cycle 2 at 7 days each, and GetCycleStart
    // leads back to the same date. Times before the start count as cycle 0.
    EXPECT_EQ(league->GetCycleIndex(at(2024, 1, 15)), 2);
    EXPECT_EQ(league->GetCycleIndex(at(2023, 12, 1)), 0);
    EXPECT_EQ(league->GetCycleStart(2), at(2024, 1, 15));
    EXPECT_EQ(DBLeagueCycle::GetCycleLabel(2), "endless_2");
    // Ranks count from 0, so rank 1 is the second reward. A rank beyond the list gets an empty
    // text.
    EXPECT_EQ(league->GetRewardForRank(1), "b");
    EXPECT_EQ(league->GetRewardForRank(2), "");
    // A duration of 0 gives cycle 0 instead of dividing by zero.
    EXPECT_EQ(economyRow<DBLeagueCycle>(R"({"duration":0})")->GetCycleIndex(at(2030, 1, 1)), 0);
}

TEST(EconomyTableRulesTest, TextPieces) {
    // An unreadable piece becomes 0 so that the later numbers keep their positions. SplitPieces
    // likewise keeps empty pieces.
    EXPECT_EQ(ParseIntegerPieces(std::string("100|x|141"), '|'), (std::vector<int32_t>{100, 0, 141}));
    EXPECT_TRUE(ParseIntegerPieces(std::nullopt, '|').empty());
    EXPECT_EQ(SplitPieces("a,,b", ','), (std::vector<std::string>{"a", "", "b"}));
    // Surrounding spaces, a sign, thousands commas and a fraction of zeros are accepted. A real
    // fraction, a leading comma and a value outside 32 bits are not: 2147483647 passes and one
    // more is refused, not clamped. The empty result lets callers tell bad text from a real 0.
    struct Case {
        const char* text;
        std::optional<int32_t> value;
    } cases[] = {{"42", 42},
                 {" -7 ", -7},
                 {"+3", 3},
                 {"1,000", 1000},
                 {"3.00", 3},
                 {"3.5", std::nullopt},
                 {"", std::nullopt},
                 {"x1", std::nullopt},
                 {",1", std::nullopt},
                 {"2147483647", INT32_MAX},
                 {"-2147483648", INT32_MIN},
                 {"2147483648", std::nullopt}};
    for (const auto& c : cases)
        EXPECT_EQ(ParseLenientInt(c.text), c.value) << c.text;
    EXPECT_EQ(economyRow<DbPurchaseReward>(R"({"reward_list":"ruby_10,gold_5"})")->GetRewardTexts(),
              (std::vector<std::string>{"ruby_10", "gold_5"}));
    EXPECT_TRUE(DbPurchaseReward{}.GetRewardTexts().empty());
}

}  // namespace
