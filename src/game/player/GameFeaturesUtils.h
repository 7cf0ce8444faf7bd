// Feature unlocking: whether a feature is unlocked (the progress record keeps the set), whether its rule
// holds now (quest-queue progress, a story chapter, another feature or resource), which features have
// newly become unlockable, and marking one unlocked.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "game/core/GameFeature.h"
#include "game/database/records/ItemRewardData.h"

struct ChapterPosition {
    int32_t world = 1;
    int32_t level = 1;
    int32_t chapter = 1;
    bool operator==(const ChapterPosition&) const = default;
};

class GameFeaturesUtils {
public:
    // QuickPatrol counts as unlocked whenever its rule holds; every other feature when the unlocked set
    // holds it. False without game data.
    static bool IsUnlockedFeature(GameFeature feature);
    // Whether the feature's unlock rule holds now. False without game data.
    static bool CanUnlockFeature(GameFeature feature);
    // "{feature}_unlock_by_chapter" ("world|level|chapter"), else the built-in chapter, else (1, 1, 1).
    static ChapterPosition GetUnlockConditionByChapter(GameFeature feature);
    // The features whose rule holds and which are not unlocked yet, in the fixed order of the home screen.
    static std::vector<GameFeature> GetListNewFeatureUnlock();
    // Marks the feature unlocked, hands the game data back to the cache and reports "feature_unlock".
    static void SetUnlockFeature(GameFeature feature);
    // Where a missing resource can be earned.
    static std::vector<GameFeature> FindFeatureToGetReward(RewardType rewardType);
    // The feature's localised name.
    static std::string GetFeatureName(GameFeature feature);
    // The built-in sprite "Images/GameFeatureIcon/icFeature_<member name>"; none when it is not stored.
    static std::optional<std::string> GetFeatureImage(GameFeature feature);
    static bool IsFeatureOnMainScreen(GameFeature feature);
    // Opens the feature's tab, sub-screen or popup on the home screen when it is unlocked (the home
    // screen's navigation installs the jump).
    static void GoToFeature(GameFeature feature);
    // The one-time effects of a feature just recorded as unlocked, then the home buttons and notices
    // refreshed (the home screen installs both).
    static void OnFinishUnlockFeature(GameFeature feature);
};
