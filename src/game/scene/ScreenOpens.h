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

namespace ScreenOpens {

// ---- opened from the hero, gear and loadout screens ----

// (end of the hero, gear and loadout screens' slots)

// ---- opened from the quest, live-ops and shop screens ----

// (end of the quest, live-ops and shop screens' slots)

// ---- opened from the mode, castle, ad and account screens ----

// (end of the mode, castle, ad and account screens' slots)

// ---- opened from the home scene, start-up and the tutorial ----

// (end of the home scene, start-up and tutorial slots)

}  // namespace ScreenOpens
