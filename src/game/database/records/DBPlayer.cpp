// The field lists of the records declared in DBPlayer.h.
#include "game/database/records/DBPlayer.h"

// Maps the account row to its table through a list built on the first call and then reused. uid is
// the key and also what getId() returns, or empty text when it is unset. session_token is listed
// like the other columns, so whatever the member holds belongs to the row; code that fills a row
// has to keep it empty.
const RecordFields<DBPlayer>& DBPlayer::fields() {
    static const auto list = RecordFields<DBPlayer>::table("DBPlayer")
                                 .key("uid", &DBPlayer::uid)
                                 .column("username", &DBPlayer::username)
                                 .column("game_id", &DBPlayer::game_id)
                                 .column("email", &DBPlayer::email)
                                 .column("auth_id", &DBPlayer::auth_id)
                                 .column("avatar", &DBPlayer::avatar)
                                 .column("device_id", &DBPlayer::device_id)
                                 .column("session_token", &DBPlayer::session_token)
                                 .column("config_set_name", &DBPlayer::config_set_name)
                                 .column("os_type", &DBPlayer::os_type)
                                 .column("country_code", &DBPlayer::country_code)
                                 .column("last_config", &DBPlayer::last_config)
                                 .column("first_config", &DBPlayer::first_config);
    return list;
}
