// The challenge read of the home screen's buttons.
#include "game/quests/QuestNotices.h"

#include "game/quests/Challenge7DaysUtils.h"

namespace DBHelper {

bool IsEndChallenge7Days() {
    return Challenge7DaysUtils::GetCurrentDayChallenge() > 7;
}

}  // namespace DBHelper
