// The endless league: the time frame it is in now, the reward text of a final rank, and the player's rank
// of the last finished frame, asked of the game server once per frame.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/time/DateTime.h"

// One frame of the "endless" cycle; `name` is empty when the cycle has no frames (no row, or a duration
// below one day).
struct EndlessTimeFrame {
    engine::DateTime start;
    engine::DateTime end;
    std::string name;
};

class LeagueUtils {
public:
    static constexpr const char* kEndlessCycle = "endless";
    // The frame whose rank was handled last ("endless_3"); empty before the first call.
    static constexpr const char* PREF_CURRENT_ENDLESS_FRAME = "pref_current_endless_frame";
    // The player's rank, counted from 1, in the last finished frame the player took part in.
    static constexpr const char* PREF_RANK_ENDLESS_REWARD = "pref_rank_endless_reward";

    // Frame n holds the UTC now: n is the floor of the minutes since the cycle's start over the minutes
    // of one frame, in single precision (negative before the start). Named "endless_" + n.
    static EndlessTimeFrame GetEndlessTimeFrame();
    // The reward text of a rank counted from 0: the element at that place of the cycle's "," list, read
    // once per process; the empty text past the list and for a negative rank.
    static std::string GetEndlessReward(int32_t rank);
    // The first call stores the current frame. Once the frame has moved on, asks the server for the
    // player's rank in the stored frame: an answer stores the rank (when the player has one) and the
    // current frame; a failure stores nothing, so the next call asks again. Nothing without frames.
    static void LoadRankEndless();

private:
    static std::vector<std::string>& rewardList();
};
