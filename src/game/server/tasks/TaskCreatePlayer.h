// The runner of a new guest's first row: asks the server to create the player from the local player record
// and keeps the token and player record it returns. Needs no token of its own.
#pragma once

#include "game/server/tasks/BaseTaskRunner.h"

class TaskCreatePlayer : public BaseTaskRunner {
public:
    void Run() override;
};
