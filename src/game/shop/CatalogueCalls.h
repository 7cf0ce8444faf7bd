// What the shop catalogue asks of the features above it: whether a tutorial was seen (the tutorial runner
// answers) and the local notification of a ready chest (the notification manager answers). Both install
// their answers at start-up; while a slot is empty no tutorial counts as seen and no notification is
// scheduled.
#pragma once

#include <cstdint>
#include <string>

#include "game/core/UpCall.h"

namespace CatalogueCalls {

// Whether the tutorial of that name code has been seen.
inline constinit UpCall<bool(const std::string& name_code)> TutorialOpened;

// Schedules the chest notification of that id (1010 the silver chest, 1011 the golden one) to fire
// `minutesNext` minutes from now.
inline constinit UpCall<void(int32_t notiId, int32_t minutesNext)> ChestNotification;

}  // namespace CatalogueCalls
