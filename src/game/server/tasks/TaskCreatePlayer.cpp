// Player creation: the request built at upload time, and the reply's token and player stored before the row
// counts as done.
#include "game/server/tasks/TaskCreatePlayer.h"

#include "game/core/Constants.h"
#include "game/core/MyUtilsDevice.h"
#include "game/core/SimpleLog.h"
#include "game/database/GameDataStore.h"
#include "game/player/GamePlayerPrefs.h"
#include "game/server/APIHelper.h"
#include "game/server/AccountResponses.h"
#include "game/server/RequestRecords.h"

namespace {

using DataServices::APIV2::Request::CreatePlayerData;
using DataServices::APIV2::Response::V2_CreatePlayerResponse;

CreatePlayerData requestOf(const DBPlayer& player) {
    CreatePlayerData data;
    data.uid = player.uid;
    data.name = player.username;
    data.avatar = player.avatar;
    data.email = player.email;
    data.auth_id = player.auth_id;
    data.last_config = player.last_config;
    data.first_config = player.first_config;
    data.config_set_name = APIHelper::CONFIG_SET_NAME;
    data.country_code = GamePlayerPrefs::GetString(GamePlayerPrefs::PREF_MY_COUNTRY, "");
    data.os_type = MyUtils::GetCurrentRuntimePlatform();
    data.client_version = Constants::CONFIG_VERSION;
    return data;
}

// Both must be there: a player left without its token could upload nothing, and one without its record
// would keep the guest's.
bool keepCreatedPlayer(const V2_CreatePlayerResponse& reply) {
    if (!reply.data || !reply.data->token || reply.data->token->empty() || !reply.data->player) return false;
    APIHelper::SetPlayerToken(*reply.data->token);
    DBHelper::SavePlayer(reply.data->player);
    return true;
}

}  // namespace

void TaskCreatePlayer::Run() {
    std::shared_ptr<DBPlayer> player = DBHelper::GetPlayer();
    SimpleLog::Log("Create player");
    SimpleLog::LogObject(player);
    if (!player) {
        Complete(false, -1);
        return;
    }
    auto self = std::static_pointer_cast<TaskCreatePlayer>(shared_from_this());
    APIService::getInstance()->V2_CreatePlayer(
        requestOf(*player), [self](bool ok, int32_t code, std::shared_ptr<V2_CreatePlayerResponse> reply) {
            self->NoteReply(ok, reply != nullptr);
            if (ok && !(reply && keepCreatedPlayer(*reply))) {
                SimpleLog::LogError("Create player: the reply holds no token or no player");
                self->Complete(false, -1);
                return;
            }
            self->Complete(ok, code);
        });
}
