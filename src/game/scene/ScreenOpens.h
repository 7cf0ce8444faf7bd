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
#include "game/core/UpCall.h"

class UIBattleStatus;

namespace ScreenOpens {

// ---- opened from the hero, gear and loadout screens ----

// (end of the hero, gear and loadout screens' slots)

// ---- opened from the quest, live-ops and shop screens ----

// (end of the quest, live-ops and shop screens' slots)

// ---- opened from the mode, castle, ad and account screens ----

// (end of the mode, castle, ad and account screens' slots)

// ---- opened from the home scene, start-up and the tutorial ----

// The home scene, while there is one: the popups it counts open; whether a sub-screen (any, or the dungeon
// hub) covers it; its loadout panel; the fight's status bar it holds. None, false or null without it.
inline constinit UpCall<std::optional<int32_t>()> HomeOpenPopupCount;
inline constinit UpCall<bool()> HomeShowsSubScreen;
inline constinit UpCall<bool()> HomeShowsDungeon;
inline constinit UpCall<engine::GameObject*()> HomeLoadoutPanel;
inline constinit UpCall<UIBattleStatus*()> HomeBattleStatus;
// The home scene opens its loadout tab; checks which features show and which are locked.
inline constinit UpCall<void()> HomeOpensLoadout;
inline constinit UpCall<void()> HomeChecksFeatureStatus;
// The hand of the home scene's stat upgrade panel hides.
inline constinit UpCall<void()> MainUpgradeHidesHand;
// The next home scene shows an interstitial ad at its start (for a player who never bought anything) or
// not; the splash sets it before the home scene exists.
inline constinit UpCall<void(bool armed)> HomeOpeningAdArmed;

// (end of the home scene, start-up and tutorial slots)

}  // namespace ScreenOpens
