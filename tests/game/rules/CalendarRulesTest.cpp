// Covers the calendar claims through the facade: which row a running day pays, the claim marks, the
// weekly gift's doubling and dates, the source tags with the day, and the rows of a gear reward.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/log/Log.h"
#include "game/database/DBHelper.h"
#include "game/database/JsonForm.h"
#include "game/database/records/BaseRewardData.h"
#include "game/database/records/GearTables.h"
#include "game/database/records/GiftTables.h"
#include "game/database/records/PlayerTables.h"
#include "game/database/records/ProgressRecords.h"
#include "game/liveops/DBHelperCalendar.h"
#include "game/rules/OfflineLogic.h"
#include "game/rules/RulesTestSupport.h"
#include "game/server/APIHelper.h"

namespace {

using namespace DataServices::API::Response;

// Claims calendar rewards through APIHelper and OfflineLogic and tells from the gold paid which
// configuration row was used. SetUp saves rows with telling amounts, paid() runs one claim through
// its callback and measures the gold gained, and marked() lists the days flagged as claimed. The
// cases of a table run in order on the same player, so the marks left by one case decide whether a
// later one is refused. Reordering them changes the expected results.
class CalendarRulesTest : public rulestest::RulesTest {
protected:
    void SetUp() override {
        RulesTest::SetUp();
        // Each row pays a gold amount naming it: 100 x type + day.
        RecordList<DBDailyGift> rows;
        const auto add = [&](const char* type, int32_t base, int32_t day) {
            auto row = std::make_shared<DBDailyGift>();
            // The id is taken from the size before the row is added. It runs on from 1 across the
            // four types, which share one list, so no two rows get the same id.
            row->id = static_cast<int32_t>(rows.size()) + 1;
            row->reward_id = std::string(type) + "_" + std::to_string(day);
            row->type = type;
            row->day = day;
            ItemRewardDataConfig gold;
            gold.item_type = "gold";
            gold.amount = base + day;
            row->rewards = std::vector<ItemRewardDataConfig>{gold};
            rows.push_back(row);
        };
        for (int32_t day = 1; day <= 7; ++day) {
            add("daily", 100, day);
            add("login_7_days", 300, day);
            add("week", 400, day);
        }
        // Chests have rows for the even positions 2 to 10 only, so an odd position finds nothing
        // to pay.
        for (int32_t day = 2; day <= 10; day += 2)
            add("chest", 200, day);
        DBHelper::SaveConfigs(rows);
        // From 0 gold a test can compare the total with the row amounts directly, such as 402
        // after the weekly gift of day 2.
        gameData->gold = 0;
    }

    template <class R>
    struct Answer {
        // Keeping `called` apart from `ok` separates a callback that never ran from a claim that
        // was refused.
        bool called = false, ok = false;
        // Starts at -1 so that a 0 read later can only have come from the callback.
        int32_t code = -1;
        std::shared_ptr<R> reply;
        APIHelper::Callback<R> callback() {
            // The lambda keeps a bare pointer to this Answer, so the object must stay alive and in
            // place until the callback has run.
            return [this](bool isOk, int32_t errorCode, std::shared_ptr<R> r) {
                called = true;
                ok = isOk;
                code = errorCode;
                reply = std::move(r);
            };
        }
    };

    // The gold the claim paid; -1 when it was refused.
    template <class R, class Call>
    double paid(Call call) {
        // Taken before the call, so gold from earlier cases does not count towards this claim.
        const double before = gameData->gold;
        Answer<R> answer;
        call(answer.callback());
        EXPECT_TRUE(answer.called);
        if (!answer.ok) {
            // A refused claim is an ordinary outcome: it reports error code 0 and leaves the gold
            // alone. Returning -1 keeps it apart from a claim that paid 0.
            EXPECT_EQ(answer.code, 0);
            EXPECT_EQ(gameData->gold, before);
            return -1;
        }
        EXPECT_TRUE(answer.reply && answer.reply->data);
        if (answer.reply && answer.reply->data) {
            // The amount announced in the reply must equal the change in the cached record,
            // otherwise the player would be shown a different reward from the one granted.
            EXPECT_EQ(answer.reply->data->gold, gameData->gold - before);
        }
        return gameData->gold - before;
    }

    static std::vector<int32_t> marked(const IntKeyMap<bool>& map) {
        std::vector<int32_t> days;
        // The map can be absent, which counts as no claims. Days come out in the map's own order,
        // and the chest cases pin that to the order of claiming: 12, 20, 10, 4.
        if (map)
            for (const auto& [day, claimed] : *map)
                if (claimed) days.push_back(day);
        return days;
    }

    std::shared_ptr<DBDailyGift> weekRow(int32_t day) {
        for (const auto& row : DBHelper::GetList<DBDailyGift>())
            if (row->type == "week" && row->day == day) return row;
        // The tests dereference the result at once, so they may only ask for days 1 to 7, which
        // SetUp has saved.
        return nullptr;
    }
};

TEST_F(CalendarRulesTest, ADailyRewardPaysItsDayInTheWeekAndMarksIt) {
    // Days wrap around the week: 9 is 9 - 7 = 2 and pays 102, while 0 and 14 both land on 7. The
    // mark is kept under the wrapped day, so claiming 9 also uses up day 2, and 14 is refused once
    // 0 has been claimed.
    struct Case {
        int32_t day;
        double gold;
        std::vector<int32_t> marks;
    } cases[] = {
        {9, 102, {2}},    {2, -1, {2}},  // a day claimed before is refused, whatever the popup shows
        {0, 107, {2, 7}}, {14, -1, {2, 7}}, {7, -1, {2, 7}}, {-3, -1, {2, 7}},  // no row
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.day);
        EXPECT_EQ(paid<ClaimDailyRewardResponse>([&](auto cb) { APIHelper::ClaimDailyReward(c.day, cb); }),
                  c.gold);
        EXPECT_EQ(marked(gameData->data->listRewardedDailyReward), c.marks);
    }
    EXPECT_EQ(queuedGameDataUploads(), 0u) << "the calendars queue no upload";
}

TEST_F(CalendarRulesTest, AChestPaysItsEvenPositionAndIsMarkedUnderTheDayPassedIn) {
    // The position repeats every ten days, but the mark keeps the day passed in. Day 12 pays
    // position 2 (202) and marks 12. Days 20 and 10 both pay position 10 (210), because a mark on
    // 20 does not block 10. Day 13 falls on position 3, which has no row, so it is refused and
    // leaves no mark.
    struct Case {
        int32_t day;
        double gold;
        std::vector<int32_t> marks;
    } cases[] = {
        {12, 202, {12}},           {13, -1, {12}},
        {20, 210, {12, 20}},       {10, 210, {12, 20, 10}},
        {4, 204, {12, 20, 10, 4}}, {12, -1, {12, 20, 10, 4}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.day);
        EXPECT_EQ(paid<ClaimDailyRewardChestResponse>(
                      [&](auto cb) { APIHelper::ClaimDailyRewardChest(c.day, cb); }),
                  c.gold);
        EXPECT_EQ(marked(gameData->data->listRewardedChest), c.marks);
    }
}

TEST_F(CalendarRulesTest, ALoginDayPaysTheRowOfThatDay) {
    // Login days do not wrap: 8 has no row and is refused, where the daily reward would carry on
    // into the next week.
    struct Case {
        int32_t day;
        double gold;
        std::vector<int32_t> marks;
    } cases[] = {{3, 303, {3}}, {7, 307, {3, 7}}, {8, -1, {3, 7}}, {3, -1, {3, 7}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.day);
        EXPECT_EQ(paid<ClaimLogin7DaysRewardResponse>(
                      [&](auto cb) { APIHelper::ClaimLogin7DaysReward(c.day, cb); }),
                  c.gold);
        EXPECT_EQ(marked(gameData->data->listRewardedLogin7Day), c.marks);
    }
}

TEST_F(CalendarRulesTest, EachClaimNamesItsSourceAndDay) {
    // The log names the day passed in and not the row it led to: day=9 for the daily row 2, and
    // day=12 for chest position 2.
    struct Case {
        std::function<void()> claim;
        const char* line;
    } cases[] = {
        {[] { OfflineLogic::ClaimDailyReward(9); },
         "Currency change: day=9 asset_type=gold location=daily_reward_claim_daily"},
        {[] { OfflineLogic::ClaimDailyRewardChest(12); },
         "Currency change: day=12 asset_type=gold location=daily_reward_claim_chest"},
        {[] { OfflineLogic::ClaimLogin7DaysReward(5); },
         "Currency change: day=5 asset_type=gold location=login_7_day_reward_claim"},
        {[this] { OfflineLogic::ClaimDailyGift(*weekRow(3), false); },
         "Currency change: day=3 asset_type=gold location=weekly_gift"},
    };
    const engine::log::TestModeLog testModeLog;
    for (const auto& c : cases) {
        // A fresh capture for each case keeps a line logged by an earlier claim from satisfying
        // this check.
        engine::log::Capture log;
        c.claim();
        EXPECT_TRUE(log.contains(c.line)) << c.line;
    }
}

TEST_F(CalendarRulesTest, TheWeeklyGiftPaysItsRowTwiceWithX2AndDatesTheClaimToday) {
    // Date() drops the time of day, so the dates below can be compared for equality however late
    // in the day the test runs.
    const engine::DateTime today = engine::Clock::Now().Date();
    EXPECT_EQ(gameData->data->daily_gift, nullptr);
    Answer<ClaimDailyGiftResponse> single;
    APIHelper::ClaimDailyGift(*weekRow(2), false, single.callback());
    ASSERT_TRUE(single.ok);
    EXPECT_EQ(gameData->gold, 402);
    ASSERT_TRUE(gameData->data->daily_gift);
    EXPECT_EQ(gameData->data->daily_gift->first_day, today) << "made on first use";
    EXPECT_EQ(gameData->data->daily_gift->last_day, today);

    // Two days later the gift of day 3 (its day in the past) is claimed doubled.
    clock->setUtcNow(engine::Clock::UtcNow().AddDays(2));
    Answer<ClaimDailyGiftResponse> doubled;
    APIHelper::ClaimDailyGift(*weekRow(3), true, doubled.callback());
    ASSERT_TRUE(doubled.ok);
    ASSERT_TRUE(doubled.reply->data);
    // Doubling applies to the gold of the row, 2 x 403 = 806, and brings the total to 402 + 806 =
    // 1208.
    EXPECT_EQ(doubled.reply->data->gold, 2 * 403);
    EXPECT_EQ(gameData->gold, 402 + 2 * 403);
    const auto& gift = *gameData->data->daily_gift;
    // The first day stays at the date of the first claim while the last day follows the clock, now
    // two days later.
    EXPECT_EQ(gift.first_day, today);
    EXPECT_EQ(gift.last_day, engine::Clock::Now().Date());
    EXPECT_EQ(gift.last_day.Hour(), 0);
    ASSERT_TRUE(gift.check);
    EXPECT_EQ(gift.check->size(), 2u);
    EXPECT_EQ(savedstate::entryOf(gift.check, 2), 1);
    // The doubled claim is marked with 1 just like the single one, so the mark says that the day
    // was claimed and not how often it paid.
    EXPECT_EQ(savedstate::entryOf(gift.check, 3), 1);
    // Two claims were made, yet the queue holds one game-data task and not one for each.
    EXPECT_EQ(queuedGameDataUploads(), 1u) << "the weekly gift queues its reward upload";

    // A day claimed before grants nothing, doubled or not.
    for (bool x2 : {false, true}) {
        auto again = OfflineLogic::ClaimDailyGift(*weekRow(2), x2);
        EXPECT_EQ(again->success, 0);
        EXPECT_EQ(again->error_code, 0);
    }
    EXPECT_EQ(gameData->gold, 402 + 2 * 403);
}

TEST_F(CalendarRulesTest, AGearRewardStoresItsRowAndQueuesItsUpload) {
    auto gear = std::make_shared<DBEquipment>();
    gear->id = 1;
    gear->name_code = "sword";
    gear->type = "weapon";
    // This is the number behind ItemRarity::Rare, the rarity the reward below asks for.
    gear->rarity = 2;
    DBHelper::SaveConfigs(RecordList<DBEquipment>{gear});
    auto chest = DBHelper::GetDBDailyRewardChestByDay(6);
    ASSERT_TRUE(chest);
    ItemRewardDataConfig sword;
    sword.item_type = "equipment";
    sword.name_code = "sword";
    sword.amount = 1;
    sword.level = 1;
    sword.rarity = ItemRarity::Rare;
    // The sword joins the gold already in the row for position 6, so one claim pays both. Day 16
    // reaches this row because 16 - 10 = 6.
    chest->rewards->push_back(sword);
    DBHelper::SaveConfigs(RecordList<DBDailyGift>{chest});
    auto reply = OfflineLogic::ClaimDailyRewardChest(16);
    ASSERT_EQ(reply->success, 1);
    ASSERT_TRUE(reply->data);
    ASSERT_EQ(reply->data->equipments.size(), 1u);
    const auto stored = DBService::getInstance().GetList<DBPlayerEquipmentItem>();
    ASSERT_EQ(stored.size(), 1u);
    EXPECT_EQ(stored[0]->uid, reply->data->equipments[0]->uid);
    const auto gearUploads =
        DBService::getInstance().GetPendingTaskByNameCode("task_add_player_equipment_item", "override", 0);
    ASSERT_EQ(gearUploads.size(), 1u);
    // The task carries just the uid, so it has to match the stored row for the upload to concern
    // the right item.
    EXPECT_EQ(gearUploads[0]->data, stored[0]->uid);
    // The gold-only daily claims queue nothing, but a claim that brings gear queues the game data
    // along with the gear row.
    EXPECT_EQ(DBService::getInstance().GetPendingUpdateTask(0).size(), 2u)
        << "the gear row and the game data";
}

}  // namespace
