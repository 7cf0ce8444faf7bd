// A local guest with a chosen stamina holding and the upload tasks the rules queue for it, over the
// configuration and analytics set-up of the game-rule tests.
#pragma once

#include <memory>
#include <string>

#include "game/database/DBService.h"
#include "game/database/GameDataStore.h"
#include "game/database/GameRulesFixture.h"
#include "game/database/records/DBUpdateTask.h"

namespace rulestest {

class RulesTest : public gamerules::GameRulesTest {
protected:
    void SetUp() override {
        GameRulesTest::SetUp();
        gameData = makeGuest("p1");
        // The guest's first uploads are queued already; the tests count what a rule adds.
        DBService::getInstance().ReplaceItems(RecordList<DBUpdateTask>{});
    }

    void holdStamina(int32_t value) {
        gameData->stamina = std::make_shared<DBStamina>();
        gameData->stamina->type = 1;
        gameData->stamina->value = value;
    }

    size_t queuedGameDataUploads() const {
        return DBService::getInstance()
            .GetPendingTaskByNameCode("task_update_game_data", "override", "", 0)
            .size();
    }

    // The stored row as the next start reads it, after the coalesced write has run.
    std::shared_ptr<DBGameData> storedGameData() {
        frames.run(DBHelper::GetGameDataWriteDelay() + 0.5);
        openDatabase();
        return DBHelper::GetGameData();
    }

    std::shared_ptr<DBGameData> gameData;
};

}  // namespace rulestest
