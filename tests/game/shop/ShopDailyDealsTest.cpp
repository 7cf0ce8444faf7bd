// Covers the daily-deals panel headless with the manual clock: the countdown to local midnight, one countdown
// per shown panel however often it is shown and none once hidden, the deal cards filled on showing, and the
// clearing of the cards.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "ShopCardsFixture.h"
#include "engine/time/Clock.h"
#include "game/screens/shop/ShopDailyDeals.h"

namespace {

using UI::Shop::ShopDailyDeals;

class ShopDailyDealsTest : public shopcards::ShopCardsTest {
protected:
    void SetUp() override {
        ShopCardsTest::SetUp();
        rows("DBGachaBox", R"([{"id":1,"boxId":"D","item":"Gold","min":500,"max":500}])");
        rows("DBShopItem", R"([
            {"id":1,"name_code":"deal_one","category":"Daily","prefab":"ShopItem","box":"D",
             "data":{"price_unit":"ad","max_buy":3}},
            {"id":2,"name_code":"deal_two","category":"Daily","prefab":"ShopItem","box":"D",
             "data":{"price_unit":"gold","price":300,"max_buy":1}},
            {"id":3,"name_code":"not_daily","category":"Gold","prefab":"ShopItem","box":"D",
             "data":{"price_unit":"gold","price":300}}
        ])");
        // One second before local midnight (the fixture's zone is two hours east).
        clock->setUtcNow(engine::DateTime(2024, 3, 5, 21, 59, 59, 0, engine::DateTimeKind::Utc));
    }
    // Cancels the panel's countdowns and tells how many there were.
    int countdowns(ShopDailyDeals* panel) {
        return engine.scheduler().cancelByName(ShopDailyDeals::kCountdownCall,
                                               static_cast<engine::Component*>(panel));
    }
};

TEST_F(ShopDailyDealsTest, TheCountdownRunsToLocalMidnightOncePerShownPanel) {
    auto* panel = make<ShopDailyDeals>(ShopDailyDeals::kTemplatePath);
    ASSERT_TRUE(panel);
    EXPECT_EQ(textOf(panel->txtTime), "Reset in: 0m1s");
    for (int showing = 0; showing < 5; ++showing) {
        panel->gameObject().setActive(false);
        panel->gameObject().setActive(true);
    }
    // Past midnight the next refresh counts down to the following one.
    clock->advanceSeconds(2);
    run(1.1);
    EXPECT_EQ(textOf(panel->txtTime), "Reset in: 23h59m59s");
    EXPECT_EQ(countdowns(panel), 1) << "one countdown however often the panel was shown";

    panel->gameObject().setActive(false);
    panel->gameObject().setActive(true);
    panel->gameObject().setActive(false);
    clock->advanceSeconds(60);
    run(1.1);
    EXPECT_EQ(textOf(panel->txtTime), "Reset in: 23h59m59s") << "no refresh while hidden";
    EXPECT_EQ(countdowns(panel), 0) << "no countdown once hidden";
}

TEST_F(ShopDailyDealsTest, ShowingFillsTheDealCardsAndHidesTheRest) {
    auto* panel = make<ShopDailyDeals>(ShopDailyDeals::kTemplatePath);
    ASSERT_TRUE(panel);
    ASSERT_EQ(panel->listShopItems.size(), 3u);
    EXPECT_EQ(panel->listDailyItems.size(), 2u);
    EXPECT_EQ(panel->listShopItems[0]->GetNameCode(), "deal_one");
    EXPECT_EQ(panel->listShopItems[1]->GetNameCode(), "deal_two");
    EXPECT_FALSE(panel->listShopItems[2]->gameObject().activeSelf());

    panel->ClearListShopItem();
    EXPECT_TRUE(panel->listShopItems.empty());
    run(0.05);
    EXPECT_EQ(panel->holder->transform().childCount(), 0);
    // Shown again without cards, it draws nothing and stays whole.
    panel->gameObject().setActive(false);
    panel->gameObject().setActive(true);
    EXPECT_EQ(textOf(panel->txtTime), "Reset in: 0m1s");
}

}  // namespace
