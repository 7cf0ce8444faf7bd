// Upload tasks inserted into the upload-queue table; the queue that sends them runs elsewhere.
#include "game/server/TaskCreator.h"

#include <memory>

#include "game/database/DBService.h"
#include "game/database/records/DBUpdateTask.h"
#include "game/server/TaskConstant.h"

void TaskCreator::AddTaskCreatePlayer() {
    AddOverrideTask(TASK_CREATE_PLAYER, "");
}

void TaskCreator::AddTaskUpdateGameData() {
    AddOverrideTask(TASK_UPDATE_GAME_DATA, "");
}

void TaskCreator::AddTaskUpdateHeroId(const std::string& heroUid) {
    AddOverrideTask(TASK_UPDATE_HERO_ID, heroUid);
}

void TaskCreator::AddOverrideTask(const std::string& nameCode, const std::string& data) {
    DBService& db = DBService::getInstance();
    if (!db.GetPendingTaskByNameCode(nameCode, TaskConstant::TYPE_OVERRIDE, data, 0).empty()) return;
    auto task = std::make_shared<DBUpdateTask>();
    task->name_code = nameCode;
    task->type = TaskConstant::TYPE_OVERRIDE;
    task->data = data;
    task->status = TaskConstant::TASK_STATUS_PENDING;
    task->retry_count = 0;
    db.InsertNew(task);
}
