// The offer of a configured reward list, and the save step of the families that store and upload no
// reward rows of their own.
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/log/Log.h"
#include "game/database/records/DBGameData.h"
#include "game/database/records/ItemRewardData.h"
#include "game/database/records/OfferData.h"
#include "game/rules/RuleReplies.h"

struct BaseRewardData;

namespace rulereplies {

// The game data with its progress record; otherwise null, with `refusal` set to the answer (NO_PLAYER
// without game data, SERVER_ERROR, logged, without a progress record).
template <class R>
std::shared_ptr<DBGameData> gameDataWithProgress(const char* rule, std::shared_ptr<R>& refusal) {
    auto gameData = currentGameData(rule);
    if (!gameData) {
        refusal = refused<R>(ErrorCode::NO_PLAYER);
    } else if (!gameData->data) {
        engine::log::error("{}: the game data has no progress record; nothing was applied", rule);
        refusal = refused<R>(ErrorCode::SERVER_ERROR);
        gameData.reset();
    }
    return gameData;
}

// The offer of a configured reward list, read from a copy so the configuration row keeps its form; an
// absent list gives an empty offer.
std::shared_ptr<OfferData> offerOf(const std::optional<std::vector<ItemRewardDataConfig>>& rewards);
std::shared_ptr<OfferData> offerOf(const std::vector<ItemRewardDataConfig>& rewards);

// Whether the grant made equipment, gloves or hero rows.
bool listsRows(const BaseRewardData& grant);

// Re-caches the game data; a grant that lists rows goes through saveGrant all the same (its rows and
// their uploads in one commit), since a row only this device knows is lost at the next server load.
// False when that commit failed (logged under `rule`).
bool saveGrantRowsIfListed(const char* rule, const std::shared_ptr<DBGameData>& gameData,
                           const BaseRewardData* grant);

}  // namespace rulereplies
