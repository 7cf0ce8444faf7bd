// Covers the piggy bank headless on a real save file: filling and moving on by the configured goals, the
// rubies between a level's start and goal, the popup's full state, counter, bar and price, the keep time that
// moves a full bank on (and cannot at the last level), bad goal texts, a lowered goal, the reset, buying a
// full bank through the shop flow and the store stand-in, and a screenshot.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "engine/render/Screenshot.h"
#include "engine/time/Clock.h"
#include "game/account/OfflineMgr.h"
#include "game/core/MyUtilsTime.h"
#include "game/database/DBHelper.h"
#include "game/database/JsonForm.h"
#include "game/database/SavedStateFixture.h"
#include "game/database/records/DBGachaBox.h"
#include "game/database/records/DBGameData.h"
#include "game/database/records/DBUserProperty.h"
#include "game/database/records/ShopTables.h"
#include "game/liveops/DBHelperPiggyBank.h"
#include "game/player/GameFeaturesUtils.h"
#include "game/screens/liveops/PopupPiggyBank.h"
#include "game/screens/shop/PopupChestOpen2.h"
#include "game/services/GamePlayerPrefs.h"
#include "game/shop/Purchaser.h"
#include "game/ui/RewardUiFixture.h"
#include "game/ui/Toast.h"
#include "platform/store/Store.h"

namespace {

class PopupPiggyBankTest : public gameui::RewardUiTest {
protected:
    void SetUp() override {
        RewardUiTest::SetUp();
        auto gameData = OfflineMgr::InitData("piggy-player");
        gameData->ruby = 0;
        DBHelper::SaveGameData(gameData, true);
        GameFeaturesUtils::SetUnlockFeature(GameFeature::PiggyBank);
        // Three banks; level n's box holds the rubies 300, 601 and 1000.
        RecordList<DBShopItem> banks;
        RecordList<DBGachaBox> boxes;
        const int32_t rubies[] = {300, 601, 1000};
        for (int32_t n = 1; n <= 3; ++n) {
            banks.push_back(std::make_shared<DBShopItem>(JsonForm::FromText<DBShopItem>(
                "{\"id\":" + std::to_string(n) + ",\"name_code\":\"PiggyBank" + std::to_string(n) +
                "\",\"category\":\"PiggyBank\",\"box\":\"PiggyBank" + std::to_string(n) +
                "\",\"data\":{\"price_unit\":\"usd\",\"price\":2.99,\"iap_id\":\"vexbolt.piggy." +
                std::to_string(n) + "\"}}")));
            auto box = std::make_shared<DBGachaBox>();
            box->id = n;
            box->boxId = "PiggyBank" + std::to_string(n);
            box->item = "Ruby";
            box->min = box->max = rubies[n - 1];
            boxes.push_back(box);
        }
        DBHelper::SaveConfigs(banks);
        DBHelper::SaveConfigs(boxes);
    }
    void TearDown() override {
        if (PopupPiggyBank* popup = PopupPiggyBank::Instance()) popup->RemovePopup();
        if (PopupChestOpen2* reveal = PopupChestOpen2::Instance()) reveal->ReleaseInstance();
        RewardUiTest::TearDown();
    }

    static DBUserProperty& data() { return *DBHelper::GetGameData()->data; }
    static void bank(int32_t level, int32_t points) {
        data().piggy_bank_level = level;
        data().piggy_bank_point = points;
    }
    PopupPiggyBank* open(bool reload = false) {
        PopupPiggyBank* popup = PopupPiggyBank::getInstance();
        if (popup == nullptr) return nullptr;
        popup->Show(false, reload);
        run(0.1);
        popup = PopupPiggyBank::Instance();
        return popup != nullptr && popup->gameObject().activeSelf() ? popup : nullptr;
    }
    static std::string text(const engine::Handle<engine::ui::Text>& label) {
        return label.get() != nullptr ? label->text() : std::string("<none>");
    }
};

TEST_F(PopupPiggyBankTest, PointsFillEachLevelByTheDefaultGoalsAndABoughtBankMovesOn) {
    DBHelper::AddPiggybankPoint();
    EXPECT_EQ(data().piggy_bank_point, 1);
    EXPECT_EQ(data().piggy_bank_full_time, engine::Clock::Now()) << "the filling point stamps the time";
    EXPECT_TRUE(DBHelper::CanGetPiggyBank()) << "one point fills level 0";
    DBHelper::AddPiggybankPoint();
    EXPECT_EQ(data().piggy_bank_point, 1) << "a full bank takes no more";
    EXPECT_EQ(DBHelper::GetCurrentPiggyBankReward(), 300);

    data().shop_buy->set("PiggyBank1", 1);
    EXPECT_TRUE(!DBHelper::CanGetPiggyBank()) << "the purchase check moves the bank on first";
    EXPECT_EQ(data().piggy_bank_level, 1);
    EXPECT_EQ(data().piggy_bank_point, 0);
    DBHelper::AddPiggybankPoint();
    EXPECT_FALSE(DBHelper::CanGetPiggyBank()) << "level 1 needs two";
    // One of two points: start plus half the range, cut (300 + 150.5).
    EXPECT_EQ(DBHelper::GetCurrentPiggyBankReward(), 450);
    DBHelper::AddPiggybankPoint();
    EXPECT_TRUE(DBHelper::CanGetPiggyBank());

    // The reset goes back to level 0 with the purchases forgotten; a locked feature keeps everything.
    DBHelper::ResetPiggyBank();
    EXPECT_EQ(data().piggy_bank_level, 0);
    EXPECT_EQ(data().piggy_bank_point, 0);
    EXPECT_EQ(mapValue(data().shop_buy, std::string("PiggyBank1"), -1), 0);
    data().list_features_unlock->set("PiggyBank", 0);
    ASSERT_FALSE(GameFeaturesUtils::IsUnlockedFeature(GameFeature::PiggyBank));
    bank(1, 1);
    DBHelper::ResetPiggyBank();
    DBHelper::AddPiggybankPoint();
    EXPECT_EQ(data().piggy_bank_level, 1);
    EXPECT_EQ(data().piggy_bank_point, 1);
}

TEST_F(PopupPiggyBankTest, ThePopupShowsTheRangeTheCountAndThePrice) {
    bank(1, 1);
    GamePlayerPrefs::SetInt(PopupPiggyBank::PIGGYBANK_OLD_VALUE, 320);
    PopupPiggyBank* popup = open();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(text(popup->m_LbTitle), "Piggy Bank (Lv 2)");
    EXPECT_EQ(text(popup->m_TxtStartPoint), "300");
    EXPECT_EQ(text(popup->m_TxtGoalPoint), "601");
    EXPECT_EQ(popup->m_CurrentPoint, 450);
    EXPECT_FALSE(popup->IS_FULL);
    EXPECT_FALSE(popup->m_LbTimer->gameObject().activeSelf());
    EXPECT_EQ(text(popup->m_TxtPrice), "2.99 usd") << "no store price: the row's price and unit";
    EXPECT_EQ(popup->m_ImgBtnBuy->sprite(), popup->m_SpriteBtnInactive);
    EXPECT_EQ(GamePlayerPrefs::GetInt(PopupPiggyBank::PIGGYBANK_POINT, -1), 1);
    EXPECT_TRUE(popup->m_TxtCurrentPoint->IsCounting()) << "counting from the stored 320";
    run(1.2);
    EXPECT_EQ(popup->m_TxtCurrentPoint->targetValue, 450);
    EXPECT_FLOAT_EQ(popup->progressBar->value(), 0.5f);
    EXPECT_EQ(GamePlayerPrefs::GetInt(PopupPiggyBank::PIGGYBANK_OLD_VALUE, -1), 450);
    std::string error;
    const auto shot = std::filesystem::path(::testing::TempDir()) / "piggy-bank.png";
    EXPECT_TRUE(engine::writeScreenshot(engine, shot, 640, 1280, error)) << error;

    // Reopened with the points unchanged: the bar stays where it was.
    popup->Hide();
    popup = open();
    ASSERT_NE(popup, nullptr);
    EXPECT_FLOAT_EQ(popup->progressBar->value(), 0.5f);
    run(0.5);
    EXPECT_FLOAT_EQ(popup->progressBar->value(), 0.5f);

    // A tap on a bank that is not full only tells the player so.
    popup->ClickBuy();
    Toast* toast = Toast::getInstance();
    ASSERT_TRUE(toast != nullptr && toast->IsShowing());
    EXPECT_EQ(text(toast->txt), "Piggy Bank must be full to purchase.");
    EXPECT_TRUE(popup->gameObject().activeSelf());
}

TEST_F(PopupPiggyBankTest, AFullBankCountsDownItsKeepTimeAndMovesOnOnceItIsOver) {
    bank(0, 1);
    DBHelper::SetPiggyBankFullTime(engine::Clock::Now().AddSeconds(-17990));
    PopupPiggyBank* popup = open();
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(popup->IS_FULL);
    EXPECT_EQ(popup->m_ImgBtnBuy->sprite(), popup->m_SpriteBtnActive);
    EXPECT_TRUE(popup->m_LbTimer->gameObject().activeSelf());
    EXPECT_EQ(text(popup->m_LbTimer), MyUtils::FormatTimeSeconds(10));
    clock->advanceSeconds(11);
    run(1.1);
    EXPECT_EQ(data().piggy_bank_level, 1) << "past 18000 s the bank moves on unbought";
    EXPECT_EQ(text(popup->m_LbTitle), "Piggy Bank (Lv 2)");
    EXPECT_FALSE(popup->IS_FULL);

    // At the last level the check stops with the timer at 0 and the bank stays full and buyable.
    bank(2, 3);
    popup->Show(false, false);
    run(1.5);
    EXPECT_EQ(data().piggy_bank_level, 2);
    EXPECT_TRUE(popup->IS_FULL);
    EXPECT_EQ(text(popup->m_LbTimer), MyUtils::FormatTimeSeconds(0));
    EXPECT_EQ(popup->m_ImgBtnBuy->sprite(), popup->m_SpriteBtnActive);
}

TEST_F(PopupPiggyBankTest, BadOrLoweredGoalsShowAFullBankWithoutACrash) {
    struct Case {
        const char* what;
        const char* goals;
        int32_t level, points;
        bool homeNotice;
        int32_t rubies;
    } cases[] = {
        // A goal that is not a number reads as 0: the bank counts as full and holds the goal amount.
        {"a goal text \"x\"", "x|2|3", 0, 0, true, 300},
        {"a goal of 0", "1|0|3", 1, 0, true, 601},
        // Points above a lowered goal: full in the popup, not for the home notice.
        {"points above a lowered goal", "1|2|3", 1, 3, false, 751},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        setConfig("piggybank_point_goal", c.goals);
        bank(c.level, c.points);
        EXPECT_EQ(DBHelper::CanGetPiggyBank(), c.homeNotice);
        PopupPiggyBank* popup = open();
        ASSERT_NE(popup, nullptr);
        EXPECT_TRUE(popup->IS_FULL);
        EXPECT_EQ(popup->m_CurrentPoint, c.rubies);
        run(1.2);
        EXPECT_GE(popup->progressBar->value(), 0.99f);
        EXPECT_TRUE(popup->m_LbComplete->gameObject().activeInHierarchy());
        popup->RemovePopup();
        run(0.1);
    }
    // A level past the configured goals: the popup removes itself.
    setConfig("piggybank_point_goal", "1");
    bank(1, 0);
    EXPECT_EQ(open(), nullptr);
}

TEST_F(PopupPiggyBankTest, AFullBankIsBoughtThroughTheShopFlowAndTheNextShowingMovesOn) {
    platform::StoreProduct product;
    product.id = product.storeSpecificId = "vexbolt.piggy.1";
    product.localizedPriceString = "$1.49";
    product.localizedPrice = *platform::StorePrice::parse("1.49");
    product.isoCurrencyCode = "USD";
    platform::storeStandIn().addProduct(product);
    Purchaser* purchaser = Purchaser::getInstance();
    purchaser->requestTimeoutSeconds = 2;
    purchaser->Init();
    run(0.2);
    bank(0, 1);
    DBHelper::SetPiggyBankFullTime(engine::Clock::Now());
    PopupPiggyBank* popup = open();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(text(popup->m_TxtPrice), "$1.49");
    ASSERT_TRUE(driver.click("m_BtnBuy"));
    run(0.6);
    EXPECT_EQ(PopupPiggyBank::Instance(), nullptr) << "removed for the purchase";
    EXPECT_EQ(DBHelper::GetGameData()->ruby, 300);
    EXPECT_TRUE(platform::storeStandIn().pendingPurchases().empty());
    if (PopupChestOpen2* reveal = PopupChestOpen2::Instance()) reveal->ReleaseInstance();
    run(0.2);
    popup = open();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(data().piggy_bank_level, 1);
    EXPECT_EQ(text(popup->m_LbTitle), "Piggy Bank (Lv 2)");
}

}  // namespace
