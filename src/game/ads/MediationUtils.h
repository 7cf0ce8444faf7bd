// Pacing of the rewarded-ad offers per placement: a chance per offer, a cap per time frame counted from the
// player's first start, and a placement done for the rest of its frame. Counts live in the stored
// preferences "MEDIATION_<placement>_FRAME", "_COUNT" and "_DONE".
#pragma once

#include <cstdint>
#include <memory>
#include <string>

struct DBMediation;

class MediationUtils {
public:
    static constexpr const char* RewardHiddenTreasure = "RewardHiddenTreasure";

    // The first configuration row of the placement (exact name), or null.
    static std::shared_ptr<DBMediation> GetMediation(const std::string& placement);
    // Appearances counted in the current frame; a new frame starts again at 0. 0 without a row.
    static int32_t GetMediationCount(const std::string& placement);
    // The placement was completed in the current frame.
    static bool GetMediationDone(const DBMediation& row);
    // Whether the offer may show now: the chance drawn from the gameplay stream passes, the placement is
    // not done in this frame and the frame's count is below the cap. False without a row.
    static bool CheckShowAdBox(const std::string& placement);
};
