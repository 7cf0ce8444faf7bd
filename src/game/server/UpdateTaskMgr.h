// The upload queue's door for new rows: CreateTask merges "override" rows into a pending one and inserts
// the rest. The queue that sends the rows builds on this class.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

class UpdateTaskMgr {
public:
    // The queue offers pending rows retried at most this often; a row past it is never sent again.
    static constexpr int32_t MAX_QUEUE_RETRY = 1;
    // An "override" row merges only into a pending row the queue will still send: one past the queue's
    // bound would otherwise block its kind until the player data is cleared.
    static constexpr int32_t MERGE_RETRY_BOUND = MAX_QUEUE_RETRY;

    // Writes a pending row unless type is "override" and a mergeable pending row exists: for
    // "task_update_game_data" any of that name, for the others one with exactly this data. The row being
    // uploaded at this moment is not mergeable (its payload may already be read), so a change made during
    // an upload queues a row of its own. The check and the insert are one step against other creators.
    // Any thread.
    static void CreateTask(const std::string& name_code, const std::string& type, const std::string& data);

    // The queue marks the row whose upload has started, before it reads the row's payload, and clears the
    // mark (nullopt) once the upload has answered. Any thread.
    static void SetUploadingTask(std::optional<int32_t> taskId);
    static std::optional<int32_t> GetUploadingTask();
};
