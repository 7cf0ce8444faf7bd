// What the home screen's quest and challenge buttons read of the stored quest state.
#pragma once

#include <utility>

namespace DBHelper {

// (a daily quest is completed and unclaimed, a daily bonus quest is completed and unclaimed), over the
// daily quest rows of types "DailyQuest" and "DailyBonusQuest"; (false, false) without game data.
std::pair<bool, bool> HasQuestUnclaimed();
// The 7-day challenge is past its seventh day.
bool IsEndChallenge7Days();

}  // namespace DBHelper
