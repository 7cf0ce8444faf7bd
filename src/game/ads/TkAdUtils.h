// The ad utilities as far as the gameplay tracking uses them: the time of the last rewarded ad.
#pragma once

class TkAdUtils {
public:
    // Stores the current time in seconds as the preference of the last rewarded ad and saves it.
    static void LogWatchRewardTime();
};
