// What a tap on a locked control tells the player: the quest number, story chapter or requirement text
// that unlocks its feature, as a 2 s Info toast.
#pragma once

#include <cstdint>

#include "game/core/GameFeature.h"

namespace FeatureUnlockRequire {

inline constexpr float kToastSeconds = 2.0f;

// By feature: a quest number (the integer configuration "<Feature>_unlock_by_quest_queue" with a default
// per feature; the gear summon reads the shop's, which opens it; Loadout always quest 12), the unlock
// chapter, the feature's own requirement text, or nothing at all (BossRaid, whose row shows only once the
// dungeon it opens is open, among them).
void ShowGameFeatureUnlockRequire(GameFeature feature);
// A "go to" button of a feature that may still be locked: the jump while the feature is unlocked, its
// requirement otherwise. True when it jumped.
bool GoToFeatureOrShowRequire(GameFeature feature);
// "gamefeature_require_quest" (default "Unlock at Quest {0}").
void ShowGameFeatureRequireQuest(int32_t quest);
// "gamefeature_require_<Feature>" (default "require_<Feature>").
void ShowGameFeatureRequire(GameFeature feature);
// "gamefeature_require_chapter" (default "Unlock at {0}") with the chapter's name.
void ShowGameFeatureRequireChapter(int32_t world, int32_t level, int32_t chapter);

}  // namespace FeatureUnlockRequire
