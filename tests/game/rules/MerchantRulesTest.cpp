// Covers the in-run purchases: the ruby perk choices (spent and saved, or refused with the shortfall and
// nothing spent) and the merchant's goods (charged in their unit, granted and uploaded, or refused; a good
// whose grant cannot be stored costs nothing, in the cache or in the file).
#include <gtest/gtest.h>

#include <cerrno>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "engine/log/Log.h"
#include "engine/storage/FileFaults.h"
#include "game/database/DBHelper.h"
#include "game/database/DBService.h"
#include "game/database/JsonForm.h"
#include "game/database/SqlConnection.h"
#include "game/database/records/BaseRewardData.h"
#include "game/database/records/DBUserProperty.h"
#include "game/database/records/PlayerTables.h"
#include "game/rules/OfflineLogic.h"
#include "game/rules/RulesTestSupport.h"
#include "game/shop/MerchantData.h"

namespace {

class MerchantRulesTest : public rulestest::RulesTest {
protected:
    // Counts pending uploads of every kind, while queuedGameDataUploads counts just those of the
    // game data. Comparing the two shows whether a gear row was queued as well.
    static size_t queuedUploads() { return DBService::getInstance().GetPendingUpdateTask(0).size(); }

    // One number read through a connection of its own, as another process would see the file.
    double storedValue(const char* sql) const {
        // A second connection sees only what has been committed, so neither the memory cache nor
        // an open transaction can make a value look stored. The answer is -1 when there is no row,
        // which no expected amount equals.
        SqlConnection other(dbFile);
        auto statement = other.prepare(sql);
        return statement.step() ? statement.columnDouble(0) : -1;
    }
};

// The rows cover the exact price (50 of 50 leaves 0), a surplus, a shortage of one ruby (50 - 49 =
// 1) and an empty purse, where the whole price of 150 is missing.
TEST_F(MerchantRulesTest, ARubyRerollSpendsThePriceOrRefusesWithTheShortfall) {
    struct Case {
        double held;
        int32_t price;
        int32_t success, error_code, ruby_need;
        double left;
    } cases[] = {
        {50, 50, 1, 0, 0, 0},
        {120, 100, 1, 0, 0, 20},
        {49, 50, 0, ErrorCode::RUBY_NOT_ENOUGH, 1, 49},
        {0, 150, 0, ErrorCode::RUBY_NOT_ENOUGH, 150, 0},
    };
    for (const Case& c : cases) {
        gameData->ruby = c.held;
        // Empties the upload queue so that the count at the end of the loop belongs to this case
        // alone.
        DBService::getInstance().ReplaceItems(RecordList<DBUpdateTask>{});
        auto reply = OfflineLogic::DoRerollRuby(2, c.price);
        ASSERT_TRUE(reply);
        EXPECT_EQ(reply->success, c.success) << c.held;
        EXPECT_EQ(reply->error_code, c.error_code) << c.held;
        EXPECT_EQ(reply->ruby_need, c.ruby_need) << c.held;
        EXPECT_EQ(gameData->ruby, c.left) << c.held;
        EXPECT_EQ(queuedGameDataUploads(), c.success == 1 ? 1u : 0u);
    }
}

TEST_F(MerchantRulesTest, ARefusedRerollLeavesTheStoredRubiesAlone) {
    gameData->ruby = 80;
    ASSERT_EQ(OfflineLogic::DoRerollRuby(0, 50)->success, 1);
    // The file holds 80 - 50 = 30 right after the call, without waiting for a later write.
    EXPECT_EQ(storedGameData()->ruby, 30) << "the spend reached the file";
    EXPECT_EQ(OfflineLogic::DoRerollRuby(1, 100)->error_code, ErrorCode::RUBY_NOT_ENOUGH);
    EXPECT_EQ(storedGameData()->ruby, 30);
}

// Only the currency named by the unit may move, so each row states what is left of both. A
// shortage is reported in that currency while the other need stays 0: ruby 40 against 15 held
// gives 25.
TEST_F(MerchantRulesTest, AGoodIsChargedInItsUnitOrRefused) {
    struct Case {
        const char* unit;
        int32_t price;
        double gold, ruby;
        int32_t success, error_code, gold_need, ruby_need;
        double goldLeft, rubyLeft;
    } cases[] = {
        {"gold", 300, 500, 10, 1, 0, 0, 0, 200, 10},
        {"gold", 300, 299, 10, 0, ErrorCode::MERCHANT_NOT_ENOUGH_GOLD, 1, 0, 299, 10},
        {"ruby", 40, 0, 40, 1, 0, 0, 0, 0, 0},
        {"ruby", 40, 900, 15, 0, ErrorCode::MERCHANT_NOT_ENOUGH_RUBY, 0, 25, 900, 15},
        {"ticket", 40, 0, 0, 1, 0, 0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        gameData->gold = c.gold;
        gameData->ruby = c.ruby;
        // A perk is used because it grants nothing, which leaves the charge as the only effect to
        // check. The "ticket" row succeeds with no gold or ruby held, so that unit takes neither
        // currency.
        const MerchantData good{"Perk", "MagicBall", c.unit, c.price, 0, 1};
        auto reply = OfflineLogic::BuyMerchant(good, 0.5f);
        ASSERT_TRUE(reply);
        EXPECT_EQ(reply->success, c.success) << c.unit << " " << c.gold << " " << c.ruby;
        EXPECT_EQ(reply->error_code, c.error_code) << c.unit;
        EXPECT_EQ(reply->gold_need, c.gold_need) << c.unit;
        EXPECT_EQ(reply->ruby_need, c.ruby_need) << c.unit;
        EXPECT_EQ(gameData->gold, c.goldLeft) << c.unit;
        EXPECT_EQ(gameData->ruby, c.rubyLeft) << c.unit;
        EXPECT_FALSE(reply->data) << "a perk good grants nothing here";
    }
}

TEST_F(MerchantRulesTest, EquipmentAndMaterialGoodsAreGrantedAndUploaded) {
    gameData->gold = 1000;
    auto equipment = OfflineLogic::BuyMerchant({"Equipment", "sword", "gold", 400, 2, 1}, 0);
    ASSERT_EQ(equipment->success, 1);
    // Asserted and not merely expected, because the next line reads through the data and would
    // crash the test if it were missing.
    ASSERT_TRUE(equipment->data);
    ASSERT_EQ(equipment->data->equipments.size(), 1u);
    EXPECT_EQ(gameData->gold, 600);
    const auto rows = DBService::getInstance().GetList<DBPlayerEquipmentItem>();
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0]->e_name_code.value_or(""), "sword");
    EXPECT_EQ(rows[0]->level, 1);
    EXPECT_EQ(rows[0]->rarity, 2);
    // One purchase queues two uploads: the game data for the spent gold and the new gear row.
    EXPECT_EQ(queuedUploads(), 2u) << "the game data and the gear row";
    EXPECT_EQ(queuedGameDataUploads(), 1u);

    auto material = OfflineLogic::BuyMerchant({"Material", "sword", "gold", 300, 1, 3}, 0);
    ASSERT_EQ(material->success, 1);
    ASSERT_TRUE(material->data);
    // The lookup answers with a pointer that is null for a missing name, so it is checked before
    // it is dereferenced.
    ASSERT_NE(material->data->material.get("sword"), nullptr);
    EXPECT_EQ(*material->data->material.get("sword"), 3);
    // The material is held in the game data record and not in a row of its own. The balance goes
    // from 600 to 300.
    EXPECT_EQ(mapValue(gameData->data->material, "sword", 0), 3);
    EXPECT_EQ(gameData->gold, 300);
}

TEST_F(MerchantRulesTest, PerkChoicesAnswerTheirShortfallAgainstTheWholeRubyHeld) {
    using Rule = std::shared_ptr<OfflineLogic::BaseResponse> (*)(int32_t ruby_require);
    // Lambdas without captures convert to plain function pointers, so rules with different
    // parameter lists fit one table. The wrappers fix the extra first argument at 3.
    const std::pair<const char*, Rule> rules[] = {
        {"check", [](int32_t price) { return OfflineLogic::CheckRubyReroll(price); }},
        {"reroll", [](int32_t price) { return OfflineLogic::DoRerollRuby(3, price); }},
        {"claim_all_perks", [](int32_t price) { return OfflineLogic::DoClaimAllPerksRuby(3, price); }},
    };
    for (const auto& [name, rule] : rules) {
        // Half a ruby cannot be spent, so 19.5 counts as 19 and the need is 1. Subtracting first
        // would give 0.5, which becomes 0 as a whole number and would report a refusal with
        // nothing missing.
        gameData->ruby = 19.5;
        auto reply = rule(20);
        EXPECT_EQ(reply->success, 0) << name;
        EXPECT_EQ(reply->error_code, ErrorCode::RUBY_NOT_ENOUGH) << name;
        EXPECT_EQ(reply->ruby_need, 1) << name << ": 20 - 19";
        EXPECT_EQ(gameData->ruby, 19.5) << name;
        // The queue is not cleared between the rules. It stays at 0 because none of the refusals
        // adds to it.
        EXPECT_EQ(queuedGameDataUploads(), 0u) << name;
    }
}

TEST_F(MerchantRulesTest, OnlyTheSpendingPerkChoicesPayUnderTheirTags) {
    gameData->ruby = 100;
    ASSERT_EQ(OfflineLogic::CheckRubyReroll(20)->success, 1);
    EXPECT_EQ(gameData->ruby, 100) << "the check spends nothing";
    EXPECT_EQ(queuedGameDataUploads(), 0u);
    // Flush hands over the recorded currency changes and empties the list, so the later Flush
    // holds only what the claim recorded.
    EXPECT_TRUE(sentassets::Flush().empty());

    ASSERT_EQ(OfflineLogic::DoClaimAllPerksRuby(2, 30)->success, 1);
    EXPECT_EQ(gameData->ruby, 70);
    EXPECT_EQ(queuedGameDataUploads(), 1u);
    const auto sent = sentassets::Flush();
    // One spend makes one record. The location tells it apart from a reroll, and "sink" marks
    // currency leaving the player.
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].location, "claim_all_perks");
    EXPECT_EQ(sent[0].change_type, "sink");
    EXPECT_EQ(storedGameData()->ruby, 70);
}

TEST_F(MerchantRulesTest, AGoodOfAnUnknownKindIsPaidAndGrantsAnEmptyRecord) {
    gameData->gold = 100;
    auto perk = OfflineLogic::BuyMerchant({"Perk", "MagicBall", "gold", 100, 0, 1}, 0);
    ASSERT_EQ(perk->success, 1);
    EXPECT_FALSE(perk->data) << "a perk answers without data";
    EXPECT_EQ(gameData->gold, 0);

    gameData->gold = 100;
    // The kind is unknown but the price is still taken, 100 - 60 = 40, and the reply carries a
    // record with nothing in it. Callers therefore cannot take present data as proof that
    // something was granted.
    auto other = OfflineLogic::BuyMerchant({"Relic", "ring", "gold", 60, 0, 1}, 0);
    ASSERT_EQ(other->success, 1);
    ASSERT_TRUE(other->data) << "every kind but a perk goes through the grant";
    EXPECT_TRUE(other->data->equipments.empty());
    EXPECT_TRUE(other->data->material.empty());
    EXPECT_EQ(gameData->gold, 40);
}

// Each case first makes the grant fail and checks that memory, file, cache and upload queue are as
// before. It then removes the obstacle and buys the same good again, which shows that the failed
// attempt left nothing behind.
TEST_F(MerchantRulesTest, AGoodWhoseGrantCannotBeStoredCostsNothingAndAStoredOneIsPaidOnce) {
    struct Case {
        const char* what;
        const char* unit;
        // The two failures strike at different points: a full disk stops the write to the file,
        // while the trigger rejects one insert although the file itself can be written.
        bool fileRefusesWrites;  // otherwise the gear table refuses the new row
    } cases[] = {
        {"gold, the file refuses the commit", "gold", true},
        {"ruby, the file refuses the commit", "ruby", true},
        {"gold, the gear row is refused", "gold", false},
        {"ruby, the gear row is refused", "ruby", false},
    };
    const MerchantData sword{"Equipment", "sword", "gold", 400, 2, 1};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        gameData->gold = 1000;
        gameData->ruby = 500;
        // Stores the starting balances first, so the 1000 and 500 read from the file later are
        // known values. The queue is emptied afterwards so that an upload from this save is not
        // counted.
        DBHelper::SaveGameData(gameData, true);
        DBService::getInstance().ReplaceItems(RecordList<DBUpdateTask>{});
        const std::string before = JsonForm::ToText(*gameData);
        MerchantData good = sword;
        good.price_unit = c.unit;

        engine::log::Capture capture;
        // The fault lasts as long as this optional holds a value, so it can be started in one
        // branch and ended right after the purchase.
        std::optional<engine::ScopedFileFault> full;
        if (c.fileRefusesWrites)
            full.emplace(engine::FileFault{engine::FileOp::Write, dbFile.filename().string(), ENOSPC});
        else
            DBService::getInstance().GetConnection().exec(
                R"(create trigger refuse before insert on "DBPlayerEquipmentItem" )"
                "begin select raise(abort, 'refused'); end");
        auto reply = OfflineLogic::BuyMerchant(good, 0);
        // Both obstacles are removed before any check, because the forced save and the second
        // purchase below need a database that accepts writes.
        full.reset();
        if (!c.fileRefusesWrites) DBService::getInstance().GetConnection().exec("drop trigger refuse");

        ASSERT_TRUE(reply);
        EXPECT_EQ(reply->success, 0);
        EXPECT_EQ(reply->error_code, ErrorCode::SERVER_ERROR);
        EXPECT_FALSE(reply->data);
        EXPECT_TRUE(capture.contains("BuyMerchant: the grant's rows and uploads could not be saved"));
        // The rollback has to restore the values inside the existing object. Replacing it with a
        // freshly loaded one would leave holders of the old pointer, such as this fixture, with a
        // row the cache no longer uses.
        EXPECT_EQ(DBHelper::GetGameData().get(), gameData.get()) << "the cached row is the same row";
        EXPECT_EQ(JsonForm::ToText(*gameData), before) << "the spend and the grant are taken back";
        EXPECT_EQ(storedValue("select gold from DBGameData"), 1000);
        EXPECT_EQ(storedValue("select ruby from DBGameData"), 500);
        // The next game-data write stores the row as it was before the purchase.
        DBHelper::ForceSaveGameData();
        // Had the spend stayed in memory, the forced save would have written 600 gold or 100 ruby
        // here, and the player would have paid for nothing.
        EXPECT_EQ(storedValue("select gold from DBGameData"), 1000);
        EXPECT_EQ(storedValue("select ruby from DBGameData"), 500);
        EXPECT_EQ(storedValue("select count(*) from DBPlayerEquipmentItem"), 0);
        // The cached gear list is checked apart from the table, since a row left only in memory
        // would still look owned until the next load.
        EXPECT_TRUE(DBHelper::GetList<DBPlayerEquipmentItem>().empty());
        EXPECT_EQ(queuedUploads(), 0u);

        // Once the file takes writes again the same good is paid for once, and the spend is stored with the
        // gear row, before any later game-data write.
        reply = OfflineLogic::BuyMerchant(good, 0);
        ASSERT_TRUE(reply);
        EXPECT_EQ(reply->success, 1);
        // The price is 400 in either unit: 1000 - 400 = 600 gold or 500 - 400 = 100 ruby, with the
        // other balance untouched.
        const double goldLeft = good.price_unit == "gold" ? 600 : 1000;
        const double rubyLeft = good.price_unit == "ruby" ? 100 : 500;
        EXPECT_EQ(gameData->gold, goldLeft);
        EXPECT_EQ(gameData->ruby, rubyLeft);
        // Read before any frame has run, so the delayed write cannot be what stored the spend.
        EXPECT_EQ(storedValue("select gold from DBGameData"), goldLeft);
        EXPECT_EQ(storedValue("select ruby from DBGameData"), rubyLeft);
        EXPECT_EQ(storedValue("select count(*) from DBPlayerEquipmentItem"), 1);
        EXPECT_EQ(queuedUploads(), 2u) << "the game data and the gear row";
        // Runs frames past the write delay, so a pending delayed write would happen now. The
        // balances and the two uploads must stay the same, which rules out a second charge or a
        // duplicate upload.
        frames.run(DBHelper::GetGameDataWriteDelay() + 0.5);
        EXPECT_EQ(storedValue("select gold from DBGameData"), goldLeft);
        EXPECT_EQ(storedValue("select ruby from DBGameData"), rubyLeft);
        EXPECT_EQ(queuedUploads(), 2u);

        // The next case expects an empty gear table after its failed purchase, so the bought sword
        // is removed from the table, and the memory cache is reset so it does not keep the old
        // row.
        DBService::getInstance().ReplaceItems(RecordList<DBPlayerEquipmentItem>{});
        DBHelper::memoryCache = MemoryCache();
    }
}

}  // namespace
