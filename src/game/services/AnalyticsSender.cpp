// The analytics worker thread and its bounded drain at exit.
#include "game/services/AnalyticsSender.h"

#include <chrono>
#include <exception>
#include <utility>

#include "engine/core/ResetRegistry.h"
#include "engine/log/Log.h"
#include "platform/analytics/Analytics.h"

AnalyticsSender& AnalyticsSender::instance() {
    static AnalyticsSender sender;
    static const engine::ResetEntry reset("analytics worker", engine::ResetStage::Services,
                                          [] { sender.shutdown(2.0); });
    return sender;
}

AnalyticsSender::AnalyticsSender() {
    // Made first, so the stand-in outlives the worker at process exit.
    (void)platform::analyticsStandIn();
}

AnalyticsSender::~AnalyticsSender() {
    shutdown(2.0);
}

void AnalyticsSender::post(std::function<void()> step) {
    bool wake = false;
    {
        std::lock_guard lock(mutex_);
        if (!running_) {
            running_ = true;
            thread_ = std::thread([this] { run(); });
        }
        steps_.push_back(std::move(step));
        wake = waiting_;
    }
    if (wake) wake_.notify_one();
}

void AnalyticsSender::run() {
    std::unique_lock lock(mutex_);
    const auto ready = [this] { return stopping_ || !steps_.empty(); };
    for (;;) {
        // A burst of events is taken up in batches: for a short while after the queue runs dry the worker
        // looks again by itself, and callers hand over without waking a thread.
        if (!ready()) wake_.wait_for(lock, kLinger, ready);
        if (!ready()) {
            waiting_ = true;
            wake_.wait(lock, ready);
            waiting_ = false;
        }
        if (steps_.empty()) break;
        std::deque<std::function<void()>> batch;
        batch.swap(steps_);
        busy_ = true;
        lock.unlock();
        for (std::function<void()>& step : batch) {
            if (abandon_.load(std::memory_order_relaxed)) {
                ++abandoned_;
                continue;
            }
            try {
                step();
            } catch (const std::exception& e) {
                engine::log::error("Analytics: a send step failed: {}", e.what());
            } catch (...) {
                engine::log::error("Analytics: a send step failed");
            }
            step = nullptr;
        }
        batch.clear();
        lock.lock();
        busy_ = false;
        if (steps_.empty() && idleWaiters_ > 0) idleChanged_.notify_all();
    }
    idleChanged_.notify_all();
}

bool AnalyticsSender::waitUntilSent(double timeoutSeconds) {
    std::unique_lock lock(mutex_);
    ++idleWaiters_;
    const bool sent =
        idleChanged_.wait_for(lock, std::chrono::duration<double>(timeoutSeconds), [this] { return idle(); });
    --idleWaiters_;
    return sent;
}

void AnalyticsSender::shutdown(double drainSeconds) {
    size_t dropped = 0;
    {
        std::unique_lock lock(mutex_);
        if (!running_) return;
        stopping_ = true;
        wake_.notify_one();
        ++idleWaiters_;
        const bool drained = idleChanged_.wait_for(lock, std::chrono::duration<double>(drainSeconds),
                                                   [this] { return idle(); });
        --idleWaiters_;
        if (!drained) {
            dropped = steps_.size();
            steps_.clear();
            abandon_ = true;  // and the rest of the batch the worker holds
        }
    }
    thread_.join();
    {
        // Handed over while the worker was stopping.
        std::lock_guard lock(mutex_);
        dropped += steps_.size() + abandoned_;
        steps_.clear();
        abandoned_ = 0;
        abandon_ = false;
        running_ = false;
        stopping_ = false;
    }
    idleChanged_.notify_all();
    if (dropped > 0)
        engine::log::warn("Analytics: {} queued events dropped at exit (not sent within {} s)", dropped,
                          drainSeconds);
}
