// The upload queue: its timer, the check of the oldest pending row, the runner factory and the row updates.
#include "game/server/UpdateTaskMgr.h"

#include <fmt/format.h>

#include <algorithm>
#include <exception>
#include <limits>
#include <mutex>

#include "engine/core/Handle.h"
#include "engine/core/ResetRegistry.h"
#include "engine/log/Log.h"
#include "game/core/MyUtilsDevice.h"
#include "game/core/SimpleLog.h"
#include "game/core/WaitForThreadedTask.h"
#include "game/database/DBService.h"
#include "game/database/records/TaskConstant.h"
#include "game/server/APIService.h"
#include "game/server/TokenRenewal.h"
#include "game/server/tasks/BaseTaskRunner.h"
#include "game/server/tasks/DataTaskRunners.h"
#include "game/server/tasks/RecordTaskRunners.h"
#include "game/server/tasks/TaskCreatePlayer.h"
#include "game/server/tasks/TaskLinkAccount.h"
#include "game/server/tasks/TaskUpdateGameData.h"
#include "game/services/MyFirebase.h"

namespace {

// Serialises check-then-insert across creator threads, and against a change of the uploading mark.
std::mutex& createMutex() {
    // Built on first use, which the language makes thread-safe. The mutex is not recursive: code
    // that holds it must not call SetUploadingTask or GetUploadingTask, which lock it again.
    static std::mutex mutex;
    return mutex;
}

// Hands out the mark by reference without locking, so the caller must hold createMutex for as long
// as it uses the reference.
std::optional<int32_t>& uploadingTask() {
    static std::optional<int32_t> id;
    // The mark is static and outlives any manager, so a reset has to clear it. The entry is
    // registered at the first call of this function.
    static const engine::ResetEntry reset("uploading task", engine::ResetStage::Instances, [] {
        std::lock_guard lock(createMutex());
        id.reset();
    });
    return id;
}

// Tells whether a new override row can be dropped because a pending row will carry the change.
// Game data matches by name alone, other kinds need the same data text. CreateTask calls it with
// createMutex held, which the read of the mark needs.
bool hasMergeablePending(DBService& db, const std::string& name_code, const std::string& data) {
    RecordList<DBUpdateTask> pending =
        name_code == TaskConstant::TASK_UPDATE_GAME_DATA
            ? db.GetPendingTaskByNameCode(name_code, TaskConstant::TYPE_OVERRIDE,
                                          UpdateTaskMgr::MERGE_RETRY_BOUND)
            : db.GetPendingTaskByNameCode(name_code, TaskConstant::TYPE_OVERRIDE, data,
                                          UpdateTaskMgr::MERGE_RETRY_BOUND);
    const std::optional<int32_t> uploading = uploadingTask();
    // With row 7 uploading, a list of only row 7 gives false and a new row is queued; rows 7 and 9
    // give true because of row 9. With no upload running, any non-null row is enough.
    return std::any_of(pending.begin(), pending.end(),
                       [&](const auto& row) { return row && (!uploading || row->id != uploading); });
}

// One instance per runner class, so that its address fits RunnerEntry::make. The object must be
// owned by a shared_ptr from the start, because runners call shared_from_this while they run.
template <class R>
std::shared_ptr<BaseTaskRunner> make() {
    return std::make_shared<R>();
}

// The name is not owned, so it has to point to text that lives as long as the table.
struct RunnerEntry {
    const char* name;
    std::shared_ptr<BaseTaskRunner> (*make)();
};

// Gift codes need no class of their own: SimpleTaskRunner checks the token and passes the row's
// data to this lambda. The API service is looked up when the upload runs, not when the runner is
// made.
std::shared_ptr<BaseTaskRunner> makeGiftCodeRunner() {
    return std::make_shared<SimpleTaskRunner>(
        [](const std::string& token, std::string data, APIService::UploadCallback callback) {
            APIService::getInstance()->V2_UpdatePlayerGiftCode(token, std::move(data), std::move(callback));
        });
}

// Searched from the top by getTaskRunner. A new kind of row needs an entry here, otherwise
// StartRunner marks its rows failed without sending them.
const RunnerEntry kRunners[] = {
    {TaskConstant::TASK_CREATE_PLAYER, make<TaskCreatePlayer>},
    {TaskConstant::TASK_UPDATE_PLAYER_DATA, make<TaskUpdatePlayerData>},
    {TaskLinkAccount::NAME, make<TaskLinkAccount>},
    {TaskConstant::TASK_UPDATE_GAME_DATA, make<TaskUpdateGameData>},
    {TaskConstant::TASK_UPDATE_HERO_ID, make<TaskUpdateHeroId>},
    {TaskConstant::TASK_ADD_SHOP_ITEM, make<TaskAddShopItem>},
    {TaskConstant::TASK_ADD_OFFER_ITEM, make<TaskAddOfferItem>},
    {TaskConstant::TASK_UPDATE_PLAYER_EQUIPMENT, make<TaskUpdatePlayerEquipment>},
    {TaskConstant::TASK_ADD_PLAYER_EQUIPMENT_ITEM, make<TaskUpdatePlayerEquipmentItem>},
    {TaskConstant::TASK_DELETE_PLAYER_EQUIPMENT_ITEM, make<TaskDeleteEquipment>},
    {TaskConstant::TASK_UPDATE_PLAYER_UPGRADE, make<TaskUpdatePlayerUpgrade>},
    {TaskConstant::TASK_UPDATE_PLAYER_GLOVES_ITEM, make<TaskUpdatePlayerGloves>},
    {TaskConstant::TASK_ADD_PLAYER_GLOVES_ITEM, make<TaskAddPlayerGlovesItem>},
    {TaskConstant::TASK_DELETE_PLAYER_GLOVES_ITEM, make<TaskDeletePlayerGlovesItem>},
    {TaskConstant::TASK_UPDATE_PLAYER_GIFT_CODE, makeGiftCodeRunner},
    {TaskConstant::TASK_UPDATE_STAMINA, make<TaskUpdateStamina>},
    {TaskConstant::TASK_UPDATE_ENDLESS_SCORE, make<TaskUpdateEndlessScore>},
    {TaskConstant::TASK_UPDATE_PURCHASE_REWARD, make<TaskUpdatePurchaseReward>},
};

// The word null stands in for an absent name in log lines only; getTaskRunner works on the
// optional itself.
std::string nameOf(const DBUpdateTask& task) {
    return task.name_code.value_or("null");
}

}  // namespace

// ---- rows ----

void UpdateTaskMgr::CreateTask(const std::string& name_code, const std::string& type,
                               const std::string& data) {
    SimpleLog::Log("Create task", name_code, type);
    DBService& db = DBService::getInstance();
    // The service's lock before the creators' lock, the order of a caller that queues inside a transaction.
    db.RunInTransaction([&] {
        std::lock_guard lock(createMutex());
        // Only override rows are merged; any other type gets a row at every call, duplicates
        // included. The return leaves just the lambda, so the transaction ends normally with
        // nothing inserted.
        if (type == TaskConstant::TYPE_OVERRIDE && hasMergeablePending(db, name_code, data)) return;
        auto task = std::make_shared<DBUpdateTask>();
        task->name_code = name_code;
        task->type = type;
        task->data = data;
        task->status = TaskConstant::TASK_STATUS_PENDING;
        task->retry_count = 0;
        db.InsertNew(task);
    });
}

// Counts the row being uploaded too, since it stays pending until its result is in. True therefore
// does not mean that CreateTask would merge into it.
bool UpdateTaskMgr::IsTaskExist(const std::string& name_code, const std::string& type) {
    return !DBService::getInstance().GetPendingTaskByNameCode(name_code, type, MERGE_RETRY_BOUND).empty();
}

bool UpdateTaskMgr::IsTaskExist(const std::string& name_code, const std::string& type,
                                const std::string& data) {
    return !DBService::getInstance()
                .GetPendingTaskByNameCode(name_code, type, data, MERGE_RETRY_BOUND)
                .empty();
}

// Sorts by id, then moves create-player rows to the front, keeping the id order inside both
// groups. Ids 5, none and 3 become 3, 5, none; if row 5 creates the player, the result is 5, 3,
// none.
RecordList<DBUpdateTask> UpdateTaskMgr::GetPendingTask(int32_t max_retry) {
    RecordList<DBUpdateTask> rows = DBService::getInstance().GetPendingUpdateTask(max_retry);
    // Null entries go first, because the sort, the partition and the callers dereference each row
    // unchecked.
    std::erase_if(rows, [](const auto& row) { return !row; });
    std::stable_sort(rows.begin(), rows.end(), [](const auto& a, const auto& b) {
        return a->id.value_or(std::numeric_limits<int32_t>::max()) <
               b->id.value_or(std::numeric_limits<int32_t>::max());
    });
    // A player created again after its token was refused goes before the rows that need the new token.
    std::stable_partition(rows.begin(), rows.end(),
                          [](const auto& row) { return row->name_code == TaskConstant::TASK_CREATE_PLAYER; });
    return rows;
}

// The completed status takes the row out of the pending ones, so later checks pass over it. A null
// task is ignored.
void UpdateTaskMgr::SetTaskComplete(const std::shared_ptr<DBUpdateTask>& task) {
    if (!task) return;
    task->status = TaskConstant::TASK_STATUS_COMPLETE;
    DBService::getInstance().UpdateItem(task);
}

void UpdateTaskMgr::IncreaseRetry(const std::shared_ptr<DBUpdateTask>& task) {
    if (!task) return;
    // With a bound of 1, a first failure raises the count from 0 to 1 and the row is still
    // offered; a second makes it 2 and the queue stops offering it. A create-player row keeps its
    // count and so never reaches that point by failing.
    if (task->name_code != TaskConstant::TASK_CREATE_PLAYER) task->retry_count += 1;
    DBService::getInstance().UpdateItem(task);
}

// Asks for pending rows with the largest possible bound, so given-up rows are included. A row at
// count 2 is set back to 1, which allows one attempt; another counted failure returns it to 2.
void UpdateTaskMgr::RetryGivenUpTasks() {
    DBService& db = DBService::getInstance();
    for (const auto& task : GetPendingTask(std::numeric_limits<int32_t>::max())) {
        // Rows still within the bound keep their count; raising a new row from 0 to 1 would cost
        // it an attempt.
        if (task->retry_count <= MAX_QUEUE_RETRY) continue;
        SimpleLog::Log("Retry given-up task", task->name_code.value_or(""), task->retry_count);
        task->retry_count = MAX_QUEUE_RETRY;
        db.UpdateItem(task);
    }
}

// The task must not be null. A failed row is no longer pending, so it stops blocking the rows
// behind it, and RetryGivenUpTasks does not bring it back.
void UpdateTaskMgr::SetTaskFailed(const std::shared_ptr<DBUpdateTask>& task) {
    task->status = TaskConstant::TASK_STATUS_FAILED;
    DBService::getInstance().UpdateItem(task);
}

// Walks the whole table, not just the pending rows, and stops after the first match; further
// create-player rows keep their status.
void UpdateTaskMgr::SetCreatePlayerFalse() {
    for (const auto& row : DBService::getInstance().GetList<DBUpdateTask>()) {
        if (!row || row->name_code != TaskConstant::TASK_CREATE_PLAYER) continue;
        row->status = TaskConstant::TASK_STATUS_COMPLETE;
        DBService::getInstance().UpdateItem(row);
        return;
    }
}

// Compares the text exactly and builds a new runner at each call, so no state passes from one row
// to the next.
std::shared_ptr<BaseTaskRunner> UpdateTaskMgr::getTaskRunner(const std::optional<std::string>& name) {
    if (!name) return nullptr;
    for (const RunnerEntry& entry : kRunners)
        if (*name == entry.name) return entry.make();
    return nullptr;
}

// Sharing the creators' mutex puts the mark either before or after a whole check-and-insert. A
// creator that merged into this row did so before the mark was set, and thus before the runner
// reads the payload.
void UpdateTaskMgr::SetUploadingTask(std::optional<int32_t> taskId) {
    std::lock_guard lock(createMutex());
    uploadingTask() = taskId;
}

// Returns a copy, which may be out of date as soon as the lock is released.
std::optional<int32_t> UpdateTaskMgr::GetUploadingTask() {
    std::lock_guard lock(createMutex());
    return uploadingTask();
}

// ---- the queue ----

void UpdateTaskMgr::start() {
    // Runs before the timer exists, so the first check already sees the reset counts. A failure is
    // only logged, because the queue must start either way.
    try {
        RetryGivenUpTasks();
    } catch (const std::exception& e) {
        engine::log::error("Upload queue: the given-up rows were not set to retry: {}", e.what());
    }
    int32_t interval = MyFirebase::GetRemoteConfigInt("sync_data_interval", DEFAULT_CHECK_INTERVAL);
    if (interval < MIN_CHECK_INTERVAL) {
        // Zero or less would check every frame, each check starting a worker query.
        engine::log::warn("Upload queue: sync_data_interval {} is too small; checking every {} s", interval,
                          MIN_CHECK_INTERVAL);
        interval = MIN_CHECK_INTERVAL;
    }
    checkInterval_ = interval;
    // The timer holds a handle instead of a bare pointer: once the manager is gone, get() gives
    // null and the tick does nothing. With an interval of 2, checks fall at 5, 7 and 9 game
    // seconds.
    const engine::Handle<UpdateTaskMgr> self(this);
    callRepeating(
        FIRST_CHECK_DELAY, checkInterval_,
        [self] {
            if (UpdateTaskMgr* queue = self.get()) queue->CheckTask();
        },
        "CheckTask");
}

// The mark is cleared only when this manager has an upload running. Left set, it would keep that
// row from ever being merged into. Dropping runningTask_ does not end the upload, as the reply
// callback owns the runner too.
void UpdateTaskMgr::onDestroy() {
    // A reply that arrives after the manager is gone is dropped; its row stays pending for the next run.
    if (runningTask_) SetUploadingTask(std::nullopt);
    runningTask_.reset();
}

// The gates are tested in order, and a check stopped by one does not reach the next: while paused,
// waitCount is not lowered. A waitCount of 2 skips two checks and the third goes on.
void UpdateTaskMgr::CheckTask() {
    if (hasTaskRunning || pauseTask) {
        SimpleLog::Log("Check task has task running");
        return;
    }
    if (waitCount >= 1) {
        --waitCount;
        return;
    }
    // Being offline is reported to the listener as a failed result, but no row is touched, so no
    // attempt is used up.
    if (!MyUtils::CheckInternet()) {
        if (taskResultCallback) {
            auto callback = taskResultCallback;  // it may replace itself
            callback(false);
        }
        return;
    }
    startRoutine(CheckRoutine());
}

// The callback is stored before the check so that an offline result reaches it within this call.
// If a row is already in flight, the callback hears that row's result first; if no row is pending,
// it is not called.
void UpdateTaskMgr::ImmediatelyRunTask(std::function<void(bool)> callback) {
    taskResultCallback = std::move(callback);
    CheckTask();
}

engine::Task<void> UpdateTaskMgr::CheckRoutine() {
    // Set before the wait, so timer ticks during the query start no second one. Each way out has
    // to clear it: the empty list below, a row without a runner in StartRunner, or OnTaskComplete.
    hasTaskRunning = true;
    // A query that throws is logged by the wait and leaves the list empty: the queue goes on at the next
    // check instead of waiting forever.
    auto rows = std::make_shared<RecordList<DBUpdateTask>>();
    // The closure shares ownership of the list, so the worker has a valid target even if this
    // routine ends early. The list is read here only after the wait.
    std::function<void()> query = [rows] { *rows = GetPendingTask(MAX_QUEUE_RETRY); };
    WaitForThreadedTask wait(query);
    co_await wait;
    if (rows->empty()) {
        hasTaskRunning = false;
        co_return;
    }
    // Just the first row is used. The others are queried afresh at a later check, which picks up
    // any change of count, status or order.
    const std::shared_ptr<DBUpdateTask> task = rows->front();
    SimpleLog::Log(fmt::format("Check task: {} {}", nameOf(*task), task->type.value_or("null")));
    StartRunner(task);
}

// Run may complete before it returns, for example when there is no token. So runningTask_ and the
// mark are set first: OnTaskComplete reads the one and clears both. The local pointer keeps the
// runner alive meanwhile.
void UpdateTaskMgr::StartRunner(const std::shared_ptr<DBUpdateTask>& task) {
    std::shared_ptr<BaseTaskRunner> runner = getTaskRunner(task->name_code);
    if (!runner) {
        SimpleLog::Log("No task runner", nameOf(*task), task->data.value_or("null"));
        // Left pending, the row would be the oldest at every check and hold back every later row.
        engine::log::warn("Upload task {} ({}) has no runner; marked failed", task->getId(), nameOf(*task));
        try {
            SetTaskFailed(task);
        } catch (const std::exception& e) {
            engine::log::error("Upload task {} could not be marked failed: {}", task->getId(), e.what());
        }
        // OnTaskComplete does not run on this path, so the flag is cleared here; the result
        // callback is not told.
        hasTaskRunning = false;
        return;
    }
    runningTask_ = runner;
    SetUploadingTask(task->id);
    runner->Init(task,
                 [this, alive = aliveCheck()](bool ok, int32_t code, std::shared_ptr<DBUpdateTask> row) {
                     if (alive && alive()) OnTaskComplete(ok, code, std::move(row));
                 });
    runner->Run();
}

// A success completes the row, a missing reply or a refused token leaves its count alone, and any
// other failure costs it an attempt. Whatever the outcome, the queue is then freed for the next
// check.
void UpdateTaskMgr::OnTaskComplete(bool ok, int32_t error_code, std::shared_ptr<DBUpdateTask> task) {
    SimpleLog::Log("task complete", task ? nameOf(*task) : std::string("null"), ok);
    // No usable reply means the server may never have seen the row: counting that against the row would
    // lose rows to any outage, two checks per row. The row is tried again at the next check.
    const bool replyMissing = !ok && runningTask_ && runningTask_->ReplyMissing();
    // A refused token is the device's fault, not the row's: the row waits for a new token.
    const bool tokenRefused = !ok && error_code == TokenRenewal::TOKEN_INVALID;
    try {
        if (ok) {
            SetTaskComplete(task);
        } else if (!replyMissing && !tokenRefused) {
            IncreaseRetry(task);
        }
        if (tokenRefused) TokenRenewal::OnTokenRefused();
    } catch (const std::exception& e) {
        // The row keeps its stored state and is offered again; the queue must not stop here.
        engine::log::error("Upload task {} could not be updated: {}", task ? task->getId() : "", e.what());
    }
    // Cleared only after the row's update. Cleared earlier, a creator could merge a change into a
    // row that is still pending but already uploaded, and completing that row would lose the
    // change.
    SetUploadingTask(std::nullopt);
    runningTask_.reset();
    // Must precede the callback: a listener that calls ImmediatelyRunTask would otherwise be
    // turned away by CheckTask.
    hasTaskRunning = false;
    if (taskResultCallback) {
        auto callback = taskResultCallback;  // it may replace itself
        callback(ok);
    }
}
