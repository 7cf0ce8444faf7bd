// Player creation: the request built at upload time with the installation secret, and the reply's token and
// player stored before the row counts as done.
#include "game/server/tasks/TaskCreatePlayer.h"

#include "game/core/Constants.h"
#include "game/core/MyUtilsDevice.h"
#include "game/core/SimpleLog.h"
#include "game/database/GameDataStore.h"
#include "game/server/APIHelper.h"
#include "game/server/AccountResponses.h"
#include "game/server/CreatePlayerMapping.h"
#include "game/server/RequestRecords.h"
#include "game/services/GamePlayerPrefs.h"
#include "platform/crypto/SecureRandom.h"

namespace {

using DataServices::APIV2::Request::CreatePlayerData;
using DataServices::APIV2::Response::V2_CreatePlayerResponse;

CreatePlayerData requestOf(const DBPlayer& player) {
    DataServices::APIV2::Request::CreatePlayerDevice device;
    device.config_set_name = APIHelper::CONFIG_SET_NAME;
    device.country_code = GamePlayerPrefs::GetString(GamePlayerPrefs::PREF_MY_COUNTRY, "");
    device.os_type = MyUtils::GetCurrentRuntimePlatform();
    device.client_version = Constants::CONFIG_VERSION;
    device.install_secret = TaskCreatePlayer::InstallationSecret();
    return DataServices::APIV2::Request::CreatePlayerBodyOf(player, device);
}

// True while the local player is still the one the request was made for: an account linked or switched in
// the meantime owns the token now, and the guest's late reply must not replace it.
bool stillLocalPlayer(const std::string& requestedUid) {
    std::shared_ptr<DBPlayer> current = DBHelper::GetPlayer();
    return current && current->getId() == requestedUid;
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

std::string TaskCreatePlayer::InstallationSecret() {
    std::string secret = GamePlayerPrefs::GetString(PREF_INSTALL_SECRET);
    if (!secret.empty()) return secret;
    secret = platform::crypto::randomHex(32);
    // Kept before it is first sent: every later create of this installation must carry the same text.
    GamePlayerPrefs::SetString(PREF_INSTALL_SECRET, secret);
    return secret;
}

void TaskCreatePlayer::Run() {
    std::shared_ptr<DBPlayer> player = DBHelper::GetPlayer();
    // The record holds the player's e-mail and photo address: only its id is logged.
    SimpleLog::Log("Create player", player ? player->getId() : std::string("none"));
    if (!player) {
        Complete(false, -1);
        return;
    }
    auto self = std::static_pointer_cast<TaskCreatePlayer>(shared_from_this());
    APIService::getInstance()->V2_CreatePlayer(
        requestOf(*player), [self, requestedUid = player->getId()](
                                bool ok, int32_t code, std::shared_ptr<V2_CreatePlayerResponse> reply) {
            self->NoteReply(ok, reply != nullptr);
            if (ok && !stillLocalPlayer(requestedUid)) {
                SimpleLog::Log("Create player: the local player changed while it was created; reply ignored");
                self->Complete(true, code);
                return;
            }
            if (ok && !(reply && keepCreatedPlayer(*reply))) {
                SimpleLog::LogError("Create player: the reply holds no token or no player");
                self->Complete(false, -1);
                return;
            }
            self->Complete(ok, code);
        });
}
