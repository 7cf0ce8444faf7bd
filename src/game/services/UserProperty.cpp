// The allow-list of the user properties that are sent.
#include "game/services/UserProperty.h"

#include <algorithm>

// Holds the list of user-property keys that may be sent and answers whether a given key is on it.
const std::vector<std::string>& UserProperty::ENABLE_PROPERTIES() {
    // Built once, on the first call, and kept until the program ends, so the returned reference
    // stays valid for callers.
    static const std::vector<std::string> keys = {
        CONFIG_SET_NAME,
        VERSION_CODE,
        USERNAME,
        PLAYER_ID,
        LEVEL,
        BEST_WORLD_TIME,
        GOLD,
        GOLD_SPENT,
        RUBY,
        RUBY_SPENT,
        USER_SEGMENT,
        LOGIN_DAY_COUNT,
        TALENT_UPGRADED,
        PURCHASE_COUNT,
        PURCHASE_SUM,
        ITEM_COLLECTED,
        INTER_WATCHED,
        AD_WATCHED,
        SESSION_COUNT,
        GAME_OVER_COUNT,
        GAME_PLAY_COUNT,
        CURRENT_WORLD_ROOM,
        CURRENT_ROOM_ID,
        CURRENT_RUN_REVIVED,
        CURRENT_RUN_TIME,
        CURRENT_RUN_CORE_LEVEL,
        PREDICTION_TYPE,
        LAST_PERKS,
        LAST_CHAPTER,
        BEST_CHAPTER_PVE,
        BEST_CHAPTER_CHALLENGE,
        STAMINA,
        CURRENT_QUEST_QUEUE,
    };
    return keys;
}

bool UserProperty::IsEnabled(const std::string& key) {
    const auto& keys = ENABLE_PROPERTIES();
    // Compares the key texts, case included: "gold" is found, "Gold" is not.
    return std::find(keys.begin(), keys.end(), key) != keys.end();
}
