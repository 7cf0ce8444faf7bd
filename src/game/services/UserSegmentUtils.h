// The player's monetisation segment ("iap", "inter", "reward", optionally "_offline") from the remote
// segment filter, the ad pacing of each segment, and the offline variant entered after a long absence.
// Main thread.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "game/services/UserSegmentFilter.h"

struct DBGameData;

class UserSegmentUtils {
public:
    // The start of the absence clock, as the decimal text of a UTC date's binary form.
    static constexpr const char* PREF_LAST_OPEN_GAME = "pref_last_open_game";
    // 1 while the player is in the offline variant.
    static constexpr const char* PREF_IN_SEGMENT_OFFLINE = "pref_in_segment_offline";

    // The segment: "test" in test mode, else a forced remote segment, else "" without a record, else the
    // default segment with "_offline" while in the offline variant.
    static std::string GetUserSegment(const DBGameData* record);
    // The segment before test mode, forcing and the offline suffix.
    static std::string GetDefaultUserSegment(const DBGameData* record);
    // Once per game open: enters or leaves the offline variant by the time since the last open.
    static void CheckEnterSegmentOffline();
    // There is no event segment.
    static bool CheckEnterSegmentEvent() { return false; }
    // The filter's config of the segment, else its "default" one, else none.
    static std::optional<SegmentConfig> GetSegmentConfig(const std::string& segment);
    static std::optional<SegmentConfig> GetUserSegmentCongfig();
    // The current segment's pacing of the moment; 0 without a config.
    static int32_t GetAdSegmentInterValue(UserSegmentInterType type);
    // The current segment's revive kind; 1 without a config.
    static int32_t GetReviveType();

    // The filter of the current remote text (else the built-in one), parsed once per text.
    static UserSegmentFilter GetFilter();
};
