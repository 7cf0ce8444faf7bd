// What the tutorial's step fixes ask of screens that come later: the gear list popups, the home dungeon
// list and the graveyard popup. Each screen installs its answer at start-up; while a slot is empty the screen
// does not exist, so there is nothing to scroll, hide or refresh, and a step keeps its own target.
#pragma once

#include <cstdint>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "game/core/UpCall.h"

namespace TutorialScreenCalls {

// The object name of the gear list cell of the last owned gear of that type ("weapon", "armor") and rarity,
// or of the list's first cell; empty when there is no such list.
inline constinit UpCall<std::string(const std::string& type, int32_t rarity)> BestGearCell;
// The home dungeon list scrolls to its start (0.1 s later) or its end (0.25 s later), real time.
inline constinit UpCall<void()> DungeonScrollToStart;
inline constinit UpCall<void()> DungeonScrollToEnd;
// The dungeon list's vertical scroll position, 0 (bottom) to 1 (top).
inline constinit UpCall<void(float position)> DungeonScrollVertical;
// The graveyard popup: whether it shows, its hide, and the refresh of its counts and board.
inline constinit UpCall<bool()> GraveyardShowing;
inline constinit UpCall<void()> GraveyardHide;
inline constinit UpCall<void()> GraveyardUpdateUI;
// The graveyard popup's object (absent without one) and the graveyard guide popup opening on its first page.
inline constinit UpCall<engine::Handle<engine::GameObject>()> GraveyardPopupObject;
inline constinit UpCall<void()> GraveyardGuideShows;

}  // namespace TutorialScreenCalls
