// Covers the chest cards and sections headless on a real database with the test clock: the pity lines, the
// timed offer's ad button and countdown, key prices with their dot and the notice count, the ten-pull price,
// the opening flow started with the card's chest, and sections with surplus slots.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "ShopCardsFixture.h"
#include "engine/time/Clock.h"
#include "game/core/MyUtilsText.h"
#include "game/database/DBHelperCurrency.h"
#include "game/database/records/DBUserProperty.h"
#include "game/resources/LanguageUtils.h"
#include "game/ui/ChestAnimation.h"
#include "game/screens/shop/PopupConfirmRuby.h"
#include "game/screens/shop/SceneShop.h"
#include "game/screens/shop/ShopChestItem.h"
#include "game/screens/shop/ShopSections.h"
#include "game/screens/widgets/ShopTexts.h"
#include "game/shop/ShopCounters.h"

namespace {

using UI::Shop::ShopChestItem;
using UI::Shop::ShopHeroShardItem;
using UI::Shop::ShopSpecialChestItem;

// Each row isolates one case: pity_chest has no timed offer, timed_chest and key_chest have no
// pity box, and the two HeroShard rows differ in the unit of their second price. The order counts
// too, since hero_ad must be the first HeroShard row to land in the only slot of that section.
constexpr const char* kChestCardRows = R"([
    {"id":1,"name_code":"pity_chest","category":"Chest","prefab":"ShopChestItem","box":"C",
     "data":{"price_unit":"ruby","price":60,"pity_count":10,"pity_box":"C","icon":"ChestGold"}},
    {"id":2,"name_code":"timed_chest","category":"Chest","prefab":"ShopChestItem","box":"C",
     "data":{"price_unit":"ruby","price":60,"alt_price_unit":"ruby","alt_price":60,"sale_time":10}},
    {"id":3,"name_code":"key_chest","category":"Chest","prefab":"ShopChestItem","box":"C",
     "data":{"alt_price_unit":"ruby","alt_price":60,"sale_time":240,"key_type":"silver","key_need":1}},
    {"id":4,"name_code":"special","category":"SpecialChest","prefab":"ShopChestItem","box":"C",
     "data":{"price_unit":"ruby","price":300,"alt_price_unit":"ruby","alt_price":2700,"pity_count":10,
             "pity_box":"C","alt_pity_count":50,"alt_pity_box":"C"}},
    {"id":5,"name_code":"hero_ad","category":"HeroShard","prefab":"ShopChestItem","box":"C",
     "data":{"price_unit":"ruby","price":100,"alt_price_unit":"ad"}},
    {"id":6,"name_code":"hero_ruby","category":"HeroShard","prefab":"ShopChestItem","box":"C",
     "data":{"price_unit":"ruby","price":100,"alt_price_unit":"gold","alt_price":5000}}
])";

class ShopChestCardsTest : public shopcards::ShopCardsTest {
protected:
    // The 3 silver keys matter only to key_chest, the one row with a key_type. The base set-up
    // gives 1000 rubies and 1000 gold, which the price colour check relies on.
    void SetUp() override {
        ShopCardsTest::SetUp();
        rows("DBGachaBox", R"([{"id":1,"boxId":"C","item":"Gold","min":50,"max":50}])");
        rows("DBShopItem", kChestCardRows);
        gameData->data->keys->set("silver", 3);
    }
    // Makes a lone card outside any section and draws it with the named row. Tests then change the
    // stored state and call ReloadShopItem to see the effect on the same card. The result is null
    // if the template cannot be made.
    template <class Card>
    Card* chest(const char* code) {
        Card* made = make<Card>(Card::kTemplatePath);
        if (made != nullptr) made->SetShopItem(item(code));
        return made;
    }
    // Builds the expected text from the same language entry and slot filling as the game, so a
    // change of wording does not break the tests. What stays under test is which entry the card
    // chose and which numbers it put in.
    static std::string pityText(const char* code, std::initializer_list<std::string> values) {
        return ShopTexts::FillSlots(LanguageUtils::GetLocalizeShort(code, LanguageCategory::Shop), values);
    }
};

// The remaining count is pity_count less the purchases since the last full round: 0 bought gives
// 10, 3 gives 7, 9 gives 1, and 10 gives 10 again. The guarantee wording is expected only when one
// purchase is left.
TEST_F(ShopChestCardsTest, ThePityLineCountsDownToTheGuaranteeAndStartsAgain) {
    struct Case {
        int32_t bought;
        const char* text;
        const char* left;
    } cases[] = {{0, "txt_pity_count", "10"},
                 {3, "txt_pity_count", "7"},
                 {9, "txt_pity_guarantee", "1"},
                 {10, "txt_pity_count", "10"}};
    ShopChestItem* card = chest<ShopChestItem>("pity_chest");
    ASSERT_TRUE(card);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.bought);
        DBHelper::SetShopBuy("pity_chest", c.bought);
        // The purchase counter is changed in storage behind the card's back, so the card must be
        // reloaded to pick it up.
        card->ReloadShopItem();
        EXPECT_TRUE(card->txtPityCount->gameObject().activeSelf());
        EXPECT_EQ(textOf(card->txtPityCount), pityText(c.text, {c.left}));
    }
    EXPECT_EQ(textOf(card->txtPrice), " x60");
    EXPECT_TRUE(card->btnPrice->activeSelf());
    // The row's icon value ends up as the chest type of the animation.
    EXPECT_EQ(card->chestAnim->m_ChestType, "ChestGold");
    // Without a pity box there is no line.
    EXPECT_FALSE(chest<ShopChestItem>("timed_chest")->txtPityCount->gameObject().activeSelf());
}

TEST_F(ShopChestCardsTest, ATimedChestShowsTheAdButtonWhenReadyAndTheCountdownWhileNot) {
    // One reading of the clock serves both halves, so the ages of 20 and 3 minutes are measured
    // from the same moment.
    const engine::DateTime now = engine::Clock::Now();
    // The stored time is when the offer was last used. With a sale_time of 10, an age of 20
    // minutes is past the wait and the offer is ready.
    DBHelper::SetChestTime("timed_chest", now.AddMinutes(-20));
    ShopChestItem* card = chest<ShopChestItem>("timed_chest");
    ASSERT_TRUE(card);
    EXPECT_TRUE(card->btnAds->activeSelf());
    EXPECT_FALSE(card->txtFreeTime->gameObject().activeSelf());

    DBHelper::SetChestTime("timed_chest", now.AddMinutes(-3));
    card->ReloadShopItem();
    EXPECT_FALSE(card->btnAds->activeSelf());
    EXPECT_TRUE(card->txtFreeTime->gameObject().activeSelf());
    // Ten minutes of waiting less the 3 already passed leaves 7, shown as "7m" after the localized
    // prefix.
    EXPECT_EQ(textOf(card->txtFreeTime),
              LanguageUtils::GetLocalizeString("free_in", "Free in ", LanguageCategory::Shop) + "7m");
}

TEST_F(ShopChestCardsTest, KeysHeldShowTheKeyButtonADotAndCountEveryRedraw) {
    // Starting the 240-minute wait now keeps the timed offer from being ready, so the dot and the
    // count can come only from the keys.
    DBHelper::SetChestTime("key_chest", engine::Clock::Now());
    // The counter is static and outlives a single test, so it is set to zero before the first card
    // is drawn.
    SceneShop::SHOW_NOTI = 0;
    ShopChestItem* card = chest<ShopChestItem>("key_chest");
    ASSERT_TRUE(card);
    EXPECT_TRUE(card->btnKey->activeSelf());
    EXPECT_FALSE(card->btnPrice->activeSelf());
    EXPECT_EQ(textOf(card->txtKey), "3/1");
    EXPECT_EQ(card->KeyIcon->img->sprite(), "Images/UI/key_silver");
    EXPECT_TRUE(dotShown(card));
    card->ReloadShopItem();
    // SetShopItem inside chest() draws once and ReloadShopItem draws again, which makes 2. The
    // count is added to and not recomputed, so whoever redraws cards has to reset it to get a true
    // number.
    EXPECT_EQ(SceneShop::SHOW_NOTI, 2) << "each redraw with a notice counts";

    // Without keys it falls back to the paid price, with no dot and no count.
    gameData->data->keys->set("silver", 0);
    // A redraw without a notice leaves the count at 2: it adds nothing and takes back nothing from
    // earlier draws.
    card->ReloadShopItem();
    EXPECT_TRUE(card->btnPrice->activeSelf());
    EXPECT_FALSE(card->btnKey->activeSelf());
    EXPECT_FALSE(dotShown(card));
    EXPECT_EQ(SceneShop::SHOW_NOTI, 2);
}

// The two counters run against different limits, 10 and 50. In the first case 9 bought leaves 1
// and picks the guarantee text while 20 of 50 leaves 30 and keeps the counting text; the second
// case swaps the roles, with 3 leaving 7 and 49 leaving 1.
TEST_F(ShopChestCardsTest, TheSpecialChestChoosesEachPityLineOnItsOwn) {
    struct Case {
        int32_t bought, altBought;
        const char* first;
        const char* second;
        const char* left;
        const char* altLeft;
    } cases[] = {
        {9, 20, "txt_special_pity_guarantee", "txt_special_alt_pity_count", "1", "30"},
        {3, 49, "txt_special_pity_count", "txt_special_alt_pity_guarantee", "7", "1"},
        {0, 0, "txt_special_pity_count", "txt_special_alt_pity_count", "10", "50"},
    };
    ShopSpecialChestItem* card = chest<ShopSpecialChestItem>("special");
    ASSERT_TRUE(card);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.first);
        DBHelper::SetShopBuy("special", c.bought);
        // The second pity line has its own counter, stored under the row's code with "alt_" in
        // front.
        DBHelper::SetShopBuy("alt_special", c.altBought);
        card->ReloadShopItem();
        // The two texts are joined by a line break first and filled in one call, with the first
        // line's number ahead of the second's.
        const std::string expected =
            ShopTexts::FillSlots(LanguageUtils::GetLocalizeShort(c.first, LanguageCategory::Shop) + "\n" +
                                     LanguageUtils::GetLocalizeShort(c.second, LanguageCategory::Shop),
                                 {c.left, c.altLeft});
        EXPECT_EQ(textOf(card->txtPityCount), expected);
    }
    EXPECT_TRUE(card->btnPrice10->activeSelf());
    EXPECT_EQ(textOf(card->txtPrice10), " x2700");
    // The ten-pull costs 2700 and the player holds 1000, so the colour is the one for a price that
    // cannot be paid. The button is still shown.
    EXPECT_EQ(card->txtPrice10->color(), MyUtils::GetPriceColor(false)) << "1000 rubies held";
}

// The second price decides: hero_ad has "ad" as its unit and gets no ten-pull button, while
// hero_ruby asks 5000 gold and gets one, even though the player holds only 1000.
TEST_F(ShopChestCardsTest, AHeroShardCardOffersTheTenPullOnlyInRubyOrGold) {
    ShopHeroShardItem* ad = chest<ShopHeroShardItem>("hero_ad");
    ShopHeroShardItem* gold = chest<ShopHeroShardItem>("hero_ruby");
    ASSERT_TRUE(ad && gold);
    EXPECT_FALSE(ad->btnPrice10->activeSelf());
    EXPECT_TRUE(ad->btnPrice->activeSelf());
    EXPECT_TRUE(gold->btnPrice10->activeSelf());
    EXPECT_EQ(textOf(gold->txtPrice10), " x5000");
    EXPECT_EQ(gold->PriceIcon10->img->sprite(), "Images/UI/icon_gold");
}

// The card is taken from a section and not from chest(), because here it shares the section's
// shopHelper, which the assertions confirm before the purchase starts.
TEST_F(ShopChestCardsTest, AHeroShardCardStartsTheOpeningWithItsConfirmationChest) {
    auto* section = make<UI::Shop::ShopHeroShard>(UI::Shop::ShopHeroShard::kTemplatePath);
    ASSERT_TRUE(section);
    ASSERT_EQ(section->listHeroShard.size(), 1u);
    ShopHeroShardItem* card = section->listHeroShard[0].get();
    ASSERT_EQ(card->GetNameCode(), "hero_ad");
    ASSERT_EQ(card->shopHelper.get(), section->shopHelper.get());
    ChestAnimation* confirmation = card->confirm_chestObj->getComponentInChildren<ChestAnimation>(true);
    ASSERT_TRUE(confirmation);
    // The row sets no icon, so "craft" is a marker put in by hand. Finding it in the popup shows
    // that the popup's chest came from this card's confirmation object.
    confirmation->m_ChestType = "craft";
    // The single pull costs 100 rubies, which the 1000 held can cover. The popup is looked up only
    // after the engine has run for a moment.
    card->ClickBuy(false);
    run(0.2);
    PopupConfirmRuby* popup = PopupConfirmRuby::Instance();
    ASSERT_TRUE(popup != nullptr && popup->gameObject().activeSelf()) << "the ruby price asks first";
    ChestAnimation* shown = popup->objectHolder->getComponentInChildren<ChestAnimation>(true);
    ASSERT_TRUE(shown);
    EXPECT_EQ(shown->m_ChestType, "craft");
    // Closing also needs some running time, so the test lets it go through before it ends.
    popup->Close();
    run(0.2);
}

TEST_F(ShopChestCardsTest, ChestSectionsHideTheirSurplusSlots) {
    auto* chests = make<UI::Shop::ShopChest>(UI::Shop::ShopChest::kTemplatePath);
    auto* special = make<UI::Shop::ShopSpecialChest>(UI::Shop::ShopSpecialChest::kTemplatePath);
    ASSERT_TRUE(chests && special);
    // The three Chest rows exactly fill the three slots, so none is hidden at first. The size is
    // asserted because the slots are indexed further down.
    ASSERT_EQ(chests->listChests.size(), 3u);
    for (const auto& slot : chests->listChests) {
        EXPECT_TRUE(slot->gameObject().activeSelf());
        EXPECT_EQ(slot->shopHelper.get(), chests->shopHelper.get());
    }
    EXPECT_EQ(special->listChests[0]->GetNameCode(), "special");

    // Only one Chest row remains and no SpecialChest row. A new chest section is made to read the
    // table, and it should keep its first slot and hide the other two.
    rows("DBShopItem", R"([{"id":1,"name_code":"lone","category":"Chest","box":"C",
                            "data":{"price_unit":"gold","price":5}}])");
    auto* fewer = make<UI::Shop::ShopChest>(UI::Shop::ShopChest::kTemplatePath);
    ASSERT_TRUE(fewer);
    EXPECT_TRUE(fewer->listChests[0]->gameObject().activeSelf());
    EXPECT_FALSE(fewer->listChests[1]->gameObject().activeSelf());
    EXPECT_FALSE(fewer->listChests[2]->gameObject().activeSelf());
    // The special section reads its rows on every showing: none now.
    special->gameObject().setActive(false);
    // Switching the object off and on again counts as a new showing, which makes the existing
    // section read the table and hide the slot that held "special".
    special->gameObject().setActive(true);
    EXPECT_FALSE(special->listChests[0]->gameObject().activeSelf());
}

}  // namespace
