// The runner of the game-data row: stamps the cached game data with the day of the upload and sends it as it
// is at that moment.
#pragma once

#include "game/server/tasks/BaseTaskRunner.h"

class TaskUpdateGameData : public BaseTaskRunner {
public:
    void Run() override;
};
