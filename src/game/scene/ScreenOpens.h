// How a screen reaches what lies beside or above it without including it: another feature's popup or
// panel opens by the name of its template, and the home scene answers what the screens ask of it (its
// fight, its tabs, its notices, its start buttons). A slot is named after the template or the home-scene
// call it stands for; the screen that owns the template (or the home scene) installs the answer at
// start-up, with a namespace-scope UpCallInstall in the source file that defines it. While a slot is empty
// the screen or the home scene is absent: an open does nothing and a question answers none. Scenes load by
// name through SceneConfig; broadcasts stay on the event bus.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "game/core/GameFeature.h"
#include "game/core/UpCall.h"
#include "game/database/records/ItemRewardData.h"

class InGameBase;

namespace ScreenOpens {

// ---- opened from the hero, gear and loadout screens ----

// The shortage popup of `type`: `amountNeed` missing and a go-to button that runs `onGoTo`; nothing opens
// while empty.
inline constinit UpCall<void(int32_t amountNeed, RewardType type, std::function<void()> onGoTo)>
    PopupNotEnoughResource;
// The not-enough-resource popup of `resource`: the box leading to `targetFeature` (a GameFeature name; empty:
// none) runs `onFinishGoto`, the ad box grants `rewardCount` and then runs `onFinishWatchAd`; nothing opens
// while empty.
inline constinit UpCall<void(RewardType resource, int32_t rewardCount, const std::string& targetFeature,
                             std::function<void()> onFinishGoto, std::function<void()> onFinishWatchAd)>
    PopupNotEnoughResource2;

// The battle scene root behind the home screen; null without one.
inline constinit UpCall<InGameBase*()> HomeFight;
// The home screen closes its open tab through the bottom bar (then runs its unlock and forced-popup checks).
inline constinit UpCall<void()> HomeClosesTab;
// The blocker over the home screen's bottom bar shows or hides.
inline constinit UpCall<void(bool block)> HomeBlocksTabMenu;
// The home scene, when it loads next, comes from `scene`.
inline constinit UpCall<void(const std::string& scene)> HomeComesFrom;
// The home screen's pet panel; null without one.
inline constinit UpCall<engine::GameObject*()> HomePetPanel;
// The home screen's loadout dot: shown from the four answers, checked again, or checked from the equipment
// details.
inline constinit UpCall<void(bool canEquip, bool canUpgrade, bool canUpgradeHero, bool canFuse)>
    HomeShowsLoadoutNotice;
inline constinit UpCall<void()> HomeChecksLoadoutNotice;
inline constinit UpCall<void()> HomeChecksEquipmentDetailNotice;
// A locked feature tells its requirement; a "go to" of a feature that may be locked jumps or tells it (true
// when it jumped; false, and nothing shows, while empty).
inline constinit UpCall<void(GameFeature feature)> FeatureRequireShows;
inline constinit UpCall<bool(GameFeature feature)> FeatureGoesToOrShowsRequire;

// The home screen's loadout: its tab dots checked again; the panel of its tab `index` (0 hero, 1 skill,
// 2 mastery, 3 relic, 4 trait), null without one.
inline constinit UpCall<void()> LoadoutChecksNotices;
inline constinit UpCall<engine::GameObject*(int32_t index)> LoadoutTabPanel;
// The loadout's hero tab: its gear slots read again, one slot of `type` read again, the current hero taken
// again.
inline constinit UpCall<void()> LoadoutHeroReloadsGear;
inline constinit UpCall<void(EquipmentType type)> LoadoutHeroUpdatesGear;
inline constinit UpCall<void()> LoadoutHeroUpdates;

// (end of the hero, gear and loadout screens' slots)

// ---- opened from the quest, live-ops and shop screens ----

// (end of the quest, live-ops and shop screens' slots)

// ---- opened from the mode, castle, ad and account screens ----

// (end of the mode, castle, ad and account screens' slots)

// ---- opened from the home scene, start-up and the tutorial ----

// (end of the home scene, start-up and tutorial slots)

}  // namespace ScreenOpens
