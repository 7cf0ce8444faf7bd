// Row creation of the upload queue.
#include "game/server/UpdateTaskMgr.h"

#include <algorithm>
#include <memory>
#include <mutex>

#include "game/core/SimpleLog.h"
#include "game/database/DBService.h"
#include "game/database/records/DBUpdateTask.h"
#include "game/server/TaskConstant.h"

namespace {

// Serialises check-then-insert across creator threads, and against a change of the uploading mark.
std::mutex& createMutex() {
    static std::mutex mutex;
    return mutex;
}

std::optional<int32_t>& uploadingTask() {
    static std::optional<int32_t> id;
    return id;
}

bool hasMergeablePending(DBService& db, const std::string& name_code, const std::string& data) {
    RecordList<DBUpdateTask> pending =
        name_code == TaskConstant::TASK_UPDATE_GAME_DATA
            ? db.GetPendingTaskByNameCode(name_code, TaskConstant::TYPE_OVERRIDE,
                                          UpdateTaskMgr::MERGE_RETRY_BOUND)
            : db.GetPendingTaskByNameCode(name_code, TaskConstant::TYPE_OVERRIDE, data,
                                          UpdateTaskMgr::MERGE_RETRY_BOUND);
    const std::optional<int32_t> uploading = uploadingTask();
    return std::any_of(pending.begin(), pending.end(),
                       [&](const auto& row) { return row && (!uploading || row->id != uploading); });
}

}  // namespace

void UpdateTaskMgr::CreateTask(const std::string& name_code, const std::string& type,
                               const std::string& data) {
    SimpleLog::Log("Create task", name_code, type);
    DBService& db = DBService::getInstance();
    std::lock_guard lock(createMutex());
    if (type == TaskConstant::TYPE_OVERRIDE && hasMergeablePending(db, name_code, data)) return;
    auto task = std::make_shared<DBUpdateTask>();
    task->name_code = name_code;
    task->type = type;
    task->data = data;
    task->status = TaskConstant::TASK_STATUS_PENDING;
    task->retry_count = 0;
    db.InsertNew(task);
}

void UpdateTaskMgr::SetUploadingTask(std::optional<int32_t> taskId) {
    std::lock_guard lock(createMutex());
    uploadingTask() = taskId;
}

std::optional<int32_t> UpdateTaskMgr::GetUploadingTask() {
    std::lock_guard lock(createMutex());
    return uploadingTask();
}
