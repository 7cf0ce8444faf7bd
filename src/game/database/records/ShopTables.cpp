// Rules of the shop tables.
#include "game/database/records/ShopTables.h"

#include "game/database/TextPieces.h"

std::vector<std::string> DbPurchaseReward::GetRewardTexts() const {
    return reward_list ? SplitPieces(*reward_list, ',') : std::vector<std::string>{};
}
