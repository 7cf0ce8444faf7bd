// Covers the one check of impossible prices: every rule refuses a price, cost, count or ratio from
// configuration that is not finite or below 0 (a ratio of 0 too) with its own error, changing nothing.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "game/core/MyUtilsFormula.h"
#include "game/database/DBHelper.h"
#include "game/database/DBService.h"
#include "game/database/GameRulesFixture.h"
#include "game/database/JsonForm.h"
#include "game/database/models/CastleRecords.h"
#include "game/database/models/RelicClass.h"
#include "game/database/records/CastleTables.h"
#include "game/database/records/DBUserProperty.h"
#include "game/database/records/GearTables.h"
#include "game/database/records/HeroTables.h"
#include "game/database/records/ItemRewardData.h"
#include "game/database/records/ShopTables.h"
#include "game/database/records/SideModeTables.h"
#include "game/database/records/SkillTables.h"
#include "game/gear/GlovesHelper.h"
#include "game/gear/GlovesModel.h"
#include "game/gear/GlovesUtils.h"
#include "game/rules/OfflineLogic.h"
#include "game/rules/RuleReplies.h"
#include "game/rules/RulesTestSupport.h"
#include "game/server/ErrorCode.h"
#include "game/shop/MerchantData.h"
#include "game/shop/ShopSaleStatus.h"

namespace {

// Ordered comparisons with NaN are false, so a check written only as held < price would treat it
// as affordable. That is why it needs a refusal of its own.
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// The fixture fills the purse with amounts far above the prices used below. With that much held, a
// "not enough" answer points to the bad configured value and not to a real shortage.
class ImpossiblePricesTest : public rulestest::RulesTest {
protected:
    // The base set-up runs first because the lines after it write through gameData and its data.
    void SetUp() override {
        RulesTest::SetUp();
        gameData->gold = 1000;
        gameData->ruby = 1000;
        holdStamina(10);
        DBUserProperty& data = *gameData->data;
        data.research_material = 100;
        data.trait_material = 100;
        data.gloves_material = 100;
        data.SetAlchemyFragment("Warrior", 100);
    }

    // Saves the one research row that DoResearch("ATK", 1) asks for. Type and level match the
    // call, so the refusal comes from the cost or the time passed in and not from a missing row.
    static void research(int32_t cost, float minutes) {
        auto row = std::make_shared<DBResearch>();
        row->id = 1;
        row->namecode = "atk_1";
        row->type = "ATK";
        row->level = 1;
        row->cost = cost;
        row->research_time = minutes;
        DBHelper::SaveConfigs(RecordList<DBResearch>{row});
    }

    // A common pair at enhance level 0 whose enhance costs `cost`.
    static GlovesModel pairCosting(int32_t cost) {
        // The upgrade row is for level 0, the level of the pair created below. Both config tables
        // are saved before the pair is created and its model is looked up.
        auto row = std::make_shared<DBGlovesUpgrade>();
        row->id = 1;
        row->level = 0;
        row->enhance_cost = std::vector<int32_t>{cost};
        row->dismantle_cost = std::vector<int32_t>{5};
        DBHelper::SaveConfigs(RecordList<DBGlovesUpgrade>{row});
        auto kind = std::make_shared<DBGloves>();
        kind->id = 1;
        kind->namecode = "iron_gloves";
        kind->rarity = 0;
        DBHelper::SaveConfigs(RecordList<DBGloves>{kind});
        // The first argument is the id of the kind saved just above, so the two have to stay
        // equal.
        auto gloves = GlovesUtils::CreatePlayerGloves(1, 0, {});
        DBHelper::AddNewItem(gloves);
        return *DBHelper::GetGlovesModelFromPlayerGloves(*gloves);
    }

    // Today's alchemy shop: slot 0 sells 3 ruby for `price` luminous.
    void alchemySlotCosting(int32_t price) {
        // This helper is not static, unlike the others, because it writes into the fixture's own
        // gameData. It therefore has to run before the snapshot the test compares against.
        auto slot = std::make_shared<AlchemyShopModel>();
        slot->rewardData = std::make_shared<ItemRewardDataConfig>();
        slot->rewardData->item_type = "ruby";
        slot->rewardData->amount = 3;
        slot->price = price;
        // With 100 held, a price of -50 taken at face value would pass a plain balance check and
        // raise the holding to 150.
        gameData->data->luminous = 100;
        // Replaces the whole daily shop with this one slot, so index 0 is the slot the case buys.
        gameData->data->alchemy_daily_shop = std::vector<std::shared_ptr<AlchemyShopModel>>{slot};
    }

    // One mask relic to summon, at the configured unlock cost.
    static void relicCosting(const char* cost) {
        // The cost is passed as text because the row stores it as text. A negative price therefore
        // reaches the rule as "-100" and has to be caught after it is read as a number.
        auto row = std::make_shared<DBRelic>();
        row->id = 1;
        row->namecode = "mask_a";
        row->relic_class = static_cast<int32_t>(RelicClass::Mask);
        // The unlock cost is optional, so it needs a value before its cost field can be set
        // through the arrow.
        row->unlock_cost = RelicUnlockCostData{};
        row->unlock_cost->cost = cost;
        DBHelper::SaveConfigs(RecordList<DBRelic>{row});
    }
};

TEST_F(ImpossiblePricesTest, TheCheckTakesFiniteAmountsFromZeroOnAndRatiosAboveZero) {
    // A price of 0 is valid and means the thing is free, so the check must not be tightened to
    // "above 0".
    EXPECT_TRUE(rulereplies::isChargeable(0));
    EXPECT_TRUE(rulereplies::isChargeable(12.5));
    // Cutting -0.5 to a whole number would give 0 and pass, so the sign has to be judged before
    // any rounding.
    EXPECT_FALSE(rulereplies::isChargeable(-0.5));
    EXPECT_FALSE(rulereplies::isChargeable(kNaN));
    // Infinity is not below 0, so the sign test alone would let it through. The finite test is
    // what refuses it.
    EXPECT_FALSE(rulereplies::isChargeable(std::numeric_limits<double>::infinity()));
    // Zero is where the two checks differ: a price may be 0, a ratio may not.
    EXPECT_FALSE(rulereplies::isChargeableRatio(0));
    EXPECT_TRUE(rulereplies::isChargeableRatio(2));
    // The fraction is dropped, not rounded: 99.9 becomes 99 and not 100.
    EXPECT_EQ(rulereplies::wholePrice(99.9), 99);
    // An int32_t ends at 2,147,483,647, and converting a double beyond the range is undefined in
    // C++. The answer is therefore empty instead of a wrapped number.
    EXPECT_FALSE(rulereplies::wholePrice(3e9)) << "beyond the int range";
    // The NaN holding counts as 0, so the shortfall is 100 - 0 = 100. Plain subtraction would give
    // NaN, which has no meaning as a whole number.
    EXPECT_EQ(rulereplies::shortfall(100, kNaN), 100) << "a holding that is not finite holds nothing";
}

// Each table row names a rule, prepares the bad value, calls the rule and gives the error
// expected. To cover another rule, add a row whose configure step does all the changes to
// gameData, because the snapshot is taken straight after it.
TEST_F(ImpossiblePricesTest, EveryRuleRefusesABadConfiguredValueAndChangesNothing) {
    struct Case {
        const char* rule;
        std::function<void()> configure;
        // The rules answer with different reply types, so each lambda reduces its reply to the
        // same pair and one loop can check them all.
        std::function<std::pair<int32_t, int32_t>()> call;  // (success, error code)
        int32_t error;
    } cases[] = {
        {"StartMission, a negative stamina cost", [] {},
         [] {
             // Subtracting -5 from the 10 stamina held would give 15, so an unchecked negative
             // cost would pay the player.
             auto r = OfflineLogic::StartMission(-5);
             return std::pair{r->success, r->error_code};
         },
         ErrorCode::STAMINA_NOT_ENOUGH},
        {"UsingReviveRuby, a negative amount", [] {},
         [] {
             auto r = OfflineLogic::UsingReviveRuby(-5, 1);
             return std::pair{r->success, r->error_code};
         },
         ErrorCode::REVIVE_RUBY_NOT_ENOUGH},
        {"RechargeEvent, a negative price", [] {},
         [] {
             DBEvent event;
             event.name_code = "gold_rush";
             event.max_recharge = 3;
             // Unchecked, this price would turn 1000 ruby into 1010.
             event.recharge_price = -10;
             auto r = OfflineLogic::RechargeEvent(event);
             return std::pair{r->success, r->error_code};
         },
         ErrorCode::EVENT_NOT_ENOUGH_RUBY},
        {"DoResearch, a negative cost", [] { research(-5, 10); },
         [] {
             auto r = OfflineLogic::DoResearch("ATK", 1);
             return std::pair{r->success, r->error_code};
         },
         ErrorCode::NOT_ENOUGH_RUBY},
        {"DoResearch, a research time that is not a number", [] { research(5, std::nanf("")); },
         [] {
             // The cost of 5 is valid and lower than the holdings set up above, so only the NaN
             // time can cause this refusal. It is reported with the same code as a bad cost.
             auto r = OfflineLogic::DoResearch("ATK", 1);
             return std::pair{r->success, r->error_code};
         },
         ErrorCode::NOT_ENOUGH_RUBY},
        {"DoSummonTrait, negative trait prices", [] {},
         [] {
             // All five prices are negative, so the result does not depend on which of them the
             // rule reads.
             auto r = OfflineLogic::DoSummonTrait({1}, {}, {}, {-5, -5, -5, -5, -5});
             return std::pair{r->success, r->error_code};
         },
         ErrorCode::TRAIT_NOT_ENOUGH_MATERIAL},
        {"ExchangeAlchemyFragment, a ratio of 0",
         [] {
             gamerules::writeConfig({{"alchemy_fragment_exchange_ratio", "0"}});
         },
         [] {
             auto r = OfflineLogic::ExchangeAlchemyFragment(HeroClass::Archer, HeroClass::Warrior, 3);
             return std::pair{r->success, r->error_code};
         },
         ErrorCode::ALCHEMY_NOT_ENOUGH_FRAGMENT},
        {"ExchangeAlchemyFragment, a negative ratio",
         [] {
             gamerules::writeConfig({{"alchemy_fragment_exchange_ratio", "-2"}});
         },
         [] {
             auto r = OfflineLogic::ExchangeAlchemyFragment(HeroClass::Archer, HeroClass::Warrior, 3);
             return std::pair{r->success, r->error_code};
         },
         ErrorCode::ALCHEMY_NOT_ENOUGH_FRAGMENT},
        {"BuyMerchant, a negative ruby price", [] {},
         [] {
             // The good is a material in a quantity of 3, so a purchase that slipped through would
             // show in the snapshot as added material as well as changed ruby.
             MerchantData good{"Material", "weapon", "ruby", -50, 0, 3};
             auto r = OfflineLogic::BuyMerchant(good, 0);
             return std::pair{r->success, r->error_code};
         },
         ErrorCode::MERCHANT_NOT_ENOUGH_RUBY},
        {"BuyShopItem, a negative ruby price", [] {},
         [] {
             DBShopItem card;
             card.name_code = "pack";
             card.category = "Chest";
             ShopSaleStatus status;
             status.price_unit = "ruby";
             status.price = -5;
             // Unit and price are written to both the status and the card's own data. The rule
             // meets the same bad price whichever of the two it reads.
             card.data = ShopItemData{};
             card.data->price_unit = status.price_unit;
             card.data->price = status.price;
             auto r = OfflineLogic::BuyShopItem(card, status, false);
             return std::pair{r->success, r->error_code};
         },
         ErrorCode::SHOP_NOT_ENOUGH_RUBY},
        {"BuyShopItem, a gold price that is not a number", [] {},
         [] {
             DBShopItem card;
             card.name_code = "pack";
             card.category = "Chest";
             ShopSaleStatus status;
             status.price_unit = "gold";
             // Any sum with NaN is NaN, so charging this price once would destroy the gold balance
             // instead of lowering it.
             status.price = std::nanf("");
             card.data = ShopItemData{};
             card.data->price_unit = status.price_unit;
             card.data->price = status.price;
             auto r = OfflineLogic::BuyShopItem(card, status, false);
             return std::pair{r->success, r->error_code};
         },
         ErrorCode::SHOP_NOT_ENOUGH_GOLD},
        {"UpgradeMainStat, a price formula giving no number",
         [] {
             // For any level from 1 up this is the square root of a negative number, which is NaN.
             // The bad value appears only when the formula is evaluated, not in the configured
             // text.
             gamerules::writeConfig({{"main_upgrade_price_CritChance", "sqrt(0 - level)"}});
         },
         [] {
             auto r = OfflineLogic::UpgradeMainStat(HeroMainStat::CritChance, 1, 3, 0);
             return std::pair{r->success, r->error_code};
         },
         ErrorCode::MAIN_UPGRADE_NOT_ENOUGH_GOLD},
        {"UpgradeMainStat, a negative price formula",
         [] {
             // This gives a finite but negative price from level 1 up, for example -3 at level 3,
             // so it is the sign test that has to catch it.
             gamerules::writeConfig({{"main_upgrade_price_CritChance", "0 - level"}});
         },
         [] {
             auto r = OfflineLogic::UpgradeMainStat(HeroMainStat::CritChance, 1, 3, 0);
             return std::pair{r->success, r->error_code};
         },
         ErrorCode::MAIN_UPGRADE_NOT_ENOUGH_GOLD},
        {"BuyAlchemyShopItem, a negative luminous price", [this] { alchemySlotCosting(-50); },
         [this] {
             // Copies the slot that the configure step placed at index 0, so the rule is handed
             // the same negative price that the stored shop holds.
             AlchemyShopModel model = *(*gameData->data->alchemy_daily_shop)[0];
             auto r = OfflineLogic::BuyAlchemyShopItem(model);
             return std::pair{r->success, r->error_code};
         },
         ErrorCode::ALCHEMY_NOT_ENOUGH_LUMINOUS},
        {"DoSummonRelic, a negative summon price", [] { relicCosting("-100"); },
         [] {
             auto r = OfflineLogic::DoSummonRelic();
             return std::pair{r->success, r->error_code};
         },
         ErrorCode::RELIC_NOT_ENOUGH_MATERIAL},
        {"DoEnhanceGloves, a negative cost", [] {},
         [] {
             // The pair is created here and not in configure because the call needs its model. It
             // therefore comes after the snapshot, and the case holds only as long as creating the
             // pair neither changes gameData nor queues an upload.
             const GlovesModel model = pairCosting(-10);
             auto r = OfflineLogic::DoEnhanceGloves(model, *OfflineLogic::CheckUpgradeGloves(model));
             return std::pair{r->success, r->error_code};
         },
         ErrorCode::GLOVES_NOT_ENOUGH_MATERIAL},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.rule);
        // Configure comes before the snapshot because some steps, such as alchemySlotCosting,
        // change gameData themselves. Taken earlier, the snapshot would blame the rule for those
        // changes.
        c.configure();
        // Two cases give the same formula key different texts. Without this reset the second could
        // be answered from the formula cached for the first.
        MyUtils::ResetFormulaCaches();
        // Comparing the whole record as text also catches a change to a field the case did not
        // think of, such as a granted item.
        const std::string before = JsonForm::ToText(*gameData);
        // The queue is not emptied between cases, so its size is compared with the size just
        // before the call and not with 0.
        const size_t uploads = DBService::getInstance().GetPendingUpdateTask(0).size();
        EXPECT_EQ(c.call(), std::pair(0, c.error));
        EXPECT_EQ(JsonForm::ToText(*gameData), before);
        EXPECT_EQ(DBService::getInstance().GetPendingUpdateTask(0).size(), uploads);
        // Clears the config entries written by this case, so a bad ratio or formula cannot reach
        // the next one.
        gamerules::writeConfig({});
    }
}

}  // namespace
