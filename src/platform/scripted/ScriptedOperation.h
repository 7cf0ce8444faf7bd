// The scripted form of a vendor stand-in's asynchronous operation: each call answers the next outcome a test
// queued (a value, an error, or never), on the main thread and optionally after a real-time delay; with
// nothing queued it answers its desktop default. Every call is recorded.
#pragma once

#include <deque>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "engine/tasks/Awaitables.h"
#include "engine/tasks/CompletionSource.h"
#include "engine/tasks/Task.h"

namespace platform {

// The error of a scripted failure; its text is the one the test queued.
class ScriptedError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// T is the operation's result. The operation must outlive the tasks it hands out (stand-ins are
// process-wide); reset() drops the queue, the record and every call left waiting forever.
template <typename T>
class ScriptedOperation {
public:
    explicit ScriptedOperation(std::string name) : name_(std::move(name)) {}
    ScriptedOperation(const ScriptedOperation&) = delete;
    ScriptedOperation& operator=(const ScriptedOperation&) = delete;

    void answer(T value, double delaySeconds = 0) {
        queue_.push_back(Outcome{Kind::Value, std::move(value), {}, delaySeconds});
    }
    void fail(std::string message, double delaySeconds = 0) {
        queue_.push_back(Outcome{Kind::Error, std::nullopt, std::move(message), delaySeconds});
    }
    // The call never completes; a task awaiting it is simply destroyed with its owner or at exit.
    void never() { queue_.push_back(Outcome{Kind::Never, std::nullopt, {}, 0}); }

    const std::string& name() const { return name_; }
    // What each call was asked, in order (the stand-in chooses the text of a call).
    const std::vector<std::string>& calls() const { return calls_; }
    size_t queued() const { return queue_.size(); }
    // Calls that were answered "never" and are still waiting.
    size_t waitingForever() const { return forever_.size(); }

    void reset() {
        queue_.clear();
        calls_.clear();
        forever_.clear();
    }

    // Records `call` and answers. `desktop` runs at once when nothing is queued; what it throws is the
    // call's error.
    engine::Task<T> run(std::string call, std::function<T()> desktop) {
        calls_.push_back(std::move(call));
        if (queue_.empty()) co_return desktop();
        Outcome outcome = std::move(queue_.front());
        queue_.pop_front();
        if (outcome.delaySeconds > 0) co_await engine::delay(outcome.delaySeconds, engine::TimeKind::Real);
        switch (outcome.kind) {
            case Kind::Value:
                co_return std::move(*outcome.value);
            case Kind::Error:
                throw ScriptedError(outcome.message);
            case Kind::Never:
                break;
        }
        engine::CompletionSource<T> source;
        engine::Task<T> waiting = source.task();
        forever_.push_back(std::move(source));
        co_return co_await std::move(waiting);
    }

private:
    enum class Kind { Value, Error, Never };
    struct Outcome {
        Kind kind;
        std::optional<T> value;
        std::string message;
        double delaySeconds;
    };

    std::string name_;
    std::deque<Outcome> queue_;
    std::vector<std::string> calls_;
    std::vector<engine::CompletionSource<T>> forever_;
};

}  // namespace platform
