// A local guest with a chosen stamina, ruby and revive holding, and the upload tasks it has queued: the
// set-up of the rule tests.
#pragma once

#include <memory>
#include <string>

#include "game/database/DBService.h"
#include "game/database/GameDataStore.h"
#include "game/database/OfflineMgr.h"
#include "game/database/SavedStateFixture.h"
#include "game/database/records/DBUpdateTask.h"

namespace rulestest {

class RulesTest : public savedstate::SavedStateTest {
protected:
    void SetUp() override {
        SavedStateTest::SetUp();
        gameData = OfflineMgr::InitData("p1");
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
