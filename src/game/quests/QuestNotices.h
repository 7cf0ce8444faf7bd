// What the home screen's challenge button reads of the stored quest state (the quest button's read is
// DBHelper::HasQuestUnclaimed, in game/database/DBHelperQuests.h).
#pragma once

namespace DBHelper {

// The 7-day challenge is past its seventh day.
bool IsEndChallenge7Days();
// The 7-day challenge is on one of its days 1 to 7.
bool IsInChallenge7Days();
// Starts the challenge afresh: a new record written to the database at once, today as day 1 by the
// server-corrected clock, and the day-1 login recorded.
void ResetBeginnerChallenge();

}  // namespace DBHelper
