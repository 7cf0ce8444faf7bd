// Covers the alchemy rules: the daily luminous by heroes owned, the daily shop, hero stones crafted into
// fragments of random classes, the fragment exchange and the hero craft (also from granted random
// fragments, and its failed commit), each refusal changing nothing.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/random/Random.h"
#include "game/castle/alchemy/DBHelperAlchemy.h"
#include "game/database/DBHelper.h"
#include "game/database/DBService.h"
#include "game/database/models/CastleRecords.h"
#include "game/database/records/BaseRewardData.h"
#include "game/database/records/DBUpdateTask.h"
#include "game/database/records/DBUserProperty.h"
#include "game/database/records/PlayerTables.h"
#include "game/hero/HeroModel.h"
#include "game/hero/PlayerHeroHelper.h"
#include "game/rules/CommitFaults.h"
#include "game/rules/OfflineLogic.h"
#include "game/rules/RulesTestSupport.h"

namespace {

// Luminous, hero stones and class fragments are counters in the user property record inside the
// game data, while owned heroes are rows of their own. The tests set those counters directly, call
// a rule, then compare the reply, the counters and, where it matters, the stored rows and queued
// uploads. Refusals are set up so that one condition alone can cause them. The names in kClasses
// are the keys fragments are kept under, and summing over them reveals fragments filed under any
// other key.
constexpr const char* kClasses[] = {"Archer", "Assassin", "Warrior", "Magician"};

class AlchemyRulesTest : public rulestest::RulesTest {
protected:
    // A fixed seed makes the random classes the same on each run. Tests that need a certain number
    // of fragments of a class depend on that draw.
    void SetUp() override {
        RulesTest::SetUp();
        engine::random().reseed(71);
    }

    // Hands out the live record that the rules change, so a test sees their effect without
    // reloading.
    DBUserProperty& data() { return *gameData->data; }

    // Exactly `count` owned heroes.
    void ownHeroes(size_t count) {
        // The whole table is replaced, so the count can go down as well as up between calls, and
        // zero leaves no heroes. The generated names differ from one another and from the "Ranger"
        // crafted below.
        RecordList<DBPlayerHero> heroes;
        for (size_t i = 0; i < count; ++i) {
            auto hero = std::make_shared<DBPlayerHero>();
            std::string name = "Hero";
            name += std::to_string(i);
            hero->uid = name;
            hero->playerUid = "p1";
            hero->level = hero->promotion = 1;
            hero->hero_name_code = name;
            heroes.push_back(hero);
        }
        DBHelper::ReplaceItems(heroes);
    }

    // A class without any fragments reads as zero.
    int32_t fragments(const char* heroClass) { return data().GetAlchemyFragment(heroClass); }

    // Counts the pending rows of all kinds, unlike queuedGameDataUploads, so a new hero's row
    // shows up here.
    static size_t queuedUploads() { return DBService::getInstance().GetPendingUpdateTask(0).size(); }

    // Today's shop: slot 0 sells 3 ruby for 300 luminous.
    void stockShop() {
        auto slot = std::make_shared<AlchemyShopModel>();
        slot->slot = 0;
        slot->rewardData = std::make_shared<ItemRewardDataConfig>();
        slot->rewardData->item_type = "ruby";
        slot->rewardData->amount = 3;
        slot->price = 300;
        // With a single slot, 0 is the one valid index.
        data().alchemy_daily_shop = std::vector<std::shared_ptr<AlchemyShopModel>>{slot};
    }
};

TEST_F(AlchemyRulesTest, TheDailyLuminousFollowsTheHeroesOwned) {
    // The list is looked up by number of heroes starting at one: 2 heroes take the second entry,
    // 122. No heroes still get the first entry, and more than ten stay at the last, 255.
    struct Case {
        size_t heroes;
        int32_t luminous;
    } cases[] = {{0, 100}, {1, 100}, {2, 122}, {3, 141}, {10, 255}, {12, 255}};
    for (const auto& c : cases) {
        ownHeroes(c.heroes);
        EXPECT_EQ(DBHelper::GetAlchemyDailyLuminous(), c.luminous) << c.heroes << " heroes";
    }
}

TEST_F(AlchemyRulesTest, TheLuminousListIsReadFromConfigurationOnce) {
    ownHeroes(2);
    setConfig({{"daily_luminus_by_hero", "10|20|30"}});
    EXPECT_EQ(DBHelper::GetAlchemyDailyLuminous(), 20);
    // Were the list parsed again, two heroes would now give 2 instead of 20. A test therefore has
    // to write its list before the first call that reads it.
    setConfig({{"daily_luminus_by_hero", "1|2"}});
    EXPECT_EQ(DBHelper::GetAlchemyDailyLuminous(), 20) << "the list is parsed once and kept";
}

TEST_F(AlchemyRulesTest, AnUnreadableLuminousEntryCountsZero) {
    setConfig({{"daily_luminus_by_hero", "100|x|141"}});
    // The unreadable entry keeps its position, so the third hero still reads 141 and not a shifted
    // value. Five heroes run past the end and get the last entry.
    struct Case {
        size_t heroes;
        int32_t luminous;
    } cases[] = {{1, 100}, {2, 0}, {3, 141}, {5, 141}};
    for (const auto& c : cases) {
        ownHeroes(c.heroes);
        EXPECT_EQ(DBHelper::GetAlchemyDailyLuminous(), c.luminous) << c.heroes << " heroes";
    }
}

TEST_F(AlchemyRulesTest, TheDailyLuminousIsTakenOncePerDay) {
    ownHeroes(3);
    // A non-zero start shows that the daily amount is added and not assigned: 5 + 141 = 146.
    data().luminous = 5;
    auto first = OfflineLogic::ReceiveDailyLuminous();
    ASSERT_EQ(first->success, 1);
    ASSERT_TRUE(first->data);
    EXPECT_EQ(first->data->luminous, 141);
    EXPECT_EQ(data().luminous, 146);
    EXPECT_TRUE(data().alchemy_receive_daily_luminous);
    EXPECT_EQ(queuedGameDataUploads(), 0u) << "no upload is queued";

    auto second = OfflineLogic::ReceiveDailyLuminous();
    EXPECT_EQ(second->success, 0);
    EXPECT_EQ(second->error_code, ErrorCode::ALCHEMY_ALREADY_RECEIVED_DAILY_LUMINOUS);
    EXPECT_EQ(data().luminous, 146);
    // The stored record is compared as well: the amount is saved locally although no upload is
    // queued.
    EXPECT_EQ(storedGameData()->data->luminous, 146);
}

TEST_F(AlchemyRulesTest, AShopSlotIsBoughtForItsLuminousOrRefused) {
    stockShop();
    // A copy, not the slot itself, so the purchase has two objects to mark as sold.
    AlchemyShopModel model = *(*data().alchemy_daily_shop)[0];
    gameData->ruby = 0;

    // One below the price of 300. The refusal must leave the item unsold, because the same model
    // is bought next.
    data().luminous = 299;
    EXPECT_EQ(OfflineLogic::BuyAlchemyShopItem(model)->error_code, ErrorCode::ALCHEMY_NOT_ENOUGH_LUMINOUS);
    EXPECT_FALSE(model.is_sold);

    data().luminous = 300;
    // Taken while is_sold is still false. It shows later that the rule looks at today's slot and
    // does not rely on the flag in the model it is handed.
    const AlchemyShopModel stale = model;
    auto bought = OfflineLogic::BuyAlchemyShopItem(model);
    ASSERT_EQ(bought->success, 1);
    EXPECT_EQ(data().luminous, 0);
    EXPECT_EQ(gameData->ruby, 3);
    EXPECT_TRUE(model.is_sold);
    EXPECT_TRUE((*data().alchemy_daily_shop)[0]->is_sold) << "today's slot is marked too";
    EXPECT_EQ(sentassets::Flush()[0].location, "buy_alchemy_shop");

    // More than enough for the price, so the refusals that follow can only be about the slot being
    // sold.
    data().luminous = 1000;
    EXPECT_EQ(OfflineLogic::BuyAlchemyShopItem(model)->error_code, ErrorCode::ALCHEMY_SHOP_ITEM_SOLD_OUT);
    // The purchase marks the model it is given, so the const copy cannot be passed directly.
    AlchemyShopModel copy = stale;
    EXPECT_EQ(OfflineLogic::BuyAlchemyShopItem(copy)->error_code, ErrorCode::ALCHEMY_SHOP_ITEM_SOLD_OUT)
        << "a copy taken before the purchase";
    EXPECT_EQ(data().luminous, 1000);
    EXPECT_EQ(gameData->ruby, 3);
    EXPECT_EQ(storedGameData()->data->luminous, 1000);
}

TEST_F(AlchemyRulesTest, ASlotOutsideTodaysListIsRefusedWithNothingChanged) {
    stockShop();
    data().luminous = 1000;
    // One past the end, negative, and far outside. The model is otherwise a valid, affordable copy
    // of slot 0, which leaves the index as the only reason to refuse.
    for (int32_t index : {1, -1, 40}) {
        AlchemyShopModel model = *(*data().alchemy_daily_shop)[0];
        model.slot = index;
        auto reply = OfflineLogic::BuyAlchemyShopItem(model);
        EXPECT_EQ(reply->success, 0) << index;
        EXPECT_EQ(reply->error_code, 0) << index;
        EXPECT_FALSE(model.is_sold);
    }
    EXPECT_EQ(data().luminous, 1000);
    EXPECT_FALSE((*data().alchemy_daily_shop)[0]->is_sold);
}

TEST_F(AlchemyRulesTest, HeroStonesCraftFivesOfRandomClasses) {
    // Ten stones are the price of the tenfold craft, so 9 is the closest refusal.
    data().hero_stone = 9;
    EXPECT_EQ(OfflineLogic::GetCraftAlchemyFragment10()->error_code,
              ErrorCode::ALCHEMY_NOT_ENOUGH_HERO_STONE);
    EXPECT_EQ(data().hero_stone, 9);

    data().hero_stone = 10;
    auto ten = OfflineLogic::GetCraftAlchemyFragment10();
    ASSERT_EQ(ten->success, 1);
    ASSERT_TRUE(ten->data);
    int32_t total = 0;
    // A stone yields five fragments of one class, so counts per class are multiples of five and
    // ten stones give 50 in total. Holdings started at zero, which is why the reply's count must
    // equal the amount held.
    for (const auto& [heroClass, count] : ten->data->alchemy_fragments) {
        EXPECT_NE(std::find(std::begin(kClasses), std::end(kClasses), heroClass), std::end(kClasses))
            << heroClass;
        EXPECT_EQ(count % 5, 0);
        EXPECT_EQ(fragments(heroClass.c_str()), count) << heroClass;
        total += count;
    }
    EXPECT_EQ(total, 50);
    EXPECT_EQ(data().hero_stone, 0);
    EXPECT_EQ(fragments("None"), 0);

    // The craft above spent the last stone, so even a single craft is refused.
    EXPECT_EQ(OfflineLogic::GetCraftAlchemyFragment1()->error_code, ErrorCode::ALCHEMY_NOT_ENOUGH_HERO_STONE);
    data().hero_stone = 1;
    auto one = OfflineLogic::GetCraftAlchemyFragment1();
    ASSERT_EQ(one->success, 1);
    ASSERT_EQ(one->data->alchemy_fragments.size(), 1u);
    EXPECT_EQ(one->data->alchemy_fragments.begin()->second, 5);
    EXPECT_EQ(data().hero_stone, 0);
    EXPECT_EQ(queuedGameDataUploads(), 0u);
}

TEST_F(AlchemyRulesTest, EveryClassIsDrawnAndNoneNever) {
    // Exactly enough for the 40 crafts of ten stones below.
    data().hero_stone = 400;
    for (int i = 0; i < 40; ++i)
        ASSERT_EQ(OfflineLogic::GetCraftAlchemyFragment10()->success, 1);
    for (const char* heroClass : kClasses)
        EXPECT_GT(fragments(heroClass), 0) << heroClass;
    int32_t total = 0;
    for (const char* heroClass : kClasses)
        total += fragments(heroClass);
    // 400 stones at five fragments make 2000. Reaching that sum over the four classes shows that
    // none were filed elsewhere.
    EXPECT_EQ(total, 2000);
}

TEST_F(AlchemyRulesTest, AnExchangeNeedsTheRatioOfTheClassGivenUp) {
    // The first argument is the class received, the second the class given up. At the default
    // ratio of 5, three Archer fragments cost 15 Warrior ones, so 14 is one short.
    data().SetAlchemyFragment("Warrior", 14);
    auto refused = OfflineLogic::ExchangeAlchemyFragment(HeroClass::Archer, HeroClass::Warrior, 3);
    EXPECT_EQ(refused->error_code, ErrorCode::ALCHEMY_NOT_ENOUGH_FRAGMENT);
    EXPECT_EQ(fragments("Warrior"), 14);
    EXPECT_EQ(fragments("Archer"), 0);

    data().SetAlchemyFragment("Warrior", 15);
    auto exchanged = OfflineLogic::ExchangeAlchemyFragment(HeroClass::Archer, HeroClass::Warrior, 3);
    ASSERT_EQ(exchanged->success, 1);
    EXPECT_EQ(fragments("Warrior"), 0);
    EXPECT_EQ(fragments("Archer"), 3);
    ASSERT_TRUE(exchanged->data);
    EXPECT_EQ(*exchanged->data->alchemy_fragments.get("Archer"), 3);

    // Unlike the luminous list, the ratio is read again after a change: two fragments now cost 2 *
    // 2 = 4.
    setConfig({{"alchemy_fragment_exchange_ratio", "2"}});
    data().SetAlchemyFragment("Magician", 4);
    ASSERT_EQ(OfflineLogic::ExchangeAlchemyFragment(HeroClass::Assassin, HeroClass::Magician, 2)->success, 1);
    EXPECT_EQ(fragments("Magician"), 0);
    EXPECT_EQ(fragments("Assassin"), 2);

    // A count of zero or less has to be refused explicitly, since its price would not exceed any
    // holding.
    for (int32_t count : {0, -3})
        EXPECT_EQ(
            OfflineLogic::ExchangeAlchemyFragment(HeroClass::Archer, HeroClass::Warrior, count)->success, 0)
            << count;
    EXPECT_EQ(fragments("Archer"), 3);

    // Within one class the ratio's fragments would turn into more of the same.
    data().SetAlchemyFragment("Archer", 10);
    // At the ratio of 2 this would cost 4 of the 10 held, so the refusal is not for lack of
    // fragments.
    const auto same = OfflineLogic::ExchangeAlchemyFragment(HeroClass::Archer, HeroClass::Archer, 2);
    EXPECT_EQ(same->success, 0);
    EXPECT_EQ(same->error_code, 0);
    EXPECT_EQ(fragments("Archer"), 10);
}

TEST_F(AlchemyRulesTest, RandomFragmentsOfAGrantCanBeCraftedIntoAHero) {
    OfferData offer;
    // "random" is no class name, so the grant has to spread this amount over real classes before a
    // craft can use it.
    offer.alchemy_fragments.set("random", 400);
    const auto grant = OfflineLogic::GetReward(offer, gameData, "test", nullptr);
    ASSERT_TRUE(grant);
    int32_t held = 0;
    for (const char* heroClass : kClasses)
        held += fragments(heroClass);
    EXPECT_EQ(held, 400) << "every fragment lies under a class the alchemy rules read";

    HeroModel mythic;
    mythic.m_NameCode = "Ranger";
    mythic.m_Class = HeroClass::Archer;
    mythic.m_Rarity = ItemRarity::Mythic;
    // Depends on the seeded draw. Asserting it first keeps an unlucky draw from looking like a
    // failed craft.
    ASSERT_GE(fragments("Archer"), 50);
    EXPECT_EQ(OfflineLogic::GetCraftAlchemyHero(mythic)->success, 1);
}

TEST_F(AlchemyRulesTest, ACraftWhoseCommitFailsKeepsTheFragmentsAndLeavesNoHero) {
    HeroModel mythic;
    mythic.m_NameCode = "Ranger";
    mythic.m_Class = HeroClass::Archer;
    mythic.m_Rarity = ItemRarity::Mythic;
    // Above the cost of 50, so the craft passes its checks and gets as far as the commit.
    data().SetAlchemyFragment("Archer", 60);
    std::shared_ptr<DataServices::API::Response::BaseRewardResponse> reply;
    {
        // Failing the upload rows makes the whole commit fail, so the spent fragments and the new
        // hero must be undone with it. The block ends the fault before the checks run, and reply
        // is declared outside so that it survives.
        rulestest::FailingInserts<DBUpdateTask> fault;
        reply = OfflineLogic::GetCraftAlchemyHero(mythic);
    }
    EXPECT_EQ(reply->success, 0);
    EXPECT_EQ(reply->error_code, ErrorCode::SERVER_ERROR);
    EXPECT_EQ(fragments("Archer"), 60);
    // The cache and the table are checked separately, because a hero left behind in either would
    // count as owned.
    EXPECT_EQ(DBHelper::GetDBPlayerHeroByNameCode("Ranger"), nullptr) << "the record cache";
    for (const auto& row : DBService::getInstance().GetList<DBPlayerHero>())
        EXPECT_NE(row->hero_name_code, "Ranger") << "the file";
    EXPECT_EQ(queuedUploads(), 0u);
}

TEST_F(AlchemyRulesTest, AHeroIsCraftedFromFragmentsOfItsClass) {
    // The hero owned here is another one, so ownership does not stand in the way of the first
    // craft.
    ownHeroes(1);
    HeroModel mythic;
    mythic.m_NameCode = "Ranger";
    mythic.m_Class = HeroClass::Archer;
    mythic.m_Rarity = ItemRarity::Mythic;

    data().SetAlchemyFragment("Archer", 49);
    EXPECT_EQ(OfflineLogic::GetCraftAlchemyHero(mythic)->error_code, ErrorCode::ALCHEMY_NOT_ENOUGH_FRAGMENT);
    EXPECT_EQ(fragments("Archer"), 49);

    data().SetAlchemyFragment("Archer", 50);
    auto crafted = OfflineLogic::GetCraftAlchemyHero(mythic);
    ASSERT_EQ(crafted->success, 1);
    ASSERT_TRUE(crafted->data && crafted->data->unlock_heros);
    ASSERT_EQ(crafted->data->unlock_heros->size(), 1u);
    EXPECT_EQ(fragments("Archer"), 0);
    EXPECT_NE(DBHelper::GetDBPlayerHeroByNameCode("Ranger"), nullptr);
    EXPECT_EQ(queuedUploads(), 2u) << "the game data and the new hero";

    // Plenty of fragments, so only ownership can refuse this craft. With 10 further down both
    // conditions fail, and the code returned shows which is tested first.
    data().SetAlchemyFragment("Archer", 200);
    EXPECT_EQ(OfflineLogic::GetCraftAlchemyHero(mythic)->error_code, ErrorCode::HERO_ALREADY_UNLOCK);
    EXPECT_EQ(fragments("Archer"), 200);
    data().SetAlchemyFragment("Archer", 10);
    EXPECT_EQ(OfflineLogic::GetCraftAlchemyHero(mythic)->error_code, ErrorCode::ALCHEMY_NOT_ENOUGH_FRAGMENT)
        << "fragments are tested before ownership";
}

TEST_F(AlchemyRulesTest, TheFragmentsAHeroNeedsFollowItsRarity) {
    EXPECT_EQ(DBHelper::GetHeroFragmentRequire(ItemRarity::Mythic), 50);
    EXPECT_EQ(DBHelper::GetHeroFragmentRequire(ItemRarity::Exotic), 125);
    EXPECT_EQ(DBHelper::GetHeroFragmentRequire(ItemRarity::Epic), 125);
    // The key ending in 5 sets the cost for Mythic and the one ending in 6 for Exotic. Legendary
    // has no entry here and keeps the default of 125.
    setConfig({{"craft_hero_fragment_cost_5", "60"}, {"craft_hero_fragment_cost_6", "90"}});
    EXPECT_EQ(DBHelper::GetHeroFragmentRequire(ItemRarity::Mythic), 60);
    EXPECT_EQ(DBHelper::GetHeroFragmentRequire(ItemRarity::Exotic), 90);
    EXPECT_EQ(DBHelper::GetHeroFragmentRequire(ItemRarity::Legendary), 125);
}

}  // namespace
