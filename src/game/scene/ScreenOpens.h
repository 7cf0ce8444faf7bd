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
#include <memory>
#include <optional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/tasks/Task.h"
#include "game/core/GameFeature.h"
#include "game/core/UpCall.h"

class InGameBase;
struct DBShopItem;
struct DBWorldConfig;
namespace UI::Common {
struct ConfirmItemData;
}

namespace ScreenOpens {

// ---- opened from the hero, gear and loadout screens ----

// (end of the hero, gear and loadout screens' slots)

// ---- opened from the quest, live-ops and shop screens ----

// The home scene's fight; null without the home scene.
inline constinit UpCall<InGameBase*()> HomeFight;
// Whether a home scene is live; false without one.
inline constinit UpCall<bool()> HomeExists;
// The home scene prepares the run of challenge `challengeIndex`; false, and nothing starts, without one.
inline constinit UpCall<bool(int32_t challengeIndex)> HomeStartsChallenge;
// The home scene shows its welcome, or its patrol button after a delay; nothing without one.
inline constinit UpCall<void()> HomeShowsWelcome;
inline constinit UpCall<void()> HomeShowsPatrolButtonDelay;
// The home scene's notices check the piggy bank's button, or the chapter chest; nothing without them.
inline constinit UpCall<void()> HomeChecksPiggyBank;
inline constinit UpCall<void()> HomeChecksChapterChest;
// The home scene, when it next opens, comes from `scene`; nothing without the home scene.
inline constinit UpCall<void(const std::string& scene)> HomeComesFrom;
// The home's stat upgrade panel: each row checks its quest-line mark; the upgrade button of row `row` (null
// without the panel or the row); the tutorial hand points at row `row`; the hand of the panel's scroll
// tutorial hides. Nothing happens without the panel or the row.
inline constinit UpCall<void()> UpgradeRowsCheckQuestLine;
inline constinit UpCall<engine::GameObject*(int32_t row)> UpgradeRowButton;
inline constinit UpCall<void(int32_t row)> UpgradePanelShowsHand;
inline constinit UpCall<void()> UpgradePanelHidesScrollHand;
// A world card (ItemWorld) under `parent`, and that card showing only the map of `world`; without the home
// scene's cards no card is made and nothing shows.
inline constinit UpCall<engine::Handle<engine::Component>(engine::GameObject* parent)> ItemWorld;
inline constinit UpCall<void(const engine::Handle<engine::Component>& card,
                             std::shared_ptr<DBWorldConfig> world)>
    ItemWorldShowsMap;
// The toast of what unlocks `feature` (FeatureUnlockRequire); nothing shows without it.
inline constinit UpCall<void(GameFeature feature)> FeatureRequireShows;
// A shop purchase helper (ShopHelper) added to `seller`, and that helper buying `item` (not as an offer,
// without a card in the ruby confirmation); without the shop screens no helper is added and nothing is
// bought.
inline constinit UpCall<engine::Handle<engine::Component>(engine::GameObject* seller)> ShopHelper;
inline constinit UpCall<void(const engine::Handle<engine::Component>& helper, const DBShopItem& item)>
    ShopHelperBuys;
// The ruby confirmation (PopupConfirmRuby) of `data` without an item card; completes with the player's
// answer. Without the popup nothing is confirmed: callers answer false.
inline constinit UpCall<engine::Task<bool>(UI::Common::ConfirmItemData data)> PopupConfirmRuby;

// (end of the quest, live-ops and shop screens' slots)

// ---- opened from the mode, castle, ad and account screens ----

// (end of the mode, castle, ad and account screens' slots)

// ---- opened from the home scene, start-up and the tutorial ----

// (end of the home scene, start-up and tutorial slots)

}  // namespace ScreenOpens
