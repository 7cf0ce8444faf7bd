// Covers the favour popup and the VIP popup on a real SQLite file with the shipped favour rows: the free
// claim controls of a new player, the level's progress and its top ("MAX"), the bar after a completed
// level, the time left, a claim from a row, the VIP strip and popup, and a headless screenshot.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/render/Screenshot.h"
#include "game/ads/AdPopupFixture.h"
#include "game/ads/FavourRows.h"
#include "game/battle/session/GameDataManager.h"
#include "game/core/GameFeature.h"
#include "game/database/DBHelperFavour.h"
#include "game/database/records/DBUserProperty.h"
#include "game/screens/ads/FavourItem.h"
#include "game/screens/ads/PopupFavour.h"
#include "game/screens/ads/PopupVipAds.h"

namespace {

// Puts favour state into a guest's data, opens the popup and compares its labels, buttons and bars
// with that state. Changes made before opening are picked up when the popup is shown, while those
// made with it open need a refresh, by a claim or by UpdateUI. Frames have to run before a bar is
// read, because bars move over time while labels change at once. The VIP strip and its popup draw
// on the lifetime ad count instead of the counts of the three favours.
class PopupFavourTest : public adtest::AdPopupTest {
protected:
    void SetUp() override {
        AdPopupTest::SetUp();
        std::vector<favourtest::FavourRowSpec> rows;
        // Goals are running totals, not steps: level 1 ends at 3 ads and level 2 at 8, so level 2
        // spans 5. The effect starts at 0.05 * 2, the 10% shown for level 1, and reaches 0.30 at
        // level 5.
        const int32_t goals[] = {3, 8, 15, 25, 40};
        for (const char* type : {"FavourOfmidas", "FavourOfkratos", "FavourOfhestia"})
            for (int32_t level = 1; level <= 5; ++level)
                rows.push_back({type, level, goals[level - 1], 0.05 * (level + 1)});
        const int32_t vipGoals[] = {10, 30, 60, 100, 200};
        for (int32_t level = 1; level <= 5; ++level)
            rows.push_back({"VipFavour", level, vipGoals[level - 1], 0.01 * level});
        favourtest::saveFavourRows(rows);
        gameData->data->SetUnlockedFeature(GameFeature::Favour);
        // Called for its effect alone: the manager exists before a popup is opened.
        GameDataManager::getInstance();
    }
    PopupFavour* open() {
        PopupFavour* popup = PopupFavour::getInstance();
        // A fatal gtest assertion cannot be used in a function that returns a value, so a failure
        // is recorded here and null goes back to the caller, which asserts on it.
        EXPECT_NE(popup, nullptr);
        if (popup != nullptr) popup->Show();
        // At 60 frames a second, 70 leave ten to spare after the bars have settled.
        engine.runFrames(70);  // the bars' second
        return popup;
    }
    static FavourItem& row(PopupFavour& popup, FavourType type) {
        // The type's number is the index, so the list has to keep the order of the enum.
        return *popup.favourList[static_cast<size_t>(type)];
    }
    static bool shown(const engine::Handle<engine::GameObject>& object) {
        // An empty handle counts as not shown, so a control that is missing reads the same as a
        // hidden one.
        return object && object->activeSelf();
    }
    FavourData& favour(FavourType type) const { return *gameData->data->GetFavourData(type); }
};

TEST_F(PopupFavourTest, ANewPlayerSeesThreeFreeClaimsAndAClaimFromARowRefreshesIt) {
    PopupFavour* popup = open();
    ASSERT_NE(popup, nullptr);
    ASSERT_EQ(popup->favourList.size(), 3u);
    for (FavourType type : {FavourType::midas, FavourType::kratos, FavourType::hestia}) {
        SCOPED_TRACE(EnumToString(type));
        EXPECT_TRUE(shown(row(*popup, type).btnFirstClaim));
        EXPECT_FALSE(shown(row(*popup, type).btnWatchAds));
        EXPECT_FALSE(shown(row(*popup, type).cooldown));
        EXPECT_EQ(row(*popup, type).txtProgress->text(), "0/3");
    }
    EXPECT_EQ(row(*popup, FavourType::midas).txtFavourName->text(), "Favour of Midas");
    EXPECT_EQ(row(*popup, FavourType::midas).txtPercent->text(), "10%") << "level 1's effect";
    const std::filesystem::path shot = std::filesystem::path(::testing::TempDir()) / "favour-popup.png";
    std::string error;
    ASSERT_TRUE(engine::writeScreenshot(engine, shot, 640, 1280, error)) << error;

    // The first claim goes through the same handler as a watched ad. No ad is queued, yet the
    // count rises from 0 to 1 and the row changes from the free button to the cooldown.
    row(*popup, FavourType::kratos).OnClickWatchAds();
    engine.runFrames(70);
    FavourItem& kratos = row(*popup, FavourType::kratos);
    EXPECT_FALSE(shown(kratos.btnFirstClaim));
    EXPECT_TRUE(shown(kratos.cooldown));
    EXPECT_EQ(kratos.txtCooldown->text(), "19 minutes");
    EXPECT_EQ(kratos.txtProgress->text(), "1/3");
    EXPECT_FLOAT_EQ(kratos.pgLevelProgressBar->value(), 1.0f / 3.0f);
    ASSERT_TRUE(
        engine::writeScreenshot(engine, shot.parent_path() / "favour-popup-claimed.png", 640, 1280, error))
        << error;
}

// Time is cut down, not rounded: 1199 seconds is 19 minutes and 59 seconds and reads 19 minutes.
// The switch to seconds comes right below 60, so 59.9 reads 59 seconds.
TEST_F(PopupFavourTest, TheTimeLeftReadsInWholeMinutesFromAMinuteElseInSeconds) {
    struct Case {
        double seconds;
        const char* text;
    } cases[] = {
        {61, "1 minutes"}, {60, "1 minutes"}, {59.9, "59 seconds"}, {59, "59 seconds"}, {1199, "19 minutes"}};
    for (const Case& c : cases)
        EXPECT_EQ(FavourItem::TimeLeftText(c.seconds), c.text) << c.seconds;
}

TEST_F(PopupFavourTest, TheTopLevelReadsMaxAndACompletedLevelRunsTheBarFullThenEmpty) {
    // A row still on its first claim would show the free button, so the flag is cleared to put
    // both rows into ordinary progress.
    favour(FavourType::midas).first_time = false;
    favour(FavourType::midas).level = DBHelper::GetFavourMaxLevelByType(FavourType::midas);
    favour(FavourType::midas).ads_count = 1;  // below the top goal
    favour(FavourType::kratos).first_time = false;
    gameData->data->SetFavourAdsCount(FavourType::kratos, 2);
    PopupFavour* popup = open();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(row(*popup, FavourType::midas).txtProgress->text(), "MAX");
    EXPECT_FLOAT_EQ(row(*popup, FavourType::midas).pgLevelProgressBar->value(), 1.0f);
    FavourItem& kratos = row(*popup, FavourType::kratos);
    EXPECT_FLOAT_EQ(kratos.pgLevelProgressBar->value(), 2.0f / 3.0f);

    // The third ad reaches the goal of 3 and starts level 2, whose progress counts from there: 0
    // of 8 - 3. The popup is already open, so the row is refreshed by hand.
    gameData->data->SetFavourAdsCount(FavourType::kratos, 3);  // level 1 complete
    kratos.UpdateUI();
    EXPECT_EQ(kratos.txtProgress->text(), "0/5") << "the next level's span";
    // The bar first fills up for the finished level and is read at that point, then drops to the
    // new level's 0 within the next 35 frames.
    engine.runFrames(60);
    EXPECT_FLOAT_EQ(kratos.pgLevelProgressBar->value(), 1.0f) << "full first";
    engine.runFrames(35);
    EXPECT_FLOAT_EQ(kratos.pgLevelProgressBar->value(), 0.0f) << "then empty";
}

TEST_F(PopupFavourTest, TheVipStripAndPopupFollowTheLifetimeAdCount) {
    // With 12 ads the first goal of 10 is passed and the next is 30, which makes level 2. Unlike
    // the favour rows, the popup shows the full total against the goal, 12/30, and the bar stands
    // at 0.4.
    gameData->data->ad_watched = 12;
    PopupFavour* popup = open();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->favourVip->txtVipLevel->text(), "VIP 2");
    EXPECT_EQ(popup->favourVip->txtAtkPercent->text(), "+2%");
    EXPECT_EQ(popup->favourVip->txtHpPercent->text(), "+1%");
    popup->favourVip->OnClickOpenPopupVipAds();
    PopupVipAds* vip = PopupVipAds::Instance();
    ASSERT_NE(vip, nullptr);
    EXPECT_EQ(vip->txtProgress->text(), "12/30");
    EXPECT_FLOAT_EQ(vip->sliderProgressBar->value(), 0.4f);
    // Hiding only deactivates this popup. The same pointer is shown again below, and Show reads
    // the new ad count.
    vip->Hide();
    engine.runFrames(10);
    EXPECT_FALSE(vip->gameObject().activeSelf());

    gameData->data->ad_watched = 500;
    vip->Show();
    EXPECT_EQ(vip->txtVipLevel->text(), "VIP 5");
    EXPECT_EQ(vip->txtProgress->text(), "500/200");
    // The label keeps the true total, but the bar stops at full although 500 / 200 is 2.5.
    EXPECT_FLOAT_EQ(vip->sliderProgressBar->value(), 1.0f) << "past the top goal";
}

}  // namespace
