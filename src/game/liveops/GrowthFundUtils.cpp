// Growth-fund claim marks in the player's progress record.
#include "game/liveops/GrowthFundUtils.h"

#include <memory>

#include "game/database/DBHelper.h"
#include "game/database/GameDataStore.h"
#include "game/database/records/DBGameData.h"
#include "game/database/records/DBUserProperty.h"

namespace {

// Maps a track to its claim flag as a pointer to member, so that IsClaim and SetClaim share one
// mapping and cannot disagree. A value outside the three tracks gives null, which both callers
// test before they use it.
bool GrowthFundItem::*flagOf(GrowthFundType type) {
    switch (type) {
        case GrowthFundType::Free:
            return &GrowthFundItem::free_claim;
        case GrowthFundType::Fund1:
            return &GrowthFundItem::fund1_claim;
        case GrowthFundType::Fund2:
            return &GrowthFundItem::fund2_claim;
    }
    return nullptr;
}

// These names are the keys under which purchases are stored in `growth_fund_purchase`. Changing
// one would make purchases recorded under the old name read as not owned.
const char* memberName(GrowthFundType type) {
    switch (type) {
        case GrowthFundType::Free:
            return "Free";
        case GrowthFundType::Fund1:
            return "Fund1";
        case GrowthFundType::Fund2:
            return "Fund2";
    }
    return "";
}

bool hasRewards(const std::optional<std::vector<ItemRewardDataConfig>>& list) {
    return list && !list->empty();
}

// Without game data the level is 0, so rows that ask for level 1 or more stay out of reach.
int32_t playerLevel() {
    const auto gameData = DBHelper::GetGameData();
    return gameData ? gameData->level : 0;
}

}  // namespace

bool GrowthFundUtils::IsClaim(const DBGrowthFund& fund, GrowthFundType type) {
    const auto gameData = DBHelper::GetGameData();
    bool GrowthFundItem::*flag = flagOf(type);
    // Each test guards the dereference after it. Whatever part of the record is absent, the answer
    // is "not claimed".
    if (!gameData || !gameData->data || !gameData->data->growth_fund_items || flag == nullptr) return false;
    const auto* item = gameData->data->growth_fund_items->get(fund.fundId);
    // The lookup gives a null pointer for an unknown fund id, and the entry found can itself hold
    // null, hence the two tests before the flag is read.
    return item != nullptr && *item && (**item).*flag;
}

void GrowthFundUtils::SetClaim(const DBGrowthFund& fund, GrowthFundType type) {
    const auto gameData = DBHelper::GetGameData();
    bool GrowthFundItem::*flag = flagOf(type);
    if (!gameData || !gameData->data || flag == nullptr) return;
    // Taken by reference so that creating the map and adding an entry change the player's record
    // itself.
    auto& items = gameData->data->growth_fund_items;
    if (!items) items.emplace();
    // A reference into the map, so the object made below lands in the record. An entry that exists
    // is reused with its other flags intact: claiming Fund1 after Free leaves `free_claim` set.
    std::shared_ptr<GrowthFundItem>& item = (*items)[fund.fundId];
    if (!item) {
        item = std::make_shared<GrowthFundItem>();
        item->growthId = fund.fundId;
    }
    (*item).*flag = true;
}

bool GrowthFundUtils::IsPurchasedGF(GrowthFundType type) {
    if (type == GrowthFundType::Free) return true;
    const auto gameData = DBHelper::GetGameData();
    if (!gameData || !gameData->data) return false;
    // A missing purchase map and a missing key both read as not owned, through the false default.
    return mapValue(gameData->data->growth_fund_purchase, std::string(memberName(type)), false);
}

void GrowthFundUtils::SetPurchaseGF(GrowthFundType type, bool isPuchased,
                                    const std::shared_ptr<DBGameData>& gameData) {
    if (type == GrowthFundType::Free) return;
    // A record passed in takes precedence over the cached one. It is changed but not saved here,
    // so the caller that passes one has to save it.
    const std::shared_ptr<DBGameData> record = gameData ? gameData : DBHelper::GetGameData();
    if (!record || !record->data) return;
    auto& owned = record->data->growth_fund_purchase;
    // Leaving before the write keeps a recorded purchase at true: a later call with false changes
    // nothing. False can only be written while the fund is not owned.
    if (mapValue(owned, std::string(memberName(type)), false)) return;
    if (!owned) owned.emplace();
    owned->set(memberName(type), isPuchased);
    if (!gameData) DBHelper::SaveGameData(record, false);
}

bool GrowthFundUtils::OnEnableReward(const DBGrowthFund& fund) {
    return playerLevel() >= fund.level;
}

// FundOfIapId is the inverse of this mapping; a new fund has to be added to both, and to `flagOf`
// and `memberName`.
std::string GrowthFundUtils::GetGrowthFundIapId(GrowthFundType type) {
    if (type == GrowthFundType::Fund1) return kFund1IapId;
    if (type == GrowthFundType::Fund2) return kFund2IapId;
    return {};
}

// `type` is written only on a match. When the result is false it keeps the caller's value and must
// not be read as the product's fund.
bool GrowthFundUtils::FundOfIapId(const std::string& iapId, GrowthFundType& type) {
    if (iapId == kFund1IapId)
        type = GrowthFundType::Fund1;
    else if (iapId == kFund2IapId)
        type = GrowthFundType::Fund2;
    else
        return false;
    return true;
}

// Tests level, then rewards and ownership, then the claim mark. A row for level 10 is refused to a
// level 9 player even if the fund is bought. Nothing is changed here; SetClaim records the claim.
bool GrowthFundUtils::CanClaim(const DBGrowthFund& fund, GrowthFundType type) {
    if (playerLevel() < fund.level) return false;
    switch (type) {
        case GrowthFundType::Free:
            if (!hasRewards(fund.reward_free)) return false;
            break;
        case GrowthFundType::Fund1:
            if (!hasRewards(fund.reward_fund1) || !IsPurchasedGF(type)) return false;
            break;
        case GrowthFundType::Fund2:
            if (!hasRewards(fund.reward_fund2) || !IsPurchasedGF(type)) return false;
            break;
    }
    return !IsClaim(fund, type);
}

bool GrowthFundUtils::CanGetGrowthFund() {
    const int32_t level = playerLevel();
    for (const auto& row : DBHelper::GetList<DBGrowthFund>()) {
        if (!row) continue;
        // This ends the walk instead of skipping the row, so the table has to be ordered by rising
        // level. With rows at 5, 10 and 15 and a player at 12, the first two are checked and the
        // third stops the search; a lower row placed after it would not be seen.
        if (row->level > level) return false;
        for (const GrowthFundType type : {GrowthFundType::Free, GrowthFundType::Fund1, GrowthFundType::Fund2})
            if (CanClaim(*row, type)) return true;
    }
    return false;
}
