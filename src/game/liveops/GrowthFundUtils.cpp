// Growth-fund claim marks in the player's progress record.
#include "game/liveops/GrowthFundUtils.h"

#include <memory>

#include "game/database/GameDataStore.h"

namespace {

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

}  // namespace

bool GrowthFundUtils::IsClaim(const DBGrowthFund& fund, GrowthFundType type) {
    const auto gameData = DBHelper::GetGameData();
    bool GrowthFundItem::*flag = flagOf(type);
    if (!gameData || !gameData->data || !gameData->data->growth_fund_items || flag == nullptr) return false;
    const auto* item = gameData->data->growth_fund_items->get(fund.fundId);
    return item != nullptr && *item && (**item).*flag;
}

void GrowthFundUtils::SetClaim(const DBGrowthFund& fund, GrowthFundType type) {
    const auto gameData = DBHelper::GetGameData();
    bool GrowthFundItem::*flag = flagOf(type);
    if (!gameData || !gameData->data || flag == nullptr) return;
    auto& items = gameData->data->growth_fund_items;
    if (!items) items.emplace();
    std::shared_ptr<GrowthFundItem>& item = (*items)[fund.fundId];
    if (!item) {
        item = std::make_shared<GrowthFundItem>();
        item->growthId = fund.fundId;
    }
    (*item).*flag = true;
}
