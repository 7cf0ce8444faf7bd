// What the home screen's challenge button reads of the stored quest state (the quest button's read is
// DBHelper::HasQuestUnclaimed, in game/database/DBHelperQuests.h).
#pragma once

namespace DBHelper {

// The 7-day challenge is past its seventh day.
bool IsEndChallenge7Days();

}  // namespace DBHelper
