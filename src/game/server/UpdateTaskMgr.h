// The upload queue: a game-time timer hands the oldest pending row to the runner of its kind, one row in
// flight at a time, and counts the outcome on the row. Also the queue's door for new rows (CreateTask).
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/tasks/Task.h"
#include "game/core/SingletonObject.h"
#include "game/database/TableMapper.h"
#include "game/database/records/DBUpdateTask.h"

class BaseTaskRunner;

class UpdateTaskMgr : public SingletonObject<UpdateTaskMgr> {
public:
    // The queue offers pending rows retried at most this often; a row past it is never sent again.
    static constexpr int32_t MAX_QUEUE_RETRY = 1;
    // An "override" row merges only into a pending row the queue will still send: one past the queue's
    // bound would otherwise block its kind until the player data is cleared.
    static constexpr int32_t MERGE_RETRY_BOUND = MAX_QUEUE_RETRY;
    // Game seconds from the manager's start to its first check.
    static constexpr double FIRST_CHECK_DELAY = 5.0;
    // The check interval when the remote "sync_data_interval" is absent, and the least one taken.
    static constexpr int32_t DEFAULT_CHECK_INTERVAL = 2;
    static constexpr int32_t MIN_CHECK_INTERVAL = 1;

    // While true, checks do nothing.
    bool pauseTask = false;
    // While positive, each check only lowers it by 1.
    int32_t waitCount = 0;

    // The live manager, else a new persistent object "UpdateTaskMgr" carrying one. Needs an engine world.
    static UpdateTaskMgr* getInstance() {
        return SingletonObject<UpdateTaskMgr>::getInstance("UpdateTaskMgr");
    }
    // Nothing: calling it makes sure the manager exists.
    void Init() {}

    // Writes a pending row unless type is "override" and a mergeable pending row exists: for
    // "task_update_game_data" any of that name, for the others one with exactly this data. The row being
    // uploaded at this moment is not mergeable (its payload may already be read), so a change made during
    // an upload queues a row of its own. The check and the insert are one step against other creators.
    // Any thread.
    static void CreateTask(const std::string& name_code, const std::string& type, const std::string& data);
    // A pending row of that name and type (and data) within the merge bound.
    static bool IsTaskExist(const std::string& name_code, const std::string& type);
    static bool IsTaskExist(const std::string& name_code, const std::string& type, const std::string& data);
    // Pending rows retried at most `max_retry` times (every pending row below 1), oldest first. Any thread.
    static RecordList<DBUpdateTask> GetPendingTask(int32_t max_retry);
    static void SetTaskComplete(const std::shared_ptr<DBUpdateTask>& task);
    // One more failed attempt, except for the create-player row, which is tried until the server takes it.
    static void IncreaseRetry(const std::shared_ptr<DBUpdateTask>& task);
    // Pending rows past the retry bound get one more attempt, as each start of the queue gives them.
    static void RetryGivenUpTasks();
    // Nothing: the table goes with the player data.
    static void ClearAllTask() {}
    // Marks the first create-player row in table order complete, whatever its status: a social sign-in has
    // already created the player on the server.
    static void SetCreatePlayerFalse();
    // A fresh runner for the task name; none for an absent or unknown name.
    static std::shared_ptr<BaseTaskRunner> getTaskRunner(const std::optional<std::string>& name);

    // One timer tick; also called directly.
    void CheckTask();
    // Keeps `callback` (may be empty) to hear every later result, then checks at once.
    void ImmediatelyRunTask(std::function<void(bool)> callback);
    void ClearCallback() { taskResultCallback = nullptr; }
    // The runner's completion, on the main thread.
    void OnTaskComplete(bool ok, int32_t error_code, std::shared_ptr<DBUpdateTask> task);

    // The game seconds between checks, fixed when the manager starts.
    double CheckInterval() const { return checkInterval_; }
    bool HasTaskRunning() const { return hasTaskRunning; }

    // The queue marks the row whose upload has started, before it reads the row's payload, and clears the
    // mark (nullopt) once the upload has answered. Any thread.
    static void SetUploadingTask(std::optional<int32_t> taskId);
    static std::optional<int32_t> GetUploadingTask();

protected:
    void start() override;
    void onDestroy() override;

private:
    engine::Task<void> CheckRoutine();
    void StartRunner(const std::shared_ptr<DBUpdateTask>& task);
    void SetTaskFailed(const std::shared_ptr<DBUpdateTask>& task);

    bool hasTaskRunning = false;
    std::function<void(bool)> taskResultCallback;
    std::shared_ptr<BaseTaskRunner> runningTask_;
    double checkInterval_ = DEFAULT_CHECK_INTERVAL;
};
