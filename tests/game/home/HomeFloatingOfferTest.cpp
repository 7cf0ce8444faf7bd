// Covers the hero offer's button on the home screen: once its offer can be bought it drifts from the right
// end of its lane to the left one and back in 5-second legs, clear of the stage title, a tap on it while
// drifting opens the offer, and showing it again starts the drift over from the right end; a headless
// screenshot mid-drift (home-floating-offer.png, in the test temp folder).
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/ImageFile.h"
#include "engine/render/Screenshot.h"
#include "engine/ui/UiDriver.h"
#include "game/database/DBHelper.h"
#include "game/database/records/ShopTables.h"
#include "game/home/HomeNotices.h"
#include "game/home/HomeSceneFixture.h"
#include "game/home/SceneHome.h"
#include "game/screens/shop/FloatingOffer.h"
#include "game/screens/shop/PopupOffer.h"

namespace {

class HomeFloatingOfferTest : public hometest::HomeLoadedFixture {
protected:
    void SetUp() override {
        HomeLoadedFixture::SetUp();
        notices = home->gameObject().getComponent<HomeNotices>();
        ASSERT_NE(notices, nullptr);
        auto offer = std::make_shared<DBShopItem>();
        offer->id = 1;
        offer->name_code = HomeNotices::kHomeOfferName;
        offer->category = HomeNotices::kHomeOfferCategory;
        offer->data.emplace();
        offer->data->max_buy = 1;
        offer->data->price = 4.99f;
        offer->data->price_unit = "usd";
        DBHelper::SaveConfigs<DBShopItem>(RecordList<DBShopItem>{offer});
        DBHelper::GetGameData()->level = 4;
    }
    // The button's world x and that of each marker.
    float buttonX() const { return floating->btnOffer->transform().position().x; }
    float markerX(const engine::Handle<engine::GameObject>& marker) const {
        return marker->transform().position().x;
    }
    static void hideOffer() {
        if (PopupOffer* popup = PopupOffer::Instance()) popup->Hide();
    }

    engine::ui::UiDriver driver{engine, input};
    HomeNotices* notices = nullptr;
    FloatingOffer* floating = nullptr;
};

TEST_F(HomeFloatingOfferTest, TheHeroOfferDriftsFromItsSlotAndBackAndStillOpensTheOffer) {
    run(1.5);  // past the story start's own check for new features
    engine::GameObject* button = notices->btnHomeOffer.get();
    ASSERT_NE(button, nullptr);
    floating = button->getComponent<FloatingOffer>();
    ASSERT_NE(floating, nullptr);
    ASSERT_TRUE(floating->leftPos && floating->rightPos && floating->btnOffer);
    notices->CheckShowHomeOffer();
    ASSERT_TRUE(button->activeInHierarchy());
    hideOffer();  // the offer opens by itself the first time
    const float rightX = markerX(floating->rightPos);
    const float leftX = markerX(floating->leftPos);
    ASSERT_LT(leftX, rightX);
    EXPECT_FLOAT_EQ(buttonX(), rightX) << "it starts from the right end";
    EXPECT_FLOAT_EQ(button->transform().position().y, floating->rightPos->transform().position().y);

    run(2.5);
    EXPECT_NEAR(buttonX(), (leftX + rightX) * 0.5f, 2.0f) << "halfway";
    const std::filesystem::path shotFile =
        std::filesystem::path(::testing::TempDir()) / "home-floating-offer.png";
    std::string error;
    ASSERT_TRUE(engine::writeScreenshot(engine, shotFile, 360, 640, error)) << error;
    ASSERT_TRUE(engine::readImage(shotFile, error)) << error;
    ASSERT_TRUE(driver.click("btnHomeOffer")) << "a tap lands on the drifting button";
    PopupOffer* popup = PopupOffer::Instance();
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(popup->gameObject().activeSelf());
    ASSERT_TRUE(popup->_shopItem);
    EXPECT_EQ(popup->_shopItem->name_code, HomeNotices::kHomeOfferName);
    popup->Hide();

    run(2.5);
    EXPECT_NEAR(buttonX(), leftX, 1.0f);
    run(5.0);
    EXPECT_NEAR(buttonX(), rightX, 1.0f) << "and back";
    run(2.5);
    // Hidden and shown again, it starts over from the right end.
    notices->btnHomeOffer->setActive(false);
    notices->CheckShowHomeOffer();
    ASSERT_TRUE(button->activeInHierarchy());
    EXPECT_FLOAT_EQ(buttonX(), rightX);
    run(5.0);
    EXPECT_NEAR(buttonX(), leftX, 1.0f);
}

}  // namespace
