// What the toolkit asks of the feature popups above it: the chest reveal and the celebration of unlocked
// heroes that a grant's reward sequence runs, and the shop-token offer of the money panel. Each popup
// installs its answer at start-up; while a slot is empty nothing opens: the reveal answers None and the
// celebration false at once.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/tasks/Task.h"
#include "game/core/UpCall.h"
#include "game/database/TableMapper.h"
#include "game/database/records/PlayerTables.h"
#include "game/database/records/RewardPayloads.h"
#include "game/ui/PopupOrder.h"

namespace PopupCalls {

// Opens the chest reveal of `data` and completes with its answer when it closes.
inline constinit UpCall<engine::Task<OpenNextAction>(
    std::string title, std::shared_ptr<const ChestResultData> data, bool showAllItem, int32_t sortOrder,
    std::string animChest, std::function<void()> onClose)>
    ChestReveal;
// Celebrates the unlocked heroes one after another and completes when the last one closes.
inline constinit UpCall<engine::Task<bool>(RecordList<DBPlayerHero> heroes)> HeroesUnlocked;
// Opens the shop-token offer with the picture at `iconPath` and the texts of `nameCode`.
inline constinit UpCall<void(const std::string& iconPath, const std::string& nameCode)> ShopTokenOffer;

}  // namespace PopupCalls
