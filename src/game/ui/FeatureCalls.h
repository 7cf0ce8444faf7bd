// What the toolkit's widgets ask of the feature models above them: the counts and bonuses they show. Each
// feature installs its answer at start-up; while a slot is empty the answer is 0.
#pragma once

#include <cstdint>

#include "game/core/UpCall.h"
#include "game/database/records/ItemRewardData.h"

namespace FeatureCalls {

// The player's skin buttons.
inline constinit UpCall<int32_t()> SkinButtons;
// The running season event's tokens.
inline constinit UpCall<int32_t()> SeasonEventTokens;
// The attack bonus (a fraction) of `level` promotions of a hero of `rarity`.
inline constinit UpCall<float(ItemRarity rarity, int32_t level)> HeroPromotionBonus;

}  // namespace FeatureCalls
