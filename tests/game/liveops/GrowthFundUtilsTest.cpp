// Covers the growth-fund claim marks: one flag per track, the record made on the first claim.
#include <gtest/gtest.h>

#include "game/database/GameRulesFixture.h"
#include "game/liveops/GrowthFundUtils.h"

namespace {

// Sets and reads growth-fund claims before and after a player exists. The player's records are
// keyed by fund id, and each keeps a separate mark per track, so a claim on one track leaves the
// others open.
class GrowthFundUtilsTest : public gamerules::GameRulesTest {};

TEST_F(GrowthFundUtilsTest, EachTrackIsMarkedOnItsOwnRecordOfTheFundLevel) {
    DBGrowthFund level;
    level.fundId = 4;
    EXPECT_FALSE(GrowthFundUtils::IsClaim(level, GrowthFundType::Free)) << "no game data";
    // Without game data the claim is dropped, not kept for later: Free still reads as unclaimed
    // once the guest exists.
    GrowthFundUtils::SetClaim(level, GrowthFundType::Free);

    auto gameData = makeGuest("p1");
    EXPECT_FALSE(GrowthFundUtils::IsClaim(level, GrowthFundType::Free));
    GrowthFundUtils::SetClaim(level, GrowthFundType::Fund2);
    EXPECT_TRUE(GrowthFundUtils::IsClaim(level, GrowthFundType::Fund2));
    EXPECT_FALSE(GrowthFundUtils::IsClaim(level, GrowthFundType::Free));
    EXPECT_FALSE(GrowthFundUtils::IsClaim(level, GrowthFundType::Fund1));
    const auto* item = gameData->data->growth_fund_items->get(4);
    ASSERT_TRUE(item && *item);
    EXPECT_EQ((*item)->growthId, 4);
    // The second claim reuses the record made by the first, so the size stays at 1.
    GrowthFundUtils::SetClaim(level, GrowthFundType::Free);
    EXPECT_TRUE(GrowthFundUtils::IsClaim(level, GrowthFundType::Free));
    EXPECT_EQ(gameData->data->growth_fund_items->size(), 1u);

    DBGrowthFund other;
    other.fundId = 5;
    EXPECT_FALSE(GrowthFundUtils::IsClaim(other, GrowthFundType::Free));
    // An unknown track reads as unclaimed even on a level that has claims.
    EXPECT_FALSE(GrowthFundUtils::IsClaim(level, static_cast<GrowthFundType>(9)));
}

}  // namespace
