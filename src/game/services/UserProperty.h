// The analytics user-property keys, and ENABLE_PROPERTIES, the keys the game-event logger actually sends.
#pragma once

#include <string>
#include <vector>

// Names the analytics user properties in two groups, those that are sent and those that are not.
// The grouping here is only for the reader: what decides is the list behind ENABLE_PROPERTIES,
// which IsEnabled searches. A constant added to this struct therefore stays disabled until it is
// added to that list as well.
struct UserProperty {
    // Sent: the keys of ENABLE_PROPERTIES, in its order.
    static constexpr const char* CONFIG_SET_NAME = "config_set_name";
    static constexpr const char* VERSION_CODE = "version_code";
    static constexpr const char* USERNAME = "username";
    static constexpr const char* PLAYER_ID = "player_id";
    static constexpr const char* LEVEL = "level";
    // The text differs from the constant's name, and the text is what IsEnabled compares:
    // "best_time" is enabled, "best_world_time" is not.
    static constexpr const char* BEST_WORLD_TIME = "best_time";
    static constexpr const char* GOLD = "gold";
    static constexpr const char* GOLD_SPENT = "gold_spent";
    static constexpr const char* RUBY = "ruby";
    static constexpr const char* RUBY_SPENT = "ruby_spent";
    static constexpr const char* USER_SEGMENT = "user_segment";
    static constexpr const char* LOGIN_DAY_COUNT = "login_day_count";
    static constexpr const char* TALENT_UPGRADED = "talent_upgraded";
    static constexpr const char* PURCHASE_COUNT = "purchase_count";
    static constexpr const char* PURCHASE_SUM = "purchase_sum";
    static constexpr const char* ITEM_COLLECTED = "item_collected";
    static constexpr const char* INTER_WATCHED = "inter_watched";
    static constexpr const char* AD_WATCHED = "ad_watched";
    static constexpr const char* SESSION_COUNT = "session_count";
    static constexpr const char* GAME_OVER_COUNT = "game_over_count";
    static constexpr const char* GAME_PLAY_COUNT = "game_play_count";
    // Its text is "current_room", a separate key from "current_room_id" below; both are in the
    // list.
    static constexpr const char* CURRENT_WORLD_ROOM = "current_room";
    static constexpr const char* CURRENT_ROOM_ID = "current_room_id";
    static constexpr const char* CURRENT_RUN_REVIVED = "current_run_revived";
    static constexpr const char* CURRENT_RUN_TIME = "current_run_time";
    static constexpr const char* CURRENT_RUN_CORE_LEVEL = "current_run_core_level";
    static constexpr const char* PREDICTION_TYPE = "prediction_type";
    static constexpr const char* LAST_PERKS = "last_perks";
    static constexpr const char* LAST_CHAPTER = "last_chapter";
    static constexpr const char* BEST_CHAPTER_PVE = "best_chapter_pve";
    static constexpr const char* BEST_CHAPTER_CHALLENGE = "best_chapter_challenge";
    static constexpr const char* STAMINA = "stamina";
    static constexpr const char* CURRENT_QUEST_QUEUE = "current_quest_queue";

    // Offered by their features but never sent.
    static constexpr const char* TUT_STATUS = "tut_status";
    // The text is "event_item", without the suffix that the constant's name has.
    static constexpr const char* EVENT_ITEM_CURRENT = "event_item";
    static constexpr const char* EVENT_ITEM_TOTAL = "event_item_total";
    static constexpr const char* EVENT_ITEM_SPENT = "event_item_spent";
    static constexpr const char* EXP = "exp";
    // This key and the three after it share their texts with fields of UAGameUser. That record
    // writes them without consulting this list, so being disabled here does not keep them out of
    // the install request.
    static constexpr const char* NETWORK = "network";
    static constexpr const char* CAMPAIGN = "campaign";
    static constexpr const char* ADGROUP = "adgroup";
    static constexpr const char* CREATIVE = "creative";
    static constexpr const char* ZONE_STATUS = "zone_status";
    static constexpr const char* LAST_EVENT = "last_event";
    // Not covered by the enabled "last_chapter": the match is on the full text, so a shared
    // beginning does not count.
    static constexpr const char* LAST_CHAPTER_END = "last_chapter_end";
    static constexpr const char* GAME_WIN_COUNT = "game_win_count";
    static constexpr const char* GAME_PLAY_PVE = "game_play_pve";
    static constexpr const char* GAME_WIN_PVE = "game_win_pve";
    static constexpr const char* GAME_LOSE_PVE = "game_lose_pve";
    static constexpr const char* CURRENT_RESUME = "current_resume";
    static constexpr const char* WORLD_START = "world_start";

    // Returns a reference to one shared list, so calling it repeatedly copies nothing.
    static const std::vector<std::string>& ENABLE_PROPERTIES();
    // Whether the key is sent: exact-text membership.
    static bool IsEnabled(const std::string& key);
};
