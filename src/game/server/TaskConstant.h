// Status and kind values of upload-queue tasks, as their rows store them.
#pragma once

#include <cstdint>

struct TaskConstant {
    static constexpr int32_t TASK_STATUS_PENDING = 0;
    static constexpr int32_t TASK_STATUS_COMPLETE = 1;
    static constexpr int32_t TASK_STATUS_FAILED = 2;
    static constexpr const char* TYPE_INCREMENT = "increment";
    static constexpr const char* TYPE_OVERRIDE = "override";
};
