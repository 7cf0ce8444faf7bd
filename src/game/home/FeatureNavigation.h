// The home screen's side of the feature unlocks: the "go to" jump of a feature and the one-time effects
// of its first unlock. GameFeaturesUtils::GoToFeature and OnFinishUnlockFeature reach these through the
// calls this file installs, so every layer below the home screen can use them.
#pragma once

#include "game/core/GameFeature.h"

namespace FeatureNavigation {

// Game seconds from opening the loadout to opening its skill tab.
inline constexpr float kSkillTabDelay = 0.2f;

// Opens the bottom-bar tab, loadout tab, shop tab or home popup where the feature lives; nothing for a
// locked feature, without a home screen or for a feature that lives nowhere there.
void GoToFeature(GameFeature feature);
// The first-unlock effects of the feature (dependent features unlocked without their own effects, state
// reset or seeded), then the home buttons and notices refreshed when a home screen exists.
void OnFinishUnlockFeature(GameFeature feature);

// The effects of single features, as OnFinishUnlockFeature runs them.
void OnFinishUnlockPatrol();
void OnFinishUnlockFavour();
void OnFinishUnlockDailyQuest();
void OnFinishUnlockBeginnerChallenge();
void OnFinishUnlockLogin7Days();
void OnFinishUnlockBattlePass();
void OnFinishUnlockFlyingBoxRuby();
void OnFinishUnlockFlyingBoxGold();
void OnFinishUnlockMonopoly();
void OnFinishUnlockWhackAMole();
void OnFinishUnlockPunBall();

}  // namespace FeatureNavigation
