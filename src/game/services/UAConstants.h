// The stored-preference keys of the user-acquisition reporting.
#pragma once

namespace TessraGameUASDK {

struct UAConstants {
    static constexpr const char* UA_ADVERTISING_ID = "ua_advert_id";
    static constexpr const char* UA_SAVED_GAME_USER = "ua_saved_game_user";
    // 1 once the install record was accepted; absent or 0 before.
    static constexpr const char* UA_SENT_TO_SERVER = "ua_sent_to_server";
};

}  // namespace TessraGameUASDK
