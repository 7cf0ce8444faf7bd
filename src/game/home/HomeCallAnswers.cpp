// The home scene's answers to what the screens ask of it (scene/ScreenOpens.h).
#include "game/scene/ScreenOpens.h"

namespace {

// ---- asked by the hero, gear and loadout screens ----

// (end of the hero, gear and loadout screens' answers)

// ---- asked by the quest, live-ops and shop screens ----

// (end of the quest, live-ops and shop screens' answers)

// ---- asked by the mode, castle, ad and account screens ----

// (end of the mode, castle, ad and account screens' answers)

// ---- asked by start-up and the tutorial ----

// (end of the start-up and tutorial answers)

}  // namespace
