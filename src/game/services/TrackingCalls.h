// What analytics asks of the game above it: the room id of the current story chapter that events carry
// (the story code answers; while the slot is empty the text is empty), and the tutorial's look at a scene
// that finished loading (the tutorial answers; while the slot is empty nothing happens).
#pragma once

#include <string>

#include "game/core/UpCall.h"

namespace TrackingCalls {

inline constinit UpCall<std::string()> ChapterTracking;
inline constinit UpCall<void()> TutorialSeesScene;

}  // namespace TrackingCalls
