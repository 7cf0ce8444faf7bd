// The segment filter: the purchase and ad thresholds that sort a player into a monetisation segment, the
// offline variant's hours and the ad settings per segment. Read from JSON by field name; a field the JSON
// lacks keeps its initial value.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "game/database/OrderedMap.h"

enum class UserSegmentInterType { end_game = 0, end_room = 1, open_game = 2, pause_game = 3 };

struct SegmentConfig {
    std::optional<OrderedMap<std::string, int32_t>> inters;  // by interstitial moment name
    int32_t revive_type = 1;
    int32_t show_banner = 0;
    int32_t time_inter_pause = 60;
    int32_t time_inter_close = 60;

    // The pacing of a moment; 0 when there is none.
    int32_t GetValue(UserSegmentInterType type) const;
};

struct UserSegmentFilter {
    int32_t purchase_count = 1;
    int32_t ad_watched = 2;
    int32_t level = 6;
    std::optional<std::string> ad_watch_func;
    std::optional<std::string> event_segment_check_func;
    int32_t offline_start = 0;
    int32_t offline_end = 0;
    OrderedMap<std::string, SegmentConfig> configs;

    // None when the text is not a JSON object of this shape.
    static std::optional<UserSegmentFilter> Parse(const std::string& text);
};
