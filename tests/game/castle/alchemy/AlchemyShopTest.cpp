// Covers the alchemy's daily shop: one row drawn per slot whatever its rate, shards drawn at generation by
// kind, a slot without a row left out with the others bought by their slot, and the new-day check on a
// fixed clock and zone.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/random/Random.h"
#include "engine/time/DateTime.h"
#include "game/castle/alchemy/DBHelperAlchemy.h"
#include "game/database/DBHelper.h"
#include "game/database/models/CastleRecords.h"
#include "game/database/records/DBUserProperty.h"
#include "game/database/records/GearTables.h"
#include "game/database/records/ShopTables.h"
#include "game/rules/OfflineLogic.h"
#include "game/rules/RulesTestSupport.h"

namespace {

// Fills the shop table from short specs, lets the database helper draw offers from it, and checks
// the offers, their purchase and their daily renewal. Some tests ask for a fresh list directly;
// others call ResetAlchemyDaily, which puts the offers into the player's record, where buying and
// the new-day check work on them. Draws come from the engine's shared random source, so a seed
// fixes their outcome, and dates come from the fixture's clock. The rows have to be written before
// a shop is generated.
struct ShopRowSpec {
    int32_t slot;
    const char* itemType;
    const char* nameCode;
    int32_t rarity;
    int32_t price;
    int32_t rate;
};

// Turns each spec into a row with a single reward. Ids count up from 1 in the order of the specs,
// because the size is read before the row is added.
void writeShopRows(const std::vector<ShopRowSpec>& specs) {
    RecordList<DBAlchemyShop> rows;
    for (const ShopRowSpec& spec : specs) {
        auto row = std::make_shared<DBAlchemyShop>();
        row->id = static_cast<int32_t>(rows.size()) + 1;
        row->slot = spec.slot;
        row->price = spec.price;
        row->rate = spec.rate;
        ItemRewardDataConfig reward;
        reward.item_type = spec.itemType;
        reward.name_code = spec.nameCode;
        // The same for every row; the tests rely on it when they expect a shard count of 2 and a
        // ruby balance that goes from 0 to 2.
        reward.amount = 2;
        reward.rarity = static_cast<ItemRarity>(spec.rarity);
        row->rewards = std::vector<ItemRewardDataConfig>{reward};
        rows.push_back(row);
    }
    DBHelper::SaveConfigs(rows);
}

class AlchemyShopTest : public rulestest::RulesTest {
protected:
    void SetUp() override {
        RulesTest::SetUp();
        engine::random().reseed(148);
    }

    DBUserProperty& progress() { return *gameData->data; }
};

// The three rows of slot 0 have different prices, so the price tells which row was drawn. Slot 1
// has one row and must give it for every seed.
TEST_F(AlchemyShopTest, EachSlotTakesOneOfItsRowsUniformlyWhateverTheRate) {
    writeShopRows({{0, "gold", "", 0, 10, 1},
                   {0, "ruby", "", 0, 20, 90},
                   {0, "hero_upgrade", "", 0, 30, 9},
                   {1, "gold", "", 0, 40, 100}});
    std::map<int32_t, int> picks;
    for (uint64_t seed = 1; seed <= 3000; ++seed) {
        engine::random().reseed(seed);
        const auto shop = DBHelper::GetListAlchemyShopModel();
        ASSERT_EQ(shop.size(), 2u);
        EXPECT_EQ(shop[0]->slot, 0);
        EXPECT_EQ(shop[1]->slot, 1);
        EXPECT_EQ(shop[1]->price, 40);
        EXPECT_FALSE(shop[0]->is_sold);
        ++picks[shop[0]->price];
    }
    ASSERT_EQ(picks.size(), 3u);
    // 3000 draws over three rows make 1000 each, give or take 100. Had the rates 1, 90 and 9 been
    // used as weights, the counts would lie near 30, 2700 and 270, far outside that band.
    for (const auto& [price, count] : picks)
        EXPECT_NEAR(count, 1000, 100) << "price " << price;
}

TEST_F(AlchemyShopTest, AShardOfferDrawsItsCodeOnceByKind) {
    RecordList<DBEquipment> gear;
    // Two rows fit a weapon shard of rarity 2. The common sword has the right kind but the wrong
    // rarity, and the helm the right rarity but the wrong kind, so drawing either shows that a
    // filter is not applied.
    for (const auto& [code, type, rarity] :
         std::vector<std::tuple<const char*, const char*, int32_t>>{{"rare_sword", "weapon", 2},
                                                                    {"rare_axe", "weapon", 2},
                                                                    {"common_sword", "weapon", 0},
                                                                    {"rare_helm", "helmet", 2}}) {
        auto row = std::make_shared<DBEquipment>();
        row->id = static_cast<int32_t>(gear.size()) + 1;
        row->name_code = code;
        row->type = type;
        row->rarity = rarity;
        gear.push_back(row);
    }
    DBHelper::SaveConfigs(gear);
    // Only the helmet row brings its own code; the two empty codes have to be filled by a draw.
    writeShopRows({{0, "helmet_shard", "iron_helm", 2, 50, 1},
                   {1, "weapon_shard", "", 2, 60, 1},
                   {2, "shard", "", 2, 70, 1}});
    // The row of slot 2 names its kind in a way no equipment type reads: it counts as a weapon.
    auto rows = DBHelper::GetListDBAlchemyShop();
    ASSERT_EQ(rows.size(), 3u);
    (*rows[2]->rewards)[0].subValue = "cloak";

    std::map<std::string, int> weapons;
    for (uint64_t seed = 1; seed <= 200; ++seed) {
        engine::random().reseed(seed);
        const auto shop = DBHelper::GetListAlchemyShopModel();
        ASSERT_EQ(shop.size(), 3u);
        EXPECT_EQ(shop[0]->rewardData->type, RewardType::shard);
        EXPECT_EQ(shop[0]->rewardData->e_name_code, "iron_helm") << "a helmet keeps its code";
        const std::string weapon = shop[1]->rewardData->e_name_code.value_or("");
        ++weapons[weapon];
        EXPECT_TRUE(weapon == "rare_sword" || weapon == "rare_axe") << weapon;
        EXPECT_EQ(shop[1]->rewardData->count, 2);
        // Made straight from the edited row, so the unreadable kind is tried with every seed. The
        // sold flag passed in has to come back on the offer.
        const auto fromUnknown = DBHelper::GetAlchemyShopModelByDB(rows[2], 2, true);
        ASSERT_TRUE(fromUnknown);
        const std::string unknown = fromUnknown->rewardData->e_name_code.value_or("");
        EXPECT_TRUE(unknown == "rare_sword" || unknown == "rare_axe") << unknown;
        EXPECT_TRUE(fromUnknown->is_sold);
    }
    // The loop already rejects other codes, so two keys mean that each rare weapon came up at
    // least once in 200 seeds.
    EXPECT_EQ(weapons.size(), 2u) << "both weapons of the rarity are drawn";

    // The drawn code is the one stored: reading the shop back gives the same offer.
    DBHelper::ResetAlchemyDaily();
    // Offer 1 is used because its row has no code: a second draw on reading back could give the
    // other weapon. The helmet's code is fixed by its row and would prove nothing.
    const std::string drawn = (*progress().alchemy_daily_shop)[1]->rewardData->e_name_code.value_or("");
    EXPECT_EQ((*storedGameData()->data->alchemy_daily_shop)[1]->rewardData->e_name_code, drawn);
}

TEST_F(AlchemyShopTest, ASlotWithoutARowIsLeftOutAndTheOthersAreBoughtBySlot) {
    writeShopRows({{0, "gold", "", 0, 10, 1}, {2, "ruby", "", 0, 30, 1}});
    DBHelper::ResetAlchemyDaily();
    // A reference to the list in the player's record, so the changes a purchase makes are visible
    // through it.
    const auto& shop = *progress().alchemy_daily_shop;
    ASSERT_EQ(shop.size(), 2u);
    EXPECT_EQ(shop[0]->slot, 0);
    EXPECT_EQ(shop[1]->slot, 2);

    progress().luminous = 100;
    gameData->ruby = 0;
    // The rule gets a copy, so the sold flag that appears on shop[1] shows that the stored offer
    // was found. Its slot is 2 while its index is 1, which tells a search by slot from one by
    // index. The price of 30 leaves 70 of the 100 luminous.
    AlchemyShopModel offer = *shop[1];
    ASSERT_EQ(OfflineLogic::BuyAlchemyShopItem(offer)->success, 1);
    EXPECT_TRUE(shop[1]->is_sold);
    EXPECT_FALSE(shop[0]->is_sold);
    EXPECT_EQ(progress().luminous, 70);
    EXPECT_EQ(gameData->ruby, 2);

    AlchemyShopModel missing = *shop[0];
    // Slot 1 lies in the gap between the offers of slots 0 and 2. Taken as an index it would hit
    // the ruby offer, so the request must end without a sale or a payment.
    missing.slot = 1;
    EXPECT_EQ(OfflineLogic::BuyAlchemyShopItem(missing)->error_code, 0) << "no offer has slot 1";
    EXPECT_FALSE(shop[0]->is_sold);
    EXPECT_EQ(progress().luminous, 70);
}

TEST_F(AlchemyShopTest, TheShopRenewsOnALaterLocalDateOnly) {
    writeShopRows({{0, "gold", "", 0, 10, 1}});
    // 23:30 local on 31 January (the zone is UTC+2).
    clock->setUtcNow(engine::DateTime(2024, 1, 31, 21, 30, 0, 0, engine::DateTimeKind::Utc));
    // The clock is set first because the later checks compare against the time of this reset.
    DBHelper::ResetAlchemyDaily();
    (*progress().alchemy_daily_shop)[0]->is_sold = true;
    // This flag and the sold mark are both set, so that the renewal can be seen to clear them.
    progress().alchemy_receive_daily_luminous = true;

    clock->advanceSeconds(20 * 60);
    EXPECT_FALSE(DBHelper::CheckAlchemyNewTime()) << "still the 31st";
    EXPECT_TRUE((*progress().alchemy_daily_shop)[0]->is_sold);

    clock->advanceSeconds(20 * 60);  // 00:10 on 1 February
    // In UTC it is still 22:10 on 31 January, so only a comparison of local dates renews the shop
    // here.
    EXPECT_TRUE(DBHelper::CheckAlchemyNewTime());
    EXPECT_FALSE((*progress().alchemy_daily_shop)[0]->is_sold);
    EXPECT_FALSE(progress().alchemy_receive_daily_luminous);
    EXPECT_EQ(progress().last_alchemy_shop_time.Day(), 1);
    EXPECT_FALSE(DBHelper::CheckAlchemyNewTime()) << "once a day";

    // The clock set back a day renews nothing.
    clock->advanceSeconds(-24 * 3600);
    // The local date is now 31 January again. It differs from the stored 1 February but is
    // earlier, so a mere test for a different date would renew by mistake.
    EXPECT_FALSE(DBHelper::CheckAlchemyNewTime());
}

TEST_F(AlchemyShopTest, TheCraftableHeroesAreConfiguredAndKept) {
    // This first read has to come before the configuration changes: the list it returns is the one
    // still given afterwards, and "Ghost" has no effect.
    EXPECT_EQ(DBHelper::GetListHeroAlchemy(), (std::vector<std::string>{"Witch", "Snowy"}));
    setConfig({{"list_hero_alchemy", "Ghost"}});
    EXPECT_EQ(DBHelper::GetListHeroAlchemy(), (std::vector<std::string>{"Witch", "Snowy"})) << "kept";
}

TEST_F(AlchemyShopTest, AnEmptyTableGivesAnEmptyShop) {
    writeShopRows({});
    EXPECT_TRUE(DBHelper::GetListAlchemyShopModel().empty());
}

}  // namespace
