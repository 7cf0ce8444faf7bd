// Pacing of the rewarded-ad offers per placement: a chance per offer, a cap per time frame counted from the
// player's first start, and a placement done for the rest of its frame. Counts live in the stored
// preferences "MEDIATION_<placement>_FRAME", "_COUNT" and "_DONE". A placement without a configuration row
// is never shown and touches no preference.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

struct DBMediation;

class MediationUtils {
public:
    static constexpr const char* InterstitialRoomEnd = "InterstitialRoomEnd";
    static constexpr const char* RewardHiddenTreasure = "RewardHiddenTreasure";
    static constexpr const char* StartChest = "RewardMenuChest";

    static constexpr const char* KEY_MEDIATION = "MEDIATION_";
    static constexpr const char* KEY_MEDIATION_FRAME = "_FRAME";
    static constexpr const char* KEY_MEDIATION_COUNT = "_COUNT";
    static constexpr const char* KEY_MEDIATION_DONE = "_DONE";

    // The first configuration row of the placement (exact name), or null.
    static std::shared_ptr<DBMediation> GetMediation(const std::string& placement);
    // Appearances counted in the current frame; a new frame starts again at 0. 0 without a row.
    static int32_t GetMediationCount(const std::string& placement);
    // The placement was completed in the current frame.
    static bool GetMediationDone(const DBMediation& row);
    // Marks the placement completed in the current frame; the named form does nothing without a row.
    static void SetMediationDone(const DBMediation& row);
    static void SetMediationDone(const std::string& placement);
    // One more appearance in the stored count, whatever frame it belongs to: callers read the count
    // (GetMediationCount) first, which starts a new frame at 0. Nothing without a row.
    static void IncreaseCount(const std::string& placement);
    // Whether the offer may show now: the chance drawn from the economy stream passes, the placement is
    // not done in this frame and the frame's count is below the cap. False without a row. Counts nothing.
    static bool CheckShowAdBox(const std::string& placement);
    // Whether an interstitial follows the end of room `roomIndex`: every end_room-th end of a room in this
    // run (the user segment's value) of a room whose index is a multiple of it above 1, for a player who
    // never bought anything, below the cap of "InterstitialRoomEnd". Neither shows nor counts the ad.
    static bool CheckShowAdEndRoom(int32_t roomIndex);

    // Ends of rooms seen in this run of the game; never stored.
    static int32_t endRoomCount;
};
