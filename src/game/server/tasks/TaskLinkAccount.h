// The runner of a pending account link: once the player has a token, the identity the player signed in
// with is posted to the server's link, with an ID token asked fresh at upload time. The local player shows
// the identity (its auth_id) only after the server recorded it.
#pragma once

#include <string>

#include "engine/tasks/Task.h"
#include "game/server/tasks/BaseTaskRunner.h"

namespace ExternalModules::LoginManager {
struct LoginData;
}

class TaskLinkAccount : public BaseTaskRunner {
public:
    static constexpr const char* NAME = "task_link_account";

    // Queues the link of a sign-in's identity; its ID token is not kept (the upload asks for a fresh one).
    static void Queue(const ExternalModules::LoginManager::LoginData& record);

    void Run() override;

private:
    engine::Task<void> Link(std::string playerToken);
};
