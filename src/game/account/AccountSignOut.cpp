// The guarded sign-out and what it deletes.
#include "game/account/AccountSignOut.h"

#include <cstdint>
#include <limits>
#include <utility>

#include "game/database/DBHelper.h"
#include "game/database/GameDataStore.h"
#include "game/database/records/DBPlayer.h"
#include "game/server/APIHelper.h"
#include "game/server/UpdateTaskMgr.h"
#include "game/services/GamePlayerPrefs.h"
#include "game/ui/PopupMessage.h"
#include "platform/auth/Auth.h"
#include "platform/facebook/Facebook.h"

namespace AccountSignOut {

std::optional<std::string> Refusal() {
    // The first check that matches decides the message, so a player without a token is told to
    // connect before being asked to link.
    if (APIHelper::GetPlayerToken().empty()) return std::string(kRefusedNoToken);
    std::shared_ptr<DBPlayer> player = DBHelper::GetPlayer();
    // A missing player, an absent auth_id and an empty one all count as unlinked.
    if (!player || player->auth_id.value_or("").empty()) return std::string(kRefusedUnlinked);
    if (!UpdateTaskMgr::GetPendingTask(UpdateTaskMgr::MAX_QUEUE_RETRY).empty())
        return std::string(kRefusedPendingUploads);
    // A row the queue gave up on is still the only copy of what it carries.
    if (!UpdateTaskMgr::GetPendingTask(std::numeric_limits<int32_t>::max()).empty())
        return std::string(kRefusedGivenUpUploads);
    return std::nullopt;
}

void Confirm(std::function<void()> signOut) {
    auto confirmed = [signOut = std::move(signOut)] {
        // The queue is pushed before Refusal reads it. What is still queued at that moment refuses
        // the sign-out, and the player can try again later.
        if (UpdateTaskMgr* queue = UpdateTaskMgr::getInstance()) queue->ImmediatelyRunTask(nullptr);
        // Checked on the press and not when the popup opens, because the save may change in
        // between.
        if (std::optional<std::string> refusal = Refusal()) {
            PopupMessage::Show(*refusal, "", "OK", nullptr, false);
            return;
        }
        if (signOut) signOut();
    };
    PopupMessage::Show2Btns(kConfirmMessage, kConfirmTitle, "Cancel", nullptr, "Sign out",
                            std::move(confirmed), false);
}

// Makes no check of its own, so it belongs behind Confirm, whose refusal protects the save.
void ForgetAccount() {
    platform::facebook().logOut();
    platform::auth().signOut();
    DBHelper::ClearAllPlayerData();
    APIHelper::ClearPlayerToken();
    // This also removes a pending keep token, so the next start finds no interrupted keep to
    // finish for the account that left.
    GamePlayerPrefs::ClearAll();
    GamePlayerPrefs::Save();
}

}  // namespace AccountSignOut
