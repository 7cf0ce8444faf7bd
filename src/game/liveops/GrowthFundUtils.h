// The claim marks of the growth funds' levels, one per track, and whether a reward waits to be claimed.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "game/database/records/GiftTables.h"

struct DBGameData;

// The three tracks of a growth-fund level.
enum class GrowthFundType : int32_t {
    Free = 0,
    Fund1 = 1,
    Fund2 = 2,
};

class GrowthFundUtils {
public:
    static constexpr const char* kFund1IapId = "growth_fund_iap_1";
    static constexpr const char* kFund2IapId = "growth_fund_iap_2";

    // Whether the player's record of the row's fund level has the track's claim flag; false without one.
    static bool IsClaim(const DBGrowthFund& fund, GrowthFundType type);
    // Sets the track's claim flag, creating the record (under the row's `fundId`) when absent. Does not
    // re-cache: the claiming rule saves.
    static void SetClaim(const DBGrowthFund& fund, GrowthFundType type);
    // The free track is always owned; a fund once its purchase is recorded under its member name.
    static bool IsPurchasedGF(GrowthFundType type);
    // Records a fund as owned (or not) in `gameData`, else in the cached game data, which it then saves.
    // Nothing for the free track or a fund owned already: ownership is never taken back.
    static void SetPurchaseGF(GrowthFundType type, bool isPuchased,
                              const std::shared_ptr<DBGameData>& gameData);
    // The player's level has reached the row's.
    static bool OnEnableReward(const DBGrowthFund& fund);
    // The store product of a fund; empty for the free track.
    static std::string GetGrowthFundIapId(GrowthFundType type);
    // The fund bought with the product, if the product is a fund's.
    static bool FundOfIapId(const std::string& iapId, GrowthFundType& type);
    // The player's level has reached the row, the track has rewards there (an empty list counts as none) and
    // is owned, and it is unclaimed.
    static bool CanClaim(const DBGrowthFund& fund, GrowthFundType type);
    // Walking the rows in table order up to the first above the player's level, some track can be claimed.
    static bool CanGetGrowthFund();
    static bool ShouldShowGrowthNoti() { return CanGetGrowthFund(); }
};
