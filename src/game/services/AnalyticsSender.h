// The analytics worker: one thread that runs the logger's send steps in the order they were handed over,
// joined at exit after a bounded drain.
#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

class AnalyticsSender {
public:
    static AnalyticsSender& instance();

    AnalyticsSender();
    ~AnalyticsSender();
    AnalyticsSender(const AnalyticsSender&) = delete;
    AnalyticsSender& operator=(const AnalyticsSender&) = delete;

    // Any thread; starts the worker when none runs. A step that throws is logged and the next one runs.
    void post(std::function<void()> step);
    // True once the queue is empty and no step runs; false when `timeoutSeconds` passed first.
    bool waitUntilSent(double timeoutSeconds);
    // Lets the worker run what is queued for at most `drainSeconds`, drops the rest with one log line and
    // joins it (a step already running is waited for).
    void shutdown(double drainSeconds);

private:
    // How long the worker keeps looking for new steps by itself once the queue is empty.
    static constexpr std::chrono::milliseconds kLinger{2};

    void run();
    bool idle() const { return steps_.empty() && !busy_; }

    std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable idleChanged_;
    std::deque<std::function<void()>> steps_;
    bool busy_ = false;
    bool running_ = false;
    bool stopping_ = false;
    bool waiting_ = false;
    int idleWaiters_ = 0;
    // Set when the drain ran out of time; the worker skips what is left of its batch and counts it.
    std::atomic<bool> abandon_{false};
    size_t abandoned_ = 0;
    std::thread thread_;
};
