// Reward lists to offers, and the save step that uploads only the rows a grant lists.
#include "game/rules/GrantSaving.h"

#include "game/database/GameDataStore.h"
#include "game/database/records/BaseRewardData.h"
#include "game/rules/RuleReplies.h"

namespace rulereplies {

// Turns reward lists into offers and picks the save path of a grant. An absent list becomes an
// empty offer, so callers get an offer object either way.
std::shared_ptr<OfferData> offerOf(const std::optional<std::vector<ItemRewardDataConfig>>& rewards) {
    return rewards ? offerOf(*rewards) : std::make_shared<OfferData>();
}

std::shared_ptr<OfferData> offerOf(const std::vector<ItemRewardDataConfig>& rewards) {
    std::vector<ItemRewardDataConfig> copy = rewards;
    return ItemRewardDataConfig::ConvertListRewardConfigToOfferData(copy);
}

bool listsRows(const BaseRewardData& grant) {
    // The hero list may be absent, so it is tested for presence before its content.
    return !grant.equipments.empty() || !grant.gloves.empty() ||
           (grant.unlock_heros && !grant.unlock_heros->empty());
}

bool saveGrantRowsIfListed(const char* rule, const std::shared_ptr<DBGameData>& gameData,
                           const BaseRewardData* grant) {
    // A null grant, or one without rows, takes the plain save below, which reports true because it
    // has no result to check.
    if (grant != nullptr && listsRows(*grant)) return saveGrant(rule, gameData, *grant);
    DBHelper::SaveGameData(gameData, false);
    return true;
}

}  // namespace rulereplies
