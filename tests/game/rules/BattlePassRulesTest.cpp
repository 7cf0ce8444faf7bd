// Covers the battle-pass and growth-fund rules: claim marks tested before a grant, the passes bought with
// real money (their boxes, the level raise with the old progress added back, the purchase record and the
// commit before the answer), the level jump for ruby and the growth fund's reported price and ownership.
#include <gtest/gtest.h>

#include <cerrno>
#include <optional>
#include <string>

#include "engine/storage/FileFaults.h"
#include "game/database/DBHelper.h"
#include "game/database/DBHelperEconomyTables.h"
#include "game/database/JsonForm.h"
#include "game/database/SqlConnection.h"
#include "game/database/models/BattlePassPlayerData.h"
#include "game/database/records/BaseRewardData.h"
#include "game/database/records/DBGachaBox.h"
#include "game/database/records/GiftTables.h"
#include "game/database/records/LiveEventTables.h"
#include "game/database/records/PlayerTables.h"
#include "game/database/records/ShopTables.h"
#include "game/liveops/BattlePassUtils.h"
#include "game/liveops/GrowthFundUtils.h"
#include "game/rules/OfflineLogic.h"
#include "game/rules/RulesTestSupport.h"

namespace {

using DataServices::API::Response::BaseRewardResponse;

// Sets up what the pass rules need: a running season, the unlocked feature, two boxes with known
// contents and empty balances. Levels and pass offers are left to the tests, which add them with
// `levels` and `passes`, because several cases depend on their number or absence.
class BattlePassRulesTest : public rulestest::RulesTest {
protected:
    void SetUp() override {
        RulesTest::SetUp();
        const engine::DateTime now = engine::Clock::UtcNow();
        auto season = std::make_shared<DBBattlePassSeason>();
        // The id and the season number are both 1, matching the `season` that `levels` writes into
        // its rows. The window runs from yesterday to 20 days ahead, so a test can end the season
        // by moving the clock past it.
        season->id = season->season = 1;
        season->show = 1;
        season->start_date = now.AddDays(-1);
        season->end_date = now.AddDays(20);
        DBHelper::SaveConfigs(RecordList<DBBattlePassSeason>{season});
        gameData->data->SetUnlockedFeature(GameFeature::BattlePass);
        // Box "N" gives 100 gold, box "P" 7 ruby.
        RecordList<DBGachaBox> boxes;
        for (auto [id, box, item, amount] : {std::tuple{1, "N", "Gold", 100}, {2, "P", "Ruby", 7}}) {
            auto row = std::make_shared<DBGachaBox>();
            row->id = id;
            row->boxId = box;
            row->item = item;
            // Equal bounds make the amount certain, so the tests can expect exact sums from a box.
            row->min = row->max = amount;
            boxes.push_back(row);
        }
        DBHelper::SaveConfigs(boxes);
        // With both balances at zero, the balance after a single grant equals the grant itself.
        gameData->gold = 0;
        gameData->ruby = 0;
    }

    // Levels 1 to `count` of season 1, one every 100 points from `first`, each listed in the player's record.
    void levels(int32_t count, int32_t first = 0) {
        RecordList<DBBattlePassReward> rows;
        for (int32_t level = 1; level <= count; ++level) {
            auto row = std::make_shared<DBBattlePassReward>();
            row->id = level;
            row->season = 1;
            row->rewardId = level;
            // With `first` 0, level 1 starts at 0 and level 3 at 200. With `first` 100, level 1
            // starts at 100, which leaves room for a score below every level.
            row->token = first + (level - 1) * 100;
            row->box_normal = rewards(R"([{"item_type":"gold","amount":10}])");
            row->box_bp = rewards(R"([{"item_type":"ruby","amount":3}])");
            rows.push_back(row);
            auto record = std::make_shared<PlayerBattlePassRewardData>();
            record->RewardId = level;
            gameData->data->bp_rewards->set("BpReward-" + std::to_string(level), record);
        }
        // Tests call this again with another count and rely on the new rows replacing the old
        // ones: after a case with 40 levels, a case with 10 must find level 10 to be the last.
        DBHelper::SaveConfigs(rows);
    }

    // Turns a JSON array into the reward list of a config row. Each element is read into a new
    // object, so no field carries over from the element before it.
    static std::vector<ItemRewardDataConfig> rewards(const char* json) {
        std::vector<ItemRewardDataConfig> list;
        for (const auto& item : OrderedJson::parse(json)) {
            ItemRewardDataConfig reward;
            JsonForm::ReadInto(item, reward);
            list.push_back(reward);
        }
        return list;
    }

    // Writes the offers for the two passes in one save, and leaving one out must remove it if an
    // earlier case had stored it. The Normal pass opens box "N" and the Plus pass box "P", so gold
    // or ruby in a result tells which box was opened.
    static void passes(bool normal, bool plus) {
        RecordList<DBShopItem> rows;
        if (normal) rows.push_back(row(R"({"id":1,"name_code":"BattlePassNormalPack","box":"N"})"));
        if (plus) rows.push_back(row(R"({"id":2,"name_code":"BattlePassPlusPack","box":"P"})"));
        DBHelper::SaveConfigs(rows);
    }

    // Builds a record from JSON text. Besides making config rows, the tests use it to read back
    // the purchase record held as text in a queued task.
    template <class T = DBShopItem>
    static std::shared_ptr<T> row(const char* json) {
        return std::make_shared<T>(JsonForm::FromText<T>(json));
    }

    // One number read through a connection of its own, as another process would see the file.
    double storedValue(const char* sql) const {
        // A separate connection sees committed data only. Reading through the game's own
        // connection could show a write that has not been committed yet, which would prove nothing
        // about durability.
        SqlConnection other(dbFile);
        auto statement = other.prepare(sql);
        // The -1 stands for no row at all. No test expects that value, so a missing row fails the
        // comparison and cannot pass for a stored 0.
        return statement.step() ? statement.columnDouble(0) : -1;
    }

    // A new store purchase on every call: receipt-1 and t-1, then receipt-2 and t-2, ...
    PurchaseItemData purchase(const char* productId, double price = 9.99) {
        // Receipts have to differ between calls, because a purchase that was already granted is
        // answered with success but grants nothing.
        const std::string n = std::to_string(++purchases);
        return PurchaseItemData(productId, "receipt-" + n, price, "USD", "t-" + n);
    }

    // Googletest creates a new fixture object for each test, so the numbering starts again and the
    // first purchase of a test has `receipt-1`.
    int32_t purchases = 0;
};

// The raise works on thresholds. A score of 250 is on level 3, which starts at 200, so it is 50
// inside the level. Ten levels up is level 13 at 1,200, and adding the 50 gives 1,250. Below the
// first threshold the raise counts from level zero: the first step reaches level 1 at 100, the
// tenth level 10 at 1,000, and the old 30 points are not added.
TEST_F(BattlePassRulesTest, ABoughtPassRaisesLevelByLevelAndAddsTheOldProgressBack) {
    struct Case {
        const char* what;
        BPPurchaseType type;
        int32_t levels, first, score;
        int32_t scoreAfter, levelAfter;
    } cases[] = {
        // Threshold 200 holds 250: twenty levels up is 2,200, plus the 50 inside the old level.
        {"a Plus pass with more than 20 levels left", BPPurchaseType::Plus, 40, 0, 250, 2250, 23},
        {"a Normal pass with more than 10 levels left", BPPurchaseType::Normal, 40, 0, 250, 1250, 13},
        // 650 on level 7 of 10: three raises (700, 800, 900), then the 50 back on top.
        {"a Normal pass 3 levels below the last", BPPurchaseType::Normal, 10, 0, 650, 950, 10},
        {"a pass at the last level", BPPurchaseType::Plus, 10, 0, 930, 930, 10},
        // 30 is below the first threshold (100): ten raises reach 1,000 and nothing is taken back.
        {"a Normal pass below the first threshold", BPPurchaseType::Normal, 40, 100, 30, 1000, 10},
        {"a Plus pass below the first threshold", BPPurchaseType::Plus, 40, 100, 30, 2000, 20},
    };
    passes(true, true);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        levels(c.levels, c.first);
        // The cases share one player, so the score and the flag are set again each time. Otherwise
        // the raise of one case would be the start of the next.
        gameData->data->bp_token = c.score;
        gameData->data->bp_purchase = false;
        auto reply = OfflineLogic::PurchaseBPPremium(static_cast<int32_t>(c.type), purchase("bp_pack"));
        ASSERT_EQ(reply->success, 1);
        EXPECT_EQ(gameData->data->bp_token, c.scoreAfter);
        EXPECT_TRUE(gameData->data->bp_purchase);
        EXPECT_EQ(BattlePassUtils::GetCurrentBPLevel(), c.levelAfter);
    }
}

// A Plus purchase opens its own box and also the Normal one, giving 7 ruby and 100 gold. Without a
// Normal row it still succeeds with the 7 ruby alone, and a Normal purchase leaves the Plus box
// closed.
TEST_F(BattlePassRulesTest, APlusPassAlsoOpensTheNormalBoxWhenThatRowExists) {
    struct Case {
        bool normalRow;
        BPPurchaseType type;
        double gold;
        int32_t ruby;
    } cases[] = {
        {true, BPPurchaseType::Plus, 100, 7},
        {false, BPPurchaseType::Plus, 0, 7},
        {true, BPPurchaseType::Normal, 100, 0},
    };
    levels(3);
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.normalRow) + " " + std::to_string(static_cast<int32_t>(c.type)));
        passes(c.normalRow, true);
        gameData->gold = 0;
        gameData->ruby = 0;
        // The pass flag is still set from the case before. The purchase must succeed even so,
        // since it has a new receipt and transaction id.
        auto reply = OfflineLogic::PurchaseBPPremium(static_cast<int32_t>(c.type), purchase("bp_pack"));
        ASSERT_EQ(reply->success, 1);
        ASSERT_TRUE(reply->data);
        // The grant is checked in the reply and in the balances, because the reply could list a
        // reward that was not added to the player.
        EXPECT_EQ(reply->data->gold, c.gold);
        EXPECT_EQ(reply->data->ruby, c.ruby);
        EXPECT_EQ(gameData->gold, c.gold);
        EXPECT_EQ(gameData->ruby, c.ruby);
    }
}

TEST_F(BattlePassRulesTest, ABoughtPassIsDurableWithItsPurchaseRecordBeforeTheAnswer) {
    levels(3);
    passes(true, true);
    // The state is stored with empty balances and no pass before the purchase, so the values read
    // from the file afterwards can only come from the purchase.
    DBHelper::SaveGameData(gameData, true);
    auto reply = OfflineLogic::PurchaseBPPremium(static_cast<int32_t>(BPPurchaseType::Plus),
                                                 purchase("bp_plus", 14.99));
    ASSERT_EQ(reply->success, 1);
    // Another connection sees the grant and the flag as soon as the rule has answered.
    EXPECT_EQ(storedValue("select gold from DBGameData"), 100);
    EXPECT_EQ(storedValue("select ruby from DBGameData"), 7);
    EXPECT_EQ(storedValue("select json_extract(db_data, '$.bp_purchase') from DBGameData"), 1);
    EXPECT_EQ(storedValue("select count(*) from DBPlayerShopItem"), 1) << "the ledger of granted purchases";
    // The purchase is recorded in two places: a row in the local table and a queued task that
    // carries the same kind of record as JSON text.
    auto tasks = DBService::getInstance().GetPendingTaskByNameCode("task_add_shop_item", "increment", 0);
    ASSERT_EQ(tasks.size(), 1u);
    // A task without data would be read as empty text. The size check above has to stop the test
    // first, because `tasks[0]` needs an entry.
    const auto record = row<DBPlayerShopItem>(tasks[0]->data.value_or("").c_str());
    EXPECT_EQ(record->iap_id, "bp_plus");
    EXPECT_EQ(record->item_code, "bp_plus");
    EXPECT_EQ(record->receipt, "receipt-1");
    EXPECT_EQ(record->status, "complete");
    EXPECT_EQ(record->msg, "success");
    EXPECT_EQ(record->type, "battle_pass");
    EXPECT_EQ(record->playerUid, DBHelper::GetPlayerId());
    // 36 characters is the length of a UUID written with its hyphens.
    EXPECT_EQ(record->uid.value_or("").size(), 36u);
    EXPECT_EQ(queuedGameDataUploads(), 1u);
    EXPECT_EQ(gameData->data->purchase_count, 1);
    // The price is given as a double and the total is kept as a float, so an exact comparison with
    // 14.99 would be too strict.
    EXPECT_FLOAT_EQ(gameData->data->usd_spent, 14.99f);
}

TEST_F(BattlePassRulesTest, ThePurchaseDeliveredTwiceGrantsOnce) {
    struct Case {
        const char* what;
        // The second case has an empty receipt, so the transaction id is all that is left to
        // recognise the repeat by.
        std::string receipt, transaction;
    } cases[] = {{"by its receipt", "receipt-9", "t-9"},
                 {"by its transaction id without a receipt", "", "t-10"}};
    levels(40);
    passes(true, true);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        gameData->data->bp_token = 250;
        gameData->data->bp_purchase = false;
        gameData->gold = 0;
        const PurchaseItemData data("bp_pack", c.receipt, 9.99, "USD", c.transaction);
        // Clears the tasks of the case before, so that the single shop-item task expected at the
        // end belongs to this purchase.
        DBService::getInstance().ReplaceItems(RecordList<DBUpdateTask>{});
        ASSERT_EQ(
            OfflineLogic::PurchaseBPPremium(static_cast<int32_t>(BPPurchaseType::Normal), data)->success, 1);
        // The complete player state is kept as text after the first delivery. Comparing it after
        // the second one catches a change in any stored field, including counters that have no
        // check of their own.
        const std::string after = JsonForm::ToText(*gameData);
        const auto again =
            OfflineLogic::PurchaseBPPremium(static_cast<int32_t>(BPPurchaseType::Normal), data);
        EXPECT_EQ(again->success, 1) << "the store may complete the purchase";
        // The repeat succeeds without data, which is how it differs from a first grant.
        EXPECT_FALSE(again->data);
        EXPECT_EQ(JsonForm::ToText(*gameData), after);
        // One Normal pass takes 250 to 1,250. A second raise would have gone on from level 13 to
        // 2,250.
        EXPECT_EQ(gameData->data->bp_token, 1250);
        EXPECT_EQ(
            DBService::getInstance().GetPendingTaskByNameCode("task_add_shop_item", "increment", 0).size(),
            1u);
    }
}

TEST_F(BattlePassRulesTest, AnUnusablePassOrAFailedWriteChangesNothing) {
    struct Case {
        const char* what;
        // The type is a plain number here so that a case can pass 2, which matches neither pass.
        // The other cases use 0 for Normal and 1 for Plus.
        int32_t type;
        bool normal, plus;
        const char* normalBox;  // the Normal row's box when it is not "N"
        bool commitFails;
        int32_t error;
    } cases[] = {
        {"no such pass", 2, true, true, nullptr, false, 0},
        {"no Normal row", 0, false, true, nullptr, false, 0},
        {"an empty box", 0, true, true, "", false, 0},
        {"the commit fails", 1, true, true, nullptr, true, ErrorCode::SERVER_ERROR},
    };
    levels(3);
    gameData->data->bp_token = 150;
    // Gives the file a state to compare with: the pass is not bought and the score is 150. This
    // save queues no upload, since the cases below expect an empty queue.
    DBHelper::SaveGameData(gameData, true);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        passes(c.normal, c.plus);
        if (c.normalBox) {
            // An offer that exists but names no box must be refused like a missing one, before
            // anything is paid out or marked.
            auto row = DBHelper::GetBattlePassNormalOffer();
            row->box = c.normalBox;
            DBHelper::SaveConfigs(RecordList<DBShopItem>{row});
        }
        const std::string before = JsonForm::ToText(*gameData);
        // The fault is held in an optional so that it covers the purchase alone. It makes writes
        // to the database file fail with a full-disk error, and cases that do not need it leave it
        // empty.
        std::optional<engine::ScopedFileFault> full;
        if (c.commitFails)
            full.emplace(engine::FileFault{engine::FileOp::Write, dbFile.filename().string(), ENOSPC});
        auto reply = OfflineLogic::PurchaseBPPremium(c.type, purchase("bp_pack"));
        // The fault ends before the checks, because the database is used again by them and by the
        // next case.
        full.reset();
        EXPECT_EQ(reply->success, 0);
        EXPECT_EQ(reply->error_code, c.error);
        // By the time the commit fails the grant may already have been worked out in memory, so
        // memory, file and upload queue are each checked. A rollback of the file alone would leave
        // the player with rewards that are gone after a restart.
        EXPECT_EQ(JsonForm::ToText(*gameData), before);
        EXPECT_EQ(storedValue("select json_extract(db_data, '$.bp_purchase') from DBGameData"), 0);
        EXPECT_EQ(DBService::getInstance().GetPendingUpdateTask(0).size(), 0u);
    }
}

TEST_F(BattlePassRulesTest, ABoughtPassAddsToTheSpendingOnlyInDollars) {
    levels(3);
    passes(true, true);
    // The total is compared with its value from before the purchase, which must stay the same
    // although the purchase counter goes up.
    const float spent = gameData->data->usd_spent;
    ASSERT_EQ(
        OfflineLogic::PurchaseBPPremium(static_cast<int32_t>(BPPurchaseType::Normal),
                                        PurchaseItemData("bp_normal", "receipt-eur", 1200, "JPY", "t-jpy"))
            ->success,
        1);
    EXPECT_FLOAT_EQ(gameData->data->usd_spent, spent) << "1200 yen is no number of dollars";
    EXPECT_EQ(gameData->data->purchase_count, 1);
}

TEST_F(BattlePassRulesTest, TheLevelJumpPaysRubyForTheRaiseOrIsRefusedBeforePaying) {
    levels(10);
    // The rate is ruby per point: going from 250 to 500 is a raise of 250, and 250 times 1.2 is
    // 300.
    setConfig({{"bp_pass_pride", "1.2"}});  // 300 ruby for the raise of 250
    struct Case {
        const char* what;
        int32_t tokenNext, price;
        double ruby;
        bool unlocked;
        int32_t success, error, rubyNeed;
        // In the first case the player holds 250.5 ruby and the price is 300. Only the 250 whole
        // ruby count, so `ruby_need` is 50 and not 49.5, and the refused jump leaves the 250.5 as
        // it was. A price of 10 is refused even with 300 ruby in hand, because the offered price
        // is checked against the rate and not simply charged.
        double rubyAfter;
        int32_t scoreAfter;
    } cases[] = {
        {"ruby short: the whole ruby held counts", 500, 300, 250.5, true, 0, ErrorCode::RUBY_NOT_ENOUGH, 50,
         250.5, 250},
        {"a target at the score", 250, 10, 100, true, 0, 0, 0, 100, 250},
        {"a target below the score", 200, 10, 100, true, 0, 0, 0, 100, 250},
        {"the battle pass is locked", 500, 10, 100, false, 0, 0, 0, 100, 250},
        {"a price of 0", 500, 0, 300, true, 0, 0, 0, 300, 250},
        {"a price below the rate's", 500, 10, 300, true, 0, 0, 0, 300, 250},
        {"enough ruby", 500, 300, 300, true, 1, 0, 0, 0, 500},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        gameData->data->bp_token = 250;
        gameData->ruby = c.ruby;
        // Dropping the whole list locks the battle pass. The end of the loop unlocks it again, as
        // the later cases would otherwise be refused for this reason and not for their own.
        if (!c.unlocked) gameData->data->list_features_unlock.reset();
        DBService::getInstance().ReplaceItems(RecordList<DBUpdateTask>{});
        auto reply = OfflineLogic::ByPassBP(6, c.tokenNext, c.price, nullptr);
        EXPECT_EQ(reply->success, c.success);
        EXPECT_EQ(reply->error_code, c.error);
        EXPECT_EQ(reply->ruby_need, c.rubyNeed);
        EXPECT_EQ(gameData->ruby, c.rubyAfter);
        EXPECT_EQ(gameData->data->bp_token, c.scoreAfter);
        // A refusal must leave nothing to upload, while a paid jump queues exactly one upload of
        // the player's state.
        EXPECT_EQ(queuedGameDataUploads(), c.success == 1 ? 1u : 0u);
        if (c.success == 1) {
            ASSERT_TRUE(reply->data);
            // The reply reports the points gained, 500 minus 250, and not the new score. The ruby
            // paid does not appear in it as a negative reward.
            EXPECT_EQ(reply->data->bp_token, 250);
            EXPECT_EQ(reply->data->ruby, 0);
        } else {
            EXPECT_FALSE(reply->data);
        }
        gameData->data->SetUnlockedFeature(GameFeature::BattlePass);
    }
}

TEST_F(BattlePassRulesTest, ALevelIsClaimedOncePerTrack) {
    levels(3);
    // `levels` gives all its rows the same rewards, so the amounts below do not depend on which
    // level is picked.
    const auto level = DBHelper::GetList<DBBattlePassReward>()[1];
    auto premium = OfflineLogic::ClaimBPReward(*level, static_cast<int32_t>(BPRewardType::Premium));
    ASSERT_EQ(premium->success, 1);
    ASSERT_TRUE(premium->data);
    EXPECT_EQ(premium->data->ruby, 3);
    // A repeated claim is refused without an error code, and the balance is checked as well as the
    // reply.
    auto again = OfflineLogic::ClaimBPReward(*level, static_cast<int32_t>(BPRewardType::Premium));
    EXPECT_EQ(again->success, 0);
    EXPECT_EQ(again->error_code, 0);
    EXPECT_EQ(gameData->ruby, 3) << "taken once";
    // The two tracks have separate marks, so the Normal reward is still open after the Premium one
    // was taken.
    auto normal = OfflineLogic::ClaimBPReward(*level, static_cast<int32_t>(BPRewardType::Normal));
    ASSERT_EQ(normal->success, 1);
    ASSERT_TRUE(normal->data);
    EXPECT_EQ(normal->data->gold, 10);
    EXPECT_EQ(OfflineLogic::ClaimBPReward(*level, static_cast<int32_t>(BPRewardType::Normal))->success, 0);
    // A number that is no track is answered with success but without data, and the balances below
    // must not move.
    auto other = OfflineLogic::ClaimBPReward(*level, 4);
    EXPECT_EQ(other->success, 1);
    EXPECT_FALSE(other->data) << "no track, no grant";
    EXPECT_EQ(gameData->gold, 10);
    EXPECT_EQ(gameData->ruby, 3);
}

TEST_F(BattlePassRulesTest, ATaskIsClaimedOnce) {
    auto task =
        row<DBBattlePassTask>(R"({"id":5,"season":1,"quest_id":5,"type":"daily","action":"Login","goal":1,)"
                              R"("rewards":[{"item_type":"gold","amount":40}]})");
    auto record = std::make_shared<PlayerBattlePassTaskData>();
    record->QuestId = 5;
    // The test keeps its own pointer to the record it stores here, which lets it see the claim
    // mark the rule sets and clear it later.
    gameData->data->bp_daily_tasks->set("BpTask-5", record);
    auto reply = OfflineLogic::ClaimBPTask(*task);
    ASSERT_EQ(reply->success, 1);
    ASSERT_TRUE(reply->data);
    EXPECT_EQ(reply->data->gold, 40);
    EXPECT_EQ(record->IsClaimed, 1);
    EXPECT_EQ(queuedGameDataUploads(), 1u);
    auto again = OfflineLogic::ClaimBPTask(*task);
    EXPECT_EQ(again->success, 0);
    EXPECT_EQ(again->error_code, 0);
    EXPECT_EQ(gameData->gold, 40);

    // Once the season is over no task reads as claimed: the rule must still refuse.
    clock->setUtcNow(engine::Clock::UtcNow().AddDays(30));
    // The mark is cleared so that the refusal has to come from the season being over. With the
    // mark still set, the old claim alone would explain it.
    record->IsClaimed = 0;
    auto ended = OfflineLogic::ClaimBPTask(*task);
    EXPECT_EQ(ended->success, 0);
    EXPECT_EQ(ended->error_code, 0);
    EXPECT_EQ(gameData->gold, 40);
    EXPECT_EQ(record->IsClaimed, 0);
}

// No levels are written here, so there is no threshold to raise the score to. The level functions
// answer 1 for both the current and the last level, the box and the flag are still granted, and
// the score stays at 35.
TEST_F(BattlePassRulesTest, APassForASeasonWithoutLevelsGrantsItsBoxAndRaisesNothing) {
    passes(true, false);
    gameData->data->bp_token = 35;
    EXPECT_EQ(BattlePassUtils::GetCurrentBPLevel(), 1);
    EXPECT_EQ(BattlePassUtils::GetBPMaxLevel(), 1);
    auto reply =
        OfflineLogic::PurchaseBPPremium(static_cast<int32_t>(BPPurchaseType::Normal), purchase("bp"));
    ASSERT_EQ(reply->success, 1);
    EXPECT_EQ(gameData->gold, 100);
    EXPECT_TRUE(gameData->data->bp_purchase);
    EXPECT_EQ(gameData->data->bp_token, 35);
    EXPECT_EQ(BattlePassUtils::GetCurrentBPLevel(), 1);
}

TEST_F(BattlePassRulesTest, AGrowthFundTrackIsPaidOnce) {
    // The row has no list for the second fund on purpose. Claiming that track must still succeed
    // and set its mark, so that the next claim is refused even though nothing was paid.
    auto fund = row<DBGrowthFund>(
        R"({"id":1,"fundId":4,"pack":"Normal","level":5,"reward_free":[{"item_type":"gold","amount":5}],)"
        R"("reward_fund1":[{"item_type":"ruby","amount":20}]})");
    struct Case {
        GrowthFundType type;
        int32_t success;
        double gold;
        int32_t ruby;
    } cases[] = {
        {GrowthFundType::Fund1, 1, 0, 20}, {GrowthFundType::Fund1, 0, 0, 20},
        {GrowthFundType::Free, 1, 5, 20},  {GrowthFundType::Fund2, 1, 5, 20},  // no list: an empty grant
        {GrowthFundType::Fund2, 0, 5, 20},
    };
    // Nothing is reset between the cases, because each one builds on the claims before it. The
    // gold and ruby columns are therefore running totals: the 20 ruby from the first claim stay in
    // every later row.
    for (const auto& c : cases) {
        auto reply = OfflineLogic::ClaimGFReward(*fund, static_cast<int32_t>(c.type));
        EXPECT_EQ(reply->success, c.success);
        EXPECT_EQ(reply->error_code, 0);
        EXPECT_EQ(gameData->gold, c.gold);
        EXPECT_EQ(gameData->ruby, c.ruby);
    }
    EXPECT_TRUE(GrowthFundUtils::IsClaim(*fund, GrowthFundType::Fund1));
    EXPECT_TRUE(GrowthFundUtils::IsClaim(*fund, GrowthFundType::Fund2));
}

TEST_F(BattlePassRulesTest, ABoughtGrowthFundReportsItsConfiguredPriceAndIsOwned) {
    struct Case {
        const char* product;
        // Without a configured price the second fund reports 19.99 and the first 4.99. A product
        // that is neither fund reports 4.99 even when prices are configured, so the 9.5 must not
        // reach it.
        std::optional<std::string> configured;  // for both prices
        float reported;
    } cases[] = {
        {"growth_fund_iap_2", std::nullopt, 19.99f},
        {"growth_fund_iap_1", std::nullopt, 4.99f},
        {"growth_fund_iap_2", "24.5", 24.5f},
        {"growth_fund_iap_1", "9.5", 9.5f},
        {"other_fund", "9.5", 4.99f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.product);
        if (c.configured)
            setConfig({{"growth_fund_iap_1_price", c.configured}, {"growth_fund_iap_2_price", c.configured}});
        else
            setConfig({});
        // The queue is emptied for each case, so the counts of one shop-item task and one upload
        // apply to this purchase alone.
        DBService::getInstance().ReplaceItems(RecordList<DBUpdateTask>{});
        // Spending, gold and the number of owned funds carry over between cases, so each is noted
        // first and compared afterwards.
        const float spent = gameData->data->usd_spent;
        const double gold = gameData->gold;
        const size_t ownedBefore =
            gameData->data->growth_fund_purchase ? gameData->data->growth_fund_purchase->size() : 0;
        // The store price is 1 in every case and no expected amount is 1. This shows that the
        // reported sum comes from the configuration or its default and not from the purchase data.
        auto reply = OfflineLogic::PurchaseGFFund(purchase(c.product, 1));
        ASSERT_EQ(reply->success, 1);
        EXPECT_FALSE(reply->data);
        EXPECT_FLOAT_EQ(gameData->data->usd_spent - spent, c.reported);
        EXPECT_EQ(gameData->gold, gold);
        const size_t owned =
            gameData->data->growth_fund_purchase ? gameData->data->growth_fund_purchase->size() : 0;
        GrowthFundType fund = GrowthFundType::Free;
        // `FundOfIapId` tells whether the product is a fund and, if so, writes which one into
        // `fund`. For `other_fund` there is no fund to ask about, so the number owned is compared
        // instead.
        if (GrowthFundUtils::FundOfIapId(c.product, fund))
            EXPECT_TRUE(GrowthFundUtils::IsPurchasedGF(fund)) << "owned in the purchase's own commit";
        else
            EXPECT_EQ(owned, ownedBefore) << "another product owns no fund";
        auto tasks = DBService::getInstance().GetPendingTaskByNameCode("task_add_shop_item", "increment", 0);
        ASSERT_EQ(tasks.size(), 1u);
        EXPECT_EQ(row<DBPlayerShopItem>(tasks[0]->data.value_or("").c_str())->type, "growth_fund");
        EXPECT_EQ(queuedGameDataUploads(), 1u);
    }
    // All five purchases are counted in the file, including the repeated funds and the product
    // that owns no fund.
    EXPECT_EQ(storedValue("select json_extract(db_data, '$.purchase_count') from DBGameData"), 5);
}

}  // namespace
