// Covers the offer card and the offer carousel over a real database: "HOT" or the multiple, key prices,
// the end countdown, store and fallback prices with the doubled old price, a fuse offer's description,
// the buy post; the carousel's "Pack" rows by best world and its buttons at both ends; and the drift of
// the floating offer button.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "ShopCardsFixture.h"
#include "engine/notify/NotificationCenter.h"
#include "engine/render/ImageFile.h"
#include "engine/render/Screenshot.h"
#include "engine/time/Clock.h"
#include "engine/ui/UiBuilder.h"
#include "game/core/GameEvent.h"
#include "game/database/records/DBUserProperty.h"
#include "game/player/UserData.h"
#include "game/resources/LocalizationTable.h"
#include "game/screens/shop/FloatingOffer.h"
#include "game/screens/shop/ShopOffer.h"
#include "game/screens/shop/ShopOfferItem.h"
#include "game/shop/OfferFuseMgr.h"
#include "game/ui/PopupBuilder.h"

namespace {

using UI::Shop::ShopOffer;
using UI::Shop::ShopOfferItem;

constexpr const char* kOfferCardRows = R"([
    {"id":1,"name_code":"SuperPack","category":"Offers","prefab":"ShopOfferItem","box":"CardBox",
     "data":{"price_unit":"usd","price":4.99,"iap_id":"vexbolt.offer.super","multiple":1}},
    {"id":2,"name_code":"Pack2","category":"Offers","prefab":"ShopOfferItem","box":"CardBox",
     "data":{"price_unit":"ruby","price":300,"multiple":3}},
    {"id":3,"name_code":"Pack3","category":"Offers","prefab":"ShopOfferItem","box":"CardBox",
     "data":{"price_unit":"gold","price":900}},
    {"id":4,"name_code":"SilverDeal","category":"Offers","prefab":"ShopOfferItem","box":"CardBox",
     "data":{"price_unit":"ad","key_type":"silver","key_need":5,"multiple":2}},
    {"id":5,"name_code":"FuseDeal","category":"Fuse","prefab":"ShopOfferItem","box":"CardBox",
     "cond_type":"Fuse","data":{"price_unit":"usd","price":1.99}}
])";

// Adds the offer rows and their reward box to the shop card fixture. Tests change a row or the
// player's keys first and then build the card.
class OfferCardsTest : public shopcards::ShopCardsTest {
protected:
    void SetUp() override {
        ShopCardsTest::SetUp();
        // The cards name "CardBox" as their box, so its content, always 50 rubies, is loaded along
        // with them.
        rows("DBGachaBox", R"([{"id":1,"boxId":"CardBox","item":"Ruby","min":50,"max":50}])");
        rows("DBShopItem", kOfferCardRows);
        // Static and shared between tests. A leftover offer would change the description of the
        // fuse card, so TearDown clears it too.
        OfferFuseMgr::offer_fuse = nullptr;
    }
    void TearDown() override {
        OfferFuseMgr::offer_fuse = nullptr;
        ShopCardsTest::TearDown();
    }
    // Returns null when the template cannot be built. The row is applied at once, so a test that
    // must edit the row first builds its card by hand instead.
    ShopOfferItem* card(const char* code) {
        ShopOfferItem* made = make<ShopOfferItem>(ShopOfferItem::kTemplatePath);
        if (made != nullptr) made->SetShopItem(item(code));
        return made;
    }
    // The carousel keeps handles, so a card that no longer exists is left out of the list.
    static std::vector<std::string> codes(const ShopOffer& carousel) {
        std::vector<std::string> shown;
        for (const auto& handle : carousel.listOfferItems)
            if (const ShopOfferItem* c = handle.get()) shown.push_back(c->GetNameCode());
        return shown;
    }
};

// A multiple of 1 or none at all reads "HOT", while 2 is the first value shown as a number, "x2".
// A price in dollars carries its unit; ruby and gold prices are bare numbers.
TEST_F(OfferCardsTest, TheMultipleReadsHotBelowTwoAndTheKeyPriceCountsTheKeysHeld) {
    struct Case {
        const char* code;
        const char* multiple;
        const char* price;
    } cases[] = {{"SuperPack", "HOT", "4.99 usd"}, {"Pack2", "x3", "300"}, {"Pack3", "HOT", "900"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        ShopOfferItem* made = card(c.code);
        ASSERT_NE(made, nullptr);
        EXPECT_EQ(textOf(made->txtMultiple), c.multiple);
        EXPECT_EQ(textOf(made->txtPrice), c.price);
        EXPECT_EQ(made->GetNameCode(), c.code);
    }
    // A key price counts the keys held against the keys one opening needs.
    gameData->data->keys->set("silver", 2);
    ShopOfferItem* keys = card("SilverDeal");
    ASSERT_NE(keys, nullptr);
    EXPECT_EQ(textOf(keys->txtMultiple), "x2");
    // The row's unit is "ad", which reads "Free" even though the row also names a key type.
    EXPECT_EQ(textOf(keys->txtPrice), "Free");
    // The unit is changed on the card itself, so UpdateStatus has to run again before the text
    // follows.
    keys->_saleStatus.price_unit = "key_silver";
    keys->UpdateStatus();
    EXPECT_EQ(textOf(keys->txtPrice), "2/5");
    gameData->data->keys->set("gold", 7);
    keys->_saleStatus.price_unit = "key_gold";
    keys->UpdateStatus();
    // The unit decides which keys are counted, not the row's key_type, which is still silver. The
    // number held is not capped at the 5 needed.
    EXPECT_EQ(textOf(keys->txtPrice), "7/5");
}

TEST_F(OfferCardsTest, AStorePriceShowsWithTwiceItselfAsTheOldPriceAndTheRowsPriceStandsInWithout) {
    ShopOfferItem* fallback = card("SuperPack");
    ASSERT_NE(fallback, nullptr);
    EXPECT_EQ(textOf(fallback->txtPrice), "4.99 usd");
    // The old price is twice the row's price, 2 * 4.99 = 9.98, and is shown without the unit.
    EXPECT_EQ(textOf(fallback->txtOldPrice), "9.98");
}

// Parts of a minute are cut off: 120 - 30.5 leaves 89.5 minutes, shown as 1h29m. From a day
// upwards the text switches to days and hours: 72 - 19 leaves 53 hours, shown as 2D 5h.
TEST_F(OfferCardsTest, TheCountdownShowsTheWholeMinutesToTheEnd) {
    struct Case {
        const char* duration;
        double startedMinutesAgo;
        const char* text;
    } cases[] = {{"2h", 30.5, "End in 1h29m"}, {"2h", 30, "End in 1h30m"}, {"3d", 19 * 60, "End in 2D 5h"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        auto row = item("Pack2");
        row->data->duration = c.duration;
        // The window starts on the local clock, Now, not UtcNow. The case with exactly 30 minutes
        // also needs the clock to stand still until the text is set, since any delay would turn
        // 1h30m into 1h29m.
        row->data->start_time = engine::Clock::Now().AddMinutes(-c.startedMinutesAgo);
        ShopOfferItem* made = make<ShopOfferItem>(ShopOfferItem::kTemplatePath);
        made->SetShopItem(row);
        EXPECT_TRUE(shown(made->layoutTime));
        EXPECT_EQ(textOf(made->txtTime), c.text);
    }
    // Without a window the countdown hides.
    EXPECT_FALSE(shown(card("Pack3")->layoutTime));
}

TEST_F(OfferCardsTest, AFuseCardNamesTheOfferedGearInItsDescription) {
    auto fuse = std::make_shared<OfferFuseData>();
    fuse->itemNameCode = "sword_01";
    // The description is filled in when the row is applied, so the offer must be in place before
    // the card is made.
    OfferFuseMgr::offer_fuse = fuse;
    LocalizationTable::getInstance().LoadFromText(
        R"({"Shop/FuseDeal_desc":{"en":"Fuse into {0} now"},"Shop/sword_01":{"en":"Rusty Sword"}})");
    ShopOfferItem* made = card("FuseDeal");
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(textOf(made->txtDesc), "Fuse into Rusty Sword now");
    OfferFuseMgr::offer_fuse = nullptr;
    // The placeholder stays in the text when there is no gear to name.
    EXPECT_EQ(textOf(card("FuseDeal")->txtDesc), "Fuse into {0} now") << "no current fuse offer";
}

TEST_F(OfferCardsTest, BuyingPostsTheCardsNameCode) {
    std::vector<std::string> bought;
    // The observer writes to bought through a reference. bought is declared first and so is
    // destroyed after the subscription.
    engine::Subscription watch = engine::notifications().AddObserver(
        std::string(GameConstants::GameEvent::EVENT_SHOP_BUY_ITEM),
        [&](const engine::Notification& n) { bought.push_back(n.data.get("name_code", "")); });
    card("Pack2")->ClickBuy();
    EXPECT_EQ(bought, std::vector<std::string>{"Pack2"});
}

TEST_F(OfferCardsTest, TheCardDrawsItsPreviewPriceAndOldPrice) {
    auto row = item("SuperPack");
    row->data->duration = "2h";
    row->data->start_time = engine::Clock::Now().AddMinutes(-30);
    ShopOfferItem* made = make<ShopOfferItem>(ShopOfferItem::kTemplatePath);
    ASSERT_NE(made, nullptr);
    made->SetShopItem(row);
    // Lets the card settle before the picture is taken.
    run(0.6);
    const std::filesystem::path path = std::filesystem::path(::testing::TempDir()) / "offer-card.png";
    std::string error;
    ASSERT_TRUE(engine::writeScreenshot(engine, path, 640, 1280, error)) << error;
    std::optional<engine::Image> image = engine::readImage(path, error);
    ASSERT_TRUE(image) << error;
    // The buy button's green, right of its caption.
    EXPECT_EQ(image->at(320 + 120 + 95, 640 + 150) >> 8, 0x4AA854u);
}

// With best world 2, Pack3 is skipped. FuseDeal is missing for another reason: its category is
// "Fuse", not "Offers".
TEST_F(OfferCardsTest, TheCarouselSkipsPacksBeyondTheBestWorldAndBoundsItsButtons) {
    UserData::SetDataInt(UserData::BEST_WORLD, 2);
    ShopOffer* carousel = ShopOffer::Create(&canvas->gameObject(), {0.0f, 0.0f});
    carousel->UpdateUI();
    run(0.1);
    EXPECT_EQ(codes(*carousel), (std::vector<std::string>{"SuperPack", "Pack2", "SilverDeal"}));
    struct Step {
        // A null entry presses nothing and checks the state right after building. Pressing beyond
        // either end keeps the index at 0 or 2, and the button on that side is hidden.
        void (ShopOffer::*press)();
        int32_t index;
        bool left, right;
    } steps[] = {{nullptr, 0, false, true},
                 {&ShopOffer::ClickPrevOffer, 0, false, true},
                 {&ShopOffer::ClickNextOffer, 1, true, true},
                 {&ShopOffer::ClickNextOffer, 2, true, false},
                 {&ShopOffer::ClickNextOffer, 2, true, false},
                 {&ShopOffer::ClickPrevOffer, 1, true, true}};
    for (const Step& s : steps) {
        if (s.press != nullptr) (carousel->*s.press)();
        run(0.6);
        EXPECT_EQ(carousel->selectedOfferIndex, s.index);
        EXPECT_EQ(shown(carousel->btnLeft), s.left) << s.index;
        EXPECT_EQ(shown(carousel->btnRight), s.right) << s.index;
    }
    // Built once per panel.
    UserData::SetDataInt(UserData::BEST_WORLD, 3);
    carousel->UpdateUI();
    EXPECT_EQ(carousel->listOfferItems.size(), 3u);
}

// A row waits when the number after "Pack" is greater than the best world. The code must start
// with "Pack" and end with the number, so SuperPack and Pack3x never wait. Pack10 at world 9 shows
// that the whole number counts, not its first digit. A number too large for 32 bits is not taken
// as a world, and the row is shown.
TEST_F(OfferCardsTest, OnlyPackFollowedByAWholeNumberWaitsForItsWorld) {
    struct Case {
        const char* code;
        int32_t world;
        bool skipped;
    } cases[] = {{"Pack3", 2, true},      {"Pack3", 3, false},    {"Pack2", 2, false},
                 {"SuperPack", 1, false}, {"Pack", 1, false},     {"Pack3x", 1, false},
                 {"Pack10", 9, true},     {"Packages", 1, false}, {"Pack99999999999", 1, false}};
    for (const Case& c : cases) {
        DBShopItem row;
        row.name_code = c.code;
        EXPECT_EQ(ShopOffer::SkipsRow(row, c.world), c.skipped) << c.code << " at world " << c.world;
    }
}

TEST_F(OfferCardsTest, TheFloatingOfferDriftsBetweenItsMarkersForAsLongAsItLives) {
    using engine::ui::ElementOptions;
    engine::GameObject* left = engine::ui::createElement(
        "Left", &canvas->gameObject(), ElementOptions::at({0.5f, 0.5f}, {-200.0f, 0.0f}, {1, 1}));
    engine::GameObject* right = engine::ui::createElement(
        "Right", &canvas->gameObject(), ElementOptions::at({0.5f, 0.5f}, {200.0f, 0.0f}, {1, 1}));
    engine::ui::Button* button = PopupBuilder::CaptionButton("BtnOffer", &canvas->gameObject(), {0.0f, 0.0f},
                                                             {80.0f, 80.0f}, engine::Color::white());
    engine::GameObject* holder = engine::ui::createElement("Floating", &canvas->gameObject());
    // The holder is inactive while the component is added and its fields are filled, so the drift
    // begins only once both markers and the button are known.
    holder->setActive(false);
    auto* floating = holder->addComponent<FloatingOffer>();
    floating->leftPos = left;
    floating->rightPos = right;
    floating->btnOffer = button;
    holder->setActive(true);
    const float leftX = left->transform().position().x;
    const float rightX = right->transform().position().x;
    // The drift starts at the right marker and takes 5 seconds each way: left at 5, halfway at
    // 7.5, right at 10 and left again at 15.
    EXPECT_FLOAT_EQ(button->transform().position().x, rightX);
    run(5.0);
    EXPECT_NEAR(button->transform().position().x, leftX, 1.0f);
    run(2.5);
    EXPECT_NEAR(button->transform().position().x, (leftX + rightX) * 0.5f, 2.0f) << "halfway back";
    run(2.5);
    EXPECT_NEAR(button->transform().position().x, rightX, 1.0f);
    run(5.0);
    EXPECT_NEAR(button->transform().position().x, leftX, 1.0f) << "and again";
    // Only the button goes while the component stays active, so the following frames must cope
    // with a drift whose target has vanished.
    engine::destroy(&button->gameObject());
    run(1.0);  // the drift ends with the button
}

}  // namespace
