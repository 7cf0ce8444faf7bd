// Covers the purchase-reward schedule: which row applies to a product, which rewards of its list are
// queued with which delays, and the reward strings read into the queued bundles.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/database/DBService.h"
#include "game/database/JsonForm.h"
#include "game/database/records/DBUpdateTask.h"
#include "game/database/records/ShopTables.h"
#include "game/rules/RulesTestSupport.h"
#include "game/shop/PurchaseRewardUtils.h"

namespace {

// What a test compares of one queued bundle. Amounts a reward does not carry stay 0, so {0, 5, 30}
// reads as 5 rubies after a delay of 30. The defaulted comparison lets whole vectors be compared,
// order included.
struct Queued {
    double gold = 0;
    int32_t ruby = 0;
    int32_t delay = 0;
    bool operator==(const Queued&) const = default;
};

class PurchaseRewardUtilsTest : public rulestest::RulesTest {
protected:
    struct Row {
        std::string iap_id;
        int32_t type;
        int32_t delay;
        std::string rewards;
    };

    // Replaces the whole table, which lets the cases of one test follow each other without seeing
    // earlier rows.
    static void setRows(const std::vector<Row>& rows) {
        RecordList<DbPurchaseReward> list;
        for (const Row& r : rows) {
            auto row = std::make_shared<DbPurchaseReward>();
            // Taken from the size before the row is added, so the ids run from 1 in the order
            // given.
            row->id = static_cast<int32_t>(list.size()) + 1;
            row->iap_id = r.iap_id;
            row->type = r.type;
            row->delay = r.delay;
            row->reward_list = r.rewards;
            list.push_back(row);
        }
        DBHelper::SaveConfigs(list);
    }

    // The purchase rewards queued for upload, oldest first; the queue is emptied.
    static std::vector<Queued> takeQueued() {
        std::vector<Queued> queued;
        for (const auto& task : DBService::getInstance().GetPendingTaskByNameCode(
                 "task_update_purchase_reward", "increment", 0)) {
            PurchaseRewardData data;
            // A task without data is read as empty text and leaves the defaults in place.
            JsonForm::ReadTextInto(task->data.value_or(""), data);
            Queued q;
            q.delay = data.delay;
            // A bundle may come without rewards; its amounts then stay 0 while the delay is still
            // reported.
            if (data.rewards) {
                q.gold = data.rewards->gold;
                q.ruby = data.rewards->ruby;
            }
            queued.push_back(q);
        }
        // Emptying the queue here keeps one case's bundles out of the next case's result.
        DBService::getInstance().ReplaceItems(RecordList<DBUpdateTask>{});
        return queued;
    }
};

TEST_F(PurchaseRewardUtilsTest, ScheduleTable) {
    // Type 0 queues just the first entry with the row's delay. Type 2 queues each entry with its
    // index times the delay: with 30 the three get 0, 30 and 60. Type 1 picks one at random, so
    // the table gives it a list of one. In "Gold:2,,Nothing:1" the empty and the unknown entry add
    // no bundle.
    const std::string list = "Gold:100,Ruby:5,Gold:7";
    struct Case {
        const char* name;
        std::vector<Row> rows;
        std::string product;
        std::vector<Queued> expected;
    } cases[] = {
        {"the first reward", {{"pack", 0, 30, list}}, "pack", {{100, 0, 30}}},
        {"every reward with growing delays",
         {{"pack", 2, 30, list}},
         "pack",
         {{100, 0, 0}, {0, 5, 30}, {7, 0, 60}}},
        {"one of a list of one", {{"pack", 1, 30, "Ruby:9"}}, "pack", {{0, 9, 30}}},
        {"the default row", {{"other", 0, 1, "Ruby:1"}, {"default", 0, 4, "Gold:3"}}, "pack", {{3, 0, 4}}},
        {"no row and no default", {{"other", 0, 1, "Ruby:1"}}, "pack", {}},
        {"an unknown type", {{"pack", 3, 30, list}}, "pack", {}},
        {"the match keeps letter case", {{"PACK", 0, 30, list}}, "pack", {}},
        {"an entry that is no reward queues nothing",
         {{"pack", 2, 5, "Gold:2,,Nothing:1"}},
         "pack",
         {{2, 0, 0}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        setRows(c.rows);
        PurchaseRewardUtils::UpdatePurchase(c.product);
        EXPECT_EQ(takeQueued(), c.expected);
    }
}

TEST_F(PurchaseRewardUtilsTest, ARandomPickIsOneOfTheListWithTheRowsDelay) {
    // The pick is random, so the test checks the range 1 to 3 and not a certain value. The delay
    // is the row's 12 whichever entry is picked.
    setRows({{"pack", 1, 12, "Gold:1,Gold:2,Gold:3"}});
    for (int i = 0; i < 20; ++i)
        PurchaseRewardUtils::UpdatePurchase("pack");
    const std::vector<Queued> queued = takeQueued();
    // Twenty calls must leave twenty bundles: a type 1 row queues exactly one per purchase, and
    // repeated purchases are not merged.
    ASSERT_EQ(queued.size(), 20u);
    for (const Queued& q : queued) {
        EXPECT_TRUE(q.gold >= 1 && q.gold <= 3) << q.gold;
        EXPECT_EQ(q.delay, 12);
    }
}

}  // namespace
