// Covers the shop's offer times in the progress record: popup and start times by key, fuse offers kept
// apart from the others, the fuse reset, and nothing kept without game data.
#include <gtest/gtest.h>

#include "engine/time/Clock.h"
#include "game/database/GameRulesFixture.h"
#include "game/database/records/DBGameData.h"
#include "game/shop/ShopCounters.h"

namespace {

class ShopCountersTest : public gamerules::GameRulesTest {};

TEST_F(ShopCountersTest, OfferTimesAreKeptByKeyAndFuseOffersApart) {
    const engine::DateTime time = engine::Clock::Now();
    DBHelper::SetOfferPopupTime("offer_a", time);  // no game data yet: nothing kept
    EXPECT_FALSE(DBHelper::GetOfferPopupTime("offer_a"));

    auto gameData = makeGuest();
    gameData->data->offer_popup_time.reset();
    gameData->data->offer_time.reset();
    gameData->data->fuse_time.reset();
    EXPECT_FALSE(DBHelper::GetOfferPopupTime("offer_a")) << "absent maps count as empty";
    EXPECT_FALSE(DBHelper::GetOfferStartTime(true, "offer_a"));

    DBHelper::SetOfferPopupTime("offer_a", time);
    DBHelper::SetOfferStartTime("offer_a", false, time.AddHours(-1));
    DBHelper::SetOfferStartTime("offer_a", true, time.AddHours(-2));
    EXPECT_EQ(DBHelper::GetOfferPopupTime("offer_a"), time);
    EXPECT_EQ(DBHelper::GetOfferStartTime(false, "offer_a"), time.AddHours(-1));
    EXPECT_EQ(DBHelper::GetOfferStartTime(true, "offer_a"), time.AddHours(-2));
    EXPECT_FALSE(DBHelper::GetOfferStartTime(false, "offer_b"));

    DBHelper::ClearFuseTime();
    EXPECT_FALSE(DBHelper::GetOfferStartTime(true, "offer_a"));
    EXPECT_EQ(DBHelper::GetOfferStartTime(false, "offer_a"), time.AddHours(-1));
    EXPECT_EQ(DBHelper::GetOfferPopupTime("offer_a"), time);
}

}  // namespace
