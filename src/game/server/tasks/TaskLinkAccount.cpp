// The pending link's upload: a fresh ID token of the same identity, the server's link, and the identity
// kept on the local player once the server took it.
#include "game/server/tasks/TaskLinkAccount.h"

#include <exception>
#include <memory>
#include <optional>
#include <utility>

#include "engine/log/Log.h"
#include "engine/tasks/Scheduler.h"
#include "game/database/GameDataStore.h"
#include "game/database/JsonForm.h"
#include "game/database/records/DBPlayer.h"
#include "game/database/records/TaskConstant.h"
#include "game/server/APIHelper.h"
#include "game/server/AccountResponses.h"
#include "game/server/LoginData.h"
#include "game/server/UpdateTaskMgr.h"
#include "platform/auth/Auth.h"

namespace {

using DataServices::API::Response::FBLoginResponse;
using ExternalModules::LoginManager::LoginData;

constexpr int32_t kFbTokenInvalid = 123;
constexpr int32_t kAlreadyLinked = 3;

// The server linked the identity to this device's player: the local player carries it from now on.
bool keepLink(const FBLoginResponse& reply, const std::string& userId) {
    if (!reply.data || !reply.data->token || reply.data->token->empty()) return false;
    std::shared_ptr<DBPlayer> player = DBHelper::GetPlayer();
    const std::string& token = *reply.data->token;
    if (!player || token.substr(0, token.find('|')) != player->getId()) return false;
    auto linked = std::make_shared<DBPlayer>(*player);
    linked->auth_id = userId;
    DBHelper::SavePlayer(linked);
    APIHelper::SetPlayerToken(token);
    return true;
}

}  // namespace

void TaskLinkAccount::Queue(const LoginData& record) {
    LoginData pending = record;
    pending.ftoken.reset();
    pending.update_type = 0;
    UpdateTaskMgr::CreateTask(NAME, TaskConstant::TYPE_OVERRIDE, JsonForm::ToText(pending));
}

void TaskLinkAccount::Run() {
    std::optional<std::string> token = TokenOrFail();
    if (!token) return;
    engine::spawn(Link(std::move(*token)));
}

engine::Task<void> TaskLinkAccount::Link(std::string playerToken) {
    auto self = std::static_pointer_cast<TaskLinkAccount>(shared_from_this());
    std::optional<LoginData> record = JsonForm::FromTextLenient<LoginData>(Data());
    const std::string userId = record ? record->f_user_id.value_or("") : std::string();
    if (userId.empty()) {
        engine::log::warn("Upload task {}: the pending link names no identity", _task->getId());
        Complete(false, -1);
        co_return;
    }
    // The identity must still be the one signed in: its token is asked now, since one kept in the row
    // would be a stored secret and too old by the time the row is sent.
    std::optional<platform::AuthUser> current = platform::auth().currentUser();
    if (!current || current->userId != userId) {
        engine::log::warn("Upload task {}: the linked identity is no longer signed in", _task->getId());
        Complete(false, kFbTokenInvalid);
        co_return;
    }
    try {
        engine::Task<std::string> asking = platform::auth().idToken(true);
        record->ftoken = co_await std::move(asking);
    } catch (const std::exception& e) {
        engine::log::warn("Upload task {}: no ID token for the link: {}", _task->getId(), e.what());
        Complete(false, kFbTokenInvalid);
        co_return;
    }
    record->update_type = 0;
    APIService::getInstance()->LoginWithFirebase(
        playerToken, *record, [self, userId](bool ok, int32_t code, std::shared_ptr<FBLoginResponse> reply) {
            self->NoteReply(ok, reply != nullptr);
            if (!ok) {
                self->Complete(false, code);
                return;
            }
            // An accepted link names this player; anything else links nobody here.
            if (!(reply && keepLink(*reply, userId))) {
                self->Complete(false, kAlreadyLinked);
                return;
            }
            self->Complete(true, 0);
        });
}
