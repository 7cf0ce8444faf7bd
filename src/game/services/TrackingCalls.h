// What analytics reads of the story progress: the room id of the current story chapter that events carry.
// The story code installs the answer at start-up; while the slot is empty the text is empty.
#pragma once

#include <string>

#include "game/core/UpCall.h"

namespace TrackingCalls {

inline constinit UpCall<std::string()> ChapterTracking;

}  // namespace TrackingCalls
